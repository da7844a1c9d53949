// The calculator window: its notebooks and first pages, and the trigonometric page driven
// through its fields and buttons, failures included.
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

#include "astro.h"
#include "pages/page.h"
#include "ui_test_support.h"

namespace {

// Drives the real calculator window by its named widgets and compares what the user would see. One
// window serves the whole run: initTestCase shows it, and Qt Test then runs the slots in
// declaration order, so page positions and field texts carry over from test to test. The
// trigonometric tests fill the four fields, press a button and read the fields back in the order
// of this array: parsecs, light years, metres, parallax. Tests of bad input wrap the press in a
// helper that reports the message box it raised.
const char* const TrigonometricFields[] = {"Edit32", "Edit33", "Edit34", "Edit35"};

QString CurrentCaption(QTabWidget* notebook) {
    return notebook->tabText(notebook->currentIndex());
}

// The number text typed with the separator the running locale does not use.
QString WithWrongSeparator(const char* textWithComma) {
    // With a comma expected, "1,5" becomes "1.5"; otherwise "1,5" is returned as written and is
    // itself the wrong form.
    return ExpectedSeparator() == QLatin1Char(',')
               ? QString::fromLatin1(textWithComma).replace(QLatin1Char(','), QLatin1Char('.'))
               : QString::fromLatin1(textWithComma);
}

} // namespace

// Qt Test calls the parameterless private slots as tests, and a slot ending in _data supplies the
// rows for its namesake. Helpers therefore stay in the plain private section, where they are not
// run as tests.
class CalculatorTest : public QObject {
    Q_OBJECT

private:
    // Null until initTestCase has run; the helpers below search under it, so none of them may be
    // used earlier.
    QWidget* form3 = nullptr;

    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(form3, name); }
    QTabWidget* Notebook(const char* name) { return Find<QTabWidget>(form3, name); }
    void Press(const char* button) { Click(Find<QPushButton>(form3, button)); }

    QStringList TrigonometricTexts() {
        QStringList texts;
        for (const char* name : TrigonometricFields) {
            texts << Edit(name)->text();
        }
        return texts;
    }

    // Types the texts into the four fields; an empty text leaves its field empty.
    void EnterTrigonometric(const QStringList& texts) {
        // The list needs at least four entries, in the order of TrigonometricFields; a shorter one
        // would be indexed past its end.
        for (int index = 0; index < 4; ++index) {
            QLineEdit* edit = Edit(TrigonometricFields[index]);
            // Cleared even when nothing is typed afterwards, or the result of an earlier test
            // would count as input.
            edit->clear();
            if (!texts[index].isEmpty()) {
                TypeInto(edit, texts[index]);
            }
        }
    }

