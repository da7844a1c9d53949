// The commands of the star database over its state and the window's texts: each case takes a
// star file of given bytes (or none), arranges the steps a user takes before, runs one command
// through a window that applies its outcome and compares the failure it ends in, the file's
// bytes afterwards and the window's state.
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "child_process.h"
#include "database/exchange_commands.h"
#include "database/unwritten_stars.h"
#include "database_test_window.h"
#include "lock_holder.h"
#include "stars/star_file_system.h"

namespace {

namespace fs = std::filesystem;

using Step = std::function<void(TestWindow&, const std::string& path)>;

// One row of the tables below. RunCase turns it into a test: it writes the file, runs the steps on
// a fresh window and compares what is left. The steps receive the path of the case's star file,
// which lies in a temporary folder, so a case can put further files beside it with Beside.
struct CommandCase {
    const char* name;
    // An empty string and no value differ here: "" creates a file of 0 bytes, while no value
    // leaves the path without a file.
    std::optional<std::string> before; // the file's bytes, or no file
    // Runs outside the try block of RunCase, so a failure raised here is not compared with the
    // expected message but escapes and fails the test. It must not be empty, since RunCase calls
    // it without asking; Nothing stands for no steps.
    Step arrange;                      // the user's steps before the command
    Step act;                          // the command
    std::string failure; // the message it ends in, or "" for none; FOLDER stands for the folder
    // With neither this nor the bytes before given, RunCase does not look at the file at all.
    // Cases that write to another name or put a pipe at the path depend on that and compare what
    // they need themselves.
    std::optional<std::string> after; // the file's bytes afterwards; none: as before
    // May be null. It runs while the window and the temporary folder still exist, and also after a
    // command that failed, so a check may run further commands, for instance to show that a second
    // press works.
    std::function<void(TestWindow&)> check;
};

// GoogleTest finds this function by its name and parameter types and uses it to print a case.
// Without it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.name;
}

// A file that has vanished reads as no bytes.
const std::string Gone;

// The name becomes part of the test's name, so it may hold letters, digits and underscores alone.
// It must also be unique across the tables, because EveryCase joins them into one suite.
std::string NameOf(const testing::TestParamInfo<CommandCase>& info) {
    return info.param.name;
}

// The path may be that of any file in the folder, as just its parent counts. The name may itself
// lead through a folder: Beside(path, "missing/stars.txt") names a file in a subfolder that a case
// never created.
std::string Beside(const std::string& path, const std::string& name) {
    return (fs::path(path).parent_path() / name).string();
}

// Runs a part of a test with the current folder set to another one.
class InFolder {
public:
    // The current folder belongs to the whole process, not to a window. The old one is therefore
    // read before the change and kept for the destructor.
    explicit InFolder(const fs::path& folder) : before_(fs::current_path()) {
        fs::current_path(folder);
    }
    // Goes back also when the command in the scope throws, which the case of the missing example
    // file relies on. Otherwise the tests that follow would run in the temporary folder of a
    // finished case.
    ~InFolder() { fs::current_path(before_); }
    // A copy would set the folder back a second time, at a moment nobody chose.
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path before_;
};

// Stands in the place of the arranging steps. RunCase calls that function unconditionally, and
// calling an empty std::function throws std::bad_function_call.
void Nothing(TestWindow&, const std::string&) {}

// The message of a command that needs a file open: the code, then what to do.
std::string NoFileOpen(int code) {
    // The cases expect two codes: 102 when no file name was ever bound to the window's star file,
    // and 103 when a name is bound but the file is closed. The advice to the user is the same for
    // both.
    return "E/A-Fehler " + std::to_string(code) +
           ": Es ist keine Sterndatei geöffnet; bitte zuerst einen Dateinamen eingeben und "
           "„bekannte Datei öffnen“ oder „Neue Datei anlegen“ drücken";
}

// Where a failure's message quotes a file, the place of the case's folder.
const std::string Folder = "FOLDER";

// The order matters: the file is written before the window exists, the arranging steps run before
// failures are caught, and the file is compared before the check runs, because a check may itself
// write to the file.
void RunCase(const CommandCase& c) {
    TemporaryFolder folder;
    const std::string path = folder.File("stars.txt");
    if (c.before) {
        WriteBytes(path, *c.before);
    }
    // A new window for each case, so that no flag, entered star or bound name is carried over from
    // the case before.
    TestWindow window;
    c.arrange(window, path);
    std::string failure;
    // Catches Failure and the types derived from it. Another exception escapes to GoogleTest and
    // fails the case, so a wrong kind of error is not mistaken for an expected message.
    try {
        c.act(window, path);
    } catch (const Failure& raised) {
        failure = raised.what();
    }
    std::string expected = c.failure;
    // Puts the real folder into the expected message, which the tables cannot know when they are
    // built. With the folder /tmp/x, "„FOLDER/ordner“ ist ein Ordner" becomes "„/tmp/x/ordner“ ist
    // ein Ordner". One place is replaced, as a message quotes one file.
    if (const auto at = expected.find(Folder); at != std::string::npos) {
        expected.replace(at, Folder.size(), folder.Path().string());
    }
    EXPECT_EQ(failure, expected);
    // Skipped when the case gives no bytes before or after. That keeps RunCase from reading a path
    // where a case has put a named pipe, since opening a pipe without a writer would block.
    if (c.before || c.after) {
        // The expected bytes fall back in two steps: those given for afterwards, else those from
        // before, else none. A case that leaves them out therefore demands that the command
        // changed nothing. As a missing file reads as no bytes, this line alone does not tell a
        // removed file from an empty one.
        EXPECT_EQ(ReadBytes(path), c.after.value_or(c.before.value_or("")))
            << "the file's bytes afterwards";
    }
    if (c.check) {
        c.check(window);
    }
}

// Three records of 169 bytes each, 507 in all. The tables below copy this string while the program
// starts, and variables of one source file are initialized in the order they stand in, so it has
// to stay above them.
const std::string ABC = Bytes({A, B, C});
// The beginning of a spreadsheet's star list.
const std::string CsvBytes = "\xEF\xBB\xBFName;Sternbild;Spektralklasse\r\nWega;Leier;A0\r\n";

// Three records more than the table's 17 rows, so that a listing has to read on after its last row
// is filled.
const std::string Twenty = RecordsBytes(1, 20);

// A plain function with the signature of a Step, so the tables can name it both as the arranging
// step and as the command itself.
void Open(TestWindow& w, const std::string& path) {
    w.Open(path);
}

// Types the name into the name field and the search field, as deleting wants it.
void TypeToDelete(TestWindow& w, const std::string& name) {
    // Both fields get the same text because deleting writes nothing when the name in the fields is
    // another one. Cases that use this can then fail for the reason they are about.
    w.name.SetText(name);
    w.searchedName.SetText(name);
}

// Opens the file and searches in it.
void OpenAndSearch(TestWindow& w, const std::string& path, const std::string& name) {
    // The search runs while the flag set by opening is still set. Saving in that state closes the
    // file, whereas saving after OpenAndClose and a search keeps it open, so the choice of helper
    // decides which of the two a case covers.
    w.Open(path);
    w.Search(name);
}

// Binds the file and closes it again, as searching after a closing finds it.
void OpenAndClose(TestWindow& w, const std::string& path) {
    // Closing clears the flag but leaves the name bound. A later search can therefore open the
    // file by itself, and it does so without setting the flag again.
    w.Open(path);
    w.Close();
}

// The next write stops for lack of space after half a record.
void DiskFullAfterHalfARecord() {
    // A record has 169 bytes, so the write stops after 84 of them and the rest fails with ENOSPC.
    // The fault is set in the file layer and not in a window, so it has to be injected right
    // before the command meant to meet it; a write in between would use it up.
    star_file_system::InjectWriteFaultForTesting(84, ENOSPC);
}

// Another program puts a new file in place of the named one, as `zenitor-sterne import
// neu.csv k.txt --ersetzen` does: a file of its own, renamed over it.
void ReplaceUnderTheWindow(const std::string& path, const std::string& bytes) {
    // Writing the bytes to another name and renaming it gives the path a new file, while a window
    // that has the old one open still holds the old one. Writing to the path directly would keep
    // the same file and test something else, a changed record.
    const std::string other = Beside(path, "neu.tmp");
    WriteBytes(other, bytes);
    fs::rename(other, path);
}

// The messages of writes refused because the file or its record changed under the window.
std::string Replaced(const std::string& path) {
    // The tables pass "FOLDER/stars.txt" here, and RunCase puts the real folder in before
    // comparing.
    return "Die Datei „" + path +
           "“ wurde inzwischen von einem anderen Programm ersetzt oder gelöscht. Bitte neu öffnen.";
}
std::string RecordChanged(const std::string& path) {
    return "Der angezeigte Datensatz wurde inzwischen von einem anderen Programm in der Datei „" +
           path + "“ geändert; es wird nichts geschrieben. Bitte neu öffnen.";
}

// Runs the step with another program holding the file's lock, stopped; the window waits a short
// patience, and must have passed the time itself, told that it waits.
void WithTheLockHeldByAStoppedProgram(TestWindow& w, const std::string& path,
                                      const std::function<void()>& step) {
    // Holds the lock until this function returns. The check of a case runs after that and can show
    // that the same press then writes.
    const StoppedLockHolder holder(path);
    // A failed ASSERT leaves this helper alone, without running the step. The case then fails as
    // well, because the expected message about the other program never comes.
    ASSERT_TRUE(holder.Stopped());
    int pauses = 0;
    std::vector<bool> waiting;
    // 300 ms in steps of 20 ms make about 15 pauses. The short limit keeps the test quick, since
    // the holder is stopped and will not let go by itself.
    w.database.Patience.longest = std::chrono::milliseconds(300);
    w.database.Patience.step = std::chrono::milliseconds(20);
    // Counts the pauses and really sleeps, so time passes as it would for a user. A pause that
    // returned at once would turn the waiting into a busy loop.
    w.database.Patience.pause = [&](std::chrono::milliseconds each) {
        ++pauses;
        std::this_thread::sleep_for(each);
    };
    w.database.Patience.waiting = [&](bool now) { waiting.push_back(now); };
    // Kept as a function because it is needed on both ways out of the step. It asks for 5 pauses
    // rather than 15, as each sleep may last longer than 20 ms on a busy machine. The notices must
    // be exactly one "waiting" and one "no longer waiting", also when the window gives up.
    const auto checkWaited = [&] {
        EXPECT_GE(pauses, 5);
        EXPECT_EQ(waiting, (std::vector<bool>{true, false}));
    };
    // The step is expected to throw. The failure is passed on after the check so that RunCase can
    // compare its message.
    try {
        step();
    } catch (...) {
        checkWaited();
        throw;
    }
    checkWaited();
}

// ---------------------------------------------------------------------------------------------
// Creating and opening.

