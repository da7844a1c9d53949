// The star database window: start state, the hint switch, entering stars, the overview and
// starting the count again. The tests share the one window: the first four need it as the
// program starts it, each later one starts the count again with "Übersicht" and "Leeren".
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "Unit2.h"
#include "ui_test_support.h"

namespace {

// Each field has a default, so a test names just what it needs: `{.name = "Neu"}` leaves the other
// texts empty and the northern mark off. The pointers own nothing; the characters must live until
// EnterStar has typed them.
struct StarTexts {
    const char* name = "";
    const char* constellation = "";
    const char* spectralClass = "";
    const char* rightAscension = "";
    const char* declination = "";
    const char* magnitude = "";
    const char* distance = "";
    bool north = false;
};

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and state carries over: slots
// filled by one test still hold their stars in the next. The helpers act through the widgets, as a
// user would. Results are read in two places, the widgets for what is shown and form2->Database()
// for what is stored, so a fault in the display can be told from one in the record.
class StarDatabaseTest : public QObject {
    Q_OBJECT

private:
    // Both pointers are set once in initTestCase and refer to widgets of the running program; the
    // tests use them and do not delete them.
    TForm2* form2 = nullptr;
    QTableWidget* tab = nullptr;

    QPushButton* Button(const char* name) { return Find<QPushButton>(form2, name); }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(form2, name); }
    // A missing item and an item with empty text both come back as an empty string, so comparisons
    // with "" hold for either.
    QString Cell(int row, int column) const {
        const QTableWidgetItem* item = tab->item(row, column);
        return item == nullptr ? QString() : item->text();
    }
    // Reads the nine columns left to right, from the number in column 0 to the northern mark in
    // column 8, so a test can compare a whole row at once.
    QStringList Row(int row) const {
        QStringList cells;
        for (int column = 0; column < 9; ++column) {
            cells << Cell(row, column);
        }
        return cells;
    }
    // The row as the overview shows it for a slot without a star: its number, then eight empty
    // cells, with no "nein" in the last one.
    QStringList NumberOnly(int row) const {
        return QStringList{QString::number(row), "", "", "", "", "", "", "", ""};
    }

    // Goes through the main window's button, so it serves for the first showing and for showing
    // the window again after it was closed. The wait lets the event loop run until the window is
    // visible.
    void ShowDatabaseWindow() {
        Click(Find<QPushButton>(Window("Form1"), "Button1")); // "kleine Sterndatenbank"
        QTRY_VERIFY(form2->isVisible());
    }

    // Types all seven texts, empty ones too, so nothing left in a field from before gets into the
    // star. The counter, file name and search fields (Edit6, Edit7, Edit8) are not part of a star
    // and stay out of the list.
    void EnterStar(const StarTexts& star) {
        const std::pair<const char*, const char*> fields[] = {
            {"Edit1", star.name},          {"Edit2", star.constellation},
            {"Edit3", star.spectralClass}, {"Edit4", star.rightAscension},
            {"Edit5", star.declination},   {"Edit9", star.magnitude},
            {"Edit10", star.distance}};
        for (const auto& [name, text] : fields) {
            TypeInto(Edit(name), Utf8(text));
        }
        auto* north = Find<QCheckBox>(form2, "CheckBox1");
        // A click toggles the box, so it is clicked only when its state differs from the wanted
        // one; clicking regardless would turn a mark that is already right into the wrong one.
        if (north->isChecked() != star.north) {
            Click(north);
        }
        QCOMPARE(north->isChecked(), star.north);
        Click(Button("Button1"));
    }

    // Both ends count: (1, 16) enters sixteen stars, (17, 17) exactly one. The buffer behind
    // qPrintable is a temporary that lives until the end of the full expression, which covers the
    // whole EnterStar call; keeping the pointer in a variable first would leave it dangling.
    void EnterNamedStars(int first, int last) {
        for (int number = first; number <= last; ++number) {
            EnterStar({.name = qPrintable(QStringLiteral("Stern %1").arg(number))});
        }
    }

    // "Leeren"; while entered stars are not yet written it asks first, and the test agrees.
    void ClickLeeren() {
        // The list has to be read before the click, since it decides whether a question box will
        // come up. With stars waiting, the click must run inside AnswerQuestionBox, which also
        // lets the test insist that the question was really shown.
        if (form2->Database().UnwrittenStars.empty()) {
            Click(Button("Button15"));
            return;
        }
        QVERIFY(AnswerQuestionBox([&] { Click(Button("Button15")); }, QStringLiteral("Ja")).shown);
    }

