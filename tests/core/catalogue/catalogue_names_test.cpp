/*
 * Checks the tables that give constellations and stars their German names and designations. The
 * tables are held against the catalogue, so that no entry is missing or points nowhere, and
 * against the text field of a star record, so that the names can be stored. Fixed samples then pin
 * down the wording and the order in which one form of a name stands in for another.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/constellation_names.h"
#include "catalogue/star_designations.h"
#include "catalogue/star_names.h"
#include "data_catalogue.h"
#include "stars/star_record.h"
#include "stars/whole_files.h"

namespace {

// Whether a star record holds the text as it is: at most 20 characters, all in Windows-1252.
bool RecordHolds(std::string_view text) {
    // Puts the text in and reads it back, so the test follows what RecordText really keeps instead
    // of repeating its limits.
    RecordText record{};
    record.Set(text);
    return record.Get() == text;
}

TEST(ConstellationNames, EveryAbbreviationOfTheCatalogueHasItsGermanName) {
    std::set<std::string> abbreviations;
    for (const CatalogueStar& star : DataCatalogue().stars) {
        // Some catalogue stars belong to no constellation, HR 1 among them; their empty text is no
        // abbreviation to look up.
        if (!star.constellation.empty()) {
            abbreviations.insert(star.constellation);
        }
    }
    EXPECT_EQ(abbreviations.size(), 88u);
    // Together with the loop below this shows that table and catalogue cover each other: 88
    // abbreviations lead to 88 different German names, so none of the table's 88 entries is left
    // over.
    EXPECT_EQ(Constellations().size(), 88u);
    std::set<std::string_view> names;
    for (const std::string& abbreviation : abbreviations) {
        const Constellation* constellation = FindConstellation(abbreviation);
        ASSERT_NE(constellation, nullptr) << abbreviation;
        EXPECT_FALSE(constellation->germanName.empty());
        EXPECT_TRUE(names.insert(constellation->germanName).second) << abbreviation;
        EXPECT_TRUE(RecordHolds(constellation->recordName)) << abbreviation;
        // A shorter record name is allowed only where the German one does not fit. "Achterdeck des
        // Schiffs" has 22 characters, so the record gets "Achterdeck".
        if (RecordHolds(constellation->germanName)) {
            EXPECT_EQ(constellation->recordName, constellation->germanName);
        }
    }
    EXPECT_EQ(GermanConstellationName("CMa"), "Großer Hund");
    EXPECT_EQ(GermanConstellationName("Ori"), "Orion");
    EXPECT_EQ(GermanConstellationName("UMi"), "Kleiner Bär");
    EXPECT_EQ(GermanConstellationName("Pup"), "Achterdeck des Schiffs");
    EXPECT_EQ(FindConstellation("Pup")->recordName, "Achterdeck");
    // Unlike typed searches, abbreviations are matched in their exact case; an unknown or empty
    // one gives an empty name.
    EXPECT_EQ(GermanConstellationName("ori"), "");
    EXPECT_EQ(GermanConstellationName(""), "");
}

// The example file's constellations are the table's German names of its stars.
TEST(ConstellationNames, ExampleFileUsesTheSameNames) {
    std::set<std::string_view> names;
    for (const Constellation& constellation : Constellations()) {
        names.insert(constellation.germanName);
    }
    for (const StarRecord& record : ReadEveryRecord(ZENITOR_EXAMPLE_FILE)) {
        EXPECT_TRUE(names.contains(record.constellation.Get())) << record.constellation.Get();
    }
}

TEST(StarNames, TheSixtyBrightestHaveGermanNamesAStarRecordHolds) {
    std::vector<const CatalogueStar*> stars;
    for (const CatalogueStar& star : DataCatalogue().stars) {
        stars.push_back(&star);
    }
    // A smaller magnitude is a brighter star. The stable sort keeps catalogue order among equal
    // ones, so the same sixty are tested in each run.
    std::stable_sort(
        stars.begin(), stars.end(),
        [](const CatalogueStar* a, const CatalogueStar* b) { return a->magnitude < b->magnitude; });
    for (std::size_t rank = 0; rank < 60; ++rank) {
        EXPECT_FALSE(GermanStarName(stars[rank]->hr).empty()) << stars[rank]->hr;
    }
    std::set<std::string_view> names;
    for (const StarName& name : GermanStarNames()) {
        EXPECT_TRUE(RecordHolds(name.name)) << name.name;
        // Names must be unique, or a name could not lead back to one star; the next check makes
        // sure that its HR number exists in the catalogue.
        EXPECT_TRUE(names.insert(name.name).second) << name.name;
        EXPECT_NO_THROW(StarNumber(name.hr)) << name.name;
    }
}

// A German name comes first, then the Bayer designation, the Flamsteed one and last the HR number.
// The shown and the record form part only at Bayer designations: ι Ori is stored as "Iot Ori",
// because Windows-1252 has no Greek ι.
TEST(StarNames, DesignationsInBothForms) {
    const struct {
        int hr;
        const char* shown;
        const char* record;
        const char* greek;
        const char* latin;
    } cases[] = {
        {2061, "Beteigeuze", "Beteigeuze", "α Ori", "Alp Ori"},
        {5459, "Alpha Centauri", "Alpha Centauri", "α1 Cen", "Alp1 Cen"},
        {1790, "Bellatrix", "Bellatrix", "γ Ori", "Gam Ori"},
        {2004, "Saiph", "Saiph", "κ Ori", "Kap Ori"},
        {1899, "ι Ori", "Iot Ori", "ι Ori", "Iot Ori"},
        {1543, "π3 Ori", "Pi3 Ori", "π3 Ori", "Pi3 Ori"},
        {3313, "24 Cnc", "24 Cnc", "24 Cnc", "24 Cnc"}, // Flamsteed only
        {1, "HR 1", "HR 1", "HR 1", "HR 1"},            // neither
    };
    for (const auto& c : cases) {
        const CatalogueStar& star = StarNumber(c.hr);
        EXPECT_EQ(ShownStarName(star), c.shown);
        EXPECT_EQ(RecordStarName(star), c.record);
        EXPECT_EQ(GreekDesignation(star), c.greek);
        EXPECT_EQ(LatinDesignation(star), c.latin);
        EXPECT_TRUE(RecordHolds(c.record));
    }
    EXPECT_EQ(GreekLetters().size(), 24u);
    EXPECT_EQ(FindGreekLetter("Ome")->letter, "ω");
    // The catalogue's spelling "Alp" is required here; folding the case is not this function's
    // work.
    EXPECT_EQ(FindGreekLetter("alp"), nullptr);
}

} // namespace