const CommandCase OpeningCommandsCases[] = {
        CommandCase{"CreatingANewNameAsksNothing", std::nullopt, Nothing,
                    [](TestWindow& w, const std::string& path) { w.Create(path); }, "", "",
                    [](TestWindow& w) {
                        // The expected bytes of this case are "", but a missing file would also
                        // read as that. The open flag and the enabled buttons show that the
                        // creating went through.
                        EXPECT_TRUE(w.asked.empty());
                        EXPECT_TRUE(w.database.FileOpenFlag);
                        EXPECT_TRUE(w.FileButtonsEnabled());
                        EXPECT_EQ(w.Position(), 0);
                        EXPECT_TRUE(w.nextRecord.enabled && w.previousRecord.enabled);
                    }},
        CommandCase{"CreatingOverAnEmptyFileAsksNothing", "", Nothing,
                    [](TestWindow& w, const std::string& path) { w.Create(path); }, "", "",
                    [](TestWindow& w) { EXPECT_TRUE(w.asked.empty()); }},
        CommandCase{
            "CreatingOverRecordsEmptiesTheFileWhenTheAnswerIsJa", ABC,
            [](TestWindow& w, const std::string&) { w.answerYes = true; },
            [](TestWindow& w, const std::string& path) { w.Create(path); }, "", "",
            [](TestWindow& w) {
                // An ASSERT, because the next lines read the first question, which does not exist
                // if nothing was asked.
                ASSERT_EQ(w.asked.size(), 1u);
                // The braces hold the size and the count of what would be lost: 507 bytes and 3
                // records. The two searches below check that the file's name and that count really
                // appear in the text, which comparing with the same function could not show.
                EXPECT_EQ(w.asked[0], EmptyingQuestionText(w.fileName.Text(), {3 * 169, 3}));
                EXPECT_NE(w.asked[0].find(w.fileName.Text()), std::string::npos);
                EXPECT_NE(w.asked[0].find("3 Datensätze"), std::string::npos);
                EXPECT_TRUE(w.database.FileOpenFlag);
                EXPECT_TRUE(w.FileButtonsEnabled());
            }},
        CommandCase{"CreatingOverRecordsKeepsEverythingWhenTheAnswerIsNein", ABC,
                    [](TestWindow& w, const std::string& path) {
                        // A second file with the one record B is opened first. After the answer
                        // Nein the window must still be working on it, and a listing can tell the
                        // two files apart by their first name.
                        WriteBytes(Beside(path, "other.txt"), BytesOf(B));
                        w.Open(Beside(path, "other.txt"));
                        w.appendStar.enabled = false; // to see that nothing enables it again
                    },
                    [](TestWindow& w, const std::string& path) { w.Create(path); }, "",
                    std::nullopt,
                    [](TestWindow& w) {
                        EXPECT_EQ(w.asked.size(), 1u);
                        EXPECT_TRUE(w.database.FileOpenFlag);
                        EXPECT_FALSE(w.appendStar.enabled);
                        // The file opened before is still open, and still the bound one.
                        w.List();
                        // B in the first row comes from the other file; the file that was to be
                        // created over begins with A.
                        EXPECT_EQ(w.table.Cell(1, 1), "B");
                    }},
        // A pupil's notes of fewer bytes than a record hold no record, but they are no
        // empty file either.
        CommandCase{"CreatingOverAShortTextFileAsksFirst", "meine Notizen\n", Nothing,
                    [](TestWindow& w, const std::string& path) { w.Create(path); }, "",
                    std::nullopt,
                    [](TestWindow& w) {
                        ASSERT_EQ(w.asked.size(), 1u);
                        // The notes have 14 bytes with the line break, fewer than the 169 of a
                        // record, so the question counts bytes rather than records.
                        EXPECT_EQ(w.asked[0],
                                  "Die Datei „" + w.fileName.Text() +
                                      "“ ist nicht leer (14 Bytes).\nSoll sie geleert werden? "
                                      "Ihr Inhalt geht dabei verloren.");
                        EXPECT_FALSE(w.database.FileOpenFlag);
                    }},
        CommandCase{"CreatingInAMissingFolderFails", std::nullopt, Nothing,
                    [](TestWindow& w, const std::string& path) {
                        w.Create(Beside(path, "missing/stars.txt"));
                    },
                    "Ungültiger Dateiname", std::nullopt,
                    [](TestWindow& w) {
                        // The failed creating must leave the window as it was at the start. The
                        // case gives no bytes before or after, so nothing is compared at the usual
                        // path.
                        EXPECT_FALSE(w.database.FileOpenFlag);
                        EXPECT_FALSE(w.FileButtonsEnabled());
                    }},
        CommandCase{"CreatingAndAppendingUnderANameWithUmlauts", std::nullopt, Nothing,
                    [](TestWindow& w, const std::string& path) {
                        // The file has another name than the one RunCase reads, so its bytes are
                        // compared here within the command.
                        w.Create(Beside(path, "Sterne für Größen.txt"));
                        w.Enter(LetterStar("Größe", false));
                        w.Append();
                        EXPECT_EQ(ReadBytes(Beside(path, "Sterne für Größen.txt")),
                                  BytesOf(w.database.CurrentStar));
                        // The length counts characters: "Größe" has 5, although its UTF-8 text
                        // takes 7 bytes, as ö and ß take two each.
                        EXPECT_EQ(w.database.CurrentStar.name.length, 5);
                    },
                    "", std::nullopt, nullptr},
        CommandCase{"OpeningAKnownFile", ABC, Nothing, Open, "", std::nullopt,
                    [](TestWindow& w) {
                        EXPECT_TRUE(w.database.FileOpenFlag);
                        EXPECT_TRUE(w.FileButtonsEnabled());
                        // A name that cannot be opened is answered in the field itself, by the
                        // wrong-name text, and not by a failure. A successful opening must
                        // therefore leave the field free of that text.
                        EXPECT_NE(w.fileName.Text(), WrongNameText);
                        EXPECT_EQ(w.Position(), 0);
                    }},
        CommandCase{"OpeningAMissingFileShowsFalscherNameAndEnablesTheButtons", std::nullopt,
                    Nothing, Open, "", std::nullopt,
                    [](TestWindow& w) {
                        EXPECT_EQ(w.fileName.Text(), WrongNameText);
                        // The buttons are enabled although nothing is open, so their state says
                        // nothing about the file; the flag does.
                        EXPECT_FALSE(w.database.FileOpenFlag);
                        EXPECT_TRUE(w.FileButtonsEnabled());
                        // The error of the failed opening must have been taken already. Left
                        // pending, it would surface in a later command that has nothing to do with
                        // it.
                        EXPECT_EQ(w.database.StarFile.TakeError(), 0);
                    }},
        CommandCase{"TheExampleFileOpensFromTheCurrentFolder", ABC, Nothing,
                    [](TestWindow& w, const std::string& path) {
                        // The command looks the example file up by a relative name, so it is
                        // copied beside the star file and the current folder is changed to that
                        // place. The listing runs inside the same scope.
                        fs::copy_file(path, Beside(path, ExampleFileName));
                        w.fileName.SetText("dat2.txt");
                        InFolder in(fs::path(path).parent_path());
                        w.Run(OpenExampleStarFile);
                        w.List();
                    },
                    "", std::nullopt,
                    [](TestWindow& w) {
                        // The typed "dat2.txt" is gone after the example file was opened; the next
                        // case shows that it stays when the opening fails.
                        EXPECT_EQ(w.fileName.Text(), "");
                        EXPECT_TRUE(w.database.FileOpenFlag);
                        EXPECT_TRUE(w.FileButtonsEnabled());
                        EXPECT_EQ(w.table.Cell(3, 1), "C");
                    }},
        CommandCase{"AMissingExampleFileFailsAtOnceAndLeavesNothingPending", ABC, Nothing,
                    [](TestWindow& w, const std::string& path) {
                        // The folder holds stars.txt but no example file. Unlike opening a missing
                        // file by its typed name, this ends in a failure and leaves the buttons
                        // disabled.
                        w.fileName.SetText("dat2.txt");
                        InFolder in(fs::path(path).parent_path());
                        w.Run(OpenExampleStarFile);
                    },
                    "Datei nicht gefunden", std::nullopt,
                    [](TestWindow& w) {
                        EXPECT_EQ(w.fileName.Text(), "dat2.txt");
                        EXPECT_FALSE(w.database.FileOpenFlag);
                        EXPECT_FALSE(w.FileButtonsEnabled());
                        EXPECT_EQ(w.database.StarFile.TakeError(), 0);
                    }}};

// ---------------------------------------------------------------------------------------------
// Appending, listing and closing.

const CommandCase WritingListingClosingCases[] = {
    CommandCase{"AppendingAfterCreatingWritesTheEnteredStarAndCloses", std::nullopt,
                [](TestWindow& w, const std::string& path) {
                    w.Create(path);
                    w.Enter(A);
                },
                [](TestWindow& w, const std::string&) { w.Append(); }, "", Bytes({A}),
                [](TestWindow& w) {
                    // Appending closes the file and clears the flag, even though creating had
                    // opened it. Many later cases call Append in their arranging steps just to
                    // reach this state.
                    EXPECT_FALSE(w.database.FileOpenFlag);
                    EXPECT_FALSE(w.database.StarFile.IsOpen());
                }},
    CommandCase{"AppendingWithTheFileClosedOpensItAgain", ABC,
                [](TestWindow& w, const std::string& path) {
                    // The first Append closes the file, so the second one has to open it again by
                    // the bound name. The expected bytes hold A and B once each behind the old
                    // three records.
                    w.Open(path);
                    w.Enter(A);
                    w.Append();
                    w.Enter(B);
                },
                [](TestWindow& w, const std::string&) { w.Append(); }, "", Bytes({A, B, C, A, B}),
                nullptr},
    CommandCase{"AppendingAfterASearchAppendsACopyOfTheFoundStar", ABC,
                [](TestWindow& w, const std::string& path) {
                    // The search puts B into the current star. With no entered star waiting,
                    // Append writes that current star, hence the second B at the end of the file.
                    OpenAndClose(w, path);
                    w.Search("B");
                },
                [](TestWindow& w, const std::string&) { w.Append(); }, "", Bytes({A, B, C, B}),
                nullptr},
    CommandCase{"AppendingToAFileNeverBoundFails", std::nullopt, Nothing,
                [](TestWindow& w, const std::string&) { w.Append(); }, NoFileOpen(102),
                std::nullopt, nullptr},
    CommandCase{"AppendingToAVanishedFileFails", ABC,
                [](TestWindow& w, const std::string& path) {
                    // After the first Append the file is closed, so the second has to open it by
                    // name and finds it gone. It must not create a new file holding the one
                    // record; the comparison with no bytes would notice that.
                    w.Open(path);
                    w.Enter(A);
                    w.Append();
                    fs::rename(path, Beside(path, "elsewhere.txt"));
                },
                [](TestWindow& w, const std::string&) { w.Append(); }, "Datei nicht gefunden", Gone,
                nullptr},
    CommandCase{"AppendingWithTheFlagSetButTheFileClosedFails", ABC,
                [](TestWindow& w, const std::string& path) {
                    // A failed opening does not touch the flag: it stays false when nothing was
                    // open, and here it stays true although the file is closed. Append believes
                    // the flag, does not open the file again and meets the closed file, hence code
                    // 103.
                    w.Open(path);
                    w.Open(Beside(path, "missing.txt")); // closes it, keeps the flag
                },
                [](TestWindow& w, const std::string&) { w.Append(); }, NoFileOpen(103),
                std::nullopt, nullptr},
    CommandCase{"AppendingToAFullDiskLeavesNoPartOfTheRecord", ABC, Open,
                [](TestWindow& w, const std::string&) {
                    // The expected bytes are those from before, so the 84 bytes already written
                    // behind the third record have to be taken away again.
                    DiskFullAfterHalfARecord();
                    w.Append();
                },
                "Zu wenig Speicherplatz", std::nullopt, nullptr},
    CommandCase{"ListingShowsTheRecordsAndEmptiesTheOtherRows", ABC,
                [](TestWindow& w, const std::string& path) {
                    // Puts an old text into a row that the three records do not reach, to see that
                    // the listing empties it.
                    w.table.SetCell(4, 1, "Stern 4");
                    w.Open(path);
                },
                [](TestWindow& w, const std::string&) { w.List(); }, "", std::nullopt,
                [](TestWindow& w) {
                    // The cells of the first row in column order: the number comes first and the
                    // north flag, as "ja" or "nein", comes last.
                    const std::vector<std::string> expected = {"1",  "A",   "Bild A", "KA", "1,5",
                                                               "20", "0,A", "12",     "ja"};
                    for (int column = 0; column < 9; ++column) {
                        EXPECT_EQ(w.table.Cell(1, column),
                                  expected[static_cast<std::size_t>(column)]);
                    }
                    EXPECT_EQ(w.table.Cell(3, 8), "ja");
                    for (int row = 4; row <= 17; ++row) {
                        for (int column = 0; column < 9; ++column) {
                            EXPECT_EQ(w.table.Cell(row, column), "");
                        }
                    }
                    // Listing reads each record through the current star, so the last one read, C,
                    // is left in it, and the file stands at its end with the flag still set.
                    EXPECT_EQ(w.database.CurrentStar.name.Get(), "C");
                    EXPECT_TRUE(w.database.StarFile.AtEnd());
                    EXPECT_TRUE(w.database.FileOpenFlag);
                }},
    CommandCase{"ListingTwiceReadsNothingTheSecondTimeAndEmptiesTheRows", ABC,
                [](TestWindow& w, const std::string& path) {
                    // A listing starts where the file stands, not at the first record. The first
                    // one leaves the file at its end, so the second finds no record and empties
                    // the rows, while the current star keeps C.
                    w.Open(path);
                    w.List();
                },
                [](TestWindow& w, const std::string&) { w.List(); }, "", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_EQ(w.table.Cell(1, 1), "");
                    EXPECT_EQ(w.database.CurrentStar.name.Get(), "C");
                    EXPECT_TRUE(w.database.StarFile.AtEnd());
                }},
    CommandCase{"ListingTwentyRecordsShowsSeventeenAndHoldsTheLast", Twenty, Open,
                [](TestWindow& w, const std::string&) { w.List(); }, "", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_EQ(w.table.Cell(17, 0), "17");
                    EXPECT_EQ(w.table.Cell(17, 1), "Stern 17");
                    // The test table shows this text in cells that were not written. Row 18 lies
                    // below the last row, so the records 18 to 20 must have been read without
                    // being shown.
                    EXPECT_EQ(w.table.Cell(18, 1), "<untouched>");
                    EXPECT_EQ(w.database.CurrentStar.name.Get(), "Stern 20");
                    EXPECT_EQ(w.Position(), 20);
                }},
    CommandCase{"ListingShowsADeletedRecordAsItsNumberOnly", Bytes({A, Deleted(B), C}), Open,
                [](TestWindow& w, const std::string&) { w.List(); }, "", std::nullopt,
                [](TestWindow& w) {
                    // A deleted record keeps its place in the file and so its number in the list;
                    // its texts are blank, and the last column shows neither "ja" nor "nein".
                    EXPECT_EQ(w.table.Cell(2, 0), "2");
                    for (int column = 1; column < 9; ++column) {
                        EXPECT_EQ(w.table.Cell(2, column), "");
                    }
                }},
    CommandCase{"ListingWithTheFileClosedOpensItItself", ABC,
                [](TestWindow& w, const std::string& path) {
                    // No star was entered or read, so Append writes the current star in its
                    // initial state, a record of 169 zero bytes, and closes the file. That record
                    // counts as the fourth in the listing.
                    w.Open(path);
                    w.Append();
                },
                [](TestWindow& w, const std::string&) { w.List(); }, "",
                ABC + std::string(169, '\0'),
                [](TestWindow& w) {
                    EXPECT_EQ(w.table.Cell(4, 0), "4");
                    // The listing opened the file itself and leaves the flag clear, as a search
                    // does.
                    EXPECT_FALSE(w.database.FileOpenFlag);
                }},
    CommandCase{"ListingAFileNeverBoundFails", std::nullopt, Nothing,
                [](TestWindow& w, const std::string&) { w.List(); }, NoFileOpen(102), std::nullopt,
                nullptr},
    CommandCase{"ListingAVanishedFileFails", ABC,
                [](TestWindow& w, const std::string& path) {
                    w.Open(path);
                    w.Append();
                    fs::remove(path);
                },
                [](TestWindow& w, const std::string&) { w.List(); }, "Datei nicht gefunden", Gone,
                nullptr},
    CommandCase{"ClosingEmptiesTheWindowAndClearsTheFlag", ABC,
                [](TestWindow& w, const std::string& path) {
                    // Fills the fields, the table, the searched name and the number first, so that
                    // the empty texts below are the work of the closing and not the initial state.
                    OpenAndSearch(w, path, "B");
                    w.List();
                    w.searchedName.SetText("B");
                    w.recordNumber.SetText("4");
                },
                [](TestWindow& w, const std::string&) {
                    // The second press must not fail: the first one cleared the flag, and with the
                    // flag clear Close does not touch the file.
                    w.Close();
                    w.Close(); // and again: nothing left to close
                },
                "", std::nullopt,
                [](TestWindow& w) {
                    for (const DatabaseField field :
                         {DatabaseField::Name, DatabaseField::Constellation,
                          DatabaseField::SpectralClass, DatabaseField::RightAscension,
                          DatabaseField::Declination, DatabaseField::RecordNumber,
                          DatabaseField::FileName, DatabaseField::SearchedName,
                          DatabaseField::Magnitude, DatabaseField::Distance}) {
                        EXPECT_EQ(w.Field(field).Text(), "") << "field " << static_cast<int>(field);
                    }
                    EXPECT_FALSE(w.north.checked);
                    EXPECT_EQ(w.table.Cell(17, 8), "");
                    // The header row is left alone; emptying starts at row 1.
                    EXPECT_EQ(w.table.Cell(0, 0), "<untouched>");
                    EXPECT_FALSE(w.database.FileOpenFlag);
                    EXPECT_FALSE(w.database.StarFile.IsOpen());
                }},
    CommandCase{"ClosingAFileThatAFailedOpeningClosedFailsOnce", ABC,
                [](TestWindow& w, const std::string& path) {
                    // The failed second opening leaves the flag set over a closed file, the same
                    // state as in the appending case above.
                    w.Open(path);
                    w.Open(Beside(path, "missing.txt"));
                },
                [](TestWindow& w, const std::string&) {
                    // The first press fails with code 103 but still clears the flag, so the second
                    // goes through. The first failure is then thrown on for RunCase to compare;
                    // had the second press failed too, its failure would leave the handler instead
                    // and the flag check would have no such cause to confirm.
                    try {
                        w.Close();
                    } catch (const IoFailure&) {
                        w.Close(); // the second press works
                        throw;
                    }
                },
                NoFileOpen(103), std::nullopt,
                [](TestWindow& w) { EXPECT_FALSE(w.database.FileOpenFlag); }},
    CommandCase{"ClosingLeavesAFileOpenedByASearchOpen", ABC,
                [](TestWindow& w, const std::string& path) {
                    // The search opens the file without setting the flag. Close goes by the flag
                    // and therefore leaves the file open, standing behind the record found.
                    OpenAndClose(w, path);
                    w.Search("A");
                },
                [](TestWindow& w, const std::string&) { w.Close(); }, "", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_TRUE(w.database.StarFile.IsOpen());
                    EXPECT_EQ(w.Position(), 1);
                }}};

