// The file commands of the star database, run as the window runs them: each case takes a star
// file of given bytes (or none), arranges the steps a user takes before, runs one command and
// compares the failure it ends in, the file's bytes afterwards and the window's state.
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "database_test_window.h"
#include "stars/star_file_system.h"

namespace {

namespace fs = std::filesystem;

using Step = std::function<void(TestWindow&, const std::string& path)>;

// One row of a command table, filled by position, so the order of the members is the order of the
// values in the rows below. The two optional strings tell a missing file from an empty one:
// std::nullopt in before means no file is made, while "" makes a file of zero bytes. In after,
// std::nullopt means the bytes of before are expected again. The member check may be nullptr;
// arrange and act may not, since RunCase calls them without asking.
struct CommandCase {
    const char* name;
    std::optional<std::string> before; // the file's bytes, or no file
    Step arrange;                      // the user's steps before the command
    Step act;                          // the command
    std::string failure;               // the message it ends in, or "" for none
    std::optional<std::string> after;  // the file's bytes afterwards; none: as before
    std::function<void(TestWindow&)> check;
};

// GoogleTest finds this function through the namespace of its argument when it prints a parameter.
// Without it a failing case would be described by a dump of the struct's raw bytes.
void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.name;
}

// A file that has vanished reads as no bytes.
const std::string Gone;

// GoogleTest appends this to the test's name, as in
// Cases/Searching.FindsExactNamesOnly/FindingTheThirdRecord. The names must therefore be unique
// within a table and consist of letters, digits and underscores; a blank or an umlaut in one would
// stop the program when the tests are registered.
std::string NameOf(const testing::TestParamInfo<CommandCase>& info) {
    return info.param.name;
}

// Builds a name in the folder of the case's own file and creates nothing. The name may itself
// contain a folder: "missing/stars.txt" gives a path whose parent does not exist, which is how the
// rows reach a failing creation.
std::string Beside(const std::string& path, const std::string& name) {
    return (fs::path(path).parent_path() / name).string();
}

// Runs a part of a test with the current folder set to another one.
class InFolder {
public:
    // The old folder is read in the initializer, before the body changes it; the other way round
    // the destructor would return to the new folder. The current folder belongs to the whole
    // process, so it affects whatever runs while the object lives.
    explicit InFolder(const fs::path& folder) : before_(fs::current_path()) {
        fs::current_path(folder);
    }
    // Runs as well when a command leaves the scope by an exception, as the case of the missing
    // example file does. Otherwise the cases after it would start in the folder of a case that is
    // over.
    ~InFolder() { fs::current_path(before_); }
    // A copy would set the folder back a second time, at a moment that depends on when the copy
    // dies, so there is to be one owner for one change of folder.
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path before_;
};

// Stands in the arrange place of rows that need no steps before the command. A nullptr there would
// not do: RunCase calls arrange unconditionally, and calling an empty std::function throws
// std::bad_function_call.
void Nothing(TestWindow&, const std::string&) {}

// Carries out one row: write the file, arrange, run the command, then compare failure, bytes and
// window in that order. Folder and window are made anew for each call, so no row sees what another
// one left behind.
void RunCase(const CommandCase& c) {
    TemporaryFolder folder;
    const std::string path = folder.File("stars.txt");
    // Asks whether there is a value, not whether it has any bytes. A row with "" thus gets an
    // existing file of length zero, and a row with std::nullopt gets a path at which nothing
    // exists.
    if (c.before) {
        WriteBytes(path, *c.before);
    }
    // Declared after the folder and therefore destroyed before it, so the window and its database
    // are gone by the time the folder object ends.
    TestWindow window;
    // Stands outside the try block on purpose of the comparison below: a failure raised while
    // arranging is no result of the command. It leaves RunCase and fails the test, even if its
    // text happens to be the one the row expects.
    c.arrange(window, path);
    std::string failure;
    // Catches Failure and what derives from it, by reference so that the message of the derived
    // type is kept. Any other exception passes through to GoogleTest and fails the case.
    try {
        c.act(window, path);
    } catch (const Failure& raised) {
        // If nothing is raised the string stays empty. A row that expects a failure then compares
        // "" with its message and fails, and a row that expects none fails on whatever message
        // arrives here.
        failure = raised.what();
    }
    // An EXPECT and not an ASSERT, so that after a wrong message the bytes and the window are
    // still compared and the report shows how far the command got.
    EXPECT_EQ(failure, c.failure);
    // With neither value given there is nothing to compare with, and the file is not read. This
    // holds for rows that start without a file and expect none, and for the row that works on a
    // file of another name and compares it inside its command.
    if (c.before || c.after) {
        // The value in after wins, and before stands in for it when it is absent. The innermost ""
        // is never what gets compared, because the condition above guarantees one of the two. The
        // window is still alive and may have the file open, so a change has to have reached the
        // file by the end of the command and cannot wait for the window's destruction.
        EXPECT_EQ(ReadBytes(path), c.after.value_or(c.before.value_or("")))
            << "the file's bytes afterwards";
    }
    // Comes after the comparison of the bytes, so a check may itself list or search and move the
    // position without disturbing that result.
    if (c.check) {
        c.check(window);
    }
}

// Three records of 169 bytes each, 507 bytes in all. Positions in the checks count records: 0 is
// before A, 1 lies between A and B, and 3 is the end of the file.
const std::string ABC = Bytes({A, B, C});
// Three records more than the 17 rows a listing fills, to show what happens to those without a
// row.
const std::string Twenty = RecordsBytes(1, 20);

// Gives the window's method the shape of a Step, so that rows can name it directly as their
// arranging step or as their command.
void Open(TestWindow& w, const std::string& path) {
    w.Open(path);
}

// Binds the file and closes it again, as searching after a closing finds it.
void OpenAndClose(TestWindow& w, const std::string& path) {
    // Opening sets the flag and closing clears it again, but the file stays bound. A search
    // afterwards opens it by itself and leaves the flag clear, which is a different state from a
    // search right after Open; saving behaves differently in the two.
    w.Open(path);
    w.Close();
}