    // "Übersicht" enables "Leeren"; "Leeren" counts from slot 1 again.
    void StartCountAgain() {
        // The order matters: "Leeren" (Button15) is disabled when the program starts, and a click
        // on a disabled button does nothing. Once enabled here it stays so, which is why some
        // tests later call ClickLeeren on its own.
        Click(Button("Button2"));
        ClickLeeren();
        QCOMPARE(Edit("Edit6")->text(), QStringLiteral("1"));
    }

private slots:
    // Runs once before the first test. The window is looked up and then shown, with nothing
    // entered or switched, so that the first test finds the start state.
    void initTestCase() {
        StartProgramOnce();
        form2 = qobject_cast<TForm2*>(Window("Form2"));
        QVERIFY(form2 != nullptr);
        tab = Find<QTableWidget>(form2, "tab");
        ShowDatabaseWindow();
    }

    void startsWithTheHintTextAndTheEntryControls() {
        QCOMPARE(form2->windowTitle(), QStringLiteral("Sterndatenbank"));
        const QStringList hint = {"Die kleine Kosmibox kann wie folgt genutzt werden:",
                                  "",
                                  "      1. die Beispieldatei mit 17 besonderen Sternen,",
                                  "",
                                  "      2. zur Erstellung eigener Datenbanken, wobei",
                                  "          - zuerst der Name eingegeben sein muss und",
                                  "          - jeder Datensatz einzeln in Datei geschrieben wird.",
                                  "",
                                  Utf8("      3. Alte Datensätze sind aufruf- und korrigierbar,"),
                                  "          wobei wieder der Dateiname zuerst eingegeben ",
                                  "          werden muss."};
        auto* memo = Find<QPlainTextEdit>(form2, "Memo1");
        // Compared line by line, so blank lines and the trailing blank in the last line but one
        // count too, and a mismatch is reported by its index.
        QCOMPARE(memo->toPlainText().split('\n'), hint);
        QVERIFY(memo->isVisible());
        QVERIFY(!tab->isVisible());
        // Row 0 is the header, rows 1 to 17 belong to slots 1 to 17, so row and slot numbers
        // agree.
        QCOMPARE(tab->rowCount(), 18);
        QCOMPARE(tab->columnCount(), 9);

        const std::vector<std::pair<const char*, bool>> visibleEnabled = {
            {"Button1", true},  {"Button3", true},  {"Button4", true}, {"Button14", true},
            {"Button16", true}, {"Button17", true}, {"Button8", true}};
        for (const auto& [name, enabled] : visibleEnabled) {
            QVERIFY2(Button(name)->isVisible(), name);
            QCOMPARE(Button(name)->isEnabled(), enabled);
        }
        // The second value is the enabled state, which is independent of visibility: Button2,
        // Button12 and Button13 are hidden yet already enabled, so they can be used as soon as
        // they are revealed.
        const std::vector<std::pair<const char*, bool>> hiddenButtons = {
            {"Button2", true},  {"Button5", false},  {"Button6", false},  {"Button7", false},
            {"Button9", false}, {"Button10", false}, {"Button11", false}, {"Button12", true},
            {"Button13", true}, {"Button15", false}};
        for (const auto& [name, enabled] : hiddenButtons) {
            // isHidden reads the widget's own hidden state, whereas isVisible would also be false
            // if just the window around it were not shown.
            QVERIFY2(Button(name)->isHidden(), name);
            QVERIFY2(Button(name)->isEnabled() == enabled, name);
        }
        for (const char* name : {"Label10", "Label11", "Label13"}) {
            QVERIFY2(Find<QLabel>(form2, name)->isHidden(), name);
        }
        QVERIFY(Edit("Edit6")->isHidden());
        QVERIFY(Edit("Edit8")->isHidden());
        QCOMPARE(Edit("Edit6")->text(), QStringLiteral("1"));
        QCOMPARE(Button("Button7")->text(), Utf8("Datei schließen "));
        // "Hinweise aus" lies on top of "Hinweise" in their shared place.
        QCOMPARE(Button("Button16")->geometry(), Button("Button17")->geometry());
        // Both buttons are visible here, so equal geometry alone does not say which one takes the
        // click. childAt returns the topmost visible child at that point and so checks the
        // stacking.
        QCOMPARE(form2->childAt(Button("Button17")->geometry().center()), Button("Button17"));
    }