// ---------------------------------------------------------------------------------------------
// Searching.

// The search text is not found: "falscher Name", and the fields keep what they showed.
CommandCase NotFound(const char* name, const char* searched) {
    // Builds a case over the records A, B and C. The searched text is captured as a pointer, which
    // is enough because the callers pass string literals that last as long as the program.
    return CommandCase{name,
                       ABC,
                       [](TestWindow& w, const std::string& path) {
                           // The name is typed after the closing, since closing empties the
                           // fields. "getippt" must survive the failed search.
                           OpenAndClose(w, path);
                           w.name.SetText("getippt");
                       },
                       [searched](TestWindow& w, const std::string&) { w.Search(searched); },
                       "",
                       std::nullopt,
                       [](TestWindow& w) {
                           EXPECT_EQ(w.fileName.Text(), WrongNameText);
                           EXPECT_EQ(w.name.Text(), "getippt");
                           // The search read the whole file, so the last record, C, stays in the
                           // current star although it did not match and is not shown.
                           EXPECT_EQ(w.database.CurrentStar.name.Get(), "C");
                           EXPECT_EQ(w.recordNumber.Text(), "1");
                           EXPECT_TRUE(w.database.StarFile.AtEnd());
                       }};
}

const CommandCase SearchingCases[] = {
    CommandCase{"FindingTheThirdRecord", ABC, OpenAndClose,
                [](TestWindow& w, const std::string&) { w.Search("C"); }, "", std::nullopt,
                [](TestWindow& w) {
                    // A found record goes into the fields, including the box for the north.
                    EXPECT_EQ(w.name.Text(), "C");
                    EXPECT_EQ(w.constellation.Text(), "Bild C");
                    EXPECT_EQ(w.magnitude.Text(), "0,C");
                    EXPECT_TRUE(w.north.checked);
                    EXPECT_EQ(w.fileName.Text(), "");
                    // The number field shows the entry counter, not the place of the record found:
                    // no star was entered, so it is 1, while the file stands behind record 3.
                    EXPECT_EQ(w.recordNumber.Text(), "1");
                    EXPECT_EQ(w.Position(), 3);
                    EXPECT_FALSE(w.database.FileOpenFlag);
                }},
    NotFound("LowerCaseIsAnotherName", "c"),
    NotFound("ATrailingBlankCounts", "C "),
    NotFound("TwentyOneCharactersNeverMatch", "CCCCCCCCCCCCCCCCCCCCC"),
    CommandCase{"AnEmptyTextFindsADeletedRecord", Bytes({A, Deleted(B), C}), Nothing,
                [](TestWindow& w, const std::string& path) {
                    // A deleted record has an empty name, so the empty text matches it. A is
                    // passed over, and the file ends up behind record 2.
                    OpenAndClose(w, path);
                    w.Search("");
                },
                "", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_EQ(w.Position(), 2);
                    EXPECT_EQ(w.constellation.Text(), "");
                    EXPECT_FALSE(w.north.checked);
                }},
    CommandCase{"UmlautsMatchAsTheyWereTyped",
                Bytes({A, LetterStar("Größe", true), LetterStar("Grösse", false)}), Nothing,
                [](TestWindow& w, const std::string& path) {
                    // The file holds both spellings. Stopping at position 3 and not at 2 shows
                    // that ß and ss are not treated as the same.
                    OpenAndClose(w, path);
                    w.Search("Grösse");
                },
                "", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_EQ(w.name.Text(), "Grösse");
                    EXPECT_EQ(w.constellation.Text(), "Bild Grösse");
                    EXPECT_EQ(w.Position(), 3);
                }},
    CommandCase{"AnEmptyFileHoldsNothingAndKeepsCurrentStar", "",
                [](TestWindow& w, const std::string& path) {
                    // Entered after the closing. As the empty file gives no record to read, the
                    // current star keeps B, and the counter shows 2 after the one star entered.
                    OpenAndClose(w, path);
                    w.Enter(B);
                },
                [](TestWindow& w, const std::string&) { w.Search("A"); }, "", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_EQ(w.fileName.Text(), WrongNameText);
                    EXPECT_EQ(w.database.CurrentStar.name.Get(), "B");
                    EXPECT_EQ(w.recordNumber.Text(), "2");
                }},
    CommandCase{"WithTheTableFullTheCounterShows18", ABC,
                [](TestWindow& w, const std::string& path) {
                    // After 17 entries the counter stands at 18, one behind the last slot.
                    // Entering shows "Ende" for that, but a search writes the plain number.
                    for (int star = 0; star < 17; ++star) {
                        w.Enter(A);
                    }
                    OpenAndClose(w, path);
                },
                [](TestWindow& w, const std::string&) { w.Search("B"); }, "", std::nullopt,
                [](TestWindow& w) { EXPECT_EQ(w.recordNumber.Text(), "18"); }},
    CommandCase{"AVanishedFileFails", ABC,
                [](TestWindow& w, const std::string& path) {
                    // Append closes the file and keeps its name bound, so the search has to open
                    // it again. A bound file that is gone raises a failure; the wrong-name text is
                    // not shown for it.
                    w.Open(path);
                    w.Append();
                    fs::remove(path);
                },
                [](TestWindow& w, const std::string&) { w.Search("A"); }, "Datei nicht gefunden",
                Gone, [](TestWindow& w) { EXPECT_EQ(w.fileName.Text(), ""); }},
    CommandCase{"AFileChangedBetweenTwoClicksIsReadAfresh", ABC,
                [](TestWindow& w, const std::string& path) {
                    // The file is rewritten in place while it is open and stands behind A. Next
                    // must read record 2 from the file as it is now, X, and not from bytes read
                    // ahead for the search.
                    OpenAndSearch(w, path, "A");
                    WriteBytes(path, Bytes({A, LetterStar("X", false), C}));
                },
                [](TestWindow& w, const std::string&) { w.Next(); }, "",
                Bytes({A, LetterStar("X", false), C}),
                [](TestWindow& w) { EXPECT_EQ(w.name.Text(), "X"); }}};

// ---------------------------------------------------------------------------------------------
// Changing and deleting.

StarRecord WithMagnitude(StarRecord star, const char* magnitude) {
    // The star is taken by value, so the shared A, B and C stay as they are for the other cases.
    star.magnitude.Set(magnitude);
    return star;
}

// The user sees a record, types a new magnitude and saves; the arranging steps decide which
// record the fields show.
CommandCase Change(const char* name, Step arrange, std::string failure,
                   std::optional<std::string> after) {
    return CommandCase{name,
                       ABC,
                       std::move(arrange),
                       [](TestWindow& w, const std::string&) {
                           // Only the magnitude is typed; the other texts come from the record the
                           // arranging steps left in the fields. A case thus expects one record
                           // with magnitude 9,9 and the others unchanged, or the file as it was.
                           w.magnitude.SetText("9,9");
                           w.Save();
                       },
                       std::move(failure),
                       std::move(after),
                       nullptr};
}

void SearchB(TestWindow& w, const std::string& path) {
    // Leaves the file open with the flag clear, because the search and not Open has opened it.
    // Saving in this state keeps the file open.
    OpenAndClose(w, path);
    w.Search("B");
}

// Saving and deleting write to the record the fields were filled from. Where there is none, they
// refuse with this text instead of taking the record at the file's position.
const std::string NoRecordShown = "Kein Datensatz angezeigt: erst suchen oder blättern";