// The next write stops for lack of space after half a record.
void DiskFullAfterHalfARecord() {
    // 84 is half of 169, rounded down. The fault is meant for the next write, so the rows call
    // this inside the command, directly before the append, save or delete. Called earlier, it
    // could be used up by a write that belongs to the arranging.
    star_file_system::InjectWriteFaultForTesting(84, ENOSPC);
}

// ---------------------------------------------------------------------------------------------
// Creating and opening.

class OpeningCommands : public testing::TestWithParam<CommandCase> {};

// The fixture's name and the test's name read as one sentence, and the rows supply the situations.
// The body is the same for all five suites; what differs is the table attached to each fixture.
TEST_P(OpeningCommands, LeaveFileFlagAndButtonsAsTheUserExpects) {
    RunCase(GetParam());
}

// After the command, a row goes on with failure, after and check. In the first rows the pair "",
// "" therefore says two things: no failure was raised, and the file exists afterwards with zero
// bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningCommands,
    testing::Values(
        CommandCase{"CreatingANewNameAsksNothing", std::nullopt, Nothing,
                    [](TestWindow& w, const std::string& path) { w.Create(path); }, "", "",
                    [](TestWindow& w) {
                        // Creating opens the new file at once: the flag is set, the file buttons
                        // can be used and the position is at the start.
                        EXPECT_TRUE(w.question.asked.empty());
                        EXPECT_TRUE(w.database.FileOpenFlag);
                        EXPECT_TRUE(w.FileButtonsEnabled());
                        EXPECT_EQ(w.Position(), 0);
                        // Button12 belongs to stepping forward and Button13 to stepping backward,
                        // as the browsing cases show. Both are enabled even though the new file
                        // holds no record to step to.
                        EXPECT_TRUE(w.Button12.enabled && w.Button13.enabled);
                    }},
        CommandCase{"CreatingOverAnEmptyFileAsksNothing", "", Nothing,
                    [](TestWindow& w, const std::string& path) { w.Create(path); }, "", "",
                    [](TestWindow& w) { EXPECT_TRUE(w.question.asked.empty()); }},
        CommandCase{
            "CreatingOverRecordsEmptiesTheFileWhenTheAnswerIsJa", ABC,
            [](TestWindow& w, const std::string&) { w.question.answerYes = true; },
            [](TestWindow& w, const std::string& path) { w.Create(path); }, "", "",
            [](TestWindow& w) {
                // An ASSERT, because the lines below index the first question; with an empty list
                // they would read past its end.
                ASSERT_EQ(w.question.asked.size(), 1u);
                // The pair holds the size of the file in bytes and its number of records: 3 * 169
                // is 507 bytes, and 507 bytes make 3 records.
                EXPECT_EQ(w.question.asked[0], EmptyingQuestionText(w.Edit7.Text(), {3 * 169, 3}));
                // The line above takes its expected text from a function. These two searches look
                // for the name and the count in the question itself, so an error in that
                // function's wording of them would show here.
                EXPECT_NE(w.question.asked[0].find(w.Edit7.Text()), std::string::npos);
                EXPECT_NE(w.question.asked[0].find("3 Datensätze"), std::string::npos);
                EXPECT_TRUE(w.database.FileOpenFlag);
                EXPECT_TRUE(w.FileButtonsEnabled());
            }},
        CommandCase{"CreatingOverRecordsKeepsEverythingWhenTheAnswerIsNein", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // A second file holding just B is opened first, so that there is something
                        // to lose. Answering Nein must leave this file open and bound, not merely
                        // keep the bytes of the one that was to be created.
                        WriteBytes(Beside(path, "other.txt"), BytesOf(B));
                        w.Open(Beside(path, "other.txt"));
                        w.Button5.enabled = false; // to see that nothing enables it again
                    },
                    [](TestWindow& w, const std::string& path) { w.Create(path); }, "",
                    std::nullopt,
                    [](TestWindow& w) {
                        // No answer was arranged, and the question object as it starts out acts as
                        // a Nein here: the file's bytes are expected unchanged.
                        EXPECT_EQ(w.question.asked.size(), 1u);
                        EXPECT_TRUE(w.database.FileOpenFlag);
                        EXPECT_FALSE(w.Button5.enabled);
                        // The file opened before is still open, and still the bound one.
                        w.List();
                        // Row 1, column 1 is the name of the first record. Had the refused
                        // creation bound stars.txt, the listing would have put "A" here.
                        EXPECT_EQ(w.tab.Cell(1, 1), "B");
                    }},
        // A pupil's notes of fewer bytes than a record hold no record, but they are no
        // empty file either.
        CommandCase{"CreatingOverAShortTextFileAsksFirst", "meine Notizen\n", Nothing,
                    [](TestWindow& w, const std::string& path) { w.Create(path); }, "",
                    std::nullopt,
                    [](TestWindow& w) {
                        // Guards the index below, as in the case with three records.
                        ASSERT_EQ(w.question.asked.size(), 1u);
                        // The text is 13 characters and a line break, hence 14 Bytes. It is
                        // spelled out here because this form of the question differs: 14 is less
                        // than 169, so no number of records is mentioned.
                        EXPECT_EQ(w.question.asked[0],
                                  "Die Datei „" + w.Edit7.Text() +
                                      "“ ist nicht leer (14 Bytes).\nSoll sie geleert werden? "
                                      "Ihr Inhalt geht dabei verloren.");
                        // The creation was declined and no other file had been opened before, so
                        // the flag stays clear. In the case above it stays set for the file
                        // already open.
                        EXPECT_FALSE(w.database.FileOpenFlag);
                    }},
        CommandCase{"CreatingInAMissingFolderFails", std::nullopt, Nothing,
                    [](TestWindow& w, const std::string& path) {
                        // The parent folder does not exist, so the file cannot be made and the
                        // command ends in a failure instead of a question.
                        w.Create(Beside(path, "missing/stars.txt"));
                    },
                    "Ungültiger Dateiname", std::nullopt,
                    [](TestWindow& w) {
                        // A failed creation enables nothing. Opening a missing file, further down,
                        // does enable the file buttons.
                        EXPECT_FALSE(w.database.FileOpenFlag);
                        EXPECT_FALSE(w.FileButtonsEnabled());
                    }},
        CommandCase{"CreatingAndAppendingUnderANameWithUmlauts", std::nullopt, Nothing,
                    [](TestWindow& w, const std::string& path) {
                        // The file made here is not the stars.txt that RunCase looks at, and both
                        // before and after are absent. The bytes are therefore compared within the
                        // command, after the append has written the record.
                        w.Create(Beside(path, "Sterne für Größen.txt"));
                        w.Enter(LetterStar("Größe", false));
                        w.Append();
                        EXPECT_EQ(ReadBytes(Beside(path, "Sterne für Größen.txt")),
                                  BytesOf(w.database.CurrentStar));
                        // Größe is five characters but seven bytes in UTF-8, since ö and ß take
                        // two each. The length 5 shows that the record counts characters; a copy
                        // of the UTF-8 bytes would give 7.
                        EXPECT_EQ(w.database.CurrentStar.name.length, 5);
                    },
                    "", std::nullopt, nullptr},
        CommandCase{"OpeningAKnownFile", ABC, Nothing, Open, "", std::nullopt,
                    [](TestWindow& w) {
                        // Opening reads no record yet: the position is still 0, and the first step
                        // forward will show A.
                        EXPECT_TRUE(w.database.FileOpenFlag);
                        EXPECT_TRUE(w.FileButtonsEnabled());
                        EXPECT_NE(w.Edit7.Text(), WrongNameText);
                        EXPECT_EQ(w.Position(), 0);
                    }},
        CommandCase{"OpeningAMissingFileShowsFalscherNameAndEnablesTheButtons", std::nullopt,
                    Nothing, Open, "", std::nullopt,
                    [](TestWindow& w) {
                        // A missing file raises no failure on opening. The message appears in
                        // Edit7 and the flag stays clear, but the file buttons are enabled all the
                        // same.
                        EXPECT_EQ(w.Edit7.Text(), WrongNameText);
                        EXPECT_FALSE(w.database.FileOpenFlag);
                        EXPECT_TRUE(w.FileButtonsEnabled());
                        // The error of the failed opening has been dealt with already. Were it
                        // still pending, it could surface in a later command that had nothing to
                        // do with it.
                        EXPECT_EQ(w.database.StarFile.TakeError(), 0);
                    }},
        CommandCase{"TheExampleFileOpensFromTheCurrentFolder", ABC, Nothing,
                    [](TestWindow& w, const std::string& path) {
                        // The example file is looked up by name in the current folder, so a copy
                        // is placed in the case's folder and that folder is made current. Edit7
                        // gets a text beforehand so that its emptying can be seen.
                        fs::copy_file(path, Beside(path, ExampleFileName));
                        w.Edit7.SetText("dat2.txt");
                        InFolder in(fs::path(path).parent_path());
                        OpenExampleStarFile(w.database, w.controls);
                        // Runs while the case's folder is still the current one, as the InFolder
                        // object lives to the end of the lambda.
                        w.List();
                    },
                    "", std::nullopt,
                    [](TestWindow& w) {
                        // Opening the example file clears the name field, so the text typed into
                        // it before is gone.
                        EXPECT_EQ(w.Edit7.Text(), "");
                        EXPECT_TRUE(w.database.FileOpenFlag);
                        EXPECT_TRUE(w.FileButtonsEnabled());
                        EXPECT_EQ(w.tab.Cell(3, 1), "C");
                    }},
        CommandCase{"AMissingExampleFileFailsAtOnceAndLeavesNothingPending", ABC, Nothing,
                    [](TestWindow& w, const std::string& path) {
                        // The same steps without the copy, so the folder holds no example file.
                        // Unlike Open, this command then raises a failure, and the InFolder object
                        // puts the old folder back while the exception passes.
                        w.Edit7.SetText("dat2.txt");
                        InFolder in(fs::path(path).parent_path());
                        OpenExampleStarFile(w.database, w.controls);
                    },
                    "Datei nicht gefunden", std::nullopt,
                    [](TestWindow& w) {
                        // The failure comes before the window is touched: the text in Edit7 stays,
                        // and neither the flag nor the buttons change.
                        EXPECT_EQ(w.Edit7.Text(), "dat2.txt");
                        EXPECT_FALSE(w.database.FileOpenFlag);
                        EXPECT_FALSE(w.FileButtonsEnabled());
                        EXPECT_EQ(w.database.StarFile.TakeError(), 0);
                    }}),
    NameOf);