    void tabOrderFollowsTheDesignerOrder() {
        const QStringList order = {"Button1",  "Button2",  "tab",       "Edit1",    "Edit2",
                                   "Edit3",    "Edit4",    "Edit5",     "Edit6",    "Button3",
                                   "Button4",  "Edit7",    "Button5",   "Button6",  "Button7",
                                   "Edit8",    "Button9",  "Button10",  "Button11", "Button12",
                                   "Button13", "Button8",  "CheckBox1", "Edit9",    "Edit10",
                                   "Button14", "Button15", "Button16",  "Button17", "Memo1"};
        QStringList chain;
        QWidget* widget = Button("Button1");
        // The focus chain is a ring, so the walk starts at Button1 and ends when it comes round to
        // it again. The body runs before the test, otherwise the loop would stop at once.
        do {
            // The ring also holds widgets that are not in the list, such as labels; these are
            // passed over. What is checked is that each listed widget occurs and in which relative
            // order.
            if (order.contains(widget->objectName()) && !chain.contains(widget->objectName())) {
                chain << widget->objectName();
            }
            widget = widget->nextInFocusChain();
        } while (widget != Button("Button1"));
        QCOMPARE(chain, order);
    }

    void hintSwitchShowsTheEmptyTableWithItsHeaderRow() {
        Click(Button("Button17")); // "Hinweise aus"
        QVERIFY(tab->isVisible());
        QVERIFY(Find<QPlainTextEdit>(form2, "Memo1")->isHidden());
        QVERIFY(Button("Button17")->isHidden());
        QVERIFY(Button("Button16")->isVisible());
        QCOMPARE(Row(0),
                 (QStringList{"Nr.", "Name", "Sternbild", "Spektralk.", "Rektaszen.", "Deklinat.",
                              Utf8("Größenkl."), "Entf.in pc", Utf8("nördl.SHi.")}));
        // The header cells are part of the table's ordinary rows, so they need their own check
        // that the user cannot type over them.
        QVERIFY(!(tab->item(0, 1)->flags() & Qt::ItemIsEditable));
        QCOMPARE(tab->item(0, 1)->background().color(), QColor(192, 192, 192));
        for (int row = 1; row <= 17; ++row) {
            // Joining the nine cells gives an empty string only if each of them is empty, the
            // number column included; numbers appear with the overview.
            QCOMPARE(Row(row).join(""), QString());
        }

        Click(Button("Button16")); // "Hinweise": the text comes back over the table
        QVERIFY(Find<QPlainTextEdit>(form2, "Memo1")->isVisible());
        QVERIFY(Button("Button17")->isVisible());
        QVERIFY(Button("Button16")->isHidden());
        // isVisible stays true for a widget covered by another one, so the table may lie shown
        // beneath the text. The text left visible here is what the next test sees disappear.
        QVERIFY(tab->isVisible());
    }

    void enteringEmptyFieldsStoresAnEmptyStarAndRevealsTheWorkControls() {
        EnterStar({});

        QCOMPARE(Edit("Edit6")->text(), QStringLiteral("2"));
        const StarRecord& slot1 = form2->Database().Slot(1);
        // The record's seven texts share one type, so a list of pointers checks them in one loop.
        // The cast to int gives QCOMPARE the same type on both sides.
        for (const RecordText* text :
             {&slot1.name, &slot1.constellation, &slot1.spectralClass, &slot1.rightAscension,
              &slot1.declination, &slot1.magnitude, &slot1.distance}) {
            QCOMPARE(int(text->length), 0);
        }
        // The northern mark is kept twice, as text and as a number; a star entered without it
        // still gets the text "nein", unlike a slot that was never filled.
        QCOMPARE(slot1.northText.Get(), std::string("nein"));
        QCOMPARE(int(slot1.northFlag), 0);

        QVERIFY(Find<QPlainTextEdit>(form2, "Memo1")->isHidden());
        QVERIFY(tab->isVisible());
        QVERIFY(Button("Button16")->isVisible());
        QVERIFY(Button("Button17")->isHidden());
        // These are the same ten buttons the first test found hidden.
        for (const char* name : {"Button2", "Button5", "Button6", "Button7", "Button9", "Button10",
                                 "Button11", "Button12", "Button13", "Button15"}) {
            QVERIFY2(Button(name)->isVisible(), name);
        }
        // Revealing changes no enabled state.
        for (const char* name :
             {"Button5", "Button6", "Button7", "Button9", "Button10", "Button11", "Button15"}) {
            QVERIFY2(!Button(name)->isEnabled(), name);
        }
        QVERIFY(Edit("Edit6")->isVisible());
        QVERIFY(Edit("Edit8")->isVisible());
    }