const CommandCase ChangingDeletingCases[] = {
    CommandCase{"ChangingAFoundRecordWithTheFlagSetClosesTheFile", ABC,
                [](TestWindow& w, const std::string& path) { OpenAndSearch(w, path, "C"); },
                [](TestWindow& w, const std::string&) {
                    w.magnitude.SetText("9,9");
                    w.Save();
                },
                "", Bytes({A, B, WithMagnitude(C, "9,9")}),
                [](TestWindow& w) {
                    // With the flag set, saving ends like appending: the file is closed and the
                    // flag cleared, while the fields keep their texts.
                    EXPECT_FALSE(w.database.FileOpenFlag);
                    EXPECT_FALSE(w.database.StarFile.IsOpen());
                    EXPECT_EQ(w.magnitude.Text(), "9,9");
                }},
    CommandCase{"ChangingAFoundRecordWithTheFlagClearKeepsTheFileOpen", ABC, SearchB,
                [](TestWindow& w, const std::string&) {
                    // Saving compares the record in the file with the one shown before it writes.
                    // After the first save the file holds 9,9, so the second goes through because
                    // the window now counts the record it wrote as the one shown. Position 2
                    // afterwards is the place behind B, where the search had left the file.
                    w.magnitude.SetText("9,9");
                    w.Save();
                    w.magnitude.SetText("8,8");
                    w.Save(); // the fields still show the same record
                },
                "", Bytes({A, WithMagnitude(B, "8,8"), C}),
                [](TestWindow& w) { EXPECT_EQ(w.Position(), 2); }},
    Change(
        "ChangingAfterBackwardsWritesTheRecordShown",
        [](TestWindow& w, const std::string& path) {
            // Two steps forward show A and B and leave position 2; the step back shows B and
            // leaves position 1. A save that took the record before the position would overwrite A
            // here, so the shown record's own place has to be remembered.
            w.Open(path);
            w.Next();
            w.Next();
            w.Previous(); // shows B again, the position before it
        },
        "", Bytes({A, WithMagnitude(B, "9,9"), C})),
    Change(
        "ChangingAfterMeetingTheEndAndSteppingBackWritesTheRecordShown",
        [](TestWindow& w, const std::string& path) {
            // After three steps the fields show C at position 3. The fourth finds no record, and
            // the step back moves to position 2 with C still in the fields. Saving must write
            // record 3, although the record before the position is B.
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
            // The listing reads through the current star and so replaces what Next had shown.
            // Although the file stands behind C afterwards, the fields do not show C, and saving
            // has to refuse.
            w.Open(path);
            w.Next();
            w.List();
        },
        NoRecordShown, std::nullopt),
    Change(
        "ChangingAfterAFailedSearchWritesNothing",
        [](TestWindow& w, const std::string& path) {
            // The first search shows B, the second finds nothing. B is then no longer the record
            // to write, even though the file is open.
            SearchB(w, path);
            w.Search("D");
        },
        NoRecordShown, std::nullopt),
    Change(
        "ChangingAfterEnteringAStarWritesNothing",
        [](TestWindow& w, const std::string& path) {
            // Entering a star empties the fields and makes A the current star. Writing them over
            // the B found before would destroy that record.
            SearchB(w, path);
            w.Enter(A);
        },
        NoRecordShown, std::nullopt),
    Change(
        "ChangingWithTheFileClosedFails",
        [](TestWindow& w, const std::string& path) {
            // Next reads A, Append writes that A as a fourth record and closes the file. Saving
            // then meets the closed file, so code 103 comes rather than the text about no record
            // shown.
            w.Open(path);
            w.Next();
            w.Append();
        },
        NoFileOpen(103), ABC + BytesOf(A)),
    CommandCase{"ChangingOnAFullDiskLeavesTheRecordWhole", ABC, SearchB,
                [](TestWindow& w, const std::string&) {
                    // The typed text is set first and the fault right before the saving. A write
                    // stopped inside a record would leave half of the new and half of the old one,
                    // so the old bytes have to be put back.
                    w.magnitude.SetText("9,9");
                    DiskFullAfterHalfARecord();
                    w.Save();
                },
                "Zu wenig Speicherplatz", std::nullopt, nullptr},
    CommandCase{"DeletingAFoundRecordBlanksItsTextsAndItsFlag", ABC,
                [](TestWindow& w, const std::string& path) { OpenAndSearch(w, path, "C"); },
                [](TestWindow& w, const std::string&) { w.Delete(); }, "",
                Bytes({A, B, Deleted(C)}),
                [](TestWindow& w) {
                    // The fields keep the texts of the deleted star, but the box is unchecked.
                    // Unlike saving, deleting leaves the file open with its position behind the
                    // record, which lets the search that follows work on the same file.
                    EXPECT_EQ(w.name.Text(), "C");
                    EXPECT_EQ(w.constellation.Text(), "Bild C");
                    EXPECT_FALSE(w.north.checked);
                    EXPECT_EQ(w.Position(), 3);
                    EXPECT_TRUE(w.database.StarFile.IsOpen());
                    // Found again, the deleted record checks no box.
                    w.Search("");
                    EXPECT_EQ(w.name.Text(), "");
                    EXPECT_FALSE(w.north.checked);
                }},
    CommandCase{"DeletingWithAnotherNameInTheFieldsWritesNothing", ABC, SearchB,
                [](TestWindow& w, const std::string&) {
                    // The name typed differs from the one searched for, so nothing is written, and
                    // no failure is raised either. The texts of the fields have still gone into
                    // the current star.
                    w.name.SetText("Beta");
                    w.Delete();
                },
                "", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_EQ(w.database.CurrentStar.name.Get(), "Beta");
                    EXPECT_EQ(w.fileName.Text(), "");
                }},
    CommandCase{"DeletingWithNoRecordShownWritesNothing", ABC,
                [](TestWindow& w, const std::string& path) {
                    // The two names agree and A is in the file, but no record was read into the
                    // fields. Agreement of the names alone must not be enough to delete.
                    w.Open(path);
                    TypeToDelete(w, "A");
                },
                [](TestWindow& w, const std::string&) { w.Delete(); }, NoRecordShown, std::nullopt,
                nullptr},
    CommandCase{"DeletingWithTheFileClosedFails", ABC,
                [](TestWindow& w, const std::string& path) {
                    // Closing empties the fields, so the names are typed again. What is left to
                    // stop the deleting is the closed file.
                    OpenAndSearch(w, path, "B");
                    w.Close();
                    TypeToDelete(w, "B");
                },
                [](TestWindow& w, const std::string&) { w.Delete(); }, NoFileOpen(103),
                std::nullopt, nullptr},
    CommandCase{"DeletingOnAFullDiskLeavesTheRecordWhole", ABC, SearchB,
                [](TestWindow& w, const std::string&) {
                    DiskFullAfterHalfARecord();
                    w.Delete();
                },
                "Zu wenig Speicherplatz", std::nullopt, nullptr}};

// ---------------------------------------------------------------------------------------------
// Browsing.

const CommandCase BrowsingCases[] = {
    CommandCase{"ThroughThreeRecordsAndBack", ABC, Open,
                [](TestWindow& w, const std::string&) {
                    // One press of a button and what the window shows after it. The rows belong
                    // together, as each starts from the position the one before has left.
                    struct Press {
                        bool forward;
                        const char* shown; // the name in the fields afterwards
                        bool nextEnabled, previousEnabled;
                    };
                    // The positions after the nine presses are 1, 2, 3, 3, 2, 1, 0, 1, 0. Backward
                    // steps over one record and shows that record, so the first step back shows C
                    // again. The buttons change when a press reaches an end: the fourth finds no
                    // record and disables forward, the seventh arrives at 0, enables forward and
                    // disables backward.
                    const Press presses[] = {{true, "A", true, true},   {true, "B", true, true},
                                             {true, "C", true, true},   {true, "C", false, true},
                                             {false, "C", false, true}, {false, "B", false, true},
                                             {false, "A", true, false}, {true, "A", true, false},
                                             {false, "A", true, false}};
                    int step = 0;
                    for (const Press& press : presses) {
                        // Runs the command itself whether or not its button is enabled, so the
                        // last press goes backward although that button is disabled.
                        press.forward ? w.Next() : w.Previous();
                        EXPECT_EQ(w.name.Text(), press.shown) << "press " << step;
                        EXPECT_EQ(w.nextRecord.enabled, press.nextEnabled) << "press " << step;
                        EXPECT_EQ(w.previousRecord.enabled, press.previousEnabled)
                            << "press " << step;
                        ++step;
                    }
                    // Agrees with the trace of the presses; the box is still that of A, the last
                    // record shown.
                    EXPECT_EQ(w.Position(), 0);
                    EXPECT_TRUE(w.north.checked);
                },
                "", std::nullopt, nullptr},
    CommandCase{"ForwardOnANewFileMeetsTheEndAndBackwardFails", std::nullopt,
                [](TestWindow& w, const std::string& path) {
                    // On an empty file the first step forward already meets the end, which
                    // disables its button. Backward stays enabled, so the user can press it at
                    // position 0, and that press is the failure expected.
                    w.Create(path);
                    w.Next();
                    EXPECT_FALSE(w.nextRecord.enabled);
                    EXPECT_TRUE(w.previousRecord.enabled);
                },
                [](TestWindow& w, const std::string&) { w.Previous(); }, "E/A-Fehler 131", "",
                [](TestWindow& w) { EXPECT_EQ(w.Position(), 0); }},
    CommandCase{"BackwardRightAfterOpeningFails", ABC, Open,
                [](TestWindow& w, const std::string&) { w.Previous(); }, "E/A-Fehler 131",
                std::nullopt,
                [](TestWindow& w) {
                    // The failed step must not move the position below 0 or put anything into the
                    // fields.
                    EXPECT_EQ(w.Position(), 0);
                    EXPECT_EQ(w.name.Text(), "");
                }},
    CommandCase{"ForwardWithTheFileClosedFails", ABC,
                [](TestWindow& w, const std::string& path) {
                    w.Open(path);
                    w.Close();
                },
                [](TestWindow& w, const std::string&) { w.Next(); }, NoFileOpen(103), std::nullopt,
                [](TestWindow& w) { EXPECT_TRUE(w.nextRecord.enabled); }},
    CommandCase{"BackwardWithTheFileClosedFails", ABC,
                [](TestWindow& w, const std::string& path) {
                    w.Open(path);
                    w.Enter(A);
                    w.Append();
                },
                [](TestWindow& w, const std::string&) { w.Previous(); }, NoFileOpen(103),
                ABC + BytesOf(A), nullptr}};

// ---------------------------------------------------------------------------------------------
// Entering, the overview and "Leeren": the table of 17 slots, no file.

// Types the star's name (the other texts empty) and the box, then "Stern erfassen".
void EnterNamed(TestWindow& w, const std::string& name, bool north = false) {
    // The box is set on each call, so a checked one is not carried over from an earlier star. The
    // other fields are not touched; they are empty because entering a star empties them.
    w.name.SetText(name);
    w.north.checked = north;
    w.Run(EnterStar);
}

// Enters the stars "Stern 1" to "Stern <count>".
void EnterStars(TestWindow& w, int count) {
    // The names carry their numbers, so a slot can be compared with "Stern " and its own number.
    for (int number = 1; number <= count; ++number) {
        EnterNamed(w, "Stern " + std::to_string(number));
    }
}

bool SameBytes(const StarRecord& a, const StarRecord& b) {
    // Compares the whole record including the unused bytes behind short texts, since those go into
    // the file too. Two records with equal texts but different leftovers would count as different.
    return std::memcmp(&a, &b, sizeof(StarRecord)) == 0;
}

const CommandCase EntryCases[] = {
    CommandCase{"TheWindowStartsWithTheHeaderRowAndCounterOne", std::nullopt, Nothing,
                [](TestWindow& w, const std::string&) { w.Run(StartDatabase); }, "", std::nullopt,
                [](TestWindow& w) {
                    // Reads the header the start has written and compares it with the constant,
                    // then names one column literally, so that an empty constant would not pass
                    // unnoticed.
                    for (int column = 0; column < StarTableColumns; ++column) {
                        EXPECT_EQ(w.table.Cell(0, column),
                                  StarTableHeader[static_cast<std::size_t>(column)]);
                    }
                    EXPECT_EQ(w.table.Cell(0, 1), "Name");
                    EXPECT_EQ(w.table.Cell(17, 8), "");
                    EXPECT_EQ(w.recordNumber.Text(), "1");
                    // Not set by the start; entering a star sets it, as the next case shows, and
                    // so does an entry that is refused.
                    EXPECT_FALSE(w.revealed);
                }},
    CommandCase{"TheFirstStarGoesIntoSlotOneAndBecomesCurrentStar", std::nullopt,
                [](TestWindow& w, const std::string&) {
                    // The name has 26 characters, six more than entering a star keeps. The
                    // searched name is filled to show that this field is emptied.
                    w.fileName.SetText("Größenklassenübersicht.txt");
                    w.searchedName.SetText("Wega");
                },
                [](TestWindow& w, const std::string&) { w.Run(EnterStar); }, "", std::nullopt,
                [](TestWindow& w) {
                    // The star expected from empty fields: zero bytes everywhere but for the north
                    // entry, where SetNorth(false) writes the text "nein" and the flag 0.
                    StarRecord entered{};
                    entered.SetNorth(false);
                    EXPECT_EQ(w.recordNumber.Text(), "2");
                    EXPECT_TRUE(w.enterStar.enabled);
                    // The counter names the slot the next star will go into: 2 after the first
                    // one.
                    EXPECT_EQ(w.database.EntryCounter, 2);
                    EXPECT_TRUE(SameBytes(w.database.CurrentStar, entered));
                    EXPECT_TRUE(SameBytes(w.database.Slot(1), entered));
                    EXPECT_EQ(w.database.Slot(1).northText.Get(), "nein");
                    EXPECT_EQ(w.database.Slot(1).northFlag, 0);
                    EXPECT_EQ(w.database.Slot(2).name.length, 0);
                    // The fields are emptied but for the file name's first 20 characters.
                    EXPECT_EQ(w.fileName.Text(), "Größenklassenübersic");
                    EXPECT_EQ(w.searchedName.Text(), "");
                    EXPECT_TRUE(w.revealed);
                }},
    CommandCase{"TheSeventeenthStarFillsTheTableAndAFurtherOneOnlyBecomesCurrentStar", std::nullopt,
                [](TestWindow& w, const std::string&) { EnterStars(w, 16); },
                [](TestWindow& w, const std::string&) {
                    // Checked within the command because the next entry changes it: with 16 stars
                    // entered, slot 17 is still free and the button enabled.
                    EXPECT_EQ(w.recordNumber.Text(), "17");
                    EXPECT_TRUE(w.enterStar.enabled);
                    EnterNamed(w, "Stern 17");
                    EXPECT_EQ(w.recordNumber.Text(), "Ende");
                    EXPECT_FALSE(w.enterStar.enabled);
                    // 18 is one behind the last slot and stands for a full table. It does not grow
                    // any further, as the check after the next star shows.
                    EXPECT_EQ(w.database.EntryCounter, 18);
                    EXPECT_EQ(w.database.Slot(17).name.Get(), "Stern 17");
                    // The button is disabled by now, but the command is run all the same. The star
                    // becomes the current one and goes into no slot.
                    EnterNamed(w, "Stern 18");
                },
                "", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_EQ(w.recordNumber.Text(), "Ende");
                    EXPECT_FALSE(w.enterStar.enabled);
                    EXPECT_EQ(w.database.EntryCounter, 18);
                    EXPECT_EQ(w.database.CurrentStar.name.Get(), "Stern 18");
                    for (int slot = 1; slot <= 17; ++slot) {
                        EXPECT_EQ(w.database.Slot(slot).name.Get(),
                                  "Stern " + std::to_string(slot));
                    }
                }},
    CommandCase{"LeerenCopiesCurrentStarIntoSlotOneAndCountsFromOneAgain", std::nullopt,
                [](TestWindow& w, const std::string&) { EnterStars(w, 5); },
                [](TestWindow& w, const std::string&) {
                    // The five stars wait to be written, so clearing asks first. Without this
                    // answer it would keep everything.
                    w.answerYes = true; // to dropping the five stars not written
                    w.Run(ClearDatabase);
                    EXPECT_EQ(w.recordNumber.Text(), "1");
                    EXPECT_EQ(w.database.EntryCounter, 1);
                    // Slot 1 held Stern 1 and now holds the current star, Stern 5. The next entry
                    // overwrites it, as the counter is back at 1.
                    EXPECT_EQ(w.database.Slot(1).name.Get(), "Stern 5");
                    EnterNamed(w, "Neu", true);
                },
                "", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_EQ(w.recordNumber.Text(), "2");
                    EXPECT_EQ(w.database.Slot(1).name.Get(), "Neu");
                    // Clearing resets the counter but does not empty the other slots, so the old
                    // stars 2 to 5 are still there.
                    for (int slot = 2; slot <= 5; ++slot) {
                        EXPECT_EQ(w.database.Slot(slot).name.Get(),
                                  "Stern " + std::to_string(slot));
                    }
                }},
    CommandCase{"AfterAFullTableLeerenEntersFromSlotOneAgain", std::nullopt,
                [](TestWindow& w, const std::string&) {
                    // All 17 slots are taken and the button is disabled. Clearing has to enable it
                    // again, or no further star could be entered.
                    EnterStars(w, 17);
                    w.answerYes = true;
                    w.Run(ClearDatabase);
                },
                [](TestWindow& w, const std::string&) { EnterNamed(w, "Neu"); }, "", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_EQ(w.recordNumber.Text(), "2");
                    EXPECT_TRUE(w.enterStar.enabled);
                    EXPECT_EQ(w.database.Slot(1).name.Get(), "Neu");
                }},
    CommandCase{"TheOverviewShowsEverySlotWithItsNumberFilledOrNot", std::nullopt,
                [](TestWindow& w, const std::string&) {
                    EnterNamed(w, "Wega", true);
                    EnterNamed(w, "Rigel", false);
                    EnterNamed(w, "Beteigeuze", true);
                },
                [](TestWindow& w, const std::string&) { w.Run(ShowOverview); }, "", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_EQ(w.table.Cell(0, 0), "<untouched>");
                    // The columns compared for each filled row are 0, 1 and 8: number, name and
                    // north. The texts between them were left empty.
                    const std::vector<std::vector<std::string>> filled = {
                        {"1", "Wega", "ja"}, {"2", "Rigel", "nein"}, {"3", "Beteigeuze", "ja"}};
                    for (int row = 1; row <= 3; ++row) {
                        const auto& expected = filled[static_cast<std::size_t>(row - 1)];
                        EXPECT_EQ(w.table.Cell(row, 0), expected[0]);
                        EXPECT_EQ(w.table.Cell(row, 1), expected[1]);
                        EXPECT_EQ(w.table.Cell(row, 8), expected[2]);
                    }
                    // An unused slot shows its number and nothing else. Its last column stays
                    // empty too, which sets it apart from an entered star with "nein".
                    for (int row = 4; row <= 17; ++row) {
                        EXPECT_EQ(w.table.Cell(row, 0), std::to_string(row));
                        for (int column = 1; column < 9; ++column) {
                            EXPECT_EQ(w.table.Cell(row, column), "")
                                << "row " << row << ", column " << column;
                        }
                    }
                    EXPECT_EQ(w.table.Cell(18, 0), "<untouched>");
                    EXPECT_TRUE(w.appendStar.enabled);
                    EXPECT_TRUE(w.clear.enabled);
                    // The overview enables writing and clearing but not the listing, since no file
                    // was opened in this case.
                    EXPECT_FALSE(w.listFile.enabled);
                }},
};