// ---------------------------------------------------------------------------------------------
// Appending, listing and closing.

class WritingListingClosing : public testing::TestWithParam<CommandCase> {};

// Each row compares the whole file, so a record cut short, doubled or written in the wrong place
// shows up whatever the window says.
TEST_P(WritingListingClosing, KeepEveryRecordWhole) {
    RunCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WritingListingClosing,
    testing::Values(
        CommandCase{"AppendingAfterCreatingWritesTheEnteredStarAndCloses", std::nullopt,
                    [](TestWindow& w, const std::string& path) {
                        // Creating leaves the file open with the flag set. Appending in that state
                        // writes the entered star and then closes the file, which the check
                        // confirms by the flag and by the file itself.
                        w.Create(path);
                        w.Enter(A);
                    },
                    [](TestWindow& w, const std::string&) { w.Append(); }, "", Bytes({A}),
                    [](TestWindow& w) {
                        EXPECT_FALSE(w.database.FileOpenFlag);
                        EXPECT_FALSE(w.database.StarFile.IsOpen());
                    }},
        CommandCase{"AppendingWithTheFileClosedOpensItAgain", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // The first append closes the file and clears the flag. The second has to
                        // open it again by the bound name and write behind the first, giving A, B,
                        // C, A, B.
                        w.Open(path);
                        w.Enter(A);
                        w.Append();
                        w.Enter(B);
                    },
                    [](TestWindow& w, const std::string&) { w.Append(); }, "",
                    Bytes({A, B, C, A, B}), nullptr},
        CommandCase{"AppendingAfterASearchAppendsACopyOfTheFoundStar", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // The search leaves the found star as the current one and the position at
                        // 2, behind B. The append must go to the end of the file regardless;
                        // written at the position, it would replace C.
                        OpenAndClose(w, path);
                        w.Search("B");
                    },
                    [](TestWindow& w, const std::string&) { w.Append(); }, "", Bytes({A, B, C, B}),
                    nullptr},
        CommandCase{"AppendingToAFileNeverBoundFails", std::nullopt, Nothing,
                    [](TestWindow& w, const std::string&) { w.Append(); }, "E/A-Fehler 102",
                    std::nullopt, nullptr},
        CommandCase{"AppendingToAVanishedFileFails", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // The first append succeeds and closes the file, so the second must open
                        // it again. By then the file has been renamed, and the append must fail
                        // instead of starting a new file under the old name.
                        w.Open(path);
                        w.Enter(A);
                        w.Append();
                        fs::rename(path, Beside(path, "elsewhere.txt"));
                    },
                    [](TestWindow& w, const std::string&) { w.Append(); }, "Datei nicht gefunden",
                    Gone, nullptr},
        CommandCase{"AppendingWithTheFlagSetButTheFileClosedFails", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // Leaves the flag set while the file is closed. The append goes by the
                        // flag and does not open the file, so its write meets a closed file. With
                        // the flag clear, as two cases above, the file would have been opened
                        // again.
                        w.Open(path);
                        w.Open(Beside(path, "missing.txt")); // closes it, keeps the flag
                    },
                    [](TestWindow& w, const std::string&) { w.Append(); }, "E/A-Fehler 103",
                    std::nullopt, nullptr},
        CommandCase{"AppendingToAFullDiskLeavesNoPartOfTheRecord", ABC, Open,
                    [](TestWindow& w, const std::string&) {
                        // Half a record reaches the file before the fault. The expected bytes are
                        // those of before, so the append has to take that half away again; left
                        // there, it would make the file 507 + 84 bytes long and no multiple of
                        // 169.
                        DiskFullAfterHalfARecord();
                        w.Append();
                    },
                    "Zu wenig Speicherplatz", std::nullopt, nullptr},
        CommandCase{"ListingShowsTheRecordsAndLeavesTheOtherRowsAsTheyWere", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // Three records fill rows 1 to 3. Row 4 is marked beforehand to show that
                        // a listing does not clear the rows it has no record for.
                        w.tab.SetCell(4, 1, "Stern 4");
                        w.Open(path);
                    },
                    [](TestWindow& w, const std::string&) { w.List(); }, "", std::nullopt,
                    [](TestWindow& w) {
                        // The nine columns of row 1: the record's number comes first, then its
                        // name, and the yes-or-no flag is last, written as "ja".
                        const std::vector<std::string> expected = {
                            "1", "A", "Bild A", "KA", "1,5", "20", "0,A", "12", "ja"};
                        for (int column = 0; column < 9; ++column) {
                            EXPECT_EQ(w.tab.Cell(1, column),
                                      expected[static_cast<std::size_t>(column)]);
                        }
                        EXPECT_EQ(w.tab.Cell(3, 8), "ja");
                        EXPECT_EQ(w.tab.Cell(4, 1), "Stern 4");
                        // The listing reads through the current star, which therefore ends up as
                        // the last record read. The file stays open at its end, with the flag
                        // still set.
                        EXPECT_EQ(w.database.CurrentStar.name.Get(), "C");
                        EXPECT_TRUE(w.database.StarFile.AtEnd());
                        EXPECT_TRUE(w.database.FileOpenFlag);
                    }},
        CommandCase{"ListingTwiceReadsNothingTheSecondTime", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // A listing starts at the present position and not at the first record.
                        // The first one leaves the file at its end, so the second reads nothing
                        // and the marked cell survives.
                        w.Open(path);
                        w.List();
                        w.tab.SetCell(1, 1, "unverändert");
                    },
                    [](TestWindow& w, const std::string&) { w.List(); }, "", std::nullopt,
                    [](TestWindow& w) { EXPECT_EQ(w.tab.Cell(1, 1), "unverändert"); }},
        CommandCase{"ListingTwentyRecordsShowsSeventeenAndHoldsTheLast", Twenty, Open,
                    [](TestWindow& w, const std::string&) { w.List(); }, "", std::nullopt,
                    [](TestWindow& w) {
                        // Row 17 is the last one filled, and row 18 keeps its initial text.
                        // Reading still goes on through the remaining three records: the position
                        // ends at 20 and the current star is the twentieth.
                        EXPECT_EQ(w.tab.Cell(17, 0), "17");
                        EXPECT_EQ(w.tab.Cell(17, 1), "Stern 17");
                        EXPECT_EQ(w.tab.Cell(18, 1), "<untouched>");
                        EXPECT_EQ(w.database.CurrentStar.name.Get(), "Stern 20");
                        EXPECT_EQ(w.Position(), 20);
                    }},
        CommandCase{"ListingShowsADeletedRecordAsItsNumberOnly", Bytes({A, Deleted(B), C}), Open,
                    [](TestWindow& w, const std::string&) { w.List(); }, "", std::nullopt,
                    [](TestWindow& w) {
                        // A deleted record keeps its place in the file and so keeps its number.
                        // Columns 1 to 8 are empty, including the last, which would otherwise hold
                        // the flag.
                        EXPECT_EQ(w.tab.Cell(2, 0), "2");
                        for (int column = 1; column < 9; ++column) {
                            EXPECT_EQ(w.tab.Cell(2, column), "");
                        }
                    }},
        CommandCase{"ListingWithTheFileClosedOpensItItself", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // Nothing is entered before the append, so the current star is still blank
                        // and 169 zero bytes are added. The append also closes the file, and the
                        // listing has to open it itself.
                        w.Open(path);
                        w.Append();
                    },
                    [](TestWindow& w, const std::string&) { w.List(); }, "",
                    ABC + std::string(169, '\0'),
                    [](TestWindow& w) {
                        // The blank record is counted as the fourth. The flag stays clear, since a
                        // listing that opens the file itself does not set it.
                        EXPECT_EQ(w.tab.Cell(4, 0), "4");
                        EXPECT_FALSE(w.database.FileOpenFlag);
                    }},
        CommandCase{"ListingAFileNeverBoundFails", std::nullopt, Nothing,
                    [](TestWindow& w, const std::string&) { w.List(); }, "E/A-Fehler 102",
                    std::nullopt, nullptr},
        CommandCase{"ListingAVanishedFileFails", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // The append serves here to get the file closed with its name still bound;
                        // then the file is removed. The listing fails when it tries to open it.
                        w.Open(path);
                        w.Append();
                        fs::remove(path);
                    },
                    [](TestWindow& w, const std::string&) { w.List(); }, "Datei nicht gefunden",
                    Gone, nullptr},
        CommandCase{"ClosingEmptiesTheWindowAndClearsTheFlag", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // Fills the fields, the table and the check box first, so that finding
                        // them empty afterwards means something.
                        w.Open(path);
                        w.Search("B");
                        w.List();
                        w.Edit8.SetText("B");
                        w.Edit6.SetText("4");
                    },
                    [](TestWindow& w, const std::string&) {
                        w.Close();
                        w.Close(); // and again: nothing left to close
                    },
                    "", std::nullopt,
                    [](TestWindow& w) {
                        // The field's name goes into the message, as one loop covers ten fields
                        // and a bare line number would not tell them apart.
                        for (const TextField* field :
                             {&w.Edit1, &w.Edit2, &w.Edit3, &w.Edit4, &w.Edit5, &w.Edit6, &w.Edit7,
                              &w.Edit8, &w.Edit9, &w.Edit10}) {
                            EXPECT_EQ(field->Text(), "") << field->Name();
                        }
                        EXPECT_FALSE(w.CheckBox1.checked);
                        // Row 17, column 8 is the last cell a listing can fill, and closing
                        // empties it. Row 0 lies outside the records, and its cell keeps the
                        // initial text.
                        EXPECT_EQ(w.tab.Cell(17, 8), "");
                        EXPECT_EQ(w.tab.Cell(0, 0), "<untouched>");
                        EXPECT_FALSE(w.database.FileOpenFlag);
                        EXPECT_FALSE(w.database.StarFile.IsOpen());
                    }},
        CommandCase{"ClosingAFileThatAFailedOpeningClosedFailsOnce", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // Produces the set flag with a closed file, as in the appending case
                        // above.
                        w.Open(path);
                        w.Open(Beside(path, "missing.txt"));
                    },
                    [](TestWindow& w, const std::string&) {
                        // The first Close fails because the flag promises an open file, but it
                        // clears the flag all the same. The second finds the flag clear and has
                        // nothing to do. The bare throw then passes the first failure on to
                        // RunCase, which expects its message.
                        try {
                            w.Close();
                        } catch (const IoFailure&) {
                            w.Close(); // the second press works
                            throw;
                        }
                    },
                    "E/A-Fehler 103", std::nullopt,
                    [](TestWindow& w) { EXPECT_FALSE(w.database.FileOpenFlag); }},
        CommandCase{"ClosingLeavesAFileOpenedByASearchOpen", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // The search opens the file without setting the flag. Close goes by the
                        // flag, so it leaves the file open, with the position still at 1 behind A.
                        OpenAndClose(w, path);
                        w.Search("A");
                    },
                    [](TestWindow& w, const std::string&) { w.Close(); }, "", std::nullopt,
                    [](TestWindow& w) {
                        EXPECT_TRUE(w.database.StarFile.IsOpen());
                        EXPECT_EQ(w.Position(), 1);
                    }}),
    NameOf);

