/*
 * Tests how a catalogue star gets into the entry fields and how a typed record is compared with
 * the catalogue. For the first, a test window applies what ShowCatalogueStarInFields gives, and
 * the field texts are checked or read back into a record. For the second, CompareWithCatalogue
 * finds a star by name or by position and lists the differences and the values not compared, which
 * ComparisonText turns into German sentences. The expected values depend on the catalogue of
 * data/.
 */
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogue/catalogue_records.h"
#include "charts/star_charts.h"
#include "data_catalogue.h"
#include "database_test_window.h"
#include "numeric/numbers.h"
#include "stars/whole_files.h"

namespace {

using ::testing::HasSubstr;

// Built on first use and shared by the tests that look up stars, so it is made once. The call to
// DataCatalogue() completes the catalogue before this lookup is complete, so at program end the
// lookup is destroyed first and its source outlives it.
const CatalogueLookup& Lookup() {
    static const CatalogueLookup lookup(DataCatalogue().stars);
    return lookup;
}

// The database window with a spectral class and a distance typed, which "Übernehmen" replaces.
struct EntryFields : TestWindow {
    // The old texts give an empty expectation its meaning: taking Eta Car must clear "K0III" and
    // "99", not merely leave blank fields blank.
    EntryFields() {
        spectralClass.SetText("K0III");
        distance.SetText("99");
    }
};

StarRecord Record(const char* name, const char* rightAscension, const char* declination,
                  const char* magnitude, const char* spectralClass = "",
                  const char* distance = "") {
    StarRecord record{};
    record.name.Set(name);
    record.spectralClass.Set(spectralClass);
    record.rightAscension.Set(rightAscension);
    record.declination.Set(declination);
    record.magnitude.Set(magnitude);
    record.distance.Set(distance);
    // Set for southern stars too: the sign in the declination text carries the south, so "-16,72"
    // for Sirius still has to agree with the catalogue.
    record.SetNorth(true);
    return record;
}

// "Übernehmen" writes the example file's forms, the spectral class as the catalogue writes it
// and the distance from the parallax with four significant digits; a star without either
// empties the field.
TEST(CatalogueRecords, TakingAStarIntoTheFields) {
    // Position and magnitude are written with two decimals: Sirius at 6.7525 h and -16.7161° gives
    // "6,75" and "-16,72", and a magnitude of 0.50 keeps its zero. The separator applies to the
    // numbers but not to the spectral class, where "O9.5V" keeps its point beside decimal commas.
    const struct {
        int hr;
        char separator;
        const char* name;
        const char* constellation;
        const char* spectralClass;
        const char* rightAscension;
        const char* declination;
        const char* magnitude;
        const char* distance;
        bool north;
    } cases[] = {
        {2491, ',', "Sirius", "Großer Hund", "A1V+DA", "6,75", "-16,72", "-1,46", "2,637", false},
        {2491, '.', "Sirius", "Großer Hund", "A1V+DA", "6.75", "-16.72", "-1.46", "2.637", false},
        {2061, ',', "Beteigeuze", "Orion", "M1-M2Ia-Iab", "5,92", "7,41", "0,50", "152,7", true},
        {7001, ',', "Wega", "Leier", "A0Va", "18,62", "38,78", "0,03", "7,679", true},
        {7924, ',', "Deneb", "Schwan", "A2Ia", "20,69", "45,28", "1,25", "432,9", true},
        {424, ',', "Polarstern", "Kleiner Bär", "F8Ib", "2,53", "89,26", "2,02", "132,6", true},
        {5459, ',', "Alpha Centauri", "Zentaur", "G2V", "14,66", "-60,84", "-0,01", "1,347", false},
        {1899, ',', "Iot Ori", "Orion", "O9IIIvar", "5,59", "-5,91", "2,77", "714,3", false},
        {1, ',', "HR 1", "", "A0VnlB", "0,09", "45,23", "6,70", "163,1", true},
        {98, ',', "Bet Hyi", "Kl. Wasserschlange", "G0V", "0,43", "-77,25", "2,80", "7,459", false},
        // No parallax, and one whose error is three times itself.
        {4210, ',', "Eta Car", "Kiel des Schiffs", "", "10,75", "-59,68", "6,21", "", false},
        {1931, ',', "Sig Ori", "Orion", "O9.5V", "5,65", "-2,60", "3,81", "", false},
    };
    for (const auto& c : cases) {
        EntryFields entry;
        // Starts from the opposite of the expected state, so a change that leaves the box alone
        // fails.
        entry.north.checked = !c.north;
        entry.Apply(ShowCatalogueStarInFields(StarNumber(c.hr), c.separator));
        EXPECT_EQ(entry.name.Text(), c.name);
        EXPECT_EQ(entry.constellation.Text(), c.constellation) << c.hr;
        EXPECT_EQ(entry.spectralClass.Text(), c.spectralClass) << c.hr;
        EXPECT_EQ(entry.rightAscension.Text(), c.rightAscension) << c.hr;
        EXPECT_EQ(entry.declination.Text(), c.declination) << c.hr;
        EXPECT_EQ(entry.magnitude.Text(), c.magnitude) << c.hr;
        EXPECT_EQ(entry.distance.Text(), c.distance) << c.hr;
        EXPECT_EQ(entry.north.checked, c.north) << c.hr;
    }
}

// The note under the look-up says why a field stays empty.
TEST(CatalogueRecords, TakenOverTextSaysWhatIsMissing) {
    const std::string entered = " steht in den Feldern; „Stern erfassen“ nimmt ihn in die "
                                "Tabelle auf.";
    EXPECT_EQ(TakenOverText(StarNumber(2491), ','), "„Sirius“" + entered);
    EXPECT_EQ(TakenOverText(StarNumber(4210), ','),
              "„Eta Car“" + entered +
                  "\nKeine Spektralklasse im Katalog: das Feld „Spektralklasse“ bleibt leer."
                  "\nKeine Parallaxe im Katalog: das Feld „Entfernung“ bleibt leer.");
    // The error 8.92 exceeds half of 2.84, so the distance is withheld and the note quotes the
    // parallax. The spectral class is there and gets no line.
    EXPECT_EQ(TakenOverText(StarNumber(1931), ','),
              "„Sig Ori“" + entered +
                  "\nEntfernung unsicher (Parallaxe 2,84 ± 8,92 mas): das Feld „Entfernung“ "
                  "bleibt leer.");
    // A parallax of 0 is as uncertain.
    EXPECT_EQ(TakenOverText(StarNumber(1893), '.'),
              "„The1 Ori“" + entered +
                  "\nKeine Spektralklasse im Katalog: das Feld „Spektralklasse“ bleibt leer."
                  "\nEntfernung unsicher (Parallaxe 0 ± 0.1046 mas): das Feld „Entfernung“ "
                  "bleibt leer.");
}

// Five stars a lesson takes from the catalogue, and a sixth, make a class file whose
// Hertzsprung-Russell diagram places every one of them.
TEST(CatalogueRecords, SixStarsTakenOverMakeAWholeDiagram) {
    std::vector<StarRecord> records;
    for (const char* name : {"Beteigeuze", "Sirius", "Wega", "Deneb", "Polarstern", "Rigel"}) {
        TestWindow window;
        const CatalogueStar* star = Lookup().FindStar(name);
        ASSERT_NE(star, nullptr) << name;
        window.Apply(ShowCatalogueStarInFields(*star, ','));
        StarRecord record{};
        // The record is made from the texts in the window and not from the catalogue star, so the
        // diagram below works with the rounded values of the fields.
        RecordFromTexts(window.Texts(), record);
        records.push_back(record);
    }
    const StarCharts charts = ChartsOfRecords(records);
    EXPECT_EQ(charts.diagram.size(), 6u);
    EXPECT_TRUE(charts.diagramLeftOut.empty());
    EXPECT_EQ(charts.sky.size(), 6u);
}

TEST(CatalogueRecords, BordersOfTheWrittenValues) {
    // A copy, so moving the star leaves the shared catalogue as it is for the other tests.
    CatalogueStar star = StarNumber(15);
    // Both values lie within rounding of a border: 23.9999 h becomes 24.00 with two decimals and
    // has to wrap to 0, and -0.004° becomes -0.00 and has to lose its sign. The north box then
    // follows the written text, although the position is slightly south.
    star.position = {23.9999, -0.004};
    EntryFields entry;
    entry.Apply(ShowCatalogueStarInFields(star, ','));
    EXPECT_EQ(entry.rightAscension.Text(), "0,00"); // never 24 h
    EXPECT_EQ(entry.declination.Text(), "0,00");    // never "-0,00"
    EXPECT_TRUE(entry.north.checked);               // as written
}

// Every star of the example file is found by its name and stands where the file says, at the
// distance the catalogue gives.
TEST(CatalogueRecords, ExampleFileStarsAreFoundByName) {
    // The magnitude of α Cen, which the file gives for both stars together, and three spectral
    // classes that Hipparcos gives otherwise than the file: Capella G3, Antares M0,5, Polaris F8.
    const std::map<std::string, ComparedValue> expected = {
        {"Alpha Centauri", ComparedValue::Magnitude},
        {"Capella", ComparedValue::SpectralClass},
        {"Antares", ComparedValue::SpectralClass},
        {"Polarstern", ComparedValue::SpectralClass},
    };
    // A star outside the map must agree in all compared values, and a star in it must differ in
    // just the one value named there, so an additional difference fails in both cases.
    for (const StarRecord& record : ReadEveryRecord(ZENITOR_EXAMPLE_FILE)) {
        const CatalogueComparison comparison = CompareWithCatalogue(record, Lookup());
        ASSERT_NE(comparison.star, nullptr) << record.name.Get();
        EXPECT_TRUE(comparison.foundByName);
        EXPECT_TRUE(comparison.notCompared.empty()) << record.name.Get();
        const auto differing = expected.find(record.name.Get());
        if (differing == expected.end()) {
            EXPECT_TRUE(comparison.differences.empty()) << record.name.Get();
            continue;
        }
        ASSERT_EQ(comparison.differences.size(), 1u) << record.name.Get();
        EXPECT_EQ(comparison.differences[0].value, differing->second) << record.name.Get();
    }
}

// Agreement does not need equal texts: "A1V" matches the catalogue's A1V+DA because letter and
// subclass are the same, and "2,64" stands for 2.635 to 2.645 pc, which lies inside the range that
// 379.21 ± 1.58 mas allows.
TEST(CatalogueRecords, MatchingRecordIsConfirmed) {
    const StarRecord sirius = Record("Sirius", "6,75", "-16,72", "-1,46", "A1V", "2,64");
    const CatalogueComparison comparison = CompareWithCatalogue(sirius, Lookup());
    ASSERT_NE(comparison.star, nullptr);
    EXPECT_EQ(comparison.star->hr, 2491);
    EXPECT_TRUE(comparison.differences.empty());
    EXPECT_EQ(ComparisonText(comparison, sirius, ','),
              "Katalogstern: Sirius (α CMa, HR 2491), gefunden über den Namen.\n"
              "„Sirius“ stimmt mit dem Katalog überein.");
}

TEST(CatalogueRecords, WrongDeclinationIsNamedWithBothValues) {
    const StarRecord betelgeuse = Record("Beteigeuze", "5,92", "8,41", "0,5", "M1-2Ia-Iab", "153");
    // The star is found by its name, so a declination one degree off does not lead to another
    // star. The difference 8.41 - 7.4069 = 1.0031 is written as 1,00°.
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
    // The catalogue has 5.9195 h, 7.4069° and 0.50 mag. 5,93 h is 0.0105 h or 0.63 min off and
    // passes, 5,94 h is 1.23 min off and fails; 7,50° is 0.093° off and passes, 7,52° is 0.113°
    // off and fails. Missing, unreadable and out-of-range values count as differences too.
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
    // Name, spectral class and distance agree with the catalogue throughout, so the star is found
    // even with an unreadable position and only the three values under test can differ.
    for (const auto& c : cases) {
        const StarRecord record =
            Record("Beteigeuze", c.rightAscension, c.declination, c.magnitude, "M1-2Ia-Iab", "153");
        const CatalogueComparison comparison = CompareWithCatalogue(record, Lookup());
        std::vector<ComparedValue> differing;
        for (const ValueDifference& difference : comparison.differences) {
            differing.push_back(difference.value);
        }
        EXPECT_EQ(differing, c.differing) << c.rightAscension << " " << c.declination;
    }
    // The text keeps two cases apart: "abc" is typed but unreadable, an empty field is missing.
    // Neither has a difference to state, so only the catalogue's value follows.
    const StarRecord record = Record("Beteigeuze", "abc", "", "0,5", "M1-2Ia-Iab", "153");
    EXPECT_THAT(ComparisonText(CompareWithCatalogue(record, Lookup()), record, '.'),
                HasSubstr("\n– Rektaszension: nicht lesbar, im Katalog 5.92 h"
                          "\n– Deklination: fehlt, im Katalog 7.41°"));
}

TEST(CatalogueRecords, UnknownNameFallsBackToTheNearestStar) {
    // The name is unknown, so the position decides: 7.50 - 7.4069 is about 0.09°, and the 0.0005 h
    // in right ascension adds next to nothing. The closing sentence keeps the typed name and not
    // that of the star found.
    const StarRecord record = Record("Schulterstern", "5,92", "7,50", "0,5", "M1-2Ia-Iab", "150");
    const CatalogueComparison comparison = CompareWithCatalogue(record, Lookup());
    ASSERT_NE(comparison.star, nullptr);
    EXPECT_EQ(comparison.star->hr, 2061);
    EXPECT_FALSE(comparison.foundByName);
    EXPECT_EQ(ComparisonText(comparison, record, ','),
              "Katalogstern: Beteigeuze (α Ori, HR 2061), 0,09° von der eingegebenen Stelle "
              "entfernt.\n„Schulterstern“ stimmt mit dem Katalog überein.");
    // Across 0 h: ω Psc at 23.9885 h.
    const StarRecord unnamed = Record("", "0,01", "6,86", "4,01", "F4V", "32");
    // 0.01 h and 23.9885 h lie 0.0215 h apart across the zero point, which is about 1.3 min or
    // 0.32°: near enough to find the star, but beyond the tolerance of the right ascension.
    // Without a typed name the text says "Der Stern".
    const CatalogueComparison across = CompareWithCatalogue(unnamed, Lookup());
    ASSERT_NE(across.star, nullptr);
    EXPECT_EQ(across.star->hr, 9072);
    EXPECT_THAT(ComparisonText(across, unnamed, ','),
                HasSubstr("Der Stern weicht vom Katalog ab:\n– Rektaszension: eingegeben 0,01 h, "
                          "im Katalog 23,99 h (1,3 min Unterschied)"));
}

TEST(CatalogueRecords, NoStarOfTheNameNorNearby) {
    // The position is readable but almost at the south pole, with no catalogue star within 1°, so
    // the search ends without a star.
    const StarRecord far = Record("Irrstern", "12,00", "-89,99", "3");
    EXPECT_EQ(ComparisonText(CompareWithCatalogue(far, Lookup()), far, ','),
              "„Irrstern“ ist kein Name im Katalog, und kein Katalogstern steht höchstens 1° von "
              "der eingegebenen Stelle entfernt.");
    const StarRecord empty = Record("", "", "", "");
    EXPECT_EQ(ComparisonText(CompareWithCatalogue(empty, Lookup()), empty, ','),
              "Die Felder nennen keinen Namen, und ohne lesbare Rektaszension und Deklination "
              "lässt sich kein Katalogstern in der Nähe suchen.");
}

// The spectral class agrees in its letter and subclass; the distance where the range its digits
// stand for meets the range the parallax's error gives (Beteigeuze 135,5 to 174,8 pc, Sirius
// 2,626 to 2,648 pc).
TEST(CatalogueRecords, SpectralClassAndDistanceAreCompared) {
    using enum ComparedValue;
    // The digits typed set the range: "2,6" stands for 2.55 to 2.65 pc and meets that of Sirius,
    // "2,60" for 2.595 to 2.605 pc and misses it. "136" just reaches Beteigeuze's lower end with
    // 135.5 to 136.5 pc, while "175,5" stays above the upper end. "M1-2" counts as the middle
    // subclass 1.5, so "M1,5" agrees and "M2" does not.
    const struct {
        const char* name;
        const char* spectralClass;
        const char* distance;
        std::vector<ComparedValue> differing;
    } cases[] = {
        {"Beteigeuze", "M1-2Ia-Iab", "153", {}},
        {"Beteigeuze", "M1-M2Ia-Iab", "152,7", {}},
        {"Beteigeuze", "M1,5III", "136", {}}, // the luminosity class is not compared
        {"Beteigeuze", "M2Ia", "153", {SpectralClass}},
        {"Beteigeuze", "K1,5Ia", "153", {SpectralClass}},
        {"Beteigeuze", "M1-2Ia-Iab", "130", {Distance}},
        {"Beteigeuze", "M1-2Ia-Iab", "175,5", {Distance}},
        {"Beteigeuze", "M1-2Ia-Iab", "1,4e2", {}}, // 135 to 145 pc
        {"Beteigeuze", "M1-2Ia-Iab", "1,30e+2", {Distance}},
        {"Beteigeuze", "", "", {SpectralClass, Distance}},
        {"Beteigeuze", "rot", "weit", {SpectralClass, Distance}},
        {"Sirius", "A1V", "2,6", {}},
        {"Sirius", "A1", "2.64", {}},
        {"Sirius", "A1V", "2,60", {Distance}},
        {"Sirius", "A0V", "2,64", {SpectralClass}},
    };
    for (const auto& c : cases) {
        const CatalogueStar* star = Lookup().FindStar(c.name);
        ASSERT_NE(star, nullptr);
        // Position and magnitude are filled in from the star itself, so differences can come only
        // from the spectral class or the distance.
        StarRecord record = Record(c.name, "", "", "", c.spectralClass, c.distance);
        record.rightAscension.Set(FormatGeneral(star->position.rightAscension, '.'));
        record.declination.Set(FormatGeneral(star->position.declination, '.'));
        record.magnitude.Set(FormatGeneral(star->magnitude, '.'));
        std::vector<ComparedValue> differing;
        for (const ValueDifference& difference :
             CompareWithCatalogue(record, Lookup()).differences) {
            differing.push_back(difference.value);
        }
        EXPECT_EQ(differing, c.differing) << c.name << " " << c.spectralClass << " " << c.distance;
    }
}

TEST(CatalogueRecords, WrongSpectralClassAndDistanceAreNamedWithBothValues) {
    const StarRecord betelgeuse = Record("Beteigeuze", "5,92", "7,41", "0,50", "B8Ia", "300");
    // The brackets show what was compared: letter and subclass, with M1-M2 taken as M1,5, and the
    // range from 1000 / (6.55 + 0.83) = 135.5 to 1000 / (6.55 - 0.83) = 174.8 pc.
    EXPECT_EQ(ComparisonText(CompareWithCatalogue(betelgeuse, Lookup()), betelgeuse, ','),
              "Katalogstern: Beteigeuze (α Ori, HR 2061), gefunden über den Namen.\n"
              "„Beteigeuze“ weicht vom Katalog ab:\n"
              "– Spektralklasse: eingegeben B8Ia, im Katalog M1-M2Ia-Iab (B8 statt M1,5)\n"
              "– Entfernung: eingegeben 300 pc, im Katalog 152,7 pc (135,5 bis 174,8 pc nach "
              "dem Fehler der Parallaxe)");
    // An empty field is a difference where the catalogue has a value; the line then gives that
    // value without brackets.
    const StarRecord missing = Record("Beteigeuze", "5,92", "7,41", "0,50", "", "");
    EXPECT_THAT(ComparisonText(CompareWithCatalogue(missing, Lookup()), missing, '.'),
                HasSubstr("\n– Spektralklasse: fehlt, im Katalog M1-M2Ia-Iab"
                          "\n– Entfernung: fehlt, im Katalog 152.7 pc"));
}

// What the catalogue cannot say is not compared, and the text says so.
TEST(CatalogueRecords, ValuesTheCatalogueLacksAreNotCompared) {
    // A parallax of 2.84 ± 8.92 mas gives no sure distance, so the typed 400 pc can be neither
    // confirmed nor refuted: it goes into notCompared, and the record still counts as agreeing.
    const StarRecord sigma = Record("Sig Ori", "5,65", "-2,60", "3,81", "O9,5V", "400");
    const CatalogueComparison uncertain = CompareWithCatalogue(sigma, Lookup());
    EXPECT_TRUE(uncertain.differences.empty());
    EXPECT_EQ(uncertain.notCompared, std::vector{ComparedValue::Distance});
    EXPECT_EQ(ComparisonText(uncertain, sigma, ','),
              "Katalogstern: σ Ori (HR 1931), gefunden über den Namen.\n"
              "„Sig Ori“ stimmt mit dem Katalog überein.\n"
              "Entfernung nicht verglichen: im Katalog unsicher (Parallaxe 2,84 ± 8,92 mas).");
    // The catalogue holds neither a spectral class nor a parallax here, so "LBV", which has no
    // subclass, is reported as not compared and not as unreadable.
    const StarRecord eta = Record("Eta Car", "10,75", "-59,68", "6,21", "LBV", "2300");
    EXPECT_THAT(ComparisonText(CompareWithCatalogue(eta, Lookup()), eta, ','),
                HasSubstr("überein.\nSpektralklasse nicht verglichen: keine im Katalog.\n"
                          "Entfernung nicht verglichen: keine Parallaxe im Katalog."));
    // Nothing typed, nothing to say.
    const StarRecord empty = Record("Eta Car", "10,75", "-59,68", "6,21");
    EXPECT_TRUE(CompareWithCatalogue(empty, Lookup()).notCompared.empty());
}

// What pointing at a catalogue star on a chart shows.
TEST(CatalogueRecords, TipsOfCatalogueStars) {
    // The heading is the proper name where there is one, otherwise the Greek designation, which is
    // then left out of the list: α Ori follows "Beteigeuze", but η Car stands there once.
    EXPECT_EQ(CatalogueStarTip(StarNumber(2061), ','),
              "Beteigeuze: α Ori, 58 Ori, HR 2061, Orion, 0,50 mag\n"
              "Spektralklasse M1-M2Ia-Iab\nEntfernung 152,7 pc");
    EXPECT_EQ(CatalogueStarTip(StarNumber(4210), ','),
              "η Car: HR 4210, Kiel des Schiffs, 6,21 mag\nSpektralklasse unbekannt\n"
              "Entfernung unbekannt: keine Parallaxe im Katalog");
    EXPECT_EQ(CatalogueStarTip(StarNumber(1931), '.'),
              "σ Ori: 48 Ori, HR 1931, Orion, 3.81 mag\nSpektralklasse O9.5V\n"
              "Entfernung unsicher (Parallaxe 2.84 ± 8.92 mas)");
}

TEST(CatalogueRecords, MatchDescriptions) {
    EXPECT_EQ(MatchDescription(StarNumber(2061), ','),
              "Beteigeuze: α Ori, 58 Ori, HR 2061, Orion, 0,50 mag");
    EXPECT_EQ(MatchDescription(StarNumber(1899), '.'), "ι Ori: 44 Ori, HR 1899, Orion, 2.77 mag");
    // With neither a name nor a Greek letter the HR number becomes the heading, and no
    // constellation is shown because the catalogue gives this star none.
    EXPECT_EQ(MatchDescription(StarNumber(1), ','), "HR 1: 6,70 mag");
    EXPECT_EQ(MatchDescription(StarNumber(5958), ','), "T Coronae Borealis: HR 5958, 2,00 mag");
}

} // namespace
