// The law pages through their real widgets: texts, tab order, a calculation typed and started,
// a failure box read and closed, and clearing.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <utility>
#include <vector>

#include "calculator_window.h"
#include "ui_test_support.h"

namespace {

// Drives three formula pages of the calculator window as a user would and compares the whole row
// of fields after each step. A LawPage value picks a row of expected names and texts, and that row
// leads to the page description holding the field and button names. The helpers build on each
// other: show the page, type localized texts, press "Start", read the fields back. One window
// serves the whole run, so the check for empty fields has to come before the slots that type.
// LawPage values are table rows and, for Acceleration, also a tab index, so their order cannot
// change alone.
enum LawPage { Kepler, Gravitation, Acceleration };

// A page's look as it was designed; its fields and buttons are those of its description.
struct PageControls {
    const PageDescription& (*description)();
    // Object names in the order the Tab key has to visit them; the first gets the focus directly.
    QStringList tabOrder;
    std::vector<std::pair<const char*, QString>> labels;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Rows are picked by position: Gravitation is 1 and has to stay the second row.
const PageControls& Controls(LawPage page) {
    static const PageControls pages[] = {
        {KeplerPage,
         {"Edit60", "Edit61", "Edit62", "Edit63", "Button24", "Button25"},
         {{"Label128", "T1^2  /  T2^2  =  r1^3  /  r2^3"},
          {"Label129", "T1 :"},
          {"Label130", "T2 :"},
          {"Label131", "r1  :"},
          {"Label132", "r2  :"},
          {"Label133", "(Jahre)"},
          {"Label134", "(Jahre)"},
          {"Label135", "(AE)"},
          {"Label136", "(AE)"},
          {"Label137", QString::fromUtf8("Es können auch andere Einheiten verwendet werden!")}}},
        {GravitationPage,
         {"Edit64", "Edit65", "Edit66", "Edit67", "Button26", "Button27"},
         {{"Label138", "Fg = G * m1 * m2 / r^2"},
          {"Label139", "Fg = "},
          {"Label140", "m1= "},
          {"Label141", "m2= "},
          {"Label142", "r   = "},
          {"Label143", "N"},
          {"Label144", "kg"},
          {"Label145", "kg"},
          {"Label146", "km"},
          {"Label147", "Eingabeform:"},
          {"Label148", QString::fromUtf8("Für 3,4*10^(-7)  bitte")},
          {"Label149", "3,4e-7  schreiben !"}}},
        {GravitationalAccelerationPage,
         {"Memo1", "Edit68", "Edit69", "Edit70", "Button28", "Button29"},
         {{"Label150", "g = G * m / r^2"},
          {"Label158", "(gilt nur: siehe Fehler)"},
          {"Label151", "Eingabeform :"},
          {"Label152", QString::fromUtf8("Für 3,4*10^(-7)  bitte")},
          {"Label153", "3,4e-7  setzen !"},
          {"Label154", "g ="},
          {"Label159", "ms^-2"},
          {"Label155", "m ="},
          {"Label160", "kg"},
          {"Label156", "r ="},
          {"Label161", "km"},
          {"Label157", "Beispiel Erde :"}}},
    };
    return pages[page];
}

// The page's fields, in its order.
QStringList Fields(LawPage page) {
    // The lists of typed and expected texts follow this order. On the Kepler page it is T1, T2,
    // r1, r2, so a list of 1, blank, 1 and 1,524 asks for T2.
    QStringList fields;
    for (const PageControl& field : Controls(page).description().fields) {
        fields << QString::fromUtf8(field.name);
    }
    return fields;
}

QByteArray StartButton(LawPage page) {
    return QString::fromUtf8(Controls(page).description().startButton).toLatin1();
}

QByteArray ClearButton(LawPage page) {
    return QString::fromUtf8(Controls(page).description().clearButton).toLatin1();
}

QStringList LocalizedTexts(const QStringList& textsWithComma) {
    QStringList texts;
    for (const QString& text : textsWithComma) {
        texts << Localized(qPrintable(text));
    }
    return texts;
}

QColor TextColour(QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class LawPagesUiTest : public QObject {
    Q_OBJECT

private:
    QWidget* form3 = nullptr;

    // The characters behind qPrintable last until the end of the full expression, which covers the
    // search; the pointer must not be kept beyond it.
    QLineEdit* Edit(const QString& name) { return Find<QLineEdit>(form3, qPrintable(name)); }
    QPushButton* Button(const QByteArray& name) {
        return Find<QPushButton>(form3, name.constData());
    }
    QPushButton* Button(const char* name) { return Find<QPushButton>(form3, name); }

    void Show(LawPage page) { ShowPage(form3, Controls(page).description()); }

    QStringList Texts(LawPage page) {
        QStringList texts;
        for (const QString& name : Fields(page)) {
            texts << Edit(name)->text();
        }
        return texts;
    }

    // Types the texts (with the decimal comma) into the page's fields in the running locale's
    // separator; an empty text leaves its field empty.
    void Enter(LawPage page, const QStringList& textsWithComma) {
        const QStringList texts = LocalizedTexts(textsWithComma);
        // Runs over the given texts, not over the page's fields: a shorter list would leave the
        // remaining fields as they were, and a longer one would index past the end of Fields.
        for (int index = 0; index < texts.size(); ++index) {
            QLineEdit* edit = Edit(Fields(page)[index]);
            // A result of the previous calculation may still stand here, and a blank text has to
            // leave the field truly empty.
            edit->clear();
            if (!texts[index].isEmpty()) {
                TypeInto(edit, texts[index]);
            }
        }
    }

    // The page's texts, its red hints, the buttons' captions and the tab key's way through it.
    void ExpectLook(LawPage page, const QStringList& redLabels) {
        Show(page);
        const PageControls& controls = Controls(page);
        for (const auto& [name, text] : controls.labels) {
            QLabel* label = Find<QLabel>(form3, name);
            QCOMPARE(label->text(), text);
            QVERIFY2(label->isVisible(), name);
            const bool red = redLabels.contains(QLatin1String(name));
            // Compares both ways: a listed label that is not red fails, and so does a red label
            // that is not listed.
            QVERIFY2((TextColour(label) == QColor(Qt::red)) == red, name);
        }
        QCOMPARE(Button(StartButton(page))->text(), QStringLiteral("Start"));
        QCOMPARE(Button(ClearButton(page))->text(), QStringLiteral("Leeren"));

        // Without an active window QApplication::focusWidget() can be null, and the key clicks
        // below would have no target.
        form3->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form3));
        QWidget* first = Find<QWidget>(form3, qPrintable(controls.tabOrder.first()));
        first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first);
        for (qsizetype index = 1; index < controls.tabOrder.size(); ++index) {
            // The key goes to whichever widget has the focus now, so each step continues from the
            // last. An editable QPlainTextEdit keeps Tab as text unless told otherwise, so on the
            // acceleration page the first step also checks that Memo1 lets the key move on.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), controls.tabOrder[index]);
        }
    }

