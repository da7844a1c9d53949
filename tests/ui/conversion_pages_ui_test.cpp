// The conversion pages driven through their real widgets: what they show, where the Tab key
// goes, what "Start" writes, a failure box, and clearing.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "ui_test_support.h"

namespace {

// Both enums hold tab indices for ShowPage(): Group belongs to the outer notebook, ConversionPage
// to the one inside it. Their values must follow the order of the tabs.
enum Group { Conversions = 0 };
enum ConversionPage { Temperatures = 0, Angles = 1 };

// Every list of nine angle texts, typed or expected, follows this order. The Tab key takes another
// path, because Button19 comes between Edit50 and Edit51.
const char* const AngleFields[] = {"Edit45", "Edit46", "Edit47", "Edit48", "Edit49",
                                   "Edit50", "Edit51", "Edit52", "Edit53"};

// Expected texts are written with a decimal comma and passed through Localized() one by one, so
// they match what the fields show under the running locale.
QStringList LocalizedTexts(std::initializer_list<const char*> textsWithComma) {
    QStringList texts;
    for (const char* text : textsWithComma) {
        texts << Localized(text);
    }
    return texts;
}

} // namespace

// All tests share one window, and Qt Test runs the private slots in the order of their
// declaration. Field texts, labels and the chosen radio button carry over from one test to the
// next, so the two "StartsAsDesigned" tests must stay ahead of those that write to their page.
class ConversionPagesUiTest : public QObject {
    Q_OBJECT

private:
    QWidget* form3 = nullptr;

    // Looks below form3, so it can be used only after initTestCase() has set that pointer.
    template <class T> T* Get(const char* name) { return Find<T>(form3, name); }
    QLineEdit* Edit(const char* name) { return Get<QLineEdit>(name); }
    QString LabelText(const char* name) { return Get<QLabel>(name)->text(); }
    void Press(const char* button) { Click(Get<QPushButton>(button)); }

    void ShowPage(ConversionPage page) {
        Get<QTabWidget>("TabbedNotebook1")->setCurrentIndex(Conversions);
        Get<QTabWidget>("TabbedNotebook4")->setCurrentIndex(page);
    }

    // Types into each field; an empty text leaves the field empty.
    void Enter(const char* const (&fields)[9], const QStringList& texts) {
        // The texts must number nine, one for each field. Clearing comes first even where nothing
        // is typed, since a field would otherwise keep the result of an earlier test.
        for (int index = 0; index < 9; ++index) {
            QLineEdit* edit = Edit(fields[index]);
            edit->clear();
            if (!texts[index].isEmpty()) {
                TypeInto(edit, texts[index]);
            }
        }
    }

    QStringList AngleTexts() {
        QStringList texts;
        for (const char* name : AngleFields) {
            texts << Edit(name)->text();
        }
        return texts;
    }

    // Focuses the first name, then presses Tab once for each further name and compares object
    // names. The list needs at least one name. A failed check returns from this helper only, and
    // the calling test runs on, already marked as failed.
    void ExpectTabOrder(std::initializer_list<const char*> names) {
        form3->activateWindow();
        // Without an active window, QApplication::focusWidget() would be null and the key presses
        // would have no target.
        QVERIFY(QTest::qWaitForWindowActive(form3));
        QWidget* first = Get<QWidget>(*names.begin());
        first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first);
        for (auto name = names.begin() + 1; name != names.end(); ++name) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(*name));
        }
    }