TEST(EmptyTableRows, EmptiesRowsOneToNRowByRowAndNeverTheHeader) {
    // EmptyTableRows collects writes in an outcome, and the window changes when that outcome is
    // applied. The count 0 can therefore be checked without a table.
    TestWindow w;
    DatabaseOutcome none;
    EmptyTableRows(none, 0);
    EXPECT_TRUE(none.writes.empty());

    DatabaseOutcome two;
    EmptyTableRows(two, 2);
    w.Apply(two);
    // Two rows of nine cells, 18 writes, beginning at row 1. The vectors are compared in order, so
    // writing column by column would fail, and so would a write to the header in row 0.
    std::vector<std::pair<int, int>> expected;
    for (int row = 1; row <= 2; ++row) {
        for (int column = 0; column < 9; ++column) {
            expected.push_back({row, column});
        }
    }
    EXPECT_EQ(w.table.writes, expected);
    EXPECT_EQ(w.table.Cell(2, 8), "");
}

// A file name as typed and the part of it that entering a star leaves in the field.
struct CutCase {
    std::string text;
    std::string kept;
};

class KeptFileNameTest : public testing::TestWithParam<CutCase> {};

// The boundary is covered from both sides: a name of exactly 20 letters stays whole, one of 30
// loses its last ten. The names with umlauts and euro signs would come out shorter, or with a
// character cut in two, if bytes were counted.
TEST_P(KeptFileNameTest, KeepsTheFirstTwentyCharacters) {
    EXPECT_EQ(KeptFileName(GetParam().text), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Names, KeptFileNameTest,
    testing::Values(CutCase{"", ""}, CutCase{"dat2.txt", "dat2.txt"},
                    CutCase{"abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
                    CutCase{"abcdefghijklmnopqrstuvwxyz1234", "abcdefghijklmnopqrst"},
                    // Umlauts and the euro sign are one character each, though several bytes.
                    CutCase{"Größenklassenübersicht.txt", "Größenklassenübersic"},
                    CutCase{"€€€€€€€€€€€€€€€€€€€€€", "€€€€€€€€€€€€€€€€€€€€"}));

// ---------------------------------------------------------------------------------------------
// Star files to and from CSV files through the window's "Extras", and the replacing rule they
// share with the command line.

// The step ends in the failure of that kind, whose message names the file.
template <class Refusal, class Step> void ExpectRefused(Step&& step) {
    // Catches the kind of refusal the case names. Another kind passes through to RunCase, which
    // compares its message with "" and fails the case. The expected one ends here, so such a case
    // states no failure in its row.
    try {
        step();
        // Reached when the step did not throw. It records a failure and goes on, so RunCase still
        // compares the file's bytes.
        ADD_FAILURE() << "not refused";
    } catch (const Refusal& refusal) {
        EXPECT_NE(std::string(refusal.what()).find("„"), std::string::npos);
    }
}

// A CSV file beside the star file, made from the records C and A.
std::string CsvOfCA(const std::string& path) {
    // The records are in the order C, A and are two, so that the imported file cannot be confused
    // with the three records A, B and C that may stand at the target.
    const std::string source = Beside(path, "quelle.txt");
    WriteBytes(source, Bytes({C, A}));
    const std::string csv = Beside(path, "liste.csv");
    ExportStarFileToCsv(source, csv);
    return csv;
}

// "Aus CSV importieren…" of the CSV file of C and A into `target`.
void ImportCA(TestWindow& w, const std::string& path, const std::string& target) {
    // The CSV file is read and checked before the target is looked at. The question about
    // replacing is then asked while the outcome is applied, so the answer has to be set on the
    // window beforehand.
    const CheckedStarCsv csv = CheckStarCsvFile(CsvOfCA(path));
    w.Apply(ImportIntoStarFile(w.database, csv, target));
}

const CommandCase ExchangeCases[] = {
    CommandCase{"ImportingOverRecordsReplacesThemWhenTheAnswerIsJa", ABC,
                [](TestWindow& w, const std::string&) { w.answerYes = true; },
                [](TestWindow& w, const std::string& path) { ImportCA(w, path, path); }, "",
                Bytes({C, A}),
                [](TestWindow& w) {
                    // The question counts the 3 records that would be lost, the notice afterwards
                    // the 2 that were imported.
                    ASSERT_EQ(w.asked.size(), 1u);
                    EXPECT_NE(w.asked[0].find("Soll sie ersetzt werden?"), std::string::npos);
                    EXPECT_NE(w.asked[0].find("3 Datensätze"), std::string::npos);
                    ASSERT_EQ(w.told.size(), 1u);
                    EXPECT_TRUE(w.told[0].starts_with("2 Datensätze nach „"));
                }},
    CommandCase{"ImportingOverRecordsKeepsThemWhenTheAnswerIsNein", ABC, Nothing,
                [](TestWindow& w, const std::string& path) { ImportCA(w, path, path); }, "",
                std::nullopt,
                [](TestWindow& w) {
                    // After Nein there is no notice either, since nothing was written.
                    EXPECT_EQ(w.asked.size(), 1u);
                    EXPECT_TRUE(w.told.empty());
                }},
    CommandCase{"ImportingIntoAMissingFileAsksNothing", std::nullopt, Nothing,
                [](TestWindow& w, const std::string& path) { ImportCA(w, path, path); }, "",
                Bytes({C, A}),
                [](TestWindow& w) {
                    EXPECT_TRUE(w.asked.empty());
                    ASSERT_EQ(w.told.size(), 1u);
                    EXPECT_TRUE(w.told[0].starts_with("2 Datensätze nach „"));
                }},
    CommandCase{"ImportingIntoTheOpenStarFileIsRefusedUnasked", ABC,
                [](TestWindow& w, const std::string& path) {
                    // The answer is set to Ja so that a question, if it came, would let the import
                    // go on. Both the unchanged bytes and the empty list of questions then show
                    // that the refusal came first.
                    w.Open(path);
                    w.answerYes = true;
                },
                [](TestWindow& w, const std::string& path) {
                    ExpectRefused<StarFileInUseFailure>([&] { ImportCA(w, path, path); });
                },
                "", std::nullopt, [](TestWindow& w) { EXPECT_TRUE(w.asked.empty()); }},
    CommandCase{"ImportingOverTheCsvFileItselfIsRefused", ABC,
                [](TestWindow& w, const std::string&) { w.answerYes = true; },
                [](TestWindow& w, const std::string& path) {
                    // Source and target are the same CSV file. Importing would replace the list
                    // that is being read, so this is refused without a question.
                    const std::string csv = CsvOfCA(path);
                    const CheckedStarCsv checked = CheckStarCsvFile(csv);
                    ExpectRefused<SameFileFailure>(
                        [&] { w.Apply(ImportIntoStarFile(w.database, checked, csv)); });
                },
                "", std::nullopt, [](TestWindow& w) { EXPECT_TRUE(w.asked.empty()); }},
    CommandCase{"ExportingLeavesTheDatabaseAsItWas", ABC,
                [](TestWindow& w, const std::string& path) {
                    // Moves to position 1 with A in the fields, a state that an export reading
                    // through the window's own file would disturb.
                    w.Open(path);
                    w.Next();
                },
                [](TestWindow& w, const std::string& path) {
                    // The export is read back within the command to count its 3 records.
                    w.Apply(ExportBoundStarFile(w.database, Beside(path, "liste.csv")));
                    EXPECT_EQ(ReadStarCsvFile(Beside(path, "liste.csv")).size(), 3u);
                },
                "", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_TRUE(w.asked.empty());
                    ASSERT_EQ(w.told.size(), 1u);
                    EXPECT_TRUE(w.told[0].starts_with("3 Datensätze nach „"));
                    // Position, flag and fields are as the step forward had left them.
                    EXPECT_EQ(w.Position(), 1);
                    EXPECT_TRUE(w.database.FileOpenFlag);
                    EXPECT_EQ(w.name.Text(), "A");
                }},
    // A link is followed on purpose: the file it names is written, created when it is missing,
    // and the link stays.
    CommandCase{"ImportingIntoADanglingLinkCreatesTheFileItNames", std::nullopt, Nothing,
                [](TestWindow& w, const std::string& path) {
                    // The link's target is relative and so means a file beside the link. It does
                    // not exist yet, which is why no question is asked.
                    fs::create_symlink("ziel.txt", Beside(path, "verweis.txt"));
                    ImportCA(w, path, Beside(path, "verweis.txt"));
                    EXPECT_TRUE(fs::is_symlink(Beside(path, "verweis.txt")));
                    // Compared here because RunCase looks at stars.txt, which this case does not
                    // have.
                    EXPECT_EQ(ReadBytes(Beside(path, "ziel.txt")), Bytes({C, A}));
                },
                "", std::nullopt, [](TestWindow& w) { EXPECT_TRUE(w.asked.empty()); }},
    CommandCase{"ImportingIntoAFolderIsRefused", std::nullopt, Nothing,
                [](TestWindow& w, const std::string& path) {
                    fs::create_directory(Beside(path, "ordner"));
                    ImportCA(w, path, Beside(path, "ordner"));
                },
                "„FOLDER/ordner“ ist ein Ordner, keine Sterndatei", std::nullopt, nullptr},
    CommandCase{"ImportingIntoACsvFileIsRefusedUnasked", CsvBytes,
                [](TestWindow& w, const std::string&) { w.answerYes = true; },
                [](TestWindow& w, const std::string& path) { ImportCA(w, path, path); },
                "„FOLDER/stars.txt“ ist eine CSV-Datei und keine Sterndatei", std::nullopt,
                [](TestWindow& w) { EXPECT_TRUE(w.asked.empty()); }},
    // Another program put a named pipe in place of the open star file: the export says so at
    // once rather than waiting for a writer, and writes nothing.
    CommandCase{"ExportingAStarFileThatIsAPipeByNowIsRefusedAtOnce", std::nullopt,
                [](TestWindow& w, const std::string& path) {
                    // The file is written here and not through the case's bytes before. RunCase
                    // would otherwise read the path afterwards, which by then is a pipe.
                    WriteBytes(path, ABC);
                    w.Open(path);
                    // The window keeps the removed star file open. The export goes by the name,
                    // where it now finds the pipe.
                    fs::remove(path);
                    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                },
                [](TestWindow& w, const std::string& path) {
                    w.Apply(ExportBoundStarFile(w.database, Beside(path, "liste.csv")));
                },
                "„FOLDER/stars.txt“ ist ein Gerät oder eine Pipe, keine Sterndatei", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_TRUE(w.told.empty());
                    // The refusal must come before the CSV file is created, so that no empty list
                    // is left in the folder.
                    EXPECT_FALSE(fs::exists(Beside(w.database.StarFile.BoundName(), "liste.csv")));
                }},
    CommandCase{"ExportingOverTheOpenStarFileIsRefused", ABC, Open,
                [](TestWindow& w, const std::string& path) {
                    // The target of the export is the star file the window has open; writing the
                    // list there would destroy the records it is made from.
                    ExpectRefused<StarFileInUseFailure>(
                        [&] { w.Apply(ExportBoundStarFile(w.database, path)); });
                },
                "", std::nullopt, [](TestWindow& w) { EXPECT_TRUE(w.told.empty()); }},
};

