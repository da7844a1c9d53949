// The photometric sub-pages and the star-to-star page through their real widgets: tab order,
// a worked example typed and computed, one failure box read and closed, and clearing.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "calculator_window.h"
#include "ui_test_support.h"

namespace {

// Keeps one entry per input text, empty ones included, so the result still lines up index by index
// with the list of fields.
QStringList LocalizedAll(const QStringList& textsWithComma) {
    QStringList texts;
    for (const QString& text : textsWithComma) {
        texts << Localized(qPrintable(text));
    }
    return texts;
}

// The photometric sub-page whose tab has this caption.
const PageDescription& SubPage(const QString& caption) {
    // The caption alone does not choose the page: only pages that share their notebook key with
    // OnlyDistancePage() are looked at, and the caption must match exactly, spaces included. A
    // caption that matches none ends the program through qFatal, so no return is needed after it.
    for (const PageDescription& page : CalculatorPages()) {
        if (page.within.key == OnlyDistancePage().within.key &&
            QString::fromUtf8(page.title) == caption) {
            return page;
        }
    }
    qFatal("no sub-page %s", qPrintable(caption));
}

QString NotANumber(const QString& text) {
    return QString::fromUtf8("'%1' ist kein gültiger Gleitkommawert.").arg(text);
}

} // namespace

// Runs the sub-pages from one table of rows and the star-to-star page from lists of its own, both
// through RunPage. All lists of texts are parallel to a list of field names: entry i is what is
// typed into, or read from, field i. The tests share the one form3 that initTestCase shows, and
// RunPage leaves "0" in the fields, so the checks for empty fields need a page that has not been
// used before in this run.
class DistancePagesUiTest : public QObject {
    Q_OBJECT

private:
    QWidget* form3 = nullptr;

    QLineEdit* Edit(const QString& name) { return Find<QLineEdit>(form3, qPrintable(name)); }
    QPushButton* Button(const QString& name) { return Find<QPushButton>(form3, qPrintable(name)); }
    QTabWidget* Notebook(const char* name) { return Find<QTabWidget>(form3, name); }

    QStringList Texts(const QStringList& fields) {
        QStringList texts;
        for (const QString& name : fields) {
            texts << Edit(name)->text();
        }
        return texts;
    }

    // Types the texts into the fields, in order; an empty text leaves its field empty.
    void Enter(const QStringList& fields, const QStringList& texts) {
        // There must be at least as many texts as fields, since texts[index] is read without a
        // check of its length.
        for (int index = 0; index < fields.size(); ++index) {
            QLineEdit* edit = Edit(fields[index]);
            // Clearing comes before the test for an empty text, so a result or a "0" from the step
            // before cannot stay in a field that is to be empty.
            edit->clear();
            if (!texts[index].isEmpty()) {
                TypeInto(edit, texts[index]);
            }
        }
    }

    // Puts the focus on the first widget, then presses Tab once for each further name and compares
    // the object name of the widget reached. The step from the last widget back to the first is
    // not checked.
    void ExpectTabOrder(const QStringList& order) {
        form3->activateWindow();
        // QApplication::focusWidget() gives a widget only while a window of the program has the
        // keyboard focus, so the window must be active before the first Tab.
        QVERIFY(QTest::qWaitForWindowActive(form3));
        QWidget* first = form3->findChild<QWidget*>(order.first());
        first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first);
        for (const QString& name : order.mid(1)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
    }

