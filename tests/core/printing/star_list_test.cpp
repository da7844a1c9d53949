/*
 * Checks how star records become the rows of a printed list and how those rows fall onto pages.
 * Records go through StarListRows, which drops the deleted ones and numbers the rest, and its rows
 * then go through StarListPages.
 */
#include "printing/star_list.h"

#include <gtest/gtest.h>

#include "star_test_files.h"

namespace {

// 40 records, every seventh of them deleted as "gesuchten DS löschen" deletes.
std::vector<StarRecord> FortyRecordsSomeDeleted() {
    std::vector<StarRecord> records;
    for (int number = 1; number <= 40; ++number) {
        StarRecord record = NumberedStar(number);
        // Hits 7, 14, 21, 28 and 35, so 35 of the 40 records remain.
        if (number % 7 == 0) {
            for (RecordText* text : record.Texts()) {
                // Only the length goes to 0; the characters stay in the record, so a reader has to
                // go by the length.
                text->length = 0;
            }
            record.northFlag = 0;
        }
        records.push_back(record);
    }
    return records;
}

TEST(StarListRows, EveryRecordButTheDeletedNumberedAsTheTableNumbersItsRows) {
    StarRecord deletedSayingNorth{};
    // The north entry alone does not keep a record in the list.
    deletedSayingNorth.SetNorth(true);
    StarRecord onlyNamed{};
    onlyNamed.name.Set("Wega");
    const std::vector<StarListRow> rows =
        StarListRows({NumberedStar(1), deletedSayingNorth, onlyNamed, NumberedStar(4)});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0],
              (StarListRow{"1", "Stern 1", "Bild 1", "K1", "1,5", "-1", "1,1", "10", "nein"}));
    // Numbered 2 though it is the third record: numbers count rows, not records. The last cell is
    // empty, not "nein", as the record's north text was never set.
    EXPECT_EQ(rows[1], (StarListRow{"2", "Wega", "", "", "", "", "", "", ""}));
    EXPECT_EQ(rows[2][0], "3");
    EXPECT_EQ(rows[2][1], "Stern 4");
    EXPECT_EQ(rows[2][8], "ja");
}

TEST(StarListPages, FortyRecordsAcrossPagesWithTheirNumbers) {
    const std::vector<StarListPage> pages =
        StarListPages(StarListRows(FortyRecordsSomeDeleted()), 12);
    ASSERT_EQ(pages.size(), 3u); // 35 stars
    std::vector<std::string> names;
    for (const StarListPage& page : pages) {
        for (const StarListRow& row : page) {
            names.push_back(row[1]);
            // The count runs on across pages: with 12 a page, the second page starts at 13.
            EXPECT_EQ(row[0], std::to_string(names.size()));
        }
    }
    // 35 rows fill two pages of 12 and leave 11.
    EXPECT_EQ(pages[2].size(), 11u);
    std::vector<std::string> expected;
    for (int number = 1; number <= 40; ++number) {
        if (number % 7 != 0) {
            expected.push_back("Stern " + std::to_string(number));
        }
    }
    EXPECT_EQ(names, expected);
}

TEST(StarListPages, AFileWithoutStarsStillHasItsPage) {
    StarRecord deleted{};
    const std::vector<StarListPage> pages = StarListPages(StarListRows({deleted}), 20);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].empty());
}

} // namespace