// ---------------------------------------------------------------------------------------------
// Searching.

class Searching : public testing::TestWithParam<CommandCase> {};

// The names that do not match are as much the subject as those that do: case, a trailing blank and
// ß against ss each make another name.
TEST_P(Searching, FindsExactNamesOnly) {
    RunCase(GetParam());
}

// The search text is not found: "falscher Name", and the fields keep what they showed.
CommandCase NotFound(const char* name, const char* searched) {
    // The command keeps the pointer and not a copy of the text, so searched must outlive the row.
    // The callers pass string literals, which do.
    return CommandCase{name,
                       ABC,
                       [](TestWindow& w, const std::string& path) {
                           OpenAndClose(w, path);
                           // Typed after the closing, which empties the fields. It serves as a
                           // mark: a search that wrote its last record into the fields would
                           // replace it with "C".
                           w.Edit1.SetText("getippt");
                       },
                       [searched](TestWindow& w, const std::string&) { w.Search(searched); },
                       "",
                       std::nullopt,
                       [](TestWindow& w) {
                           EXPECT_EQ(w.Edit7.Text(), WrongNameText);
                           EXPECT_EQ(w.Edit1.Text(), "getippt");
                           // The vain search has read each record into the current star, so that
                           // now holds C while the fields still show something else. The two
                           // disagree after a failed search.
                           EXPECT_EQ(w.database.CurrentStar.name.Get(), "C");
                           // The counter is one more than the number of stars entered: 1 here, 2
                           // after one Enter and 18 after seventeen in the cases below.
                           EXPECT_EQ(w.Edit6.Text(), "1");
                           EXPECT_TRUE(w.database.StarFile.AtEnd());
                       }};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Searching,
    testing::Values(
        CommandCase{"FindingTheThirdRecord", ABC, OpenAndClose,
                    [](TestWindow& w, const std::string&) { w.Search("C"); }, "", std::nullopt,
                    [](TestWindow& w) {
                        // Finding C reads A and B on the way and stops behind the match, at
                        // position 3. The fields take the values of the record, and Edit7 is
                        // emptied.
                        EXPECT_EQ(w.Edit1.Text(), "C");
                        EXPECT_EQ(w.Edit2.Text(), "Bild C");
                        EXPECT_EQ(w.Edit9.Text(), "0,C");
                        EXPECT_TRUE(w.CheckBox1.checked);
                        EXPECT_EQ(w.Edit7.Text(), "");
                        EXPECT_EQ(w.Edit6.Text(), "1");
                        EXPECT_EQ(w.Position(), 3);
                        // The search has opened the file itself, and this does not count as an
                        // opening by the user.
                        EXPECT_FALSE(w.database.FileOpenFlag);
                    }},
        NotFound("LowerCaseIsAnotherName", "c"), NotFound("ATrailingBlankCounts", "C "),
        NotFound("TwentyOneCharactersNeverMatch", "CCCCCCCCCCCCCCCCCCCCC"),
        CommandCase{"AnEmptyTextFindsADeletedRecord", Bytes({A, Deleted(B), C}), Nothing,
                    [](TestWindow& w, const std::string& path) {
                        // Deleting blanks the name, so an empty search text is an exact match for
                        // a deleted record. The first such record is the second in the file, which
                        // gives position 2.
                        OpenAndClose(w, path);
                        w.Search("");
                    },
                    "", std::nullopt,
                    [](TestWindow& w) {
                        EXPECT_EQ(w.Position(), 2);
                        EXPECT_EQ(w.Edit2.Text(), "");
                        EXPECT_FALSE(w.CheckBox1.checked);
                    }},
        CommandCase{"UmlautsMatchAsTheyWereTyped",
                    Bytes({A, LetterStar("Größe", true), LetterStar("Grösse", false)}), Nothing,
                    [](TestWindow& w, const std::string& path) {
                        // The second record is Größe and the third Grösse. Stopping at position 3
                        // shows that ß and ss are kept apart.
                        OpenAndClose(w, path);
                        w.Search("Grösse");
                    },
                    "", std::nullopt,
                    [](TestWindow& w) {
                        EXPECT_EQ(w.Edit1.Text(), "Grösse");
                        EXPECT_EQ(w.Edit2.Text(), "Bild Grösse");
                        EXPECT_EQ(w.Position(), 3);
                    }},
        CommandCase{"AnEmptyFileHoldsNothingAndKeepsCurrentStar", "",
                    [](TestWindow& w, const std::string& path) {
                        // The closing comes first because it empties the window; B is entered
                        // after it. With no record to read, the search cannot overwrite the
                        // current star, which stays B instead of becoming the last record as in
                        // the other vain searches.
                        OpenAndClose(w, path);
                        w.Enter(B);
                    },
                    [](TestWindow& w, const std::string&) { w.Search("A"); }, "", std::nullopt,
                    [](TestWindow& w) {
                        EXPECT_EQ(w.Edit7.Text(), WrongNameText);
                        EXPECT_EQ(w.database.CurrentStar.name.Get(), "B");
                        EXPECT_EQ(w.Edit6.Text(), "2");
                    }},
        CommandCase{"WithTheTableFullTheCounterShows18", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // Seventeen stars fill the rows of the table. The closing afterwards
                        // empties the window, yet the search shows 18, so the count itself
                        // outlasts the closing.
                        for (int star = 0; star < 17; ++star) {
                            w.Enter(A);
                        }
                        OpenAndClose(w, path);
                    },
                    [](TestWindow& w, const std::string&) { w.Search("B"); }, "", std::nullopt,
                    [](TestWindow& w) { EXPECT_EQ(w.Edit6.Text(), "18"); }},
        CommandCase{"AVanishedFileFails", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // A file that cannot be opened is a failure of the command and not a name
                        // that was not found, so Edit7 stays empty instead of showing the message
                        // for a wrong name.
                        w.Open(path);
                        w.Append();
                        fs::remove(path);
                    },
                    [](TestWindow& w, const std::string&) { w.Search("A"); },
                    "Datei nicht gefunden", Gone,
                    [](TestWindow& w) { EXPECT_EQ(w.Edit7.Text(), ""); }},
        CommandCase{"AFileChangedBetweenTwoClicksIsReadAfresh", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // The search stops at position 1 with the file open. The bytes are then
                        // replaced from outside by three records of the same size, so position 1
                        // still lies at the start of a record. The next step must show X; B would
                        // mean that it came from a buffer filled earlier.
                        w.Open(path);
                        w.Search("A");
                        WriteBytes(path, Bytes({A, LetterStar("X", false), C}));
                    },
                    [](TestWindow& w, const std::string&) { w.Next(); }, "",
                    Bytes({A, LetterStar("X", false), C}),
                    [](TestWindow& w) { EXPECT_EQ(w.Edit1.Text(), "X"); }}),
    NameOf);

