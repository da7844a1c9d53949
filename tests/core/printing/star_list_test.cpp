/*
 * Checks the table of stars made from a file's records: which records become rows, how the rows
 * are numbered and paged, and which rows serve as the sample for measuring column widths. A
 * StarList is built from a vector of records and then read by row index, from 0 to RowCount() - 1.
 * Deleted records take no index, so row indexes and record indexes drift apart after each of them.
 * SplitIntoPages receives only the row count, and its spans are used as row indexes again.
 */
#include "printing/star_list.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "printing/printed_pages.h"
#include "star_test_files.h"

namespace {

// 40 records, every seventh of them deleted as "gesuchten DS löschen" deletes.
std::vector<StarRecord> FortyRecordsSomeDeleted() {
    std::vector<StarRecord> records;
    for (int number = 1; number <= 40; ++number) {
        StarRecord record = NumberedStar(number);
        // Deletes records 7, 14, 21, 28 and 35, which leaves 35 stars. Texts() gives pointers into
        // the record itself, so setting the lengths to 0 empties its texts in place.
        if (number % 7 == 0) {
            for (RecordText* text : record.Texts()) {
                text->length = 0;
            }
            record.northFlag = 0;
        }
        records.push_back(record);
    }
    return records;
}

std::vector<StarListRow> RowsOf(const StarList& list) {
    std::vector<StarListRow> rows;
    for (std::size_t row = 0; row < list.RowCount(); ++row) {
        rows.push_back(list.Row(row));
    }
    return rows;
}

TEST(StarList, EveryRecordButTheDeletedNumberedAsTheTableNumbersItsRows) {
    // All its texts are empty and only the north flag is set. The flag alone must not make a
    // record a star.
    StarRecord deletedSayingNorth{};
    deletedSayingNorth.SetNorth(true);
    StarRecord onlyNamed{};
    onlyNamed.name.Set("Wega");
    const std::vector<StarListRow> rows =
        RowsOf(StarList({NumberedStar(1), deletedSayingNorth, onlyNamed, NumberedStar(4)}));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0],
              (StarListRow{"1", "Stern 1", "Bild 1", "K1", "1,5", "-1", "1,1", "10", "nein"}));
    EXPECT_EQ(rows[1], (StarListRow{"2", "Wega", "", "", "", "", "", "", ""}));
    // The fourth record is the third row: the number counts rows, while the name "Stern 4" still
    // tells which record it came from. Row 1 above shows that a flag never set gives an empty
    // cell, not "nein".
    EXPECT_EQ(rows[2][0], "3");
    EXPECT_EQ(rows[2][1], "Stern 4");
    EXPECT_EQ(rows[2][8], "ja");
}

TEST(StarList, FortyRecordsAcrossPagesWithTheirNumbers) {
    const StarList list(FortyRecordsSomeDeleted());
    const std::vector<PageSpan> pages = SplitIntoPages(list.RowCount(), 12);
    // 35 rows at 12 a page make pages of 12, 12 and 11.
    ASSERT_EQ(pages.size(), 3u); // 35 stars
    std::vector<std::string> names;
    for (const PageSpan& page : pages) {
        for (std::size_t row = page.first; row < page.first + page.count; ++row) {
            names.push_back(list.Row(row)[1]);
            // The name has just been added, so the size is this row's number counted from 1. It
            // runs on across pages: the first row of the second page is "13".
            EXPECT_EQ(list.Row(row)[0], std::to_string(names.size()));
        }
    }
    EXPECT_EQ(pages[2].count, 11u);
    std::vector<std::string> expected;
    for (int number = 1; number <= 40; ++number) {
        if (number % 7 != 0) {
            expected.push_back("Stern " + std::to_string(number));
        }
    }
    EXPECT_EQ(names, expected);
}

TEST(StarList, AFileWithoutStarsStillHasItsPage) {
    StarRecord deleted{};
    const StarList list({deleted});
    EXPECT_EQ(list.RowCount(), 0u);
    const std::vector<PageSpan> pages = SplitIntoPages(list.RowCount(), 20);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].count, 0u);
    EXPECT_TRUE(list.SampleRows().empty());
}

// The columns' widths are measured from a sample: the first and the last rows, whose numbers
// are shortest and longest, and the rows of each column's longest texts, wherever they stand.
TEST(StarList, TheSampleHoldsBothEndsAndTheLongestTextOfEachColumn) {
    // All records start out equal, so the texts planted below are the only ones that stand out in
    // their columns.
    std::vector<StarRecord> records(5'000, NumberedStar(1));
    records[2'345].constellation.Set("Großer Hund, Wagen");
    records[3'000].distance.Set("12345678901234567890");
    records[1'000].name.length = 0; // deleted rows are no rows
    for (RecordText* text : records[1'000].Texts()) {
        text->length = 0;
    }
    const StarList list(std::move(records));
    const std::vector<std::size_t> sample = list.SampleRows();
    // The binary search needs ascending row indexes, which the is_sorted check confirms before the
    // first use.
    const auto holds = [&](std::size_t row) {
        return std::binary_search(sample.begin(), sample.end(), row);
    };
    EXPECT_TRUE(std::is_sorted(sample.begin(), sample.end()));
    EXPECT_TRUE(holds(0) && holds(StarListSampleEnds - 1));
    EXPECT_TRUE(holds(list.RowCount() - 1) && holds(list.RowCount() - StarListSampleEnds));
    // Record 1,000 is deleted, so each later record moves up by one: record 2,345 is row 2,344 and
    // record 3,000 is row 2,999. RowCount() is 4,999.
    EXPECT_TRUE(holds(2'344)) << "the longest constellation, one row up for the deleted one";
    EXPECT_TRUE(holds(2'999)) << "the longest distance";
    // An upper bound, not an exact size, because a row chosen for several reasons is listed once
    // or more rarely than the sum suggests. It does not grow with the number of rows.
    EXPECT_LE(sample.size(), 2 * StarListSampleEnds + 8 * StarListSampleLongest);
}

} // namespace