    // Every child of the page lies inside it and every label's text fits its label, so
    // nothing is cut off.
    static void ExpectLaidOut(QWidget* page) {
        // geometry() is in the coordinates of a widget's parent and rect() of the page starts at
        // 0,0, so for a direct child the two compare without mapping.
        for (QWidget* child : page->findChildren<QWidget*>()) {
            QVERIFY2(page->rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
        for (QLabel* label : page->findChildren<QLabel*>()) {
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
        }
    }

    // A worked example, a failure, then "Löschen": every field read after each step.
    void RunPage(const QStringList& fields, const char* start, const char* clear,
                 const QStringList& typed, const QStringList& expected, const QStringList& failing,
                 const QString& message, const QStringList& afterFailure) {
        Enter(fields, LocalizedAll(typed));
        Click(Button(start));
        QCOMPARE(Texts(fields), LocalizedAll(expected));

        Enter(fields, LocalizedAll(failing));
        // The click is handed over as a function so that ExpectFailureBox runs it itself and can
        // report the box that comes up during it.
        const FailureBoxSeen box = ExpectFailureBox([&] { Click(Button(start)); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, Localized(qPrintable(message)));
        QCOMPARE(box.icon, QMessageBox::Critical);
        // The failing texts include marks such as "x" or "a" in result fields: a mark still there
        // shows that the field was not written before the failure.
        QCOMPARE(Texts(fields), LocalizedAll(afterFailure));

        Click(Button(clear));
        // Clearing writes "0" into every field, results included, and does not bring back the
        // empty fields of a fresh page.
        QCOMPARE(Texts(fields), QStringList(fields.size(), QStringLiteral("0")));
    }

private slots:
    void initTestCase() {
        StartProgramOnce();
        // The window is looked up before it is shown; the click on the button of Form1 then makes
        // it visible.
        form3 = Window("Form3");
        Click(Find<QPushButton>(Window("Form1"), "Button2"));
        QTRY_VERIFY(form3->isVisible());
    }

    void photometricPageShowsItsTexts() {
        ShowPage(form3, BothMagnitudesPage()); // within "fotometrisch"
        // The sentence has a gap of 24 spaces, and the word that completes it, "gegebenen", is a
        // label of its own, in blue.
        QCOMPARE(Find<QLabel>(form3, "Label72")->text(),
                 QStringLiteral("Je nach") + QString(24, QLatin1Char(' ')) +
                     QString::fromUtf8("Größen läßt sich wie folgt einteilen:"));
        QLabel* given = Find<QLabel>(form3, "Label73");
        QCOMPARE(given->text(), QStringLiteral("gegebenen"));
        QCOMPARE(given->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QWidget* page = Notebook("TabbedNotebook2")->currentWidget();
        // The notebook of the sub-pages lies in the page, between the line above it and the
        // explanations below it.
        const QRect subPages = Notebook("TabbedNotebook5")->geometry();
        QVERIFY(page->rect().contains(subPages));
        QVERIFY(Find<QLabel>(form3, "Label72")->geometry().bottom() < subPages.top());
        QVERIFY(subPages.bottom() < Find<QLabel>(form3, "Label74")->geometry().top());
        for (const char* name : {"Label72", "Label74", "Label75"}) {
            QLabel* line = Find<QLabel>(form3, name);
            QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) <= line->width(), name);
            QVERIFY2(page->rect().contains(line->geometry()), name);
        }
        QCOMPARE(Find<QLabel>(form3, "Label75")->text(),
                 QStringLiteral("m-M  Entfernungsmodul         r   Entfernung"));
    }

    // One row per sub-page; texts are written with the decimal comma.
    void photometricSubPage_data() {
        // The column names must match those in QFETCH. Each row's tag is the exact tab caption,
        // with two spaces in "nur  r", because SubPage() searches by it. The four lists of texts
        // follow the order of the page description's fields, not the tab order, which also holds
        // the buttons.
        QTest::addColumn<QStringList>("tabOrder");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("afterFailure");

        // For 100 pc: 100 * 3,2615 = 326,15 light years and 5 * lg 100 - 5 = 5. For 0 pc the
        // logarithm fails; "-0" has become "0", so the second field was written before that, while
        // "x" was not reached.
        QTest::newRow("nur  r") << QStringList{"Button13", "Button14", "Edit29", "Edit30", "Edit31"}
                                << QStringList{"100", "", ""} << QStringList{"100", "326,15", "5"}
                                << QStringList{"0", "-0", "x"}
                                << QString::fromUtf8("Gleitkommadivision durch Null.")
                                << QStringList{"0", "0", "x"};
        // An empty modulus counts as 0 and gives 10^((0 + 5) / 5) = 10 pc. 1540 would give 10^309,
        // beyond the largest double of about 1,8E308.
        QTest::newRow("nur m-M") << QStringList{"Edit26", "Edit27", "Edit28", "Button11",
                                                "Button12"}
                                 << QStringList{"", "", ""} << QStringList{"0", "10", "32,615"}
                                 << QStringList{"1540", "a", "b"}
                                 << QString::fromUtf8("Gleitkommaüberlauf.")
                                 << QStringList{"1540", "a", "b"};
        // The empty M counts as 0, so the modulus is 10 - 0 = 10 and the distance 10^(15 / 5) =
        // 1000 pc. "5;" cannot be read, and no result field changes.
        QTest::newRow("m und M") << QStringList{"Edit14", "Edit15",  "Edit16", "Edit17",
                                                "Edit18", "Button7", "Button8"}
                                 << QStringList{"10", "", "", "", ""}
                                 << QStringList{"10", "0", "10", "1000", "3261,5"}
                                 << QStringList{"10", "5;", "a", "b", "c"}
                                 << NotANumber(QStringLiteral("5;"))
                                 << QStringList{"10", "5;", "a", "b", "c"};
        // The failing row stops at the last result: M = 0 - 1535 = -1535 and 10^(1540 / 5) = 1E308
        // still fit a double and are shown, but 3,2615 times that does not, so "c" stays.
        QTest::newRow("m, m-M") << QStringList{"Edit9",  "Edit10",  "Edit11", "Edit12",
                                               "Edit13", "Button5", "Button6"}
                                << QStringList{"10", "5", "", "", ""}
                                << QStringList{"10", "5", "5", "100", "326,15"}
                                << QStringList{"0", "1535", "a", "b", "c"}
                                << QString::fromUtf8("Gleitkommaüberlauf.")
                                << QStringList{"0", "1535", "-1535", "1E308", "c"};
        // m = 5 + 5 = 10. In the failing row 1E400 is itself too large for a double, and the empty
        // first field already shows "0".
        QTest::newRow("M, m-M") << QStringList{"Edit19", "Edit20",  "Edit21",  "Edit22",
                                               "Edit23", "Button9", "Button10"}
                                << QStringList{"5", "5", "", "", ""}
                                << QStringList{"5", "5", "10", "100", "326,15"}
                                << QStringList{"", "1E400", "a", "b", "c"}
                                << QString::fromUtf8("Gleitkommaüberlauf.")
                                << QStringList{"0", "1E400", "a", "b", "c"};
        // M = 10 - 5 = 5. A negative distance has no logarithm, which gives another message than
        // the zero in the next row. The tab order ends with a field after the buttons.
        QTest::newRow("r, m") << QStringList{"Edit5",   "Edit6",   "Edit7", "Edit8",
                                             "Button3", "Button4", "Edit24"}
                              << QStringList{"100", "", "10", "", ""}
                              << QStringList{"100", "326,15", "10", "5", "5"}
                              << QStringList{"-10", "", "10", "a", "b"}
                              << QString::fromUtf8("Ungültige Gleitkommaoperation.")
                              << QStringList{"-10", "0", "10", "a", "b"};
        // The empty M counts as 0, so m = 0 + 5 = 5, the same number as the modulus.
        QTest::newRow("r, M") << QStringList{"Edit1", "Edit2",   "Edit3", "Rechnung",
                                             "Edit4", "Button2", "Edit25"}
                              << QStringList{"100", "", "", "", ""}
                              << QStringList{"100", "326,15", "0", "5", "5"}
                              << QStringList{"0", "0", "3", "a", "b"}
                              << QString::fromUtf8("Gleitkommadivision durch Null.")
                              << QStringList{"0", "0", "3", "a", "b"};
    }

    void photometricSubPage() {
        QFETCH(QStringList, tabOrder);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, failing);
        QFETCH(QString, message);
        QFETCH(QStringList, afterFailure);

        // The sub-page under the row's caption, its fields and buttons those of its description.
        const PageDescription& page = SubPage(QString::fromLatin1(QTest::currentDataTag()));
        QWidget* shown = ShowPage(form3, page);
        QStringList fields;
        for (const PageControl& field : page.fields) {
            fields << QString::fromUtf8(field.name);
        }
        const QString start = QString::fromUtf8(page.startButton);
        const QString clear = QString::fromUtf8(page.clearButton);
        QCOMPARE(Button(start)->text(), QStringLiteral("Start"));
        QCOMPARE(Button(clear)->text(), QString::fromUtf8("Löschen"));
        QVERIFY(Button(clear)->x() < Button(start)->x());
        for (const QString& name : fields) {
            QVERIFY2(Edit(name)->text().isEmpty(), qPrintable(name));
        }
        ExpectLaidOut(shown);
        // Comes before RunPage because it only moves the focus and leaves the fields empty.
        ExpectTabOrder(tabOrder);

        RunPage(fields, qPrintable(start), qPrintable(clear), typed, expected, failing, message,
                afterFailure);
        QVERIFY(shown->isVisible());
    }

    void starToStarPage() {
        // This order is the one the text lists below follow; it differs from the tab order, where
        // "Ra2" comes near the end. "DEk1b" is spelled as the object name is, and names are
        // compared with their case.
        const QStringList fields{"Ra1",   "Ra2",   "Rek1a", "Rek1b", "Rek1c",
                                 "Rek2a", "Rek2b", "Rek2c", "Dek1a", "DEk1b",
                                 "Dek1c", "Dek2a", "Dek2b", "Dek2c", "Ausgabe"};
        ShowPage(form3, StarToStarPage());
        for (const QString& name : fields) {
            QVERIFY2(Edit(name)->text().isEmpty(), qPrintable(name));
        }
        QCOMPARE(Button("Rechne")->text(), QStringLiteral("Start"));
        QCOMPARE(Button("Button1")->text(), QString::fromUtf8("Löschen"));
        QCOMPARE(Find<QLabel>(form3, "Label98")->text(),
                 QString::fromUtf8("(Sterne am Südhimmel sind für JEDEN Wert mit - zu versehen)"));
        QCOMPARE(Find<QLabel>(form3, "Label99")->text(),
                 QString::fromUtf8("die Entfernung beträgt"));
        ExpectLaidOut(Notebook("TabbedNotebook2")->currentWidget());
        ExpectTabOrder({"Ra1", "Rek1a", "Rek1b", "Rek1c", "Dek1a", "DEk1b", "Dek1c", "Rek2a",
                        "Rek2b", "Rek2c", "Dek2a", "Dek2b", "Dek2c", "Ra2", "Ausgabe", "Rechne",
                        "Button1"});

        // Two stars at distance 1, at declinations 90 and 0, stand at a right angle, so the result
        // is the root of 1 + 1. In the failing row "x" and "y" are both unreadable: the box names
        // "y", so the first star's declination is read before the second star's right ascension.
        // Empty fields have become "0" even behind the failing one, and "old" shows that no result
        // was written.
        RunPage(fields, "Rechne", "Button1",
                {"1", "1", "", "", "", "", "", "", "90", "", "", "", "", "", ""},
                {"1", "1", "0", "0", "0", "0", "0", "0", "90", "0", "0", "0", "0", "0",
                 "1,41421356237309"},
                {"1", "", "", "", "", "x", "", "", "y", "", "", "", "", "", "old"}, NotANumber("y"),
                {"1", "0", "0", "0", "0", "x", "0", "0", "y", "0", "0", "0", "0", "0", "old"});

        // After "Löschen" a "Start" shows a distance of zero.
        Click(Button("Rechne"));
        QCOMPARE(Edit("Ausgabe")->text(), QStringLiteral("0"));
    }
};

// Supplies main(), which creates the QApplication and runs the private slots in the order they are
// declared, photometricSubPage once per data row. The moc include after it is needed because the
// Q_OBJECT class stands in a .cpp file.
QTEST_MAIN(DistancePagesUiTest)
#include "distance_pages_ui_test.moc"
