// Stars entered and not yet written: "DS in Datei schreiben" appends them all in the order
// entered, "Leeren", "Ende" and the end of the program ask before they drop them, and a listing
// shows only what the file holds. Each row takes a star file of given bytes (or none), runs the
// user's steps through a window that applies the outcomes and compares the file, the questions
// asked and the window.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database_test_window.h"
#include "stars/star_file_system.h"
#include "stars/unwritten_stars.h"

namespace {

using Steps = std::function<void(TestWindow&, const std::string& path)>;

struct UnwrittenCase {
    const char* name;
    std::optional<std::string> before; // the file's bytes, or no file
    Steps steps;
    std::string failure;              // the message the last step ends in, or "" for none
    std::optional<std::string> after; // the file's bytes afterwards; none: as before
    // The questions asked, with "<file>" for the star file's path.
    std::vector<std::string> asked;
    std::function<void(TestWindow&)> check;
};

void PrintTo(const UnwrittenCase& c, std::ostream* out) {
    *out << c.name;
}

std::string NameOf(const testing::TestParamInfo<UnwrittenCase>& info) {
    return info.param.name;
}

std::string Replaced(std::string text, const std::string& path) {
    const std::string place = "<file>";
    if (const auto at = text.find(place); at != std::string::npos) {
        text.replace(at, place.size(), path);
    }
    return text;
}

// The stars "Stern 1" to "Stern <count>", each typed and entered with "Stern erfassen".
void EnterNumbered(TestWindow& w, int count) {
    for (int number = 1; number <= count; ++number) {
        DatabaseOutcome typed;
        ShowRecordInFields(NumberedStar(number), typed);
        w.Apply(typed);
        w.Run(EnterStar);
    }
}

const std::string ABC = Bytes({A, B, C});

std::string ThreeWaiting(const char* file) {
    return std::string("3 erfasste Sterne sind noch nicht in der Datei „") + file +
           "“ geschrieben. Trotzdem verwerfen?";
}

class UnwrittenStars : public testing::TestWithParam<UnwrittenCase> {};

TEST_P(UnwrittenStars, AreWrittenOrDroppedOnlyAfterAsking) {
    const UnwrittenCase& c = GetParam();
    TemporaryFolder folder;
    const std::string path = folder.File("klasse7b.txt");
    if (c.before) {
        WriteBytes(path, *c.before);
    }
    TestWindow window;
    std::string failure;
    try {
        c.steps(window, path);
    } catch (const Failure& raised) {
        failure = raised.what();
    }
    EXPECT_EQ(failure, c.failure);
    if (c.before || c.after) {
        EXPECT_EQ(ReadBytes(path), c.after.value_or(c.before.value_or("")))
            << "the file's bytes afterwards";
    }
    std::vector<std::string> asked;
    for (const std::string& question : c.asked) {
        asked.push_back(Replaced(question, path));
    }
    EXPECT_EQ(window.asked, asked);
    if (c.check) {
        c.check(window);
    }
}

const UnwrittenCase Cases[] = {
    {"SixEnteredOneWriteAppendsAllSixInTheOrderEntered",
     std::nullopt,
     [](TestWindow& w, const std::string& path) {
         w.Create(path);
         EnterNumbered(w, 6);
         w.Append();
     },
     "",
     RecordsBytes(1, 6),
     {},
     [](TestWindow& w) {
         EXPECT_TRUE(w.database.UnwrittenStars.empty());
         EXPECT_FALSE(w.database.StarFile.IsOpen());
         EXPECT_EQ(w.database.CurrentStar.name.Get(), "Stern 6");
     }},
    {"TheStarsEnteredGoBehindTheFilesRecords",
     ABC,
     [](TestWindow& w, const std::string& path) {
         w.Open(path);
         EnterNumbered(w, 2);
         w.Append();
     },
     "",
     ABC + RecordsBytes(1, 2),
     {},
     nullptr},
    {"EnteringAndWritingInTurnWritesEachOnce",
     std::nullopt,
     [](TestWindow& w, const std::string& path) {
         w.Create(path);
         w.Enter(A);
         w.Append();
         w.Enter(B);
         w.Append();
     },
     "",
     Bytes({A, B}),
     {},
     nullptr},
    {"AStarEnteredBeforeAListingIsWrittenRatherThanTheRecordRead",
     ABC,
     [](TestWindow& w, const std::string& path) {
         w.Open(path);
         w.Enter(B);
         w.List();
         w.Append();
     },
     "",
     ABC + BytesOf(B),
     {},
     nullptr},
    {"WithNoneWaitingTheCurrentStarIsWrittenAsBefore",
     ABC,
     [](TestWindow& w, const std::string& path) {
         w.Open(path);
         w.List();
         w.Append();
     },
     "",
     ABC + BytesOf(C),
     {},
     nullptr},
    {"StarsEnteredBeforeTheFileWasOpenedAreWrittenToIt",
     std::nullopt,
     [](TestWindow& w, const std::string& path) {
         EnterNumbered(w, 2);
         w.Create(path);
         w.Append();
     },
     "",
     RecordsBytes(1, 2),
     {},
     nullptr},
    {"AFullDiskKeepsTheStarsWaitingAndTheFileWhole",
     ABC,
     [](TestWindow& w, const std::string& path) {
         w.Open(path);
         EnterNumbered(w, 2);
         star_file_system::InjectWriteFaultForTesting(84, ENOSPC);
         try {
             w.Append();
         } catch (const Failure&) {
         }
         EXPECT_EQ(ReadBytes(path), ABC);
         EXPECT_EQ(w.database.UnwrittenStars.size(), 2U);
         w.Append();
     },
     "",
     ABC + RecordsBytes(1, 2),
     {},
     [](TestWindow& w) { EXPECT_TRUE(w.database.UnwrittenStars.empty()); }},
    {"AFailedWriteToAVanishedFileKeepsTheStarsWaiting",
     ABC,
     [](TestWindow& w, const std::string& path) {
         w.Open(path);
         w.Close();
         EnterNumbered(w, 3);
         std::filesystem::remove(path);
         w.Append();
     },
     "Datei nicht gefunden",
     "",
     {},
     [](TestWindow& w) { EXPECT_EQ(w.database.UnwrittenStars.size(), 3U); }},

    {"LeerenWithStarsWaitingAsksAndNeinKeepsEverything",
     std::nullopt,
     [](TestWindow& w, const std::string& path) {
         w.Create(path);
         EnterNumbered(w, 3);
         w.fileName.SetText("klasse7b.txt");
         w.Run(ClearDatabase);
     },
     "",
     "",
     {ThreeWaiting("<file>")},
     [](TestWindow& w) {
         EXPECT_EQ(w.database.EntryCounter, 4);
         EXPECT_EQ(w.recordNumber.Text(), "4");
         EXPECT_EQ(w.fileName.Text(), "klasse7b.txt");
         EXPECT_EQ(w.database.UnwrittenStars.size(), 3U);
     }},
    {"LeerenAfterJaDropsTheStarsAndClearsAsBefore",
     std::nullopt,
     [](TestWindow& w, const std::string& path) {
         w.Create(path);
         EnterNumbered(w, 3);
         w.answerYes = true;
         w.Run(ClearDatabase);
         w.Append(); // nothing waits: the current star, as without entering
     },
     "",
     BytesOf(NumberedStar(3)),
     {ThreeWaiting("<file>")},
     [](TestWindow& w) {
         EXPECT_EQ(w.database.EntryCounter, 1);
         EXPECT_EQ(w.recordNumber.Text(), "1");
         EXPECT_TRUE(w.database.UnwrittenStars.empty());
     }},
    {"LeerenWithNothingWaitingAsksNothing",
     std::nullopt,
     [](TestWindow& w, const std::string& path) {
         w.Create(path);
         EnterNumbered(w, 3);
         w.Append();
         w.Run(ClearDatabase);
     },
     "",
     RecordsBytes(1, 3),
     {},
     [](TestWindow& w) { EXPECT_EQ(w.database.EntryCounter, 1); }},
    {"OneStarWithNoFileBoundAsksInTheSingular",
     std::nullopt,
     [](TestWindow& w, const std::string&) {
         EnterNumbered(w, 1);
         w.Run(ClearDatabase);
     },
     "",
     std::nullopt,
     {"1 erfasster Stern ist noch in keine Datei geschrieben. Trotzdem verwerfen?"},
     [](TestWindow& w) { EXPECT_EQ(w.database.EntryCounter, 2); }},

    {"EndeWithStarsWaitingAsksAndNeinStaysInTheWindow",
     std::nullopt,
     [](TestWindow& w, const std::string& path) {
         w.Create(path);
         EnterNumbered(w, 3);
         w.name.SetText("Wega");
         w.Run(EndDatabaseWork);
     },
     "",
     "",
     {ThreeWaiting("<file>")},
     [](TestWindow& w) {
         EXPECT_FALSE(w.left);
         EXPECT_EQ(w.name.Text(), "Wega");
         EXPECT_TRUE(w.database.StarFile.IsOpen());
         EXPECT_EQ(w.database.UnwrittenStars.size(), 3U);
     }},
    {"EndeAfterJaClosesAndLeaves",
     std::nullopt,
     [](TestWindow& w, const std::string& path) {
         w.Create(path);
         EnterNumbered(w, 3);
         w.name.SetText("Wega");
         w.answerYes = true;
         w.Run(EndDatabaseWork);
     },
     "",
     "",
     {ThreeWaiting("<file>")},
     [](TestWindow& w) {
         EXPECT_TRUE(w.left);
         EXPECT_EQ(w.name.Text(), "");
         EXPECT_FALSE(w.database.StarFile.IsOpen());
         EXPECT_TRUE(w.database.UnwrittenStars.empty());
         EXPECT_EQ(w.database.EntryCounter, 4); // "Ende" keeps the table
     }},
    {"EndeWithNothingWaitingLeavesUnasked",
     ABC,
     [](TestWindow& w, const std::string& path) {
         w.Open(path);
         w.Run(EndDatabaseWork);
     },
     "",
     std::nullopt,
     {},
     [](TestWindow& w) {
         EXPECT_TRUE(w.left);
         EXPECT_FALSE(w.database.StarFile.IsOpen());
     }},
    {"EndeWhoseClosingFailsStaysInTheWindow",
     ABC,
     [](TestWindow& w, const std::string& path) {
         w.Open(path);
         w.Open(std::filesystem::path(path).replace_filename("missing.txt").string());
         w.Run(EndDatabaseWork);
     },
     "E/A-Fehler 103",
     std::nullopt,
     {},
     [](TestWindow& w) { EXPECT_FALSE(w.left); }},

    {"EndingTheProgramWithStarsWaitingAsksAndNeinGoesOn",
     std::nullopt,
     [](TestWindow& w, const std::string& path) {
         w.Create(path);
         EnterNumbered(w, 3);
         w.Run(EndProgram);
     },
     "",
     "",
     {ThreeWaiting("<file>")},
     [](TestWindow& w) {
         EXPECT_FALSE(w.left);
         EXPECT_EQ(w.database.UnwrittenStars.size(), 3U);
     }},
    {"EndingTheProgramAfterJaEnds",
     std::nullopt,
     [](TestWindow& w, const std::string& path) {
         w.Create(path);
         EnterNumbered(w, 3);
         w.answerYes = true;
         w.Run(EndProgram);
     },
     "",
     "",
     {ThreeWaiting("<file>")},
     [](TestWindow& w) { EXPECT_TRUE(w.left); }},
    {"EndingTheProgramWithNothingWaitingEndsUnasked",
     std::nullopt,
     [](TestWindow& w, const std::string& path) {
         w.Create(path);
         EnterNumbered(w, 3);
         w.Append();
         w.Run(EndProgram);
     },
     "",
     RecordsBytes(1, 3),
     {},
     [](TestWindow& w) { EXPECT_TRUE(w.left); }},

    {"ListingAfterSixEnteredShowsOnlyTheFilesRows",
     ABC,
     [](TestWindow& w, const std::string& path) {
         w.Open(path);
         EnterNumbered(w, 6);
         w.Run(ShowOverview);
         w.List();
     },
     "",
     std::nullopt,
     {},
     [](TestWindow& w) {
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

INSTANTIATE_TEST_SUITE_P(Cases, UnwrittenStars, testing::ValuesIn(Cases), NameOf);

TEST(DiscardingQuestionText, CountsTheStarsAndQuotesTheFile) {
    EXPECT_EQ(DiscardingQuestionText(3, "klasse7b.txt"), ThreeWaiting("klasse7b.txt"));
    EXPECT_EQ(DiscardingQuestionText(1, "a.txt"),
              "1 erfasster Stern ist noch nicht in der Datei „a.txt“ geschrieben. Trotzdem "
              "verwerfen?");
    EXPECT_EQ(DiscardingQuestionText(2, "a\x1b[2J.txt"),
              "2 erfasste Sterne sind noch nicht in der Datei „a\\x1B[2J.txt“ geschrieben. "
              "Trotzdem verwerfen?");
}

} // namespace