    void overviewShowsTheEnteredStarsAndEveryOtherRowWithItsNumber() {
        StartCountAgain();
        EnterStar({"Wega", "Leier", "A0", "18,6", "38,8", "0,03", "7,7", true});
        // Five values are given, so magnitude and distance stay empty and the mark is off: the row
        // ends in "", "", "nein".
        EnterStar({"Beteigeuze", "Orion", "M2", "5,9", "7,4"});
        EnterStar({.name = "Alpha Centauri Proxi", .north = false}); // 20 characters, the most
        QCOMPARE(Edit("Edit6")->text(), QStringLiteral("4"));
        Click(Button("Button2")); // "Übersicht"

        QVERIFY(Button("Button5")->isEnabled());
        QVERIFY(Button("Button15")->isEnabled());
        QCOMPARE(Row(1),
                 (QStringList{"1", "Wega", "Leier", "A0", "18,6", "38,8", "0,03", "7,7", "ja"}));
        QCOMPARE(Row(2),
                 (QStringList{"2", "Beteigeuze", "Orion", "M2", "5,9", "7,4", "", "", "nein"}));
        QCOMPARE(Row(3),
                 (QStringList{"3", "Alpha Centauri Proxi", "", "", "", "", "", "", "nein"}));
        // This holds only while no earlier test has filled slot 4 or above, because "Leeren" keeps
        // the old stars in their slots and the overview shows them. Tests that enter more than
        // three stars therefore have to come later.
        for (int row = 4; row <= 17; ++row) {
            QCOMPARE(Row(row), NumberOnly(row));
        }
    }

    void umlautsAreSingleBytesInTheRecordAndUtf8OnScreen() {
        StartCountAgain();
        EnterStar({.name = "Größenklassenübersic", .constellation = "Schütze"});
        const StarRecord& slot1 = form2->Database().Slot(1);
        // The name has 20 characters but 23 bytes in UTF-8, as ö, ß and ü take two each. A length
        // of 20 shows that the limit counts the record's single bytes.
        QCOMPARE(int(slot1.name.length), 20);
        QCOMPARE(int(slot1.name.chars[2]), 0xF6); // "ö" in Windows-1252
        Click(Button("Button2"));
        QCOMPARE(Cell(1, 1), Utf8("Größenklassenübersic"));
        QCOMPARE(Cell(1, 2), Utf8("Schütze"));
    }