// ---------------------------------------------------------------------------------------------
// Changing and deleting.

class ChangingDeleting : public testing::TestWithParam<CommandCase> {};

// Comparing the whole file shows both halves of the name: the shown record has changed, and its
// neighbours have not.
TEST_P(ChangingDeleting, WriteOnlyTheRecordTheFieldsShow) {
    RunCase(GetParam());
}

// Takes the star by value, so the shared A, B and C stay as they are and can serve in the expected
// bytes of other rows.
StarRecord WithMagnitude(StarRecord star, const char* magnitude) {
    star.magnitude.Set(magnitude);
    return star;
}

// The user sees a record, types a new magnitude and saves; the arranging steps decide which
// record the fields show.
CommandCase Change(const char* name, Step arrange, std::string failure,
                   std::optional<std::string> after) {
    // The command is the same for each of these rows, and so is the typed value. What varies is
    // the place where "9,9" turns up in the expected bytes, or that it turns up nowhere when after
    // is std::nullopt.
    return CommandCase{name,
                       ABC,
                       std::move(arrange),
                       [](TestWindow& w, const std::string&) {
                           w.Edit9.SetText("9,9");
                           w.Save();
                       },
                       std::move(failure),
                       std::move(after),
                       nullptr};
}

// Leaves B in the fields, the file open at position 2 and the flag clear.
void SearchB(TestWindow& w, const std::string& path) {
    OpenAndClose(w, path);
    w.Search("B");
}