private slots:
    void initTestCase() {
        StartProgramOnce();
        form3 = Window("Form3");
        Click(Find<QPushButton>(Window("Form1"), "Button2"));
        // Keeps handling events while it waits, so the window has time to appear before the first
        // test.
        QTRY_VERIFY(form3->isVisible());
    }

    // First, before any page is switched.
    void opensWithTheFirstPagesAndEmptyFields() {
        QCOMPARE(CurrentCaption(Notebook("TabbedNotebook1")), QStringLiteral("Entfernungen"));
        QCOMPARE(CurrentCaption(Notebook("TabbedNotebook2")), QStringLiteral("trigonometrisch"));
        QCOMPARE(CurrentCaption(Notebook("TabbedNotebook3")), QStringLiteral("Fallbeschleunigung"));
        QCOMPARE(CurrentCaption(Notebook("TabbedNotebook4")), QStringLiteral("Zeitgleichung"));
        QCOMPARE(CurrentCaption(Notebook("TabbedNotebook5")), QStringLiteral("m, m-M"));
        // The search is recursive, so edits on pages not currently turned up are checked too.
        for (QLineEdit* edit : form3->findChildren<QLineEdit*>()) {
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
        }
        QCOMPARE(form3->windowTitle(),
                 QStringLiteral("Zenitor-Testv. von www.zenitor.example.org"));
        // The notebook at its designed height, at least as wide as designed and as wide as its
        // rows of tabs need, and below it the row of the "Rechenweg" button.
        QTabWidget* notebook = Notebook("TabbedNotebook1");
        QCOMPARE(notebook->height(), 272);
        // A tab row needing 350 pixels leaves the width at 379; one needing 420 widens the
        // notebook to 420.
        QCOMPARE(notebook->width(), std::max(379, notebook->minimumSizeHint().width()));
        // 305 less the notebook's 272 leaves 33 pixels for the button row.
        QCOMPARE(form3->size(), QSize(notebook->width(), 305));
    }

    // Every page of the calculator's table stands at its place: the notebooks turned to it show
    // its group, its tab and its own tab, and the page holds its controls. Each notebook has a
    // tab for each of its places and no other.
    void everyPageStandsAtItsPlaceInTheNotebooks() {
        auto* window = qobject_cast<TForm3*>(form3);
        // The pages shown before, shown again afterwards.
        QHash<QTabWidget*, int> shownBefore;
        // ShowPage turns these shared notebooks, and later tests expect the first pages in some of
        // them.
        for (QTabWidget* notebook : form3->findChildren<QTabWidget*>()) {
            shownBefore.insert(notebook, notebook->currentIndex());
        }
        QSet<QWidget*> pageWidgets;
        for (const PageDescription& page : CalculatorPages()) {
            // The length is passed along, so the conversion does not depend on a terminating zero.
            const QString title = QString::fromUtf8(page.title.data(), page.title.size());
            QWidget* shown = window->ShowPage(page);
            QVERIFY2(shown != nullptr, qPrintable(title));
            // Two descriptions that led to the same widget would fail here.
            QVERIFY2(!pageWidgets.contains(shown), qPrintable(title));
            pageWidgets.insert(shown);
            QStringList captions;
            // Climbs from the page to the window. The cast passes over parents that are not
            // notebooks, and prepending puts the outermost caption first, to match the order of
            // the expected list. The page must lie under form3, or the climb would end at a null
            // parent.
            for (QWidget* step = shown; step != form3; step = step->parentWidget()) {
                if (auto* notebook = qobject_cast<QTabWidget*>(step)) {
                    // isAncestorOf is false for the widget itself, so the innermost notebook,
                    // whose current tab is the page, needs the first comparison.
                    QVERIFY(notebook->currentWidget() == shown ||
                            notebook->currentWidget()->isAncestorOf(shown));
                    captions.prepend(CurrentCaption(notebook));
                }
            }
            QStringList expected{QString::fromUtf8(page.group.data(), page.group.size())};
            // A page directly in its group's notebook gives two captions, group and title; one
            // inside a further notebook gives three.
            if (!page.within.Empty()) {
                expected << QString::fromUtf8(page.within.caption.data(),
                                              page.within.caption.size());
            }
            expected << title;
            QCOMPARE(captions, expected);
            QVERIFY(shown->findChild<QPushButton*>(QString::fromUtf8(
                        page.startButton.data(), page.startButton.size())) != nullptr);
        }
        // No notebook has a tab that leads to no page.
        int leaves = 0;
        for (QTabWidget* notebook : form3->findChildren<QTabWidget*>()) {
            for (int index = 0; index < notebook->count(); ++index) {
                leaves += pageWidgets.contains(notebook->widget(index)) ? 1 : 0;
            }
        }
        QCOMPARE(leaves, static_cast<int>(CalculatorPages().size()));
        // typedTextsStayAcrossPagesAndHiding relies on this: it finds "Fallbeschleunigung" and the
        // other first pages without turning to them itself.
        for (auto shown = shownBefore.cbegin(); shown != shownBefore.cend(); ++shown) {
            shown.key()->setCurrentIndex(shown.value());
        }
    }

    // The row of the groups' tabs shows its tabs whole: no scroll arrows, no tab cut at the
    // edge.
    void theGroupsTabsShowWhole() {
        QTabBar* tabs = Notebook("TabbedNotebook1")->tabBar();
        QVERIFY(form3->width() >= 379); // as designed, or as wide as the rows of tabs need
        QCOMPARE(form3->height(), 305);
        QVERIFY(tabs->sizeHint().width() <= tabs->width());
        // A QTabBar holds its scroll arrows as tool button children, which exist even while
        // hidden, so visibility is tested and not presence.
        for (QToolButton* arrow : tabs->findChildren<QToolButton*>()) {
            QVERIFY2(!arrow->isVisible(), "the row of tabs scrolls");
        }
        for (int tab = 0; tab < tabs->count(); ++tab) {
            // Both rectangles are in the tab bar's own coordinates, so they can be compared
            // directly.
            QVERIFY2(tabs->rect().contains(tabs->tabRect(tab)), qPrintable(tabs->tabText(tab)));
        }
    }

    void trigonometricPageReadsAsItShould() {
        QStringList labels;
        for (const char* name :
             {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8"}) {
            labels << Find<QLabel>(form3, name)->text();
        }
        QCOMPARE(labels, (QStringList{"Entfernung", "r =", "pc =", "Lj =", "m", "Winkel",
                                      "Parallaxe  p =", "\"  (Winkelsekunden)"}));
        QCOMPARE(Find<QPushButton>(form3, "Button16")->text(), QStringLiteral("Start"));
        QCOMPARE(Find<QPushButton>(form3, "Button15")->text(), QString::fromUtf8("Löschen"));
        QVERIFY(Edit("Edit34")->width() > 2 * Edit("Edit33")->width());
    }

    void tabKeyFollowsTheTrigonometricOrder() {
        form3->activateWindow();
        // Without an active window the application has no focus widget, and the key presses below
        // would have no target.
        QVERIFY(QTest::qWaitForWindowActive(form3));
        Edit("Edit32")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Edit("Edit32")));
        for (const char* name : {"Edit33", "Edit34", "Edit35", "Button15", "Button16"}) {
            // The key goes to whatever has the focus now, so each step starts where the last one
            // ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
        }
    }

    // Texts are written with the decimal comma and typed and expected in the running
    // locale's separator.
    void startConvertsTheFirstGivenValue_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("all empty: nothing changes")
            << QStringList{"", "", "", ""} << QStringList{"", "", "", ""};
        // Zero counts as not given: the fields keep "0" and are not rewritten as "0,0000".
        QTest::newRow("all zero: nothing written")
            << QStringList{"0", "0", "0", "0"} << QStringList{"0", "0", "0", "0"};
        // 1 / 0,5 gives 2 parsecs, and 2 × 3,2615 gives 6,5230 light years. The field that
        // supplied the value keeps its text as typed.
        QTest::newRow("parallax") << QStringList{"", "", "", "0,5"}
                                  << QStringList{"2,0000", "6,5230", "6,17141E16", "0,5"};
        QTest::newRow("negative parallax")
            << QStringList{"", "", "", "-0,5"}
            << QStringList{"-2,0000", "-6,5230", "-6,17141E16", "-0,5"};
        QTest::newRow("light years")
            << QStringList{"", "1", "", ""} << QStringList{"0,3066", "1", "9,461E15", "3,2615"};
        QTest::newRow("parsecs") << QStringList{"1", "", "", ""}
                                 << QStringList{"1", "3,2615", "3,08571E16", "1,0000"};
        // Light years win over parsecs: the typed 10 is overwritten by 1 / 3,2615 = 0,3066.
        QTest::newRow("light years before parsecs")
            << QStringList{"10", "1", "", ""} << QStringList{"0,3066", "1", "9,461E15", "3,2615"};
        QTest::newRow("metres") << QStringList{"", "", "9,461E15", ""}
                                << QStringList{"0,3066", "1,0000", "9,461E15", "3,2615"};
        // The parallax is 1 / 100000 = 0,00001, which four decimals show as 0,0000.
        QTest::newRow("large parsecs, tiny parallax")
            << QStringList{"100000", "", "", ""}
            << QStringList{"100000", "326150,0000", "3,08571E21", "0,0000"};
    }

    void startConvertsTheFirstGivenValue() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, expected);
        QStringList typedLocally, expectedLocally;
        for (const QString& text : typed) {
            typedLocally << Localized(qPrintable(text));
        }
        for (const QString& text : expected) {
            expectedLocally << Localized(qPrintable(text));
        }
        EnterTrigonometric(typedLocally);
        Press("Button16");
        QCOMPARE(TrigonometricTexts(), expectedLocally);
    }

    // After the first start all four fields are filled, and light years come before parsecs. The
    // second start thus works from 3,2615 and rewrites the typed "1" as "1,0000".
    void repeatedStartRecalculatesFromLightYears() {
        EnterTrigonometric({"1", "", "", ""});
        Press("Button16");
        Press("Button16");
        QCOMPARE(TrigonometricTexts(), (QStringList{Localized("1,0000"), Localized("3,2615"),
                                                    Localized("3,08571E16"), Localized("1,0000")}));
    }

    void clearWritesZeroIntoEveryField() {
        // "x" and a blank are not numbers, yet clearing must succeed: it replaces the texts
        // whatever they hold.
        EnterTrigonometric({"1", "", "x", " "});
        Press("Button15");
        QCOMPARE(TrigonometricTexts(), (QStringList{"0", "0", "0", "0"}));
    }

    void invalidNumberShowsTheFailureBoxAndTheWindowStaysUsable() {
        const QString typed = WithWrongSeparator("1,5");
        EnterTrigonometric({typed, "", "", ""});
        const FailureBoxSeen box = ExpectFailureBox([this] { Press("Button16"); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QString::fromUtf8("'%1' ist kein gültiger Gleitkommawert.").arg(typed));
        QCOMPARE(box.title, QStringLiteral("calculator_test"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QVERIFY(box.applicationModal);
        // The empty-to-zero rule ran before the failing read; no result was written.
        QCOMPARE(TrigonometricTexts(), (QStringList{typed, "0", "0", "0"}));

        // A valid entry straight after the failure must convert as usual: 1 / 0,5 = 2,0000.
        EnterTrigonometric({"", "", "", Localized("0,5")});
        Press("Button16");
        QCOMPARE(Edit("Edit32")->text(), Localized("2,0000"));
    }

    // Whatever the user typed or pasted shows as it is, and the box stays on the screen.
    void failureBoxShowsTypedTextPlainAndFitsOnTheScreen_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        const QString markup = QStringLiteral("<b>fett</b> <a href='https://example.org'>hier</a>");
        QTest::newRow("markup") << markup << markup;
        const QString pasted = QStringLiteral("1 ").repeated(5000);
        // The 10,000 characters are cut to 200: the first 100 (50 × 2), the ellipsis, and the last
        // 99 (49 × 2 and the final blank).
        QTest::newRow("10,000 characters")
            << pasted
            << QStringLiteral("1 ").repeated(50) + QString::fromUtf8("…") +
                   QStringLiteral(" 1").repeated(49) + QStringLiteral(" ");
    }

    void failureBoxShowsTypedTextPlainAndFitsOnTheScreen() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // Empties the other fields, so that only the text in Edit32 can cause the failure.
        EnterTrigonometric({"", "", "", ""});
        // Set in one go, as a paste would, instead of key by key.
        Edit("Edit32")->setText(typed);
        const FailureBoxSeen box = ExpectFailureBox([this] { Press("Button16"); });
        QVERIFY(box.shown);
        QCOMPARE(box.textFormat, Qt::PlainText);
        QCOMPARE(box.text, QString::fromUtf8("'%1' ist kein gültiger Gleitkommawert.").arg(shown));
        QVERIFY2(box.frame.width() <= box.availableScreen.width() &&
                     box.frame.height() <= box.availableScreen.height(),
                 qPrintable(QStringLiteral("%1 x %2 on a screen of %3 x %4")
                                .arg(box.frame.width())
                                .arg(box.frame.height())
                                .arg(box.availableScreen.width())
                                .arg(box.availableScreen.height())));
    }

    // 1E300 light years are 3,0661E299 parsecs, which fits and is written first. In metres they
    // are about 9,5E315, beyond the largest double of about 1,8E308, so that step fails and the 7
    // and 8 after it stay untouched.
    void overflowStopsAtTheFailingStep() {
        EnterTrigonometric({"", "1E300", "7", "8"});
        const FailureBoxSeen box = ExpectFailureBox([this] { Press("Button16"); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QString::fromUtf8("Gleitkommaüberlauf."));
        QCOMPARE(TrigonometricTexts(),
                 (QStringList{"3" + QString(ExpectedSeparator()) + "0661E299", "1E300", "7", "8"}));
    }

    void typedTextsStayAcrossPagesAndHiding() {
        EnterTrigonometric({"12", "", "", ""});
        QTabWidget* groups = Notebook("TabbedNotebook1");
        QTabWidget* distances = Notebook("TabbedNotebook2");
        // Turning the outer notebook must not move the inner ones, whose captions can be read
        // whichever group is showing.
        groups->setCurrentIndex(1);
        QCOMPARE(CurrentCaption(Notebook("TabbedNotebook3")), QStringLiteral("Fallbeschleunigung"));
        groups->setCurrentIndex(0);
        QCOMPARE(CurrentCaption(Notebook("TabbedNotebook4")), QStringLiteral("Zeitgleichung"));
        groups->setCurrentIndex(2);
        distances->setCurrentIndex(1);
        QCOMPARE(CurrentCaption(Notebook("TabbedNotebook5")), QStringLiteral("m, m-M"));

        // Closing must only hide the window: form3 and the notebook pointers are used again after
        // it is reopened.
        form3->close();
        QTRY_VERIFY(!form3->isVisible());
        Click(Find<QPushButton>(Window("Form1"), "Button2"));
        QTRY_VERIFY(form3->isVisible());
        // Still the page chosen before closing, so neither hiding nor showing turns the notebook
        // back.
        QCOMPARE(CurrentCaption(distances), QStringLiteral("fotometrisch"));
        distances->setCurrentIndex(0);
        QCOMPARE(Edit("Edit32")->text(), QStringLiteral("12"));
    }
};

// Supplies main with a QApplication and runs the slots. The .moc include below is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(CalculatorTest)
#include "calculator_test.moc"