// ---------------------------------------------------------------------------------------------
// What a star file is: folders, pipes, devices and spreadsheets' star lists are said to be no
// star file, by name; read-only files are read; a rest after the last whole record is kept
// until the user agrees to lose it.

// The name stays in the field, the buttons are enabled as after any opening, nothing is open.
void RefusedOpening(TestWindow& w) {
    // Separates these refusals from a missing file: that one puts the wrong-name text into the
    // field and raises nothing, while a folder, pipe, device or CSV file raises a failure and
    // leaves the name for the user to see.
    EXPECT_NE(w.fileName.Text(), WrongNameText);
    EXPECT_FALSE(w.database.FileOpenFlag);
    EXPECT_FALSE(w.database.StarFile.IsOpen());
    EXPECT_TRUE(w.FileButtonsEnabled());
}

// Shorter than a record, so behind whole records it is a rest and not a further star.
const std::string Notes = "Wega, Deneb\n"; // 12 bytes a pupil appended with an editor

const CommandCase StarFileKindCases[] = {
    CommandCase{"OpeningAFolderSaysItIsAFolder", std::nullopt, Nothing,
                [](TestWindow& w, const std::string& path) {
                    // The folder is made within the command, so the case has no file at its usual
                    // path and no bytes to compare.
                    fs::create_directory(Beside(path, "ordner"));
                    w.Open(Beside(path, "ordner"));
                },
                "„FOLDER/ordner“ ist ein Ordner, keine Sterndatei", std::nullopt, RefusedOpening},
    CommandCase{"OpeningANamedPipeSaysItIsAPipe", std::nullopt, Nothing,
                [](TestWindow& w, const std::string& path) {
                    // A pipe that nobody writes to would block a plain opening for reading. The
                    // kind of file has to be found out before, or the test would hang.
                    ASSERT_EQ(::mkfifo(Beside(path, "rohr").c_str(), 0600), 0);
                    w.Open(Beside(path, "rohr"));
                },
                "„FOLDER/rohr“ ist ein Gerät oder eine Pipe, keine Sterndatei", std::nullopt,
                RefusedOpening},
    CommandCase{"OpeningADeviceSaysItIsADevice", std::nullopt, Nothing,
                [](TestWindow& w, const std::string&) { w.Open("/dev/null"); },
                "„/dev/null“ ist ein Gerät oder eine Pipe, keine Sterndatei", std::nullopt,
                RefusedOpening},
    CommandCase{"OpeningACsvFileSaysItIsOne", CsvBytes, Nothing, Open,
                "„FOLDER/stars.txt“ ist eine CSV-Datei und keine Sterndatei", std::nullopt,
                RefusedOpening},
    CommandCase{"CreatingOverACsvFileIsRefusedUnasked", CsvBytes,
                [](TestWindow& w, const std::string&) { w.answerYes = true; },
                [](TestWindow& w, const std::string& path) { w.Create(path); },
                "„FOLDER/stars.txt“ ist eine CSV-Datei und keine Sterndatei", std::nullopt,
                [](TestWindow& w) { EXPECT_TRUE(w.asked.empty()); }},
    CommandCase{"CreatingOverAFolderIsRefusedUnasked", std::nullopt, Nothing,
                [](TestWindow& w, const std::string& path) {
                    fs::create_directory(Beside(path, "ordner"));
                    // The refusal comes without a question, and the check below sees that the
                    // folder is still there under the name in the field.
                    w.Create(Beside(path, "ordner"));
                },
                "„FOLDER/ordner“ ist ein Ordner, keine Sterndatei", std::nullopt,
                [](TestWindow& w) { EXPECT_TRUE(fs::is_directory(w.fileName.Text())); }},
    // A pipe named before, as a name bound by a failed opening is: the append says what it is.
    CommandCase{"AppendingToANamedPipeSaysItIsAPipe", std::nullopt, Nothing,
                [](TestWindow& w, const std::string& path) {
                    ASSERT_EQ(::mkfifo(Beside(path, "rohr").c_str(), 0600), 0);
                    // Binds the name directly, because opening the pipe through the window would
                    // already be refused. Append then has to look at the kind of file itself.
                    w.database.StarFile.BindName(Beside(path, "rohr"));
                    w.Append();
                },
                "„FOLDER/rohr“ ist ein Gerät oder eine Pipe, keine Sterndatei", std::nullopt,
                nullptr},
    // The rest after the last whole record is kept until the user agrees to lose it.
    CommandCase{"AppendingBehindARestAsksAndKeepsItOnNein", ABC + Notes,
                [](TestWindow& w, const std::string& path) {
                    // The file has 507 bytes of records and 12 of notes, 519 in all. A record
                    // written at the very end would start at 519, which is no multiple of 169, so
                    // the records behind it could no longer be found.
                    w.Open(path);
                    w.Enter(A);
                },
                [](TestWindow& w, const std::string&) { w.Append(); }, "", std::nullopt,
                [](TestWindow& w) {
                    ASSERT_EQ(w.asked.size(), 1u);
                    // The 12 is what is left of 519 bytes after three records of 169.
                    EXPECT_EQ(w.asked[0], TrailingBytesQuestionText(w.fileName.Text(), 12));
                    EXPECT_NE(w.asked[0].find("endet mit 12 Bytes, die kein ganzer Datensatz"),
                              std::string::npos);
                    // Nein leaves the file open, whereas a completed append closes it.
                    EXPECT_TRUE(w.database.FileOpenFlag);
                }},
    CommandCase{"AppendingBehindARestWritesTheStarInItsPlaceOnJa", ABC + Notes,
                [](TestWindow& w, const std::string& path) {
                    w.Open(path);
                    w.Enter(A);
                    // With Ja the notes are cut off and A starts at byte 507, which gives 676
                    // bytes, four whole records.
                    w.answerYes = true;
                },
                [](TestWindow& w, const std::string&) { w.Append(); }, "", ABC + BytesOf(A),
                [](TestWindow& w) {
                    EXPECT_EQ(w.asked.size(), 1u);
                    EXPECT_FALSE(w.database.FileOpenFlag);
                }},
    // Change and delete write whole records inside the file: the rest stays.
    CommandCase{"ChangingAFileWithARestKeepsIt", ABC + Notes,
                [](TestWindow& w, const std::string& path) { OpenAndSearch(w, path, "B"); },
                [](TestWindow& w, const std::string&) {
                    // B takes the bytes 169 to 337, so saving it does not reach the notes at 507
                    // and needs no question.
                    w.magnitude.SetText("9,9");
                    w.Save();
                },
                "", Bytes({A, WithMagnitude(B, "9,9"), C}) + Notes,
                [](TestWindow& w) { EXPECT_TRUE(w.asked.empty()); }},
    CommandCase{"ListingAFileWithARestShowsItsWholeRecords", ABC + Notes, Open,
                [](TestWindow& w, const std::string&) { w.List(); }, "", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_EQ(w.table.Cell(3, 1), "C");
                    // Not even a number in row 4: the 12 bytes do not count as a record.
                    EXPECT_EQ(w.table.Cell(4, 0), "");
                }}};

// ---------------------------------------------------------------------------------------------
// Files replaced, removed or renamed under the open window, records changed by another program,
// the lock held by another program that was stopped: nothing is written where the user did not
// mean it, and the window says why.

const std::string Replacement = Bytes({C, A, LetterStar("D", false)});

// Most of these cases replace, remove or alter the file between the arranging steps and the
// command. The replacement has three records like the old file, so its size gives nothing away and
// the window has to compare the file it holds open with the one the name leads to.
const CommandCase ChangedUnderTheWindowCases[] = {
    CommandCase{"AppendingToAFileReplacedUnderTheWindowWritesNothing", ABC,
                [](TestWindow& w, const std::string& path) {
                    w.Open(path);
                    // Entered while the old file is open. The star must survive the refused
                    // append, since the check writes it later.
                    w.Enter(B);
                    ReplaceUnderTheWindow(path, Replacement);
                },
                [](TestWindow& w, const std::string&) { w.Append(); }, Replaced("FOLDER/stars.txt"),
                Replacement,
                [](TestWindow& w) {
                    // Opened again, the window shows the file as it is now.
                    w.Open(w.fileName.Text());
                    w.List();
                    // C in the first row and D in the third come from the new file; the old one
                    // had A and C there.
                    EXPECT_EQ(w.table.Cell(1, 1), "C");
                    EXPECT_EQ(w.table.Cell(3, 1), "D");
                    // The star entered is still waiting, and goes into the file as it is now.
                    w.Append();
                    // The waiting B is written although the listing has meanwhile read D into the
                    // current star.
                    EXPECT_EQ(ReadBytes(w.database.StarFile.BoundName()), Replacement + BytesOf(B));
                }},
    CommandCase{"AppendingToAFileRemovedUnderTheWindowWritesNothing", ABC,
                [](TestWindow& w, const std::string& path) {
                    w.Open(path);
                    w.Enter(B);
                    // The window still has the removed file open, and on a POSIX system a write to
                    // it would succeed and then be lost. The append must refuse instead of
                    // reporting success.
                    fs::remove(path);
                },
                [](TestWindow& w, const std::string&) { w.Append(); }, Replaced("FOLDER/stars.txt"),
                Gone, nullptr},
    CommandCase{"AppendingToAFileRenamedUnderTheWindowWritesNothing", ABC,
                [](TestWindow& w, const std::string& path) {
                    w.Open(path);
                    w.Enter(B);
                    // Here the open file lives on under another name. A write would go into the
                    // renamed file without the user knowing, which is why the check below compares
                    // its bytes too.
                    fs::rename(path, Beside(path, "umbenannt.txt"));
                },
                [](TestWindow& w, const std::string& path) {
                    w.Append();
                    (void)path;
                },
                Replaced("FOLDER/stars.txt"), Gone,
                [](TestWindow& w) {
                    EXPECT_EQ(ReadBytes(Beside(w.fileName.Text(), "umbenannt.txt")), ABC);
                }},
    // The window showed Wega as record 2; the file is replaced, and its record 2 is another.
    CommandCase{"ChangingARecordOfAFileReplacedMeanwhileWritesNothing", ABC,
                [](TestWindow& w, const std::string& path) {
                    OpenAndSearch(w, path, "B");
                    // Record 2 was B when it was shown and is A in the new file. Saving by number
                    // alone would overwrite A.
                    ReplaceUnderTheWindow(path, Replacement);
                },
                [](TestWindow& w, const std::string&) {
                    w.magnitude.SetText("9,9");
                    w.Save();
                },
                Replaced("FOLDER/stars.txt"), Replacement, nullptr},
    CommandCase{"ChangingARecordAnotherProgramChangedWritesNothing", ABC,
                [](TestWindow& w, const std::string& path) {
                    SearchB(w, path);
                    // The same file with another record 2, so the test for a replaced file finds
                    // nothing. What stops the saving is that the record in the file no longer
                    // equals the one shown.
                    WriteBytes(path, Bytes({A, WithMagnitude(B, "7,7"), C})); // in place
                },
                [](TestWindow& w, const std::string&) {
                    w.magnitude.SetText("9,9");
                    w.Save();
                },
                RecordChanged("FOLDER/stars.txt"), Bytes({A, WithMagnitude(B, "7,7"), C}), nullptr},
    CommandCase{"ChangingARecordOfAFileCutShorterWritesNothing", ABC,
                [](TestWindow& w, const std::string& path) {
                    OpenAndSearch(w, path, "C");
                    // Cuts the file to 338 bytes, two records. Record 3, which the fields show, no
                    // longer exists; it counts as changed, and saving must not lengthen the file
                    // again.
                    fs::resize_file(path, 2 * 169);
                },
                [](TestWindow& w, const std::string&) {
                    w.magnitude.SetText("9,9");
                    w.Save();
                },
                RecordChanged("FOLDER/stars.txt"), Bytes({A, B}), nullptr},
    CommandCase{"DeletingARecordOfAFileReplacedMeanwhileWritesNothing", ABC,
                [](TestWindow& w, const std::string& path) {
                    OpenAndSearch(w, path, "B");
                    // The names are made to agree, so that the deleting gets as far as looking at
                    // the file.
                    TypeToDelete(w, "B");
                    ReplaceUnderTheWindow(path, Replacement);
                },
                [](TestWindow& w, const std::string&) { w.Delete(); }, Replaced("FOLDER/stars.txt"),
                Replacement, nullptr},
    CommandCase{"DeletingARecordAnotherProgramChangedWritesNothing", ABC,
                [](TestWindow& w, const std::string& path) {
                    OpenAndSearch(w, path, "B");
                    TypeToDelete(w, "B");
                    // Name and place of record 2 are still the same and only its magnitude
                    // differs. Even so the deleting is refused, as the user has not seen this
                    // version of the record.
                    WriteBytes(path, Bytes({A, WithMagnitude(B, "7,7"), C}));
                },
                [](TestWindow& w, const std::string&) { w.Delete(); },
                RecordChanged("FOLDER/stars.txt"), Bytes({A, WithMagnitude(B, "7,7"), C}), nullptr},
    CommandCase{"AppendingWhileAStoppedProgramHoldsTheLockGivesUp", ABC,
                [](TestWindow& w, const std::string& path) {
                    w.Open(path);
                    w.Enter(A);
                },
                [](TestWindow& w, const std::string& path) {
                    // The failure leaves the helper after the waiting was checked, and RunCase
                    // compares its text.
                    WithTheLockHeldByAStoppedProgram(w, path, [&] { w.Append(); });
                },
                "Die Sterndatei „FOLDER/stars.txt“ wird gerade von einem anderen Programm "
                "beschrieben. Bitte später noch einmal.",
                std::nullopt,
                [](TestWindow& w) {
                    // Once the other program is gone, the same press writes.
                    w.Append();
                    // The star had to stay among those waiting when the append gave up. It is in
                    // the file once, so the attempt that failed has written nothing.
                    EXPECT_EQ(ReadBytes(w.fileName.Text()), ABC + BytesOf(A));
                }},
    CommandCase{"ChangingWhileAStoppedProgramHoldsTheLockGivesUp", ABC, SearchB,
                [](TestWindow& w, const std::string& path) {
                    // Saving waits for the lock in the same way as appending and gives up after
                    // the same patience.
                    w.magnitude.SetText("9,9");
                    WithTheLockHeldByAStoppedProgram(w, path, [&] { w.Save(); });
                },
                "Die Sterndatei „FOLDER/stars.txt“ wird gerade von einem anderen Programm "
                "beschrieben. Bitte später noch einmal.",
                std::nullopt, nullptr}};