    // A text that a record cannot hold as typed is refused with the import's reason, the cursor
    // in its field with the text selected, and nothing is stored.
    void enteringATextARecordCannotHoldIsRefusedInItsField() {
        StartCountAgain();
        // A widget has the focus only while its window is the active one, so without this the
        // hasFocus check below could not succeed.
        form2->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form2));
        struct Refused {
            const char* field;
            const char* text;
            const char* message;
        };
        // One case for each kind of refusal: a character without a Windows-1252 byte for which the
        // message offers a spelling, a name of 24 characters where 20 fit, and such a character
        // without a suggestion, in another field.
        const Refused refused[] = {
            {"Edit1", "α Centauri",
             "Sternname mit „α“, das eine Sterndatei nicht speichern kann; bitte „Alpha“ "
             "schreiben."},
            {"Edit1", "Alpha Centauri Proxima B", "Sternname länger als 20 Zeichen."},
            {"Edit9", "≈ 0,5", "Größenklasse mit „≈“, das eine Sterndatei nicht speichern kann."},
        };
        for (const Refused& entry : refused) {
            // Both fields first get a valid text, so that the entry's own text is the single cause
            // of refusal. A refused text stays in its field; the long name of the second round
            // would otherwise still stand in Edit1 in the third.
            TypeInto(Edit("Edit1"), QStringLiteral("Wega"));
            TypeInto(Edit("Edit9"), QStringLiteral("0,03"));
            TypeInto(Edit(entry.field), Utf8(entry.text));
            const FailureBoxSeen box = ExpectFailureBox([&] { Click(Button("Button1")); });
            QCOMPARE(box.text, Utf8(entry.message));
            QTRY_VERIFY2(Edit(entry.field)->hasFocus(), entry.field);
            QCOMPARE(Edit(entry.field)->text(), Utf8(entry.text));
            QCOMPARE(Edit(entry.field)->selectedText(), Utf8(entry.text));
            // StartCountAgain left the count at 1, so an unchanged 1, on screen and in the
            // database, shows that no star was stored.
            QCOMPARE(Edit("Edit6")->text(), QStringLiteral("1"));
            QCOMPARE(form2->Database().EntryCounter, 1);
        }
    }

    // Text pasted from elsewhere: a letter with a combining accent is the one Windows-1252
    // letter, tabs and line breaks are blanks in the record and in the table.
    void pastedAccentsAndControlCharactersBecomeRecordCharacters() {
        StartCountAgain();
        // setText puts the string in as a whole, as pasting does, without a key press for each
        // character.
        Edit("Edit1")->setText(QString::fromUtf8("Ce\u0301line\tNord"));
        Edit("Edit2")->setText(QStringLiteral("Zeile 1\nZeile 2"));
        Click(Button("Button1"));
        const StarRecord& slot1 = form2->Database().Slot(1);
        // Twelve code points go in; "e" and the combining accent become one letter, the tab
        // becomes one blank, which leaves 11.
        QCOMPARE(int(slot1.name.length), 11);
        QCOMPARE(int(slot1.name.chars[1]), 0xE9); // "é" in Windows-1252
        Click(Button("Button2"));
        QCOMPARE(Cell(1, 1), Utf8("Céline Nord"));
        QCOMPARE(Cell(1, 2), Utf8("Zeile 1 Zeile 2"));
    }

    void enteringCutsTheFileNameToTwentyCharactersAndEmptiesTheOtherFields() {
        StartCountAgain();
        TypeInto(Edit("Edit7"), "abcdefghijklmnopqrstuvwxyz1234"); // 30 characters
        // The search text has no part in the star; it is there so that its emptying can be seen
        // below.
        TypeInto(Edit("Edit8"), "Wega");
        EnterStar({"Deneb", "Schwan", "A2", "20,7", "45,3", "1,25", "800", true});

        QCOMPARE(Edit("Edit7")->text(), QStringLiteral("abcdefghijklmnopqrst"));
        // Edit6 and Edit7 are left out on purpose: one holds the counter, the other keeps the
        // shortened file name.
        for (const char* name :
             {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit8", "Edit9", "Edit10"}) {
            QVERIFY2(Edit(name)->text().isEmpty(), name);
        }
        QVERIFY(!Find<QCheckBox>(form2, "CheckBox1")->isChecked());
        QCOMPARE(Edit("Edit6")->text(), QStringLiteral("2"));
    }

    void theSeventeenthStarFillsTheTableAndLeerenOpensItAgain() {
        StartCountAgain();
        EnterNamedStars(1, 16);
        // The counter names the slot the next star goes into, so after sixteen stars it reads 17
        // and one more can be entered. After that one it reads "Ende" instead of 18.
        QCOMPARE(Edit("Edit6")->text(), QStringLiteral("17"));
        QVERIFY(Button("Button1")->isEnabled());

        EnterNamedStars(17, 17);
        QCOMPARE(Edit("Edit6")->text(), QStringLiteral("Ende"));
        QVERIFY(!Button("Button1")->isEnabled());
        QCOMPARE(form2->Database().Slot(17).name.Get(), std::string("Stern 17"));

        ClickLeeren();
        QCOMPARE(Edit("Edit6")->text(), QStringLiteral("1"));
        QVERIFY(Button("Button1")->isEnabled());
        EnterNamedStars(18, 18);
        QCOMPARE(Edit("Edit6")->text(), QStringLiteral("2"));
        // The star after "Leeren" overwrites slot 1, which held "Stern 1" until then.
        QCOMPARE(form2->Database().Slot(1).name.Get(), std::string("Stern 18"));
    }

    void leerenAfterFiveStarsCountsFromSlotOneAndKeepsTheOtherSlots() {
        StartCountAgain();
        EnterNamedStars(1, 5);
        ClickLeeren();

        QCOMPARE(Edit("Edit6")->text(), QStringLiteral("1"));
        for (int row = 1; row <= 17; ++row) {
            // The table is blank, numbers included, although slots 2 to 5 still hold their stars;
            // the overview further down brings them back.
            QCOMPARE(Row(row).join(""), QString());
        }
        // The last star built went into slot 1.
        Click(Button("Button2"));
        QCOMPARE(Cell(1, 1), QStringLiteral("Stern 5"));

        EnterStar({.name = "Neu"});
        QCOMPARE(Edit("Edit6")->text(), QStringLiteral("2"));
        Click(Button("Button2"));
        QCOMPARE(Cell(1, 1), QStringLiteral("Neu"));
        // Only slot 1 was written again, so rows 2 to 5 show the stars from before "Leeren".
        for (int row = 2; row <= 5; ++row) {
            QCOMPARE(Cell(row, 1), QStringLiteral("Stern %1").arg(row));
        }
    }

    void hidingAndShowingTheWindowKeepsTheStars() {
        StartCountAgain();
        EnterStar({.name = "Neu"});
        const QString counter = Edit("Edit6")->text();
        form2->close();
        QVERIFY(!form2->isVisible());
        ShowDatabaseWindow();
        QCOMPARE(Edit("Edit6")->text(), counter);
        Click(Button("Button2"));
        QCOMPARE(Cell(1, 1), QStringLiteral("Neu"));
    }

    // "Leeren", "Ende" and closing the main window ask before entered stars that are not yet
    // written are dropped; "Nein" leaves everything, the program included, as it was.
    void droppingStarsNotWrittenAsksFirst() {
        // Drops what the earlier tests left unwritten, so that the question counts exactly the
        // three stars entered next.
        StartCountAgain();
        EnterNamedStars(1, 3);
        const QString question =
            Utf8("3 erfasste Sterne sind noch in keine Datei geschrieben. Trotzdem verwerfen?");

        QuestionBoxSeen seen =
            AnswerQuestionBox([&] { Click(Button("Button15")); }, QStringLiteral("Nein"));
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, question);
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.buttons, (QStringList{"Ja", "Nein"}));
        QCOMPARE(seen.defaultButton, QStringLiteral("Nein"));
        // Three stars are in and slot 4 is next; a reset by "Leeren" would show 1.
        QCOMPARE(Edit("Edit6")->text(), QStringLiteral("4"));

        seen = AnswerQuestionBox([&] { Click(Button("Button8")); }, QStringLiteral("Nein"));
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, question);
        QVERIFY(form2->isVisible());

        QWidget* form1 = Window("Form1");
        // close() returns false when the window refuses to close, and it returns only after the
        // question has been answered, so this check runs inside the action.
        seen = AnswerQuestionBox([&] { QVERIFY(!form1->close()); }, QStringLiteral("Nein"));
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, question);
        QVERIFY(form1->isVisible());
        QVERIFY(form2->isVisible());
        // After three times "Nein" the three stars are still waiting to be written.
        QCOMPARE(form2->Database().UnwrittenStars.size(), std::size_t{3});

        // Closing the database window only hides it, with its stars: nothing to ask.
        form2->close();
        QVERIFY(!form2->isVisible());
        ShowDatabaseWindow();

        // "Ja" is the one answer here that drops the stars: the window goes away and the list of
        // unwritten ones is empty.
        seen = AnswerQuestionBox([&] { Click(Button("Button8")); }, QStringLiteral("Ja"));
        QVERIFY(seen.shown);
        QTRY_VERIFY(!form2->isVisible());
        QVERIFY(form2->Database().UnwrittenStars.empty());
        ShowDatabaseWindow();
    }
};

// Supplies the main function, which creates the QApplication before the tests run. The include
// below it is needed because a Q_OBJECT class defined in a .cpp file has its generated code in a
// .moc file.
QTEST_MAIN(StarDatabaseTest)
#include "star_database_test.moc"
