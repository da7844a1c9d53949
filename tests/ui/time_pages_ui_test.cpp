// The pages "Zeitmaße" and "Zeitgleichung" driven through their real widgets: their texts and
// tab order, a run read back from every field and label, a failure box, and clearing.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "ui_test_support.h"

namespace {

// In the order of the labels on the page: Jahre, Sternjahre, Monate, Wochen, d, Sterntage, h, min,
// s. Texts are matched by position, so index 4 is the field for days.
const char* const TimeMeasureFields[] = {"Edit36", "Edit37", "Edit38", "Edit39", "Edit40",
                                         "Edit41", "Edit42", "Edit43", "Edit44"};
// Day, month, hour, minute and longitude, in that order; an eastern longitude is entered with a
// minus.
const char* const EquationInputs[] = {"Edit55", "Edit56", "Edit57", "Edit58", "Edit59"};
// Label126 is left out because it is a caption on the page, not a result.
const char* const EquationResults[] = {"Label119", "Label120", "Label121", "Label122",
                                       "Label123", "Label124", "Label125", "Label127"};

// Turns expected texts written with a comma into the form that Localized gives, so one list serves
// whatever decimal sign is in use.
QStringList LocalizedAll(const QStringList& textsWithComma) {
    QStringList texts;
    for (const QString& text : textsWithComma) {
        texts << Localized(text.toUtf8().constData());
    }
    return texts;
}

} // namespace

class TimePagesUiTest : public QObject {
    Q_OBJECT

private:
    QWidget* form3 = nullptr;

    void Press(const char* button) { Click(Find<QPushButton>(form3, button)); }

    // The array is taken by reference so that its length N is deduced; a call names just the
    // widget type, as in TextsOf<QLineEdit>(EquationInputs).
    template <class Widget, std::size_t N> QStringList TextsOf(const char* const (&names)[N]) {
        QStringList texts;
        for (const char* name : names) {
            texts << Find<Widget>(form3, name)->text();
        }
        return texts;
    }

    // Types the texts into the fields; an empty text leaves its field empty.
    template <std::size_t N> void Enter(const char* const (&names)[N], const QStringList& texts) {
        // The list needs at least N texts, as it is read by the same index as the names. The field
        // is cleared first so that nothing from an earlier run remains.
        for (std::size_t index = 0; index < N; ++index) {
            auto* edit = Find<QLineEdit>(form3, names[index]);
            edit->clear();
            if (!texts[static_cast<int>(index)].isEmpty()) {
                TypeInto(edit, texts[static_cast<int>(index)]);
            }
        }
    }

    // Selects the page by its caption, after bringing the outer notebook to its first page. If no
    // caption matches, the page stays as it was and the comparison at the end fails.
    void ShowConversionPage(const QString& caption) {
        Find<QTabWidget>(form3, "TabbedNotebook1")->setCurrentIndex(0);
        auto* notebook = Find<QTabWidget>(form3, "TabbedNotebook4");
        for (int index = 0; index < notebook->count(); ++index) {
            if (notebook->tabText(index) == caption) {
                notebook->setCurrentIndex(index);
            }
        }
        QCOMPARE(notebook->tabText(notebook->currentIndex()), caption);
    }

    // Tab from the first widget through the chain.
    void ExpectTabOrder(const QStringList& chain) {
        form3->activateWindow();
        // Keyboard focus needs an active window; without this wait the first focus check could
        // fail for reasons unrelated to the tab order.
        QVERIFY(QTest::qWaitForWindowActive(form3));
        auto* first = form3->findChild<QWidget*>(chain.first());
        first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first);
        for (const QString& name : chain.mid(1)) {
            // Each Tab goes to the widget that has the focus at that moment, so the list must name
            // every stop on the way, in order.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
    }

    void ExpectLabelTexts(const QStringList& names, const QStringList& texts) {
        QStringList shown;
        for (const QString& name : names) {
            shown << Find<QLabel>(form3, qPrintable(name))->text();
        }
        QCOMPARE(shown, texts);
    }

private slots:
    void initTestCase() {
        StartProgramOnce();
        form3 = Window("Form3");
        Click(Find<QPushButton>(Window("Form1"), "Button2"));
        QTRY_VERIFY(form3->isVisible());
    }

    void timeMeasuresPageReadsAsItShould() {
        ShowConversionPage(QString::fromUtf8("Zeitmaße"));
        ExpectLabelTexts(
            {"Label110", "Label111", "Label112", "Label113", "Label114", "Label115", "Label116",
             "Label117", "Label118"},
            {"Jahre", "Sternjahre", "Monate", "Wochen", "d", "Sterntage", "h", "min", "s"});
        QCOMPARE(Find<QPushButton>(form3, "Button17")->text(), QStringLiteral("Leeren"));
        QCOMPARE(Find<QPushButton>(form3, "Button18")->text(), QStringLiteral("Start"));
        ExpectTabOrder({"Edit36", "Edit37", "Edit38", "Edit39", "Edit40", "Edit41", "Edit42",
                        "Edit43", "Edit44", "Button17", "Button18"});
    }