// ---------------------------------------------------------------------------------------------
// Texts as typed or refused, the file name that entering a star cuts, and messages that name
// the cause.

// The name of 30 characters the window opens and reopens.
std::string LongName(const std::string& path) {
    return Beside(path, "klasse-7b-sternbilder-herbst.txt");
}

const CommandCase TypedTextCases[] = {
    CommandCase{"EnteringAGreekLetterIsRefusedInItsField", std::nullopt, Nothing,
                [](TestWindow& w, const std::string&) {
                    // A second field is filled to show that a refusal loses nothing the user has
                    // typed, neither the wrong text nor the right one.
                    w.name.SetText("α Centauri");
                    w.magnitude.SetText("-0,27");
                    w.Run(EnterStar);
                },
                "Sternname mit „α“, das eine Sterndatei nicht speichern kann; bitte „Alpha“ "
                "schreiben",
                std::nullopt,
                [](TestWindow& w) {
                    EXPECT_EQ(w.focused, DatabaseField::Name);
                    EXPECT_EQ(w.name.Text(), "α Centauri");
                    EXPECT_EQ(w.magnitude.Text(), "-0,27");
                    // The counter and slot 1 are as at the start: the texts are checked before a
                    // star is stored.
                    EXPECT_EQ(w.database.EntryCounter, 1);
                    EXPECT_EQ(w.database.Slot(1).name.length, 0);
                    EXPECT_TRUE(w.revealed);
                }},
    CommandCase{"EnteringTwentySixCharactersIsRefusedInItsField", std::nullopt, Nothing,
                [](TestWindow& w, const std::string&) {
                    // The alphabet has 26 letters and the field takes 20. Entering refuses the
                    // text instead of cutting it, unlike the file name, which is cut.
                    w.constellation.SetText("Abcdefghijklmnopqrstuvwxyz");
                    w.Run(EnterStar);
                },
                "Sternbild länger als 20 Zeichen", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_EQ(w.focused, DatabaseField::Constellation);
                    EXPECT_EQ(w.database.EntryCounter, 1);
                }},
    CommandCase{"SavingATextARecordCannotHoldWritesNothing", ABC, SearchB,
                [](TestWindow& w, const std::string&) {
                    // The character before the a is the single sign for the Roman numeral one and
                    // not the letter I, which looks much the same.
                    w.spectralClass.SetText("B8 Ⅰa");
                    w.Save();
                },
                "Spektralklasse mit „Ⅰ“, das eine Sterndatei nicht speichern kann", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_EQ(w.focused, DatabaseField::SpectralClass);
                    // The current star still has the class read with B, so the refused text was
                    // not taken over in part.
                    EXPECT_EQ(w.database.CurrentStar.spectralClass.Get(), "KB");
                }},
    CommandCase{"TheFileNameCutByEnteringAStarReopens", std::nullopt,
                [](TestWindow& w, const std::string& path) {
                    // The field keeps 20 characters of this path once a star is entered, and no
                    // file has that name. Opening again can work because the full name is
                    // remembered along with the cut one.
                    WriteBytes(LongName(path), ABC);
                    w.Open(LongName(path));
                    w.name.SetText("Wega");
                    w.Run(EnterStar);
                    EXPECT_EQ(w.fileName.Text(), KeptFileName(LongName(path)));
                },
                [](TestWindow& w, const std::string&) {
                    // Runs the command on the cut text as it stands in the field, as a user would
                    // who presses the button without typing anything.
                    w.Run(OpenKnownStarFile);
                    w.List();
                },
                "", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_NE(w.fileName.Text(), WrongNameText);
                    EXPECT_TRUE(w.database.FileOpenFlag);
                    EXPECT_EQ(w.table.Cell(3, 1), "C");
                    // Closing also drops the cut name, so the field is really empty afterwards.
                    w.Run(CloseStarFileAndClear);
                    EXPECT_EQ(w.fileName.Text(), "");
                }},
    CommandCase{"TheFileNameCutByEnteringAStarIsTheOneCreated", std::nullopt,
                [](TestWindow& w, const std::string& path) {
                    // Here the long name was typed but never opened, so it has to be remembered
                    // when the star is entered and not when a file is bound.
                    w.fileName.SetText(LongName(path));
                    w.name.SetText("Wega");
                    w.Run(EnterStar);
                },
                [](TestWindow& w, const std::string&) {
                    w.Run(CreateStarFile);
                    w.Append();
                },
                "", std::nullopt,
                [](TestWindow& w) {
                    // The file created has the name as typed, not the 20 characters shown.
                    EXPECT_TRUE(w.database.StarFile.BoundName().ends_with(
                        "/klasse-7b-sternbilder-herbst.txt"));
                    EXPECT_EQ(ReadBytes(w.database.StarFile.BoundName()),
                              BytesOf(w.database.CurrentStar));
                }},
    CommandCase{"CreatingFalscherNameIsRefused", std::nullopt,
                [](TestWindow& w, const std::string& path) {
                    // Leaves the wrong-name text in the field, where creating would take it for a
                    // file name. The name bound by this failed opening is still used by the last
                    // check, to find the folder.
                    w.Open(Beside(path, "fehlt.txt"));
                    EXPECT_EQ(w.fileName.Text(), WrongNameText);
                },
                [](TestWindow& w, const std::string& path) {
                    // The text is a relative name. If a file were created from it, it would appear
                    // in the case's folder, where the check looks for it.
                    InFolder in(fs::path(path).parent_path());
                    w.Run(CreateStarFile);
                },
                "„falscher Name“ ist kein Dateiname, sondern die Meldung, dass eine Datei nicht "
                "geöffnet werden konnte; bitte den Namen der Sterndatei eingeben",
                std::nullopt,
                [](TestWindow& w) {
                    EXPECT_EQ(w.focused, DatabaseField::FileName);
                    EXPECT_TRUE(w.asked.empty());
                    EXPECT_FALSE(
                        fs::exists(Beside(w.database.StarFile.BoundName(), WrongNameText)));
                }}};

// ---------------------------------------------------------------------------------------------
// Stars entered and not yet written: "DS in Datei schreiben" appends them all in the order
// entered, "Leeren", "Ende" and the end of the program ask before they drop them, and a listing
// shows only what the file holds.

// The stars "Stern 1" to "Stern <count>", each typed and entered with "Stern erfassen".
void EnterNumbered(TestWindow& w, int count) {
    for (int number = 1; number <= count; ++number) {
        // Fills the fields from a complete record, not just its name, so the stars written can be
        // compared byte by byte with RecordsBytes. EnterStars, which types names alone, would not
        // give those bytes.
        DatabaseOutcome typed;
        ShowRecordInFields(NumberedStar(number), typed);
        w.Apply(typed);
        w.Run(EnterStar);
    }
}

std::string ThreeWaiting(const std::string& file) {
    // The expected question for exactly three waiting stars. The cases pass the bound name, as the
    // question quotes that one and not the text in the file name field.
    return "3 erfasste Sterne sind noch nicht in der Datei „" + file +
           "“ geschrieben. Trotzdem verwerfen?";
}