// Saving and deleting need a record that the fields stand for. The rows below show what ends that
// state: a listing, a failed search and the entering of a star. After a mere opening it has not
// begun.
const std::string NoRecordShown = "Kein Datensatz angezeigt: erst suchen oder blättern";

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangingDeleting,
    testing::Values(
        CommandCase{"ChangingAFoundRecordWithTheFlagSetClosesTheFile", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // Opened by the user, so the flag is set when the star is saved. Saving
                        // then closes the file and clears the flag, while the fields keep what was
                        // typed.
                        w.Open(path);
                        w.Search("C");
                    },
                    [](TestWindow& w, const std::string&) {
                        w.Edit9.SetText("9,9");
                        w.Save();
                    },
                    "", Bytes({A, B, WithMagnitude(C, "9,9")}),
                    [](TestWindow& w) {
                        EXPECT_FALSE(w.database.FileOpenFlag);
                        EXPECT_FALSE(w.database.StarFile.IsOpen());
                        EXPECT_EQ(w.Edit9.Text(), "9,9");
                    }},
        CommandCase{"ChangingAFoundRecordWithTheFlagClearKeepsTheFileOpen", ABC, SearchB,
                    [](TestWindow& w, const std::string&) {
                        // Here the flag is clear and the file stays open, so a second save is
                        // possible. It must hit B again: the position is back at 2 after each
                        // save, and a write at that position would overwrite C.
                        w.Edit9.SetText("9,9");
                        w.Save();
                        w.Edit9.SetText("8,8");
                        w.Save(); // the fields still show the same record
                    },
                    "", Bytes({A, WithMagnitude(B, "8,8"), C}),
                    [](TestWindow& w) { EXPECT_EQ(w.Position(), 2); }},
        Change(
            "ChangingAfterBackwardsWritesTheRecordShown",
            [](TestWindow& w, const std::string& path) {
                // The positions run 0, 1, 2 and then back to 1, since a step backward reads B and
                // stays in front of it. Taking the record before the position, as after a step
                // forward, would write B's data over A.
                w.Open(path);
                w.Next();
                w.Next();
                w.Previous(); // shows B again, the position before it
            },
            "", Bytes({A, WithMagnitude(B, "9,9"), C})),
        Change(
            "ChangingAfterMeetingTheEndAndSteppingBackWritesTheRecordShown",
            [](TestWindow& w, const std::string& path) {
                // The positions run 1, 2, 3, stay at 3 on meeting the end, and go to 2 with the
                // step back. The fields show C throughout the last two steps, so C at index 2 is
                // the record to write, although it now lies behind the position.
                w.Open(path);
                w.Next();
                w.Next();
                w.Next();
                w.Next();     // meets the end; the fields still show C
                w.Previous(); // steps back over C and shows nothing
            },
            "", Bytes({A, B, WithMagnitude(C, "9,9")})),
        Change("ChangingRightAfterOpeningWritesNothing", Open, NoRecordShown, std::nullopt),
        Change(
            "ChangingAfterAListingWritesNothing",
            [](TestWindow& w, const std::string& path) {
                // The step forward shows A, and the listing then reads to the end. A save that
                // went by the position would now write the fields over C; it must refuse instead.
                w.Open(path);
                w.Next();
                w.List();
            },
            NoRecordShown, std::nullopt),
        Change(
            "ChangingAfterAFailedSearchWritesNothing",
            [](TestWindow& w, const std::string& path) {
                // The fields still hold B after the vain search, but the file stands at its end
                // and the current star is another record. The save is refused even though the
                // window looks unchanged.
                SearchB(w, path);
                w.Search("D");
            },
            NoRecordShown, std::nullopt),
        Change(
            "ChangingAfterEnteringAStarWritesNothing",
            [](TestWindow& w, const std::string& path) {
                // Entering puts a new star where B was shown. Saving it as a change would replace
                // B with a star that was never read from the file.
                SearchB(w, path);
                w.Enter(A);
            },
            NoRecordShown, std::nullopt),
        Change(
            "ChangingWithTheFileClosedFails",
            [](TestWindow& w, const std::string& path) {
                // The step shows A, and the append adds a copy of it and closes the file. There is
                // a record to save, so the failure is that of the closed file and not the one
                // about no record shown.
                w.Open(path);
                w.Next();
                w.Append();
            },
            "E/A-Fehler 103", ABC + BytesOf(A)),
        CommandCase{"ChangingOnAFullDiskLeavesTheRecordWhole", ABC, SearchB,
                    [](TestWindow& w, const std::string&) {
                        // The fault is set after the typing and directly before the save. Half of
                        // B may be overwritten before it strikes, so the old bytes have to be put
                        // back for the file to equal ABC again.
                        w.Edit9.SetText("9,9");
                        DiskFullAfterHalfARecord();
                        w.Save();
                    },
                    "Zu wenig Speicherplatz", std::nullopt, nullptr},
        CommandCase{"DeletingAFoundRecordBlanksItsTextsAndItsFlag", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // The same steps as for the change with the flag set, but deleting does
                        // not close the file.
                        w.Open(path);
                        w.Search("C");
                    },
                    [](TestWindow& w, const std::string&) { w.Delete(); }, "",
                    Bytes({A, B, Deleted(C)}),
                    [](TestWindow& w) {
                        // The texts stay in the fields although the record in the file is blank
                        // now; just the check box is cleared. The position is again behind the
                        // record.
                        EXPECT_EQ(w.Edit1.Text(), "C");
                        EXPECT_EQ(w.Edit2.Text(), "Bild C");
                        EXPECT_FALSE(w.CheckBox1.checked);
                        EXPECT_EQ(w.Position(), 3);
                        EXPECT_TRUE(w.database.StarFile.IsOpen());
                        // Found again, the deleted record checks no box.
                        w.Search("");
                        // The position was already at the end, so the search must have started
                        // over from the first record to reach the deleted one.
                        EXPECT_EQ(w.Edit1.Text(), "");
                        EXPECT_FALSE(w.CheckBox1.checked);
                    }},
        CommandCase{"DeletingWithAnotherNameInTheFieldsWritesNothing", ABC, SearchB,
                    [](TestWindow& w, const std::string&) {
                        // The name in the fields no longer agrees with the one searched for.
                        // Nothing is deleted, and the command ends without a failure.
                        w.Edit1.SetText("Beta");
                        w.Delete();
                    },
                    "", std::nullopt,
                    [](TestWindow& w) {
                        // The current star has taken over the typed name although nothing was
                        // written, and Edit7 shows no message.
                        EXPECT_EQ(w.database.CurrentStar.name.Get(), "Beta");
                        EXPECT_EQ(w.Edit7.Text(), "");
                    }},
        CommandCase{"DeletingWithNoRecordShownWritesNothing", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // Edit1 and Edit8 get the same name, so the refusal cannot come from
                        // differing names as in the case above. What is missing is a record that
                        // was shown.
                        w.Open(path);
                        w.Edit1.SetText("A");
                        w.Edit8.SetText("A");
                    },
                    [](TestWindow& w, const std::string&) { w.Delete(); }, NoRecordShown,
                    std::nullopt, nullptr},
        CommandCase{"DeletingWithTheFileClosedFails", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // Closing empties the fields, so the name is typed into both again. The
                        // command then gets as far as the closed file and fails there.
                        w.Open(path);
                        w.Search("B");
                        w.Close();
                        w.Edit1.SetText("B");
                        w.Edit8.SetText("B");
                    },
                    [](TestWindow& w, const std::string&) { w.Delete(); }, "E/A-Fehler 103",
                    std::nullopt, nullptr},
        CommandCase{"DeletingOnAFullDiskLeavesTheRecordWhole", ABC, SearchB,
                    [](TestWindow& w, const std::string&) {
                        // Deleting overwrites the record in place, so a write that stops halfway
                        // would leave a half-blanked B. The expected bytes are the old ones.
                        DiskFullAfterHalfARecord();
                        w.Delete();
                    },
                    "Zu wenig Speicherplatz", std::nullopt, nullptr}),
    NameOf);