private slots:
    void initTestCase() {
        StartProgramOnce();
        // The window is looked up first and then brought up by the button on Form1; the tests need
        // it visible to take focus and keys.
        form3 = Window("Form3");
        Click(Find<QPushButton>(Window("Form1"), "Button2"));
        QTRY_VERIFY(form3->isVisible());
    }

    // "Temperaturen"

    void temperaturePageStartsAsDesigned() {
        ShowPage(Temperatures);
        QCOMPARE(Get<QGroupBox>("GroupBox1")->title(),
                 QString::fromUtf8("Temperaturwert eingeben:"));
        QVERIFY(Get<QGroupBox>("GroupBox1")->font().bold());
        auto* auswahl = Get<QGroupBox>("Auswahl");
        QCOMPARE(auswahl->title(), QStringLiteral("Auswahl"));
        QVERIFY(auswahl->font().bold());
        QVERIFY(auswahl->font().fixedPitch());
        QCOMPARE(auswahl->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QStringList items;
        // The comparison below depends on order: findChildren() returns the buttons in the order
        // of the group's children.
        for (QRadioButton* item : auswahl->findChildren<QRadioButton*>()) {
            items << item->text();
        }
        QCOMPARE(items, QString::fromUtf8("°C in  °F|°C in   K|°C in  °R|°F in  °C| K in  °C|"
                                          "°R in  °C")
                            .split(QLatin1Char('|')));
        QVERIFY(Get<QRadioButton>("Auswahl0")->isChecked());
        QCOMPARE(LabelText("Label101"), QString());
        QCOMPARE(LabelText("Label102"), QString());
        QCOMPARE(Edit("Edit54")->text(), QString());
        QCOMPARE(Get<QPushButton>("Button21")->text(), QStringLiteral("Start"));
    }

    void temperatureTabOrderRunsThroughTheChosenItem() {
        ShowPage(Temperatures);
        ExpectTabOrder({"Edit54", "Auswahl0", "Button21"});
        // The radio group is one stop: the chosen item.
        Click(Get<QRadioButton>("Auswahl3"));
        ExpectTabOrder({"Edit54", "Auswahl3", "Button21"});
        // Puts the first item back, because temperatureStartWritesTheSentenceForTheChosenItem()
        // converts its first value without choosing one.
        Click(Get<QRadioButton>("Auswahl0"));
    }

    void temperatureFailureBoxLeavesTheLabels() {
        ShowPage(Temperatures);
        Edit("Edit54")->clear();
        const FailureBoxSeen box = ExpectFailureBox([this] { Press("Button21"); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QString::fromUtf8("'' ist kein gültiger Gleitkommawert."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        // The labels are still empty here only because no earlier test has made a successful
        // conversion.
        QCOMPARE(LabelText("Label101"), QString());
        QCOMPARE(LabelText("Label102"), QString());
    }

    void temperatureStartWritesTheSentenceForTheChosenItem() {
        ShowPage(Temperatures);
        // Auswahl0 is still chosen, °C in °F: 100 × 9/5 + 32 = 212.
        TypeInto(Edit("Edit54"), QStringLiteral("100"));
        Press("Button21");
        QCOMPARE(LabelText("Label101"), QString::fromUtf8("T in °C"));
        QCOMPARE(LabelText("Label102"), QString::fromUtf8("Das entspricht 212 °F."));

        // Choosing computes nothing; the next "Start" converts in the new direction.
        Click(Get<QRadioButton>("Auswahl5"));
        QCOMPARE(LabelText("Label102"), QString::fromUtf8("Das entspricht 212 °F."));
        // °R in °C: 671.67 × 5/9 = 373.15 K, less 273.15 gives 100.
        TypeInto(Edit("Edit54"), Localized("671,67"));
        Press("Button21");
        QCOMPARE(LabelText("Label101"), QString::fromUtf8("T in °R"));
        QCOMPARE(LabelText("Label102"), QString::fromUtf8("Das entspricht 100 °C."));
        QCOMPARE(Edit("Edit54")->text(), Localized("671,67"));

        Click(Get<QRadioButton>("Auswahl1"));
        // °C in K: 20000 + 273.15 = 20273.15, which the label shows with six significant digits as
        // 20273,2.
        TypeInto(Edit("Edit54"), QStringLiteral("20000"));
        Press("Button21");
        QCOMPARE(LabelText("Label101"), QString::fromUtf8("T in °C"));
        QCOMPARE(LabelText("Label102"), Localized("Das entspricht 20273,2 K."));
    }

    // "Winkel"

    void anglePageStartsAsDesigned() {
        ShowPage(Angles);
        for (const char* name : AngleFields) {
            QVERIFY2(Edit(name)->text().isEmpty(), name);
        }
        QStringList labels;
        for (const char* name :
             {"Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16",
              "Label17", "Label18", "Label19", "Label20", "Label21"}) {
            labels << LabelText(name);
        }
        QCOMPARE(labels, QString::fromUtf8("von 0° bis 90°|°|'|\"|=|°|=|'|=|\"|sin =|cos =|tan =")
                             .split(QLatin1Char('|')));
        QCOMPARE(Get<QPushButton>("Button19")->text(), QStringLiteral("Start"));
        QCOMPARE(Get<QPushButton>("Button20")->text(), QStringLiteral("Leeren"));
    }

    void angleTabOrderPutsStartBeforeTheTrigonometricFields() {
        ShowPage(Angles);
        ExpectTabOrder({"Edit45", "Edit46", "Edit47", "Edit48", "Edit49", "Edit50", "Button19",
                        "Edit51", "Edit52", "Edit53", "Button20"});
    }

    void angleStartFillsEveryField() {
        ShowPage(Angles);
        // 12° 30' is 12 + 30/60 = 12.5°, which makes 750 minutes or 45000 seconds of arc. The
        // empty seconds field is filled in as 0,00, and the last three fields get sine, cosine and
        // tangent.
        Enter(AngleFields, {"12", "30", "", "", "", "", "", "", ""});
        Press("Button19");
        QCOMPARE(AngleTexts(), LocalizedTexts({"12", "30", "0,00", "12,5000", "750,00",
                                               "45000,0000", "0,216440", "0,976296", "0,221695"}));
    }

    void angleFailureBoxThenUnendlichThenClear() {
        ShowPage(Angles);
        // No angle has a sine of 2, so the calculation fails. The empty fields have nevertheless
        // become "0", while the typed 2 stays.
        Enter(AngleFields, {"", "", "", "", "", "", "2", "", ""});
        const FailureBoxSeen box = ExpectFailureBox([this] { Press("Button19"); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QString::fromUtf8("Ungültige Gleitkommaoperation."));
        // The list stands in parentheses of its own because the commas within braces would
        // otherwise split it into several macro arguments.
        QCOMPARE(AngleTexts(), (QStringList{"0", "0", "0", "0", "0", "0", "2", "0", "0"}));

        // Only the sine changes; the other eight fields keep the zeros of the failed attempt,
        // which do not hinder the calculation. A sine of 1 gives 90°, cosine 0 and an infinite
        // tangent, while Edit49 and Edit50 stay at "0".
        TypeInto(Edit("Edit51"), QStringLiteral("1"));
        Press("Button19");
        QCOMPARE(AngleTexts(), LocalizedTexts({"90", "0", "0", "90,0000", "0", "0", "1", "0,000000",
                                               "unendlich"}));

        // Clearing writes "0" into all nine fields, unlike the empty fields the page starts with.
        Press("Button20");
        QCOMPARE(AngleTexts(), (QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below, after the definition.
QTEST_MAIN(ConversionPagesUiTest)
#include "conversion_pages_ui_test.moc"