    // Compares all fields and not just the result, so a calculation that rewrote a typed value
    // fails too. A failing QCOMPARE returns from this helper alone; the calling slot goes on with
    // its next line.
    void ExpectStart(LawPage page, const QStringList& typed, const QStringList& expected) {
        Show(page);
        Enter(page, typed);
        Click(Button(StartButton(page)));
        QCOMPARE(Texts(page), LocalizedTexts(expected));
    }

    // A failure box with its message, the texts it leaves, then "Leeren" and an idle "Start".
    void ExpectFailureThenClear(LawPage page, const QStringList& typed, const char* message,
                                const QStringList& left) {
        Show(page);
        Enter(page, typed);
        const FailureBoxSeen box = ExpectFailureBox([&] { Click(Button(StartButton(page))); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QString::fromUtf8(message));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList{"OK"});
        // Typed texts stay as they were, while a field left blank reads 0 after the failure.
        QCOMPARE(Texts(page), LocalizedTexts(left));

        const QStringList zeros(Fields(page).size(), QStringLiteral("0"));
        Click(Button(ClearButton(page)));
        QCOMPARE(Texts(page), zeros);
        // Zeros count as nothing given: this start has to leave every field at 0.
        Click(Button(StartButton(page)));
        QCOMPARE(Texts(page), zeros);
    }

private slots:
    void initTestCase() {
        StartProgramOnce();
        // The window is found while still hidden; Button2 of the main window then shows it.
        form3 = Window("Form3");
        Click(Find<QPushButton>(Window("Form1"), "Button2"));
        QTRY_VERIFY(form3->isVisible());
    }

    // A page's fields are there once its tab has been shown.
    void lawPagesStartEmpty() {
        // Acceleration is 2, the tab the notebook opens with. This has to be read before Show
        // switches tabs.
        QCOMPARE(Find<QTabWidget>(form3, "TabbedNotebook3")->currentIndex(),
                 static_cast<int>(Acceleration));
        for (LawPage page : {Kepler, Gravitation, Acceleration}) {
            Show(page);
            for (const QString& text : Texts(page)) {
                QVERIFY(text.isEmpty());
            }
        }
    }

