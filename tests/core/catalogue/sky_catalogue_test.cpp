/*
 * Checks the catalogue files of data/ and the readers that load them. The first tests go through
 * the catalogue shared by DataCatalogue() and pin its counts, known stars, ranges and order, so a
 * change to the data files shows up here. The later ones mostly write damaged files into a
 * temporary folder and expect a Failure whose German message names the file and, for bad content,
 * the line. Where a reader throws nothing, ADD_FAILURE records it and the test goes on.
 */
#include <set>
#include <string>
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogue/catalogue_distance.h"
#include "catalogue/constellation_names.h"
#include "catalogue/sky_catalogue.h"
#include "data_catalogue.h"
#include "numeric/failures.h"
#include "star_test_files.h"

namespace {

using ::testing::HasSubstr;

// The data files hold every star and every figure line of their source: xplanet's BSC file has
// 9,102 lines, six of them comments and blank lines; its constellation file 767, four of them.
TEST(SkyCatalogue, DataFilesHoldEveryStarAndLine) {
    // 9,102 lines less six are 9,096 stars, and 767 less four are 763 figure lines.
    const SkyCatalogue& catalogue = DataCatalogue();
    EXPECT_EQ(catalogue.stars.size(), 9096u);
    EXPECT_EQ(catalogue.lines.size(), 763u);
    // A set, because a constellation's figure can have many lines but counts once.
    std::set<std::string> figures;
    for (const FigureLine& line : catalogue.lines) {
        figures.insert(line.constellation);
    }
    EXPECT_EQ(figures.size(), 88u); // every constellation has its figure
}

// scripts/convert_hipparcos.py gave spectral classes and parallaxes to the stars Stellarium's
// Hipparcos catalogue finds, and left them empty for the others.
TEST(SkyCatalogue, HipparcosValuesOfTheDataFile) {
    // The totals also tell what is lacking: 9,064 - 9,027 = 37 stars have a parallax too uncertain
    // for a distance, and 9,096 - 8,995 = 101 have no spectral class.
    int classified = 0;
    int withParallax = 0;
    int withDistance = 0;
    for (const CatalogueStar& star : DataCatalogue().stars) {
        classified += star.spectralClass.empty() ? 0 : 1;
        withParallax += star.parallax ? 1 : 0;
        withDistance += DistanceOf(star).state == CatalogueDistance::State::Known ? 1 : 0;
    }
    EXPECT_EQ(classified, 8995);
    EXPECT_EQ(withParallax, 9064);
    EXPECT_EQ(withDistance, 9027);

    // The distance is 1000 / parallax with four digits, as 1000 / 2.31 = 432.9 for Deneb. The
    // spectral class of HR 1607 holds a comma, which also separates the fields of the file, and
    // must come out whole.
    const struct {
        int hr;
        const char* spectralClass;
        double parallax, error;
        const char* distance;
    } cases[] = {
        {2491, "A1V+DA", 379.21, 1.58, "2,637"},    // Sirius, 2,6 pc
        {7001, "A0Va", 130.23, 0.36, "7,679"},      // Wega, 7,7 pc
        {2061, "M1-M2Ia-Iab", 6.55, 0.83, "152,7"}, // Beteigeuze
        {7924, "A2Ia", 2.31, 0.32, "432,9"},        // Deneb
        {424, "F8Ib", 7.54, 0.11, "132,6"},         // Polarstern
        {5958, "M3III+p", 1.21, 0.0488, "826,4"},   // T CrB
        {1607, "C7,6e", 2.39, 0.0826, "418,4"},     // a comma in the spectral class
    };
    for (const auto& c : cases) {
        const CatalogueStar& star = StarNumber(c.hr);
        EXPECT_EQ(star.spectralClass, c.spectralClass) << c.hr;
        // Asserted because the lines below dereference the parallax, which is undefined behaviour
        // when there is none.
        ASSERT_TRUE(star.parallax.has_value()) << c.hr;
        EXPECT_DOUBLE_EQ(star.parallax->milliarcseconds, c.parallax) << c.hr;
        EXPECT_DOUBLE_EQ(star.parallax->error, c.error) << c.hr;
        EXPECT_EQ(DistanceText(DistanceOf(star).parsecs, ','), c.distance) << c.hr;
    }
    const CatalogueStar& etaCarinae = StarNumber(4210); // not in Hipparcos' cross-identification
    EXPECT_EQ(etaCarinae.spectralClass, "");
    EXPECT_FALSE(etaCarinae.parallax.has_value());
}

TEST(SkyCatalogue, KnownStarsHaveTheirCatalogueValues) {
    const struct {
        int hr;
        int flamsteed;
        const char* bayer;
        const char* constellation;
        double rightAscension, declination, magnitude;
        int hd, sao;
    } cases[] = {
        {2491, 9, "Alp", "CMa", 6.7525, -16.7161, -1.46, 48915, 151881}, // Sirius
        {2061, 58, "Alp", "Ori", 5.9195, 7.4069, 0.50, 39801, 113271},   // Betelgeuse
        {424, 1, "Alp", "UMi", 2.5302, 89.2642, 2.02, 8890, 308},        // Polaris
    };
    for (const auto& c : cases) {
        const CatalogueStar& star = StarNumber(c.hr);
        EXPECT_EQ(star.flamsteed, c.flamsteed) << c.hr;
        EXPECT_EQ(star.bayer, c.bayer) << c.hr;
        EXPECT_EQ(star.bayerIndex, 0) << c.hr;
        EXPECT_EQ(star.constellation, c.constellation) << c.hr;
        EXPECT_DOUBLE_EQ(star.position.rightAscension, c.rightAscension) << c.hr;
        EXPECT_DOUBLE_EQ(star.position.declination, c.declination) << c.hr;
        EXPECT_DOUBLE_EQ(star.magnitude, c.magnitude) << c.hr;
        EXPECT_EQ(star.hd, c.hd) << c.hr;
        EXPECT_EQ(star.sao, c.sao) << c.hr;
    }
    // The index 1 marks α1 Centauri, while the 0 of the stars above means that the letter has no
    // index. A Flamsteed number of 0 likewise means none.
    const CatalogueStar& alphaCentauri = StarNumber(5459);
    EXPECT_EQ(alphaCentauri.bayerIndex, 1);
    EXPECT_EQ(alphaCentauri.flamsteed, 0);
    EXPECT_EQ(StarNumber(1).constellation, ""); // no designation, so no constellation given
    EXPECT_EQ(StarNumber(1894).sao, 0);         // θ1 Ori C has no SAO number
}

TEST(SkyCatalogue, EveryStarIsInRangeAndInOrder) {
    int previous = 0;
    for (const CatalogueStar& star : DataCatalogue().stars) {
        // Strictly rising from 0, so the HR numbers are positive and none occurs twice.
        EXPECT_GT(star.hr, previous);
        previous = star.hr;
        EXPECT_GE(star.position.rightAscension, 0.0);
        // 24 h is excluded, being the same place as 0 h.
        EXPECT_LT(star.position.rightAscension, 24.0);
        EXPECT_LE(std::abs(star.position.declination), 90.0);
        EXPECT_LT(star.magnitude, 8.0);
        // A star may lack a constellation, as HR 1 does, but one that is given must be a known
        // abbreviation.
        if (!star.constellation.empty()) {
            EXPECT_NE(FindConstellation(star.constellation), nullptr) << star.hr;
        }
    }
}

// A file that cannot be read or is not what it should be gives a German message naming the
// file and the line.
TEST(SkyCatalogue, BrokenFilesAreNamedWithTheirLine) {
    const TemporaryFolder folder;
    const std::string header = "hr,flamsteed,bayer,bayer_index,constellation,right_ascension_h,"
                               "declination_deg,magnitude,hd,sao,parallax_mas,"
                               "parallax_error_mas,spectral_class\n";
    // Ends with the comma after the tenth field, so a case adds just parallax, error and spectral
    // class.
    const std::string star = "2061,58,Alp,,Ori,5.9195,7.4069,0.50,39801,113271,";
    const std::string good = star + "6.55,0.83,M1-M2Ia-Iab\n";
    const struct {
        const char* label;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"no header", good, "Zeile 1: Die Kopfzeile fehlt"},
        {"empty", "", "Zeile 1: Die Kopfzeile fehlt"},
        {"fields", header + good + "1,2,3\n", "Zeile 3: 3 Felder statt 13"},
        {"the old ten fields", header + "2061,58,Alp,,Ori,5.9195,7.4069,0.50,39801,113271\n",
         "Zeile 2: 10 Felder statt 13"},
        {"number", header + "2061,58,Alp,,Ori,5.9x,7.4,0.5,39801,1,,,\n",
         "Zeile 2: „5.9x“ ist keine Zahl"},
        {"range", header + "2061,58,Alp,,Ori,25,7.4,0.5,39801,1,,,\n",
         "Zeile 2: „25“ liegt außerhalb des Bereichs"},
        {"constellation", header + "2061,58,Alp,,Xyz,5.9,7.4,0.5,39801,1,,,\n",
         "Zeile 2: „Xyz“ ist kein Sternbild"},
        {"designated without constellation", header + "2061,58,Alp,,,5.9,7.4,0.5,39801,1,,,\n",
         "Zeile 2: „“ ist kein Sternbild"},
        {"letter", header + "2061,58,Aleph,,Ori,5.9,7.4,0.5,39801,1,,,\n",
         "Zeile 2: „Aleph“ ist kein griechischer Buchstabe"},
        {"parallax without error", header + star + "6.55,,M2\n",
         "Zeile 2: Parallaxe und Fehler nur zusammen"},
        {"error without parallax", header + star + ",0.83,M2\n",
         "Zeile 2: Parallaxe und Fehler nur zusammen"},
        {"no error", header + star + "6.55,0,M2\n", "Zeile 2: „0“ liegt außerhalb des Bereichs"},
        {"parallax", header + star + "6.5x,0.83,M2\n", "Zeile 2: „6.5x“ ist keine Zahl"},
        {"parallax range", header + star + "1200,0.83,M2\n",
         "Zeile 2: „1200“ liegt außerhalb des Bereichs"},
        {"spectral class too long", header + star + ",,M1-M2Ia-Iab+B2.5V:Fe1\n",
         "Zeile 2: „M1-M2Ia-Iab+B2.5V:Fe1“ ist keine Spektralklasse"},
        {"spectral class with a tab", header + star + ",,M2\tIa\n",
         "Zeile 2: „M2\\x09Ia“ ist keine Spektralklasse"},
        {"order", header + good + good, "Zeile 3: „2061“ ist keine passende ganze Zahl"},
        {"random bytes", header + std::string("\x01\xFF,\xFE\n", 5), "Zeile 2: 2 Felder statt 13"},
    };
    for (const auto& c : cases) {
        const std::string path = folder.File("sterne.csv");
        WriteBytes(path, c.bytes);
        try {
            ReadCatalogueStars(path);
            ADD_FAILURE() << c.label;
        } catch (const Failure& failure) {
            // The whole message is compared, which pins the path, the line and the quoted field
            // together.
            EXPECT_EQ(std::string(failure.what()),
                      "Die Katalogdatei „" + path + "“ ist beschädigt: " + c.message)
                << c.label;
        }
    }
    // The last line holds nothing but a carriage return before its line feed; it must count
    // neither as a star nor as a line with too few fields.
    WriteBytes(folder.File("ok.csv"), header + good + "\r\n");
    EXPECT_EQ(ReadCatalogueStars(folder.File("ok.csv")).size(), 1u); // CRLF and a blank end
}

