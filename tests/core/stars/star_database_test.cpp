/*
 * Checks how a star's entry moves between the input fields, the fixed 169-byte record and a row of
 * the table, and what a new database holds. The tests type into fields in memory, let
 * RecordFromFields fill a record, and read it back through its texts or its raw bytes;
 * ShowRecordInFields and ShowRecordInRow go the other way. The byte positions follow from the
 * layout: eight texts of 21 bytes, a length byte and up to 20 characters, then the north flag at 8
 * * 21 = 168.
 */
#include "stars/star_database.h"

#include <array>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "star_test_files.h"
#include "text_field.h"

namespace {

class Box : public CheckField {
public:
    bool IsChecked() const override { return checked_; }
    void SetChecked(bool checked) override { checked_ = checked; }

private:
    bool checked_ = false;
};

// Keeps what was written under row and column, so a test can compare the whole table and also
// notice a cell that should not have been touched.
class Cells : public TableCells {
public:
    void SetCell(int row, int column, const std::string& text) override {
        cells[{row, column}] = text;
    }
    std::map<std::pair<int, int>, std::string> cells;
};

class StarEntry : public testing::Test {
protected:
    TextField name{"Edit1"}, constellation{"Edit2"}, spectralClass{"Edit3"},
        rightAscension{"Edit4"}, declination{"Edit5"}, magnitude{"Edit9"}, distance{"Edit10"};
    Box north;
    // Refers to the members above rather than copying them, as the tests see changes made through
    // it in those members; it must therefore be declared after them.
    StarEntryFields fields{name,        constellation, spectralClass, rightAscension,
                           declination, magnitude,     distance,      north};