    void keplerPage() {
        ExpectLook(Kepler, {"Label137"});
        ExpectStart(Kepler, {"", "", "", ""}, {"", "", "", ""});
        // T2 is the root of 1,524^3 = 3,5396, which gives 1,8814.
        ExpectStart(Kepler, {"1", "", "1", "1,524"}, {"1", "1,8814", "1", "1,524"});
        // Now all four fields are filled, and r1 is the one calculated again: its typed 1 becomes
        // 1,0000 while the others stay.
        Click(Button("Button24"));
        QCOMPARE(Texts(Kepler), LocalizedTexts({"1", "1,8814", "1,0000", "1,524"}));
        ExpectStart(Kepler, {"1", "11,86", "1", ""}, {"1", "11,86", "1", "5,2006"});
        // The exact r2 for 11,86 years is about 5,2006, so the rounded 5,2 gives r1 = 5,2 / 5,2006
        // = 0,9999 and not 1.
        ExpectStart(Kepler, {"1", "11,86", "", "5,2"}, {"1", "11,86", "0,9999", "5,2"});
        ExpectStart(Kepler, {"", "1,8808", "1,524", "1"}, {"3,5385", "1,8808", "1,524", "1"});
        ExpectFailureThenClear(Kepler, {"1", "1", "", "-8"}, "Ungültige Gleitkommaoperation.",
                               {"1", "1", "0", "-8"});
    }

    void gravitationPage() {
        ExpectLook(Gravitation, {"Label147", "Label148", "Label149"});
        ExpectStart(Gravitation, {"", "5,974e24", "7,35e22", "384400"},
                    {"1,98281E20", "5,974e24", "7,35e22", "384400"});
        // The root comes to about 384672,29, yet 384672,0000 is expected: the value is cut to six
        // significant digits before four decimals are written. Force and masses are expected with
        // an exponent and a capital E, while typed texts keep their small e.
        ExpectStart(Gravitation, {"1,98e20", "5,974e24", "7,35e22", ""},
                    {"1,98e20", "5,974e24", "7,35e22", "384672,0000"});
        ExpectStart(Gravitation, {"1,98e20", "5,974e24", "", "384400"},
                    {"1,98e20", "5,974e24", "7,3396E22", "384400"});
        ExpectStart(Gravitation, {"1,98e20", "", "7,35e22", "384400"},
                    {"1,98e20", "5,96555E24", "7,35e22", "384400"});
        // The product of the masses would be 1e600, far above the largest double of about 1,8e308.
        ExpectFailureThenClear(Gravitation, {"", "1e300", "1e300", "1"}, "Gleitkommaüberlauf.",
                               {"0", "1e300", "1e300", "1"});
    }

    void accelerationPage() {
        ExpectLook(Acceleration, {"Label151", "Label152", "Label153"});
        // The outer parentheses keep the commas of the braced list from splitting the macro's
        // arguments. Leading blanks belong to the expected lines.
        QCOMPARE(
            Find<QPlainTextEdit>(form3, "Memo1")->toPlainText().split(QLatin1Char('\n')),
            (QStringList{"  G = 6,672 59 *10^-17 Nkm^2/kg^2", "  m = 5,974*10^24 kg,  r = 6371 km",
                         "  g  = 9,80665  m/s^2", "  Fehler: 1. Erde ist ein Ellipsoid",
                         "              2. Dichte nimmt n.a. ab"}));
        ExpectStart(Acceleration, {"", "5,974e24", "6371"}, {"9,8207", "5,974e24", "6371"});
        // The same six digits as for the distance above: about 6375,577 becomes 6375,58 and is
        // written as 6375,5800.
        ExpectStart(Acceleration, {"9,80665", "5,974e24", ""},
                    {"9,80665", "5,974e24", "6375,5800"});
        ExpectStart(Acceleration, {"9,80665", "", "6371"}, {"9,80665", "5,96543E24", "6371"});
        // r is the root of G * m / g, so a negative g puts a negative number under the root.
        ExpectFailureThenClear(Acceleration, {"-9,81", "5,974e24", ""},
                               "Ungültige Gleitkommaoperation.", {"-9,81", "5,974e24", "0"});
    }

    // The first faulty field in reading order is quoted as typed.
    void invalidNumberIsQuoted() {
        // Two fields are faulty, but the box names x alone. Both keep their text, and the blank r
        // behind them still turns to 0.
        ExpectFailureThenClear(Gravitation, {"", "x", "7 kg", ""},
                               "'x' ist kein gültiger Gleitkommawert.", {"0", "x", "7 kg", "0"});
    }
};

// The .moc file included below holds the meta-object code that Q_OBJECT needs for a class declared
// in a source file.
QTEST_MAIN(LawPagesUiTest)
#include "law_pages_ui_test.moc"