    void timeMeasuresConvertFailAndClear() {
        ShowConversionPage(QString::fromUtf8("Zeitmaße"));
        // Seven days are entered and the other units follow: 1 week, 168 hours, 10080 minutes,
        // 604800 seconds. A sidereal day is slightly shorter than a day, so there are 7 * 1.00274
        // = 7.0192 of them.
        Enter(TimeMeasureFields, {"", "", "", "", "7", "", "", "", ""});
        Press("Button18");
        QCOMPARE(TextsOf<QLineEdit>(TimeMeasureFields),
                 LocalizedAll({"0,0192", "0,0192", "0,2300", "1,0000", "7,0000", "7,0192",
                               "168,0000", "10080,0000", "604800,0000"}));

        Enter(TimeMeasureFields, {"", "", QString::fromUtf8("zwölf"), "", "", "", "", "", "1"});
        const FailureBoxSeen box = ExpectFailureBox([this] { Press("Button18"); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QString::fromUtf8("'zwölf' ist kein gültiger Gleitkommawert."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        // The empty fields, even those after the faulty one, already hold "0", while "zwölf" and
        // "1" stay as typed. No converted value is written when a field cannot be read.
        QCOMPARE(TextsOf<QLineEdit>(TimeMeasureFields),
                 (QStringList{"0", "0", QString::fromUtf8("zwölf"), "0", "0", "0", "0", "0", "1"}));

        Press("Button17");
        // Clearing puts "0" into the fields and does not leave them empty.
        QCOMPARE(TextsOf<QLineEdit>(TimeMeasureFields),
                 (QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    }

    void equationOfTimePageReadsAsItShould() {
        ShowConversionPage(QStringLiteral("Zeitgleichung"));
        ExpectLabelTexts({"Label22", "Label23", "Label24", "Label25", "Label26", "Label27",
                          "Label28", "Label29", "Label30"},
                         {"Datum", "MEZ", QString::fromUtf8("Längengrad"), ".", ".", ":", "Uhr",
                          QString::fromUtf8("°"),
                          QString::fromUtf8("(östl.Länge Minus eingeben)")});
        ExpectLabelTexts({"Label103", "Label104", "Label126", "Label105", "Label106", "Label107",
                          "Label108", "Label109"},
                         {"Tag Nr.:", "Zeitgleichung", "Korrektur seit 1.1.00", "UTC",
                          "OrtszeitKorrektur", "MOZ", "WOZ", "Sternzeit"});
        // The result labels are empty until the first run, so this test has to come before the one
        // that computes.
        QCOMPARE(TextsOf<QLabel>(EquationResults), QStringList(8, QString()));
        QCOMPARE(Find<QPushButton>(form3, "Button22")->text(), QStringLiteral("Start"));
        QCOMPARE(Find<QPushButton>(form3, "Button23")->text(), QStringLiteral("Leeren"));
        // The order does not follow the layout of the inputs: Button22 comes second, and Edit58
        // comes before Edit57.
        ExpectTabOrder({"Edit55", "Button22", "Edit56", "Edit58", "Edit57", "Edit59", "Button23"});
    }

    void equationOfTimeComputesFailsAndClears() {
        ShowConversionPage(QStringLiteral("Zeitgleichung"));
        // 19 July at 21:30 MEZ, 10 degrees east. The day is 181 + 19 = 200 and UTC is one hour
        // back. The place lies 5 degrees west of the 15-degree meridian of MEZ, at 4 minutes a
        // degree -20 minutes, so MOZ is 21:10. With the -6.09 minutes of the equation, WOZ rounds
        // to 21:4, shown without a leading zero.
        Enter(EquationInputs, {"19", "7", "21", "30", "-10"});
        Press("Button22");
        QCOMPARE(TextsOf<QLineEdit>(EquationInputs), (QStringList{"19", "7", "21", "30", "-10"}));
        QCOMPARE(
            TextsOf<QLabel>(EquationResults),
            LocalizedAll({" =200 Tage", "  -6,09 min", " 20:30 Uhr", " -20,00 min", " 21:10 Uhr",
                          " 21:4 Uhr", " 16:17 Uhr", QString::fromUtf8("einen Tag weiterzählen")}));

        // 30 degrees west at noon: the mean local time is three hours back.
        Enter(EquationInputs, {"", "", "12", "", "30"});
        Press("Button22");
        QCOMPARE(
            TextsOf<QLabel>(EquationResults),
            LocalizedAll({" =200 Tage", "  -6,09 min", " 11:0 Uhr", " -180,00 min", " 9:0 Uhr",
                          " 21:4 Uhr", " 16:17 Uhr", QString::fromUtf8("einen Tag weiterzählen")}));

        Enter(EquationInputs, {"1", "1", "12 Uhr", "", ""});
        const FailureBoxSeen box = ExpectFailureBox([this] { Press("Button22"); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QString::fromUtf8("'12 Uhr' ist kein gültiger Gleitkommawert."));
        QCOMPARE(TextsOf<QLineEdit>(EquationInputs), (QStringList{"1", "1", "12 Uhr", "0", "0"}));
        // 1 January would be day 1; the old text shows that a failed run leaves this result alone,
        // although the empty inputs have become "0".
        QCOMPARE(Find<QLabel>(form3, "Label119")->text(), QStringLiteral(" =200 Tage"));

        Press("Button23");
        QCOMPARE(TextsOf<QLineEdit>(EquationInputs), (QStringList{"0", "0", "0", "0", "0"}));
        // Clearing differs by kind: the inputs go to "0", the results to empty texts.
        QCOMPARE(TextsOf<QLabel>(EquationResults), QStringList(8, QString()));
    }
};

QTEST_MAIN(TimePagesUiTest)
#include "time_pages_ui_test.moc"