const CommandCase UnwrittenStarsCases[] = {
    CommandCase{"SixEnteredOneWriteAppendsAllSixInTheOrderEntered", std::nullopt, Nothing,
                [](TestWindow& w, const std::string& path) {
                    w.Create(path);
                    // Six entries before a single writing. The current star holds the sixth alone,
                    // so the other five can come just from the stars kept waiting.
                    EnterNumbered(w, 6);
                    w.Append();
                },
                "", RecordsBytes(1, 6),
                [](TestWindow& w) {
                    EXPECT_TRUE(w.asked.empty());
                    EXPECT_TRUE(w.database.UnwrittenStars.empty());
                    EXPECT_FALSE(w.database.StarFile.IsOpen());
                    EXPECT_EQ(w.database.CurrentStar.name.Get(), "Stern 6");
                }},
    CommandCase{"TheStarsEnteredGoBehindTheFilesRecords", ABC, Nothing,
                [](TestWindow& w, const std::string& path) {
                    w.Open(path);
                    EnterNumbered(w, 2);
                    w.Append();
                },
                "", ABC + RecordsBytes(1, 2), [](TestWindow& w) { EXPECT_TRUE(w.asked.empty()); }},
    CommandCase{"EnteringAndWritingInTurnWritesEachOnce", std::nullopt, Nothing,
                [](TestWindow& w, const std::string& path) {
                    w.Create(path);
                    // Each Append has to empty the list of waiting stars. If A stayed in it, the
                    // second one would write A, A, B in all.
                    w.Enter(A);
                    w.Append();
                    w.Enter(B);
                    w.Append();
                },
                "", Bytes({A, B}), [](TestWindow& w) { EXPECT_TRUE(w.asked.empty()); }},
    CommandCase{"AStarEnteredBeforeAListingIsWrittenRatherThanTheRecordRead", ABC, Nothing,
                [](TestWindow& w, const std::string& path) {
                    w.Open(path);
                    w.Enter(B);
                    // The listing overwrites the current star with C. B is written nevertheless,
                    // because waiting stars go before the current one.
                    w.List();
                    w.Append();
                },
                "", ABC + BytesOf(B), [](TestWindow& w) { EXPECT_TRUE(w.asked.empty()); }},
    CommandCase{"WithNoneWaitingTheCurrentStarIsWrittenAsBefore", ABC, Nothing,
                [](TestWindow& w, const std::string& path) {
                    w.Open(path);
                    // The counterpart to the case above: nothing was entered, so the C left by the
                    // listing is appended.
                    w.List();
                    w.Append();
                },
                "", ABC + BytesOf(C), [](TestWindow& w) { EXPECT_TRUE(w.asked.empty()); }},
    CommandCase{"StarsEnteredBeforeTheFileWasOpenedAreWrittenToIt", std::nullopt, Nothing,
                [](TestWindow& w, const std::string& path) {
                    // The stars wait in the window's state and belong to no file yet. They go into
                    // whichever file is bound when they are written.
                    EnterNumbered(w, 2);
                    w.Create(path);
                    w.Append();
                },
                "", RecordsBytes(1, 2), [](TestWindow& w) { EXPECT_TRUE(w.asked.empty()); }},
    CommandCase{"AFullDiskKeepsTheStarsWaitingAndTheFileWhole", ABC, Nothing,
                [](TestWindow& w, const std::string& path) {
                    w.Open(path);
                    EnterNumbered(w, 2);
                    star_file_system::InjectWriteFaultForTesting(84, ENOSPC);
                    // The failure is caught here because the case goes on with a second attempt;
                    // the row therefore expects none.
                    try {
                        w.Append();
                    } catch (const Failure&) {
                    }
                    // The 84 bytes written before the fault are gone again, and both stars still
                    // wait. The fault is used up, so the next Append writes them, each once.
                    EXPECT_EQ(ReadBytes(path), ABC);
                    EXPECT_EQ(w.database.UnwrittenStars.size(), 2U);
                    w.Append();
                },
                "", ABC + RecordsBytes(1, 2),
                [](TestWindow& w) {
                    EXPECT_TRUE(w.asked.empty());
                    EXPECT_TRUE(w.database.UnwrittenStars.empty());
                }},
    CommandCase{"AFailedWriteToAVanishedFileKeepsTheStarsWaiting", ABC, Nothing,
                [](TestWindow& w, const std::string& path) {
                    w.Open(path);
                    // The closing comes before the entries. The name stays bound, so the append
                    // tries to open the removed file and fails with the three stars unwritten.
                    w.Close();
                    EnterNumbered(w, 3);
                    std::filesystem::remove(path);
                    w.Append();
                },
                "Datei nicht gefunden", "",
                [](TestWindow& w) {
                    EXPECT_TRUE(w.asked.empty());
                    EXPECT_EQ(w.database.UnwrittenStars.size(), 3U);
                }},
    CommandCase{"LeerenWithStarsWaitingAsksAndNeinKeepsEverything", std::nullopt, Nothing,
                [](TestWindow& w, const std::string& path) {
                    w.Create(path);
                    EnterNumbered(w, 3);
                    // Another name than the bound one, to show that the question quotes the bound
                    // file and that Nein leaves this text in the field.
                    w.fileName.SetText("klasse7b.txt");
                    w.Run(ClearDatabase);
                },
                "", "",
                [](TestWindow& w) {
                    EXPECT_EQ(w.asked, (std::vector<std::string>{
                                           ThreeWaiting(w.database.StarFile.BoundName())}));
                    // Three stars entered make the counter 4; clearing would have set it to 1.
                    EXPECT_EQ(w.database.EntryCounter, 4);
                    EXPECT_EQ(w.recordNumber.Text(), "4");
                    EXPECT_EQ(w.fileName.Text(), "klasse7b.txt");
                    EXPECT_EQ(w.database.UnwrittenStars.size(), 3U);
                }},
    CommandCase{"LeerenAfterJaDropsTheStarsAndClearsAsBefore", std::nullopt, Nothing,
                [](TestWindow& w, const std::string& path) {
                    w.Create(path);
                    EnterNumbered(w, 3);
                    w.answerYes = true;
                    w.Run(ClearDatabase);
                    // Clearing dropped the waiting stars but kept the current one, Stern 3, so
                    // that a single record is written.
                    w.Append(); // nothing waits: the current star, as without entering
                },
                "", BytesOf(NumberedStar(3)),
                [](TestWindow& w) {
                    EXPECT_EQ(w.asked, (std::vector<std::string>{
                                           ThreeWaiting(w.database.StarFile.BoundName())}));
                    EXPECT_EQ(w.database.EntryCounter, 1);
                    EXPECT_EQ(w.recordNumber.Text(), "1");
                    EXPECT_TRUE(w.database.UnwrittenStars.empty());
                }},
    CommandCase{"LeerenWithNothingWaitingAsksNothing", std::nullopt, Nothing,
                [](TestWindow& w, const std::string& path) {
                    w.Create(path);
                    EnterNumbered(w, 3);
                    // The writing empties the list, so the clearing that follows has nothing to
                    // lose and does not ask.
                    w.Append();
                    w.Run(ClearDatabase);
                },
                "", RecordsBytes(1, 3),
                [](TestWindow& w) {
                    EXPECT_TRUE(w.asked.empty());
                    EXPECT_EQ(w.database.EntryCounter, 1);
                }},
    CommandCase{
        "OneStarWithNoFileBoundAsksInTheSingular", std::nullopt, Nothing,
        [](TestWindow& w, const std::string&) {
            // No file was created or opened, so there is no name to quote, and the question takes
            // its other wording.
            EnterNumbered(w, 1);
            w.Run(ClearDatabase);
        },
        "", std::nullopt,
        [](TestWindow& w) {
            EXPECT_EQ(
                w.asked,
                (std::vector<std::string>{
                    "1 erfasster Stern ist noch in keine Datei geschrieben. Trotzdem verwerfen?"}));
            // One star entered gives 2, and the answer Nein has kept it there.
            EXPECT_EQ(w.database.EntryCounter, 2);
        }},
    CommandCase{"EndeWithStarsWaitingAsksAndNeinStaysInTheWindow", std::nullopt, Nothing,
                [](TestWindow& w, const std::string& path) {
                    w.Create(path);
                    EnterNumbered(w, 3);
                    // A text typed but not entered. Nein must keep it, while in the next case Ja
                    // empties it with the other fields.
                    w.name.SetText("Wega");
                    w.Run(EndDatabaseWork);
                },
                "", "",
                [](TestWindow& w) {
                    EXPECT_EQ(w.asked, (std::vector<std::string>{
                                           ThreeWaiting(w.database.StarFile.BoundName())}));
                    EXPECT_FALSE(w.left);
                    EXPECT_EQ(w.name.Text(), "Wega");
                    // The question comes before the closing, so after Nein the file is still open.
                    EXPECT_TRUE(w.database.StarFile.IsOpen());
                    EXPECT_EQ(w.database.UnwrittenStars.size(), 3U);
                }},
    CommandCase{"EndeAfterJaClosesAndLeaves", std::nullopt, Nothing,
                [](TestWindow& w, const std::string& path) {
                    w.Create(path);
                    EnterNumbered(w, 3);
                    w.name.SetText("Wega");
                    w.answerYes = true;
                    w.Run(EndDatabaseWork);
                },
                "", "",
                [](TestWindow& w) {
                    EXPECT_EQ(w.asked, (std::vector<std::string>{
                                           ThreeWaiting(w.database.StarFile.BoundName())}));
                    // Leaving comes together with the closing: the file is closed, the fields are
                    // empty and the waiting stars are dropped, so the file created stays at 0
                    // bytes.
                    EXPECT_TRUE(w.left);
                    EXPECT_EQ(w.name.Text(), "");
                    EXPECT_FALSE(w.database.StarFile.IsOpen());
                    EXPECT_TRUE(w.database.UnwrittenStars.empty());
                    EXPECT_EQ(w.database.EntryCounter, 4); // "Ende" keeps the table
                }},
    CommandCase{"EndeWithNothingWaitingLeavesUnasked", ABC, Nothing,
                [](TestWindow& w, const std::string& path) {
                    w.Open(path);
                    w.Run(EndDatabaseWork);
                },
                "", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_TRUE(w.asked.empty());
                    EXPECT_TRUE(w.left);
                    EXPECT_FALSE(w.database.StarFile.IsOpen());
                }},
    CommandCase{"EndeWhoseClosingFailsStaysInTheWindow", ABC, Nothing,
                [](TestWindow& w, const std::string& path) {
                    w.Open(path);
                    // Sets up the flag over a closed file once more. Closing then fails with code
                    // 103, and the window must not be left as if the work had ended properly.
                    w.Open(std::filesystem::path(path).replace_filename("missing.txt").string());
                    w.Run(EndDatabaseWork);
                },
                NoFileOpen(103), std::nullopt,
                [](TestWindow& w) {
                    EXPECT_TRUE(w.asked.empty());
                    EXPECT_FALSE(w.left);
                }},
    CommandCase{"EndingTheProgramWithStarsWaitingAsksAndNeinGoesOn", std::nullopt, Nothing,
                [](TestWindow& w, const std::string& path) {
                    w.Create(path);
                    EnterNumbered(w, 3);
                    // Ending the whole program asks the same question as "Ende" does, and Nein
                    // keeps the program running with its stars.
                    w.Run(EndProgram);
                },
                "", "",
                [](TestWindow& w) {
                    EXPECT_EQ(w.asked, (std::vector<std::string>{
                                           ThreeWaiting(w.database.StarFile.BoundName())}));
                    EXPECT_FALSE(w.left);
                    EXPECT_EQ(w.database.UnwrittenStars.size(), 3U);
                }},
    CommandCase{"EndingTheProgramAfterJaEnds", std::nullopt, Nothing,
                [](TestWindow& w, const std::string& path) {
                    w.Create(path);
                    EnterNumbered(w, 3);
                    w.answerYes = true;
                    w.Run(EndProgram);
                },
                "", "",
                [](TestWindow& w) {
                    EXPECT_EQ(w.asked, (std::vector<std::string>{
                                           ThreeWaiting(w.database.StarFile.BoundName())}));
                    EXPECT_TRUE(w.left);
                }},
    CommandCase{"EndingTheProgramWithNothingWaitingEndsUnasked", std::nullopt, Nothing,
                [](TestWindow& w, const std::string& path) {
                    w.Create(path);
                    EnterNumbered(w, 3);
                    // Once the stars are written, the end needs no answer.
                    w.Append();
                    w.Run(EndProgram);
                },
                "", RecordsBytes(1, 3),
                [](TestWindow& w) {
                    EXPECT_TRUE(w.asked.empty());
                    EXPECT_TRUE(w.left);
                }},
    CommandCase{"ListingAfterSixEnteredShowsOnlyTheFilesRows", ABC, Nothing,
                [](TestWindow& w, const std::string& path) {
                    w.Open(path);
                    EnterNumbered(w, 6);
                    // The overview fills the table with the six entered stars and the numbers of
                    // the unused slots. The listing must replace these rows completely, so that
                    // the table does not mix the file's stars with entered ones.
                    w.Run(ShowOverview);
                    w.List();
                },
                "", std::nullopt,
                [](TestWindow& w) {
                    EXPECT_TRUE(w.asked.empty());
                    EXPECT_EQ(w.table.Cell(1, 1), "A");
                    EXPECT_EQ(w.table.Cell(3, 1), "C");
                    for (int row = 4; row <= 17; ++row) {
                        for (int column = 0; column < 9; ++column) {
                            EXPECT_EQ(w.table.Cell(row, column), "") << row << ", " << column;
                        }
                    }
                    EXPECT_EQ(w.database.UnwrittenStars.size(), 6U); // listing writes nothing
                }},
};

TEST(DiscardingQuestionText, CountsTheStarsAndQuotesTheFile) {
    // Also checks the helper the cases above rely on against the real text. The next comparison
    // covers the singular, which changes both the noun and the verb.
    EXPECT_EQ(DiscardingQuestionText(3, "klasse7b.txt"), ThreeWaiting("klasse7b.txt"));
    EXPECT_EQ(DiscardingQuestionText(1, "a.txt"),
              "1 erfasster Stern ist noch nicht in der Datei „a.txt“ geschrieben. Trotzdem "
              "verwerfen?");
    // The name holds the escape character, byte 1B, which begins control sequences on a terminal.
    // The question shows it as the four visible characters \x1B instead of passing it on.
    EXPECT_EQ(DiscardingQuestionText(2, "a\x1b[2J.txt"),
              "2 erfasste Sterne sind noch nicht in der Datei „a\\x1B[2J.txt“ geschrieben. "
              "Trotzdem verwerfen?");
}

// ---------------------------------------------------------------------------------------------
// Every command over the one window, from the cases above.

std::vector<CommandCase> EveryCase() {
    // The cases are copied out of the tables, so the parameters do not depend on them later.
    std::vector<CommandCase> cases;
    // The tables have different lengths and thus different types; spans let one loop walk over
    // them. A new table has to be added to this list, or its cases do not run.
    for (const auto& family :
         {std::span<const CommandCase>(OpeningCommandsCases),
          std::span<const CommandCase>(WritingListingClosingCases),
          std::span<const CommandCase>(SearchingCases),
          std::span<const CommandCase>(ChangingDeletingCases),
          std::span<const CommandCase>(BrowsingCases), std::span<const CommandCase>(EntryCases),
          std::span<const CommandCase>(ExchangeCases),
          std::span<const CommandCase>(StarFileKindCases),
          std::span<const CommandCase>(ChangedUnderTheWindowCases),
          std::span<const CommandCase>(TypedTextCases),
          std::span<const CommandCase>(UnwrittenStarsCases)}) {
        cases.insert(cases.end(), family.begin(), family.end());
    }
    return cases;
}

class DatabaseCommands : public testing::TestWithParam<CommandCase> {};

// The single test body behind the tables. Each case appears as a test of its own, named by NameOf.
TEST_P(DatabaseCommands, LeaveFileWindowAndStateAsTheUserExpects) {
    RunCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, DatabaseCommands, testing::ValuesIn(EveryCase()), NameOf);

// A teacher's class file of mode 0444, or one on a write-protected stick: listed, searched and
// browsed, and every writing command says why it writes nothing. Root may write everywhere, so
// the window runs in a child without that power.
TEST(ReadOnlyStarFile, IsReadAndEveryWriteSaysWhyNot) {
    TemporaryFolder folder;
    const std::string path = folder.File("klasse.txt");
    WriteBytes(path, ABC);
    // Mode 0444. The bytes are written before, since afterwards an ordinary user could not write
    // them.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The child returns its findings as one text, where an empty one means success. They are
    // gathered in a string because assertion failures recorded in a child process would not reach
    // the parent's test result.
    EXPECT_CHILD_PASSES(RunInChild([&]() -> std::string {
        // If the power cannot be given up, the writes might succeed for a reason that has nothing
        // to do with the window, so the child reports that and stops.
        if (std::string dropped = DropFileAccessPower(); !dropped.empty()) {
            return dropped;
        }
        std::string wrong;
        // Notes what went wrong and goes on, so a single run names each step that failed.
        const auto expect = [&](bool ok, const std::string& what) {
            if (!ok) {
                wrong += what + "; ";
            }
        };
        const std::string refusal = "Die Sterndatei „" + path +
                                    "“ ist schreibgeschützt und darum nur zum Lesen geöffnet; es "
                                    "wird nichts geschrieben";
        // The step must throw a Failure with exactly this text. Finishing without one is noted as
        // a write, and another message is noted with its wording.
        const auto refused = [&](const std::function<void()>& step, const std::string& what) {
            try {
                step();
                wrong += what + " wrote; ";
            } catch (const Failure& failure) {
                expect(failure.what() == refusal, what + ": " + failure.what());
            }
        };
        TestWindow w;
        w.Open(path);
        expect(w.fileName.Text() != WrongNameText && w.database.FileOpenFlag, "opened");
        w.List();
        expect(w.table.Cell(3, 1) == "C", "listed");
        w.Search("B");
        expect(w.name.Text() == "B", "found");
        w.magnitude.SetText("9,9");
        refused([&] { w.Save(); }, "saving");
        // Searches again before deleting, so the fields hold B as it is in the file and not the
        // 9,9 typed for the refused saving.
        w.Search("B");
        TypeToDelete(w, "B");
        refused([&] { w.Delete(); }, "deleting");
        // Opening again puts the file back to its first record, so the step forward shows A. That
        // A is then the current star the append would write.
        w.Open(path);
        w.Next();
        expect(w.name.Text() == "A", "browsed");
        refused([&] { w.Append(); }, "appending");
        return wrong;
    }));
    // Checked by the parent once the child has finished: not one of the three refused commands
    // changed the file.
    EXPECT_EQ(ReadBytes(path), ABC);
}

} // namespace
