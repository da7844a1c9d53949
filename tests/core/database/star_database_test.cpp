#include "database/star_database.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "star_test_files.h"

namespace {

class StarEntry : public testing::Test {
protected:
    DatabaseTexts texts;

    void Type(const std::array<std::string, 7>& typed, bool checked) {
        texts.entry = typed;
        texts.north = checked;
    }
    // The texts and the box a record shows, in the order the fields are written.
    static std::vector<DatabaseWrite> Shown(const std::array<std::string, 7>& shown, bool checked) {
        std::vector<DatabaseWrite> writes;
        for (std::size_t index = 0; index < shown.size(); ++index) {
            writes.emplace_back(FieldText{EntryFields[index], shown[index]});
        }
        writes.emplace_back(NorthBox{checked});
        return writes;
    }
    // Applies shown entry texts back to the typed ones.
    void TypeShown(const DatabaseOutcome& outcome) {
        for (const DatabaseWrite& write : outcome.writes) {
            if (const auto* field = std::get_if<FieldText>(&write)) {
                const auto* at = std::find(EntryFields.begin(), EntryFields.end(), field->field);
                texts.entry[static_cast<std::size_t>(at - EntryFields.begin())] = field->text;
            } else if (const auto* box = std::get_if<NorthBox>(&write)) {
                texts.north = box->checked;
            }
        }
    }
};

TEST_F(StarEntry, RecordFromTextsStoresTheSevenTextsAndTheFlag) {
    Type({"Beteigeuze", "Orion", "M1", "5,92", "7,41", "0,5", "152"}, true);
    StarRecord record{};
    RecordFromTexts(texts, record);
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
    RecordFromTexts(texts, record);
    const std::string bytes = BytesOf(record);
    EXPECT_EQ(bytes.substr(0, 147), std::string(147, '\0'));
    EXPECT_EQ(bytes.substr(147, 5), "\x04nein");
    EXPECT_EQ(bytes[168], '\0');
}

TEST_F(StarEntry, RecordFromTextsLeavesTheOtherBytesAsTheyWere) {
    StarRecord record;
    std::memset(&record, 'z', sizeof record);
    Type({"Wega", "Leier", "A0", "18,62", "38,78", "0,03", "7,7"}, false);
    RecordFromTexts(texts, record);
    const std::string bytes = BytesOf(record);
    EXPECT_EQ(bytes.substr(0, 21), "\x04Wegazzzzzzzzzzzzzzzz");
    EXPECT_EQ(bytes.substr(147, 21), "\x04neinzzzzzzzzzzzzzzzz");
    EXPECT_EQ(bytes[168], '\0');
}

TEST_F(StarEntry, LongTextsAreCutToTwentyCharacters) {
    Type({"Ein Stern mit sehr langem Namen", "", "", "", "", "", ""}, false);
    StarRecord record{};
    RecordFromTexts(texts, record);
    EXPECT_EQ(record.name.Get(), "Ein Stern mit sehr l");
}

TEST_F(StarEntry, ShowRecordInFieldsFollowsTheFlagAlone) {
    StarRecord record = NumberedStar(3);
    record.northText.Set("ja"); // the text disagrees with the flag, and is not used
    record.northFlag = 7;       // any value but 0 checks the box
    DatabaseOutcome checked;
    ShowRecordInFields(record, checked);
    EXPECT_EQ(checked.writes, Shown({"Stern 3", "Bild 3", "K3", "3,5", "-3", "1,3", "30"}, true));
    record.northFlag = 0;
    DatabaseOutcome unchecked;
    ShowRecordInFields(record, unchecked);
    EXPECT_EQ(unchecked.writes.back(), DatabaseWrite(NorthBox{false}));
}

TEST_F(StarEntry, FieldsSurviveTheRoundTripThroughARecord) {
    Type({"Großer Hund ÄÖÜ", "Stier", "B8", "5,24", "-8,2", "0,13", "264"}, false);
    StarRecord record{};
    RecordFromTexts(texts, record);
    Type({"", "", "", "", "", "", ""}, true);
    DatabaseOutcome shown;
    ShowRecordInFields(record, shown);
    TypeShown(shown);
    EXPECT_EQ(texts.Entry(DatabaseField::Name), "Großer Hund ÄÖÜ");
    EXPECT_EQ(texts.Entry(DatabaseField::Distance), "264");
    EXPECT_FALSE(texts.north);
}

TEST(ShowRecordInRow, FillsTheNineCellsOfTheRow) {
    DatabaseOutcome row;
    ShowRecordInRow(NumberedStar(4), 12, row);
    const std::vector<DatabaseWrite> expected = {
        TableCell{12, 0, "12"},  TableCell{12, 1, "Stern 4"}, TableCell{12, 2, "Bild 4"},
        TableCell{12, 3, "K4"},  TableCell{12, 4, "4,5"},     TableCell{12, 5, "-4"},
        TableCell{12, 6, "1,4"}, TableCell{12, 7, "40"},      TableCell{12, 8, "ja"}};
    EXPECT_EQ(row.writes, expected);
}

TEST(StarDatabase, StartsEmpty) {
    StarDatabase database;
    EXPECT_EQ(BytesOf(database.CurrentStar), std::string(169, '\0'));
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
