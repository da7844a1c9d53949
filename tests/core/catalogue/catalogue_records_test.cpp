/*
 * Checks both ways between the catalogue and a star's record: ShowCatalogueStarInFields fills the
 * entry fields from a catalogue star, and CompareWithCatalogue finds the star a record means and
 * lists the values that differ. ComparisonText and MatchDescription turn the outcome into German
 * sentences, which are compared word for word in most cases. EntryFields and Record() supply the
 * fields and records, so no window is needed.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogue/catalogue_records.h"
#include "data_catalogue.h"
#include "stars/whole_files.h"
#include "text_field.h"

namespace {

using ::testing::HasSubstr;

const CatalogueLookup& Lookup() {
    static const CatalogueLookup lookup(DataCatalogue().stars);
    return lookup;
}

// A check box without a window; its state is public so that a test can set it beforehand and read
// it afterwards.
class Box : public CheckField {
public:
    bool IsChecked() const override { return checked; }
    void SetChecked(bool on) override { checked = on; }
    bool checked = false;
};

// Owns the entry fields of one test. Spectral class and distance begin with a text, so that a test
// can see whether they were left alone.
struct EntryFields {
    TextField name{"Edit1"}, constellation{"Edit2"}, spectralClass{"Edit3", "A1V"},
        rightAscension{"Edit4"}, declination{"Edit5"}, magnitude{"Edit9"},
        distance{"Edit10", "2,64"};
    Box north;
    StarEntryFields Fields() {
        // Filled by position, so the order has to follow the members of StarEntryFields.
        return {name,        constellation, spectralClass, rightAscension,
                declination, magnitude,     distance,      north};
    }
};

// Constellation, spectral class and distance stay empty. North is set for every record, even with
// a negative declination: Sirius at "-16,72" still matches the catalogue below, so the sign in the
// text counts.
StarRecord Record(const char* name, const char* rightAscension, const char* declination,
                  const char* magnitude) {
    StarRecord record{};
    record.name.Set(name);
    record.rightAscension.Set(rightAscension);
    record.declination.Set(declination);
    record.magnitude.Set(magnitude);
    record.SetNorth(true);
    return record;
}

// "Übernehmen" writes the example file's forms and leaves spectral class and distance.
TEST(CatalogueRecords, TakingAStarIntoTheFields) {
    const struct {
        int hr;
        char separator;
        const char* name;
        const char* constellation;
        const char* rightAscension;
        const char* declination;
        const char* magnitude;
        bool north;
    } cases[] = {
        {2491, ',', "Sirius", "Großer Hund", "6,75", "-16,72", "-1,46", false},
        {2491, '.', "Sirius", "Großer Hund", "6.75", "-16.72", "-1.46", false},
        {2061, ',', "Beteigeuze", "Orion", "5,92", "7,41", "0,50", true},
        {424, ',', "Polarstern", "Kleiner Bär", "2,53", "89,26", "2,02", true},
        {5459, ',', "Alpha Centauri", "Zentaur", "14,66", "-60,84", "-0,01", false},
        {1899, ',', "Iot Ori", "Orion", "5,59", "-5,91", "2,77", false},
        {1, ',', "HR 1", "", "0,09", "45,23", "6,70", true},
        {98, ',', "Bet Hyi", "Kl. Wasserschlange", "0,43", "-77,25", "2,80", false},
    };
    for (const auto& c : cases) {
        EntryFields entry;
        // Starts the box at the opposite of what is expected, so that both setting and clearing it
        // must really happen.
        entry.north.checked = !c.north;
        ShowCatalogueStarInFields(StarNumber(c.hr), entry.Fields(), c.separator);
        EXPECT_EQ(entry.name.Text(), c.name);
        EXPECT_EQ(entry.constellation.Text(), c.constellation) << c.hr;
        EXPECT_EQ(entry.rightAscension.Text(), c.rightAscension) << c.hr;
        EXPECT_EQ(entry.declination.Text(), c.declination) << c.hr;
        EXPECT_EQ(entry.magnitude.Text(), c.magnitude) << c.hr;
        EXPECT_EQ(entry.north.checked, c.north) << c.hr;
        EXPECT_EQ(entry.spectralClass.Text(), "A1V");
        EXPECT_EQ(entry.distance.Text(), "2,64");
    }
}

TEST(CatalogueRecords, BordersOfTheWrittenValues) {
    // A copy, so that its position can be moved without touching the catalogue. Both values reach
    // their border only by rounding to two decimals: 23.9999 would be written as 24.00 and -0.004
    // as -0.00.
    CatalogueStar star = StarNumber(15);
    star.position = {23.9999, -0.004};
    EntryFields entry;
    ShowCatalogueStarInFields(star, entry.Fields(), ',');
    EXPECT_EQ(entry.rightAscension.Text(), "0,00"); // never 24 h
    EXPECT_EQ(entry.declination.Text(), "0,00");    // never "-0,00"
    EXPECT_TRUE(entry.north.checked);               // as written
}

// Every star of the example file is found by its name and stands where the file says.
TEST(CatalogueRecords, ExampleFileStarsAreFoundByName) {
    for (const StarRecord& record : ReadEveryRecord(ZENITOR_EXAMPLE_FILE)) {
        const CatalogueComparison comparison = CompareWithCatalogue(record, Lookup());
        ASSERT_NE(comparison.star, nullptr) << record.name.Get();
        EXPECT_TRUE(comparison.foundByName);
        // Differences are permitted here, not required: a record without any passes, and one with
        // a difference must be Alpha Centauri's magnitude.
        for (const ValueDifference& difference : comparison.differences) {
            // Only the magnitude of α Cen, which the file gives for both stars together.
            EXPECT_EQ(record.name.Get(), "Alpha Centauri");
            EXPECT_EQ(difference.value, ComparedValue::Magnitude);
        }
    }
}

TEST(CatalogueRecords, MatchingRecordIsConfirmed) {
    // The record holds values rounded to two decimals, which must not count as deviations.
    const StarRecord sirius = Record("Sirius", "6,75", "-16,72", "-1,46");
    const CatalogueComparison comparison = CompareWithCatalogue(sirius, Lookup());
    ASSERT_NE(comparison.star, nullptr);
    EXPECT_EQ(comparison.star->hr, 2491);
    EXPECT_TRUE(comparison.differences.empty());
    EXPECT_EQ(ComparisonText(comparison, sirius, ','),
              "Katalogstern: Sirius (α CMa, HR 2491), gefunden über den Namen.\n"
              "„Sirius“ stimmt mit dem Katalog überein.");
}

TEST(CatalogueRecords, WrongDeclinationIsNamedWithBothValues) {
    const StarRecord betelgeuse = Record("Beteigeuze", "5,92", "8,41", "0,5");
    const CatalogueComparison comparison = CompareWithCatalogue(betelgeuse, Lookup());
    ASSERT_EQ(comparison.differences.size(), 1u);
    EXPECT_EQ(comparison.differences[0].value, ComparedValue::Declination);
    EXPECT_EQ(ComparisonText(comparison, betelgeuse, ','),
              "Katalogstern: Beteigeuze (α Ori, HR 2061), gefunden über den Namen.\n"
              "„Beteigeuze“ weicht vom Katalog ab:\n"
              "– Deklination: eingegeben 8,41°, im Katalog 7,41° (1,00° Unterschied)");
}

// Each value is compared with its own tolerance; one beyond it is named, one at it is not.
TEST(CatalogueRecords, TolerancesOfTheThreeValues) {
    // The first row is the reference. From 5,9195 h, 5,93 is 0.0105 h or 0.63 minutes away and
    // passes, while 5,94 is 1.23 minutes away and is named. In declination 7,50 is 0.0931° from
    // 7,4069 and passes, 7,52 is 0.1131° away and does not. Missing, unreadable and out-of-range
    // values count as differing; the star is still found, since the name alone settles it.
    const struct {
        const char* rightAscension;
        const char* declination;
        const char* magnitude;
        std::vector<ComparedValue> differing;
    } cases[] = {
        {"5,9195", "7,4069", "0,50", {}},
        {"5,93", "7,50", "0,60", {}},                                // 0,6 min, 0,09°, 0,1 mag
        {"5,94", "7,4069", "0,50", {ComparedValue::RightAscension}}, // 1,2 min
        {"5h55m", "7°24'", "0,5", {}},                               // typed in hours, minutes
        {"5,92", "7,52", "0,50", {ComparedValue::Declination}},
        {"5,92", "7,41", "0,61", {ComparedValue::Magnitude}},
        {"5,92", "7,41", "", {ComparedValue::Magnitude}}, // missing
        {"abc", "7,41", "0,5", {ComparedValue::RightAscension}},
        {"25",
         "-95",
         "x",
         {ComparedValue::RightAscension, ComparedValue::Declination, ComparedValue::Magnitude}},
    };
    for (const auto& c : cases) {
        const StarRecord record =
            Record("Beteigeuze", c.rightAscension, c.declination, c.magnitude);
        const CatalogueComparison comparison = CompareWithCatalogue(record, Lookup());
        std::vector<ComparedValue> differing;
        for (const ValueDifference& difference : comparison.differences) {
            differing.push_back(difference.value);
        }
        // The lists are compared in order, so differences have to come as right ascension,
        // declination, magnitude.
        EXPECT_EQ(differing, c.differing) << c.rightAscension << " " << c.declination;
    }
    // An unreadable value and a missing one get different words. The catalogue's numbers follow
    // the separator passed in, here a point.
    const StarRecord record = Record("Beteigeuze", "abc", "", "0,5");
    EXPECT_THAT(ComparisonText(CompareWithCatalogue(record, Lookup()), record, '.'),
                HasSubstr("\n– Rektaszension: nicht lesbar, im Katalog 5.92 h"
                          "\n– Deklination: fehlt, im Katalog 7.41°"));
}

TEST(CatalogueRecords, UnknownNameFallsBackToTheNearestStar) {
    // The name is unknown, so the position decides. The 0,09° in the text is the distance to the
    // star found and also lies within the tolerance for declination, which is why the record still
    // counts as matching.
    const StarRecord record = Record("Schulterstern", "5,92", "7,50", "0,5");
    const CatalogueComparison comparison = CompareWithCatalogue(record, Lookup());
    ASSERT_NE(comparison.star, nullptr);
    EXPECT_EQ(comparison.star->hr, 2061);
    EXPECT_FALSE(comparison.foundByName);
    EXPECT_EQ(ComparisonText(comparison, record, ','),
              "Katalogstern: Beteigeuze (α Ori, HR 2061), 0,09° von der eingegebenen Stelle "
              "entfernt.\n„Schulterstern“ stimmt mit dem Katalog überein.");
    // Across 0 h: ω Psc at 23.9885 h.
    const StarRecord unnamed = Record("", "0,01", "6,86", "4,01");
    const CatalogueComparison across = CompareWithCatalogue(unnamed, Lookup());
    ASSERT_NE(across.star, nullptr);
    EXPECT_EQ(across.star->hr, 9072);
    EXPECT_THAT(ComparisonText(across, unnamed, ','),
                HasSubstr("Der Stern weicht vom Katalog ab:\n– Rektaszension: eingegeben 0,01 h, "
                          "im Katalog 23,99 h (1,3 min Unterschied)"));
}

TEST(CatalogueRecords, NoStarOfTheNameNorNearby) {
    // The position is readable but no star lies within 1°, so the text can deny both the name and
    // the neighbourhood.
    const StarRecord far = Record("Irrstern", "12,00", "-89,99", "3");
    EXPECT_EQ(ComparisonText(CompareWithCatalogue(far, Lookup()), far, ','),
              "„Irrstern“ ist kein Name im Katalog, und kein Katalogstern steht höchstens 1° von "
              "der eingegebenen Stelle entfernt.");
    // Without a readable position no search nearby is possible, and the text says so instead of
    // claiming that nothing is there.
    const StarRecord empty = Record("", "", "", "");
    EXPECT_EQ(ComparisonText(CompareWithCatalogue(empty, Lookup()), empty, ','),
              "Die Felder nennen keinen Namen, und ohne lesbare Rektaszension und Deklination "
              "lässt sich kein Katalogstern in der Nähe suchen.");
}

// The shown name leads and is not repeated in the list behind it: ι Ori goes on with "44 Ori", and
// HR 1 has only its magnitude left. Parts that a star lacks, such as the constellation, drop out
// together with their comma.
TEST(CatalogueRecords, MatchDescriptions) {
    EXPECT_EQ(MatchDescription(StarNumber(2061), ','),
              "Beteigeuze: α Ori, 58 Ori, HR 2061, Orion, 0,50 mag");
    EXPECT_EQ(MatchDescription(StarNumber(1899), '.'), "ι Ori: 44 Ori, HR 1899, Orion, 2.77 mag");
    EXPECT_EQ(MatchDescription(StarNumber(1), ','), "HR 1: 6,70 mag");
    EXPECT_EQ(MatchDescription(StarNumber(5958), ','), "T Coronae Borealis: HR 5958, 2,00 mag");
}

} // namespace
