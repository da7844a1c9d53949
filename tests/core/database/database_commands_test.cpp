#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "stars/database_commands.h"

namespace {

// A table that records every write, in order.
class RecordingTable : public TableCells {
public:
    void SetCell(int row, int column, const std::string& text) override {
        writes.push_back({row, column});
        cells[{row, column}] = text;
    }
    std::string Cell(int row, int column) const {
        auto found = cells.find({row, column});
        return found == cells.end() ? "<untouched>" : found->second;
    }

    std::vector<std::pair<int, int>> writes;
    std::map<std::pair<int, int>, std::string> cells;
};

StarRecord Star(const std::string& name, bool north = false) {
    StarRecord record{};
    record.name.Set(name);
    record.SetNorth(north);
    return record;
}

bool SameBytes(const StarRecord& a, const StarRecord& b) {
    return std::memcmp(&a, &b, sizeof(StarRecord)) == 0;
}

// Enters the stars "Stern 1" to "Stern <count>".
std::vector<StoredStar> EnterStars(StarDatabase& database, int count) {
    std::vector<StoredStar> results;
    for (int number = 1; number <= count; ++number) {
        results.push_back(StoreEnteredStar(database, Star("Stern " + std::to_string(number))));
    }
    return results;
}

TEST(EmptyTableRows, EmptiesRowsOneToNRowByRowAndNeverTheHeader) {
    RecordingTable table;
    EmptyTableRows(table, 0);
    EXPECT_TRUE(table.writes.empty());

    EmptyTableRows(table, 2);
    std::vector<std::pair<int, int>> expected;
    for (int row = 1; row <= 2; ++row) {
        for (int column = 0; column < 9; ++column) {
            expected.push_back({row, column});
        }
    }
    EXPECT_EQ(table.writes, expected);
    EXPECT_EQ(table.Cell(2, 8), "");
}

struct CutCase {
    std::string text;
    std::string kept;
};

class KeptFileNameTest : public testing::TestWithParam<CutCase> {};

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

TEST(StoreEnteredStar, FirstStarGoesIntoSlotOneAndBecomesCurrentStar) {
    StarDatabase database;
    const StarRecord entered = Star("", false);

    const StoredStar stored = StoreEnteredStar(database, entered);

    EXPECT_EQ(stored.counterText, "2");
    EXPECT_FALSE(stored.tableFull);
    EXPECT_EQ(database.EntryCounter, 2);
    EXPECT_TRUE(SameBytes(database.CurrentStar, entered));
    EXPECT_TRUE(SameBytes(database.Slot(1), entered));
    EXPECT_EQ(database.Slot(1).northText.Get(), "nein");
    EXPECT_EQ(database.Slot(1).northFlag, 0);
    EXPECT_EQ(database.Slot(2).name.length, 0);
}

TEST(StoreEnteredStar, SeventeenthStarFillsTheTableAndAFurtherOneOnlyBecomesCurrentStar) {
    StarDatabase database;
    const std::vector<StoredStar> results = EnterStars(database, 17);

    EXPECT_EQ(results[15].counterText, "17");
    EXPECT_FALSE(results[15].tableFull);
    EXPECT_EQ(results[16].counterText, "Ende");
    EXPECT_TRUE(results[16].tableFull);
    EXPECT_EQ(database.EntryCounter, 18);
    EXPECT_EQ(database.Slot(17).name.Get(), "Stern 17");

    const StoredStar extra = StoreEnteredStar(database, Star("Stern 18"));
    EXPECT_EQ(extra.counterText, "Ende");
    EXPECT_TRUE(extra.tableFull);
    EXPECT_EQ(database.EntryCounter, 18);
    EXPECT_EQ(database.CurrentStar.name.Get(), "Stern 18");
    for (int slot = 1; slot <= 17; ++slot) {
        EXPECT_EQ(database.Slot(slot).name.Get(), "Stern " + std::to_string(slot));
    }
}

TEST(RestartEntryCount, CopiesCurrentStarIntoSlotOneAndCountsFromOneAgain) {
    StarDatabase database;
    EnterStars(database, 5);

    EXPECT_EQ(RestartEntryCount(database), "1");
    EXPECT_EQ(database.EntryCounter, 1);
    EXPECT_EQ(database.Slot(1).name.Get(), "Stern 5");

    const StoredStar next = StoreEnteredStar(database, Star("Neu", true));
    EXPECT_EQ(next.counterText, "2");
    EXPECT_EQ(database.Slot(1).name.Get(), "Neu");
    for (int slot = 2; slot <= 5; ++slot) {
        EXPECT_EQ(database.Slot(slot).name.Get(), "Stern " + std::to_string(slot));
    }
}

TEST(RestartEntryCount, AfterAFullTableEntersFromSlotOneAgain) {
    StarDatabase database;
    EnterStars(database, 17);
    RestartEntryCount(database);

    const StoredStar next = StoreEnteredStar(database, Star("Neu"));
    EXPECT_EQ(next.counterText, "2");
    EXPECT_FALSE(next.tableFull);
    EXPECT_EQ(database.Slot(1).name.Get(), "Neu");
}

TEST(ShowStarTable, ShowsEverySlotWithItsNumberFilledOrNot) {
    StarDatabase database;
    StoreEnteredStar(database, Star("Wega", true));
    StoreEnteredStar(database, Star("Rigel", false));
    StoreEnteredStar(database, Star("Beteigeuze", true));
    RecordingTable table;

    ShowStarTable(database, table);

    EXPECT_EQ(table.Cell(0, 0), "<untouched>");
    const std::vector<std::vector<std::string>> filled = {
        {"1", "Wega", "ja"}, {"2", "Rigel", "nein"}, {"3", "Beteigeuze", "ja"}};
    for (int row = 1; row <= 3; ++row) {
        const auto& expected = filled[static_cast<std::size_t>(row - 1)];
        EXPECT_EQ(table.Cell(row, 0), expected[0]);
        EXPECT_EQ(table.Cell(row, 1), expected[1]);
        EXPECT_EQ(table.Cell(row, 8), expected[2]);
    }
    for (int row = 4; row <= 17; ++row) {
        EXPECT_EQ(table.Cell(row, 0), std::to_string(row));
        for (int column = 1; column < 9; ++column) {
            EXPECT_EQ(table.Cell(row, column), "") << "row " << row << ", column " << column;
        }
    }
    EXPECT_EQ(table.Cell(18, 0), "<untouched>");
}

} // namespace