// A damaged catalogue ends quickly in a short message: a named pipe without a writer, or a
// device, is refused by name instead of waiting forever or reading without end, and a huge
// field is quoted with at most 60 of its characters.
TEST(SkyCatalogue, PipesDevicesAndHugeFieldsGiveShortMessages) {
    const TemporaryFolder folder;
    const std::string pipe = folder.File("bright_stars.csv");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The pipe has no writer and /dev/zero delivers bytes without end, so both have to be
    // recognised before their content is read; otherwise this test would hang instead of failing.
    const struct {
        std::string path;
        const char* message;
    } refused[] = {{pipe, "Das ist eine Pipe, keine Datei"},
                   {"/dev/zero", "Das ist ein Gerät, keine Datei"}};
    for (const auto& c : refused) {
        try {
            ReadCatalogueStars(c.path);
            ADD_FAILURE() << c.path;
        } catch (const Failure& failure) {
            EXPECT_EQ(std::string(failure.what()),
                      "Die Katalogdatei „" + c.path + "“ kann nicht gelesen werden: " + c.message);
        }
    }
    const std::string huge = folder.File("riesig.csv");
    // Twenty million digits stand where the right ascension belongs, so the number is refused and
    // its quotation has to be shortened.
    WriteBytes(huge, "hr,flamsteed,bayer,bayer_index,constellation,right_ascension_h,"
                     "declination_deg,magnitude,hd,sao,parallax_mas,parallax_error_mas,"
                     "spectral_class\n2061,58,Alp,,Ori," +
                         std::string(20'000'000, '7') + ",7.4,0.5,39801,1,,,\n");
    try {
        ReadCatalogueStars(huge);
        ADD_FAILURE();
    } catch (const Failure& failure) {
        const std::string message = failure.what();
        EXPECT_THAT(message, HasSubstr("Zeile 2: „777"));
        EXPECT_THAT(message, HasSubstr("…"));
        // The message includes the path, whose length depends on the temporary folder, so that is
        // added to the limit of 200 bytes.
        EXPECT_LT(message.size(), 200 + huge.size());
    }
}

TEST(SkyCatalogue, MissingFileIsNamed) {
    // The folder is empty, so reading already fails at the star file. What follows the colon is
    // not compared.
    const TemporaryFolder folder;
    try {
        ReadSkyCatalogue(folder.Path().string());
        ADD_FAILURE();
    } catch (const Failure& failure) {
        EXPECT_THAT(failure.what(),
                    HasSubstr("Die Katalogdatei „" + folder.File("bright_stars.csv") +
                              "“ kann nicht gelesen werden: "));
    }
    const std::string lines = folder.File("lines.csv");
    // One good figure line and one without its second point, 3 fields instead of 5, show that the
    // reader of the figures counts lines as the star reader does, from the header on.
    WriteBytes(lines, "constellation,right_ascension_1_h,declination_1_deg,right_ascension_2_h,"
                      "declination_2_deg\nOri,5.9,7.4,5.2,-8.2\nOri,5.9,7.4\n");
    try {
        ReadFigureLines(lines);
        ADD_FAILURE();
    } catch (const Failure& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("Zeile 3: 3 Felder statt 5"));
    }
}

} // namespace