// ---------------------------------------------------------------------------------------------
// Browsing.

class Browsing : public testing::TestWithParam<CommandCase> {};

// Checks the pairing of position, fields and buttons, since a change of direction can show the
// same record twice.
TEST_P(Browsing, StepsRecordByRecord) {
    RunCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Browsing,
    testing::Values(
        CommandCase{"ThroughThreeRecordsAndBack", ABC, Open,
                    [](TestWindow& w, const std::string&) {
                        // One press and what the window shows after it. The methods are called
                        // directly, so a press takes place even when its button is disabled.
                        struct Press {
                            bool forward;
                            const char* shown; // the name in the fields afterwards
                            bool nextEnabled, previousEnabled;
                        };
                        // The first three presses read A, B and C. The fourth meets the end: C
                        // stays shown and Button12 goes off. The fifth steps back over C without
                        // showing anything new, and the next two show B and A. Reaching the start
                        // turns Button13 off and Button12 on. The last two read A forward and then
                        // backward again, with Button13 still off.
                        const Press presses[] = {
                            {true, "A", true, true},   {true, "B", true, true},
                            {true, "C", true, true},   {true, "C", false, true},
                            {false, "C", false, true}, {false, "B", false, true},
                            {false, "A", true, false}, {true, "A", true, false},
                            {false, "A", true, false}};
                        // Counts from 0, so "press 3" in a message is the one that meets the end.
                        int step = 0;
                        for (const Press& press : presses) {
                            press.forward ? w.Next() : w.Previous();
                            EXPECT_EQ(w.Edit1.Text(), press.shown) << "press " << step;
                            EXPECT_EQ(w.Button12.enabled, press.nextEnabled) << "press " << step;
                            EXPECT_EQ(w.Button13.enabled, press.previousEnabled)
                                << "press " << step;
                            ++step;
                        }
                        // The last press read A backward, which leaves the position in front of
                        // it.
                        EXPECT_EQ(w.Position(), 0);
                        EXPECT_TRUE(w.CheckBox1.checked);
                    },
                    "", std::nullopt, nullptr},
        CommandCase{"ForwardOnANewFileMeetsTheEndAndBackwardFails", std::nullopt,
                    [](TestWindow& w, const std::string& path) {
                        // The file is empty, so the first step forward already meets the end and
                        // turns Button12 off. Button13 stays enabled, so the user can still press
                        // it; the checks stand here because they concern the state before that
                        // press.
                        w.Create(path);
                        w.Next();
                        EXPECT_FALSE(w.Button12.enabled);
                        EXPECT_TRUE(w.Button13.enabled);
                    },
                    [](TestWindow& w, const std::string&) { w.Previous(); }, "E/A-Fehler 131", "",
                    [](TestWindow& w) { EXPECT_EQ(w.Position(), 0); }},
        CommandCase{"BackwardRightAfterOpeningFails", ABC, Open,
                    [](TestWindow& w, const std::string&) { w.Previous(); }, "E/A-Fehler 131",
                    std::nullopt,
                    [](TestWindow& w) {
                        // There is no record in front of position 0. The failed step moves nothing
                        // and leaves the fields empty.
                        EXPECT_EQ(w.Position(), 0);
                        EXPECT_EQ(w.Edit1.Text(), "");
                    }},
        CommandCase{"ForwardWithTheFileClosedFails", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // A closed file must not be taken for the end of a file: the step fails,
                        // and Button12 stays enabled, whereas meeting the end would turn it off.
                        w.Open(path);
                        w.Close();
                    },
                    [](TestWindow& w, const std::string&) { w.Next(); }, "E/A-Fehler 103",
                    std::nullopt, [](TestWindow& w) { EXPECT_TRUE(w.Button12.enabled); }},
        CommandCase{"BackwardWithTheFileClosedFails", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // Here the append does the closing, so the file has gained a copy of A by
                        // the time the step backward fails.
                        w.Open(path);
                        w.Enter(A);
                        w.Append();
                    },
                    [](TestWindow& w, const std::string&) { w.Previous(); }, "E/A-Fehler 103",
                    ABC + BytesOf(A), nullptr}),
    NameOf);

} // namespace