    // The texts come in the order of the record: name, constellation, spectral class, right
    // ascension, declination, magnitude, distance.
    void Type(const std::array<std::string, 7>& texts, bool checked) {
        name.SetText(texts[0]);
        constellation.SetText(texts[1]);
        spectralClass.SetText(texts[2]);
        rightAscension.SetText(texts[3]);
        declination.SetText(texts[4]);
        magnitude.SetText(texts[5]);
        distance.SetText(texts[6]);
        north.SetChecked(checked);
    }
};

TEST_F(StarEntry, RecordFromFieldsStoresTheSevenTextsAndTheFlag) {
    Type({"Beteigeuze", "Orion", "M1", "5,92", "7,41", "0,5", "152"}, true);
    StarRecord record{};
    RecordFromFields(fields, record);
    EXPECT_EQ(record.name.Get(), "Beteigeuze");
    EXPECT_EQ(record.constellation.Get(), "Orion");
    EXPECT_EQ(record.spectralClass.Get(), "M1");
    EXPECT_EQ(record.rightAscension.Get(), "5,92");
    EXPECT_EQ(record.declination.Get(), "7,41");
    EXPECT_EQ(record.magnitude.Get(), "0,5");
    EXPECT_EQ(record.distance.Get(), "152");
    EXPECT_EQ(record.northText.Get(), "ja");
    EXPECT_EQ(record.northFlag, 1);
}

TEST_F(StarEntry, RecordFromEmptyFieldsIsEmptyTextsAndNein) {
    StarRecord record{};
    RecordFromFields(fields, record);
    const std::string bytes = BytesOf(record);
    EXPECT_EQ(bytes.substr(0, 147), std::string(147, '\0'));
    // The box starts unchecked, so the eighth text is nein, with its length 4 in front, at 7 * 21
    // = 147.
    EXPECT_EQ(bytes.substr(147, 5), "\x04nein");
    EXPECT_EQ(bytes[168], '\0');
}

TEST_F(StarEntry, RecordFromFieldsLeavesTheOtherBytesAsTheyWere) {
    StarRecord record;
    // A filler no test text contains shows which bytes were written: for Wega the length and four
    // letters change, and the other 16 of the 21 keep their z. Storing into a used record
    // therefore leaves old bytes behind the text.
    std::memset(&record, 'z', sizeof record);
    Type({"Wega", "Leier", "A0", "18,62", "38,78", "0,03", "7,7"}, false);
    RecordFromFields(fields, record);
    const std::string bytes = BytesOf(record);
    EXPECT_EQ(bytes.substr(0, 21), "\x04Wegazzzzzzzzzzzzzzzz");
    EXPECT_EQ(bytes.substr(147, 21), "\x04neinzzzzzzzzzzzzzzzz");
    EXPECT_EQ(bytes[168], '\0');
}

TEST_F(StarEntry, LongTextsAreCutToTwentyCharacters) {
    Type({"Ein Stern mit sehr langem Namen", "", "", "", "", "", ""}, false);
    StarRecord record{};
    RecordFromFields(fields, record);
    EXPECT_EQ(record.name.Get(), "Ein Stern mit sehr l");
}

TEST_F(StarEntry, ShowRecordInFieldsFollowsTheFlagAlone) {
    StarRecord record = NumberedStar(3);
    record.northText.Set("ja"); // the text disagrees with the flag, and is not used
    record.northFlag = 7;       // any value but 0 checks the box
    ShowRecordInFields(record, fields);
    EXPECT_EQ(name.Text(), "Stern 3");
    EXPECT_EQ(constellation.Text(), "Bild 3");
    EXPECT_EQ(spectralClass.Text(), "K3");
    EXPECT_EQ(rightAscension.Text(), "3,5");
    EXPECT_EQ(declination.Text(), "-3");
    EXPECT_EQ(magnitude.Text(), "1,3");
    EXPECT_EQ(distance.Text(), "30");
    EXPECT_TRUE(north.IsChecked());
    // The box is checked from the call before, so this also shows that a flag of 0 clears it.
    record.northFlag = 0;
    ShowRecordInFields(record, fields);
    EXPECT_FALSE(north.IsChecked());
}

TEST_F(StarEntry, FieldsSurviveTheRoundTripThroughARecord) {
    Type({"Großer Hund ÄÖÜ", "Stier", "B8", "5,24", "-8,2", "0,13", "264"}, false);
    StarRecord record{};
    RecordFromFields(fields, record);
    // Empties the fields and sets the box the other way, so that nothing left over from typing can
    // pass for the record's contents.
    Type({"", "", "", "", "", "", ""}, true);
    ShowRecordInFields(record, fields);
    EXPECT_EQ(name.Text(), "Großer Hund ÄÖÜ");
    EXPECT_EQ(distance.Text(), "264");
    EXPECT_FALSE(north.IsChecked());
}

TEST(ShowRecordInRow, FillsTheNineCellsOfTheRow) {
    Cells table;
    // The row number serves twice: it picks the row and is written as the text of column 0; the
    // record's texts follow from column 1.
    ShowRecordInRow(NumberedStar(4), 12, table);
    const std::map<std::pair<int, int>, std::string> expected = {
        {{12, 0}, "12"},  {{12, 1}, "Stern 4"}, {{12, 2}, "Bild 4"},
        {{12, 3}, "K4"},  {{12, 4}, "4,5"},     {{12, 5}, "-4"},
        {{12, 6}, "1,4"}, {{12, 7}, "40"},      {{12, 8}, "ja"}};
    EXPECT_EQ(table.cells, expected);
}

TEST(StarDatabase, StartsEmpty) {
    StarDatabase database;
    EXPECT_EQ(BytesOf(database.CurrentStar), std::string(169, '\0'));
    // Slots count from 1, not 0, and 18 is already past the last one.
    for (int slot = 1; slot <= StarDatabase::TableSlots; ++slot) {
        EXPECT_EQ(BytesOf(database.Slot(slot)), std::string(169, '\0'));
    }
    EXPECT_THROW(database.Slot(18), std::out_of_range);
    EXPECT_EQ(database.EntryCounter, 1);
    EXPECT_FALSE(database.StarFile.IsBound());
    EXPECT_FALSE(database.StarFile.IsOpen());
    EXPECT_FALSE(database.FileOpenFlag);
}

} // namespace
