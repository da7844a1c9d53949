/*
 * Checks how star records turn into a sky chart, a brightness diagram and a table. Small record
 * lists are built in memory from texts, handed to ChartsOfRecords, and the resulting points, rows
 * and left-out lists are compared with values worked out by hand. Points and rows carry a star
 * reference and a reason reference instead of texts, so the tests resolve them through the same
 * StarCharts object that holds the records. The last two tests go through ChartsOfBoundFile
 * instead, which reads the file a database is bound to and must leave that database's own position
 * and state as they were.
 */
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "charts/star_charts.h"
#include "database/star_database.h"
#include "numeric/numbers.h"
#include "star_test_files.h"

namespace {

using Group = LuminosityGroup;

// Fields are set from text just as a file would hold them, so a test can pass unreadable or empty
// values and see how the charts judge them. The record is zeroed first, which leaves no stray
// bytes in fields that are not set here. A star with an empty name made this way still counts as a
// star, unlike a plain StarRecord{}, which the tests below use as a deleted one.
StarRecord Star(const char* name, const char* spectralClass, const char* rightAscension,
                const char* declination, const char* magnitude, const char* distance) {
    StarRecord record{};
    record.name.Set(name);
    record.spectralClass.Set(spectralClass);
    record.rightAscension.Set(rightAscension);
    record.declination.Set(declination);
    record.magnitude.Set(magnitude);
    record.distance.Set(distance);
    record.SetNorth(false);
    return record;
}

// The rule is M = m - 5 * log10(d / 10), with d in parsecs. At 10 the logarithm is 0 and the
// magnitude stays as it is; ten times farther takes 5 off, ten times nearer adds 5. For Sirius,
// -1.46 - 5 * log10(0.264) is about 1.43.
TEST(StarCharts, AbsoluteMagnitudeAtKnownDistances) {
    EXPECT_DOUBLE_EQ(AbsoluteMagnitude(4.83, 10.0), 4.83);
    EXPECT_NEAR(AbsoluteMagnitude(0.0, 100.0), -5.0, 1e-12);
    EXPECT_NEAR(AbsoluteMagnitude(0.0, 1.0), 5.0, 1e-12);
    EXPECT_NEAR(AbsoluteMagnitude(-1.46, 2.64), 1.43, 0.005); // Sirius
}

// The cases fit 14 - 2 * magnitude, rounded and then held between 4 and 20. -1.46 gives 16.92 and
// must come out as 17, which cutting off the fraction would miss. 9.0 would give -4 and -4.0 would
// give 22, so these two show the lower and the upper limit at work.
TEST(StarCharts, DotsGrowWithBrightnessWithinLimits) {
    const struct {
        double magnitude;
        int diameter;
    } cases[] = {{0.0, 14}, {1.0, 12}, {-1.46, 17}, {1.98, 10},
                 {5.0, 4},  {9.0, 4},  {-4.0, 20},  {-12.7, 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(DotDiameter(c.magnitude), c.diameter) << c.magnitude;
    }
}

// Index 0 is the blue end and 6 the red end. Between neighbours the blue part may stay equal but
// must not rise, so a changed colour in the middle of the scale cannot break the run unnoticed.
TEST(StarCharts, ColoursRunFromBlueToRed) {
    const Rgb o = SpectralColour(0);
    const Rgb m = SpectralColour(6);
    EXPECT_GT(o.blue, o.red);
    EXPECT_GT(m.red, m.blue);
    for (int classIndex = 1; classIndex < 7; ++classIndex) {
        EXPECT_LE(SpectralColour(classIndex).blue, SpectralColour(classIndex - 1).blue);
    }
}

TEST(StarCharts, EclipticPassesItsKnownPoints) {
    // 96 steps need 97 points, because both 0 h and 24 h are in the line and it reaches both edges
    // of the chart. Point i lies at i * 24 / 96 hours, so index 24 is 6 h and index 8 is 2 h.
    const std::vector<EclipticPoint> line = EclipticLine(96);
    ASSERT_EQ(line.size(), 97u);
    const struct {
        std::size_t index;
        double hours, degrees;
    } known[] = {{0, 0.0, 0.0},   {24, 6.0, 23.4393}, {48, 12.0, 0.0}, {72, 18.0, -23.4393},
                 {96, 24.0, 0.0}, {8, 2.0, 12.2311}}; // 2 h: atan(tan 23.4393° sin 30°)
    for (const auto& k : known) {
        EXPECT_NEAR(line[k.index].rightAscension, k.hours, 1e-12);
        // Looser than the check of the hours, since the expected degrees are written with four
        // decimals only.
        EXPECT_NEAR(line[k.index].declination, k.degrees, 1e-4) << k.hours;
    }
}

TEST(StarCharts, ExampleFilePlacesAllSeventeenStarsInTheirGroups) {
    const StarCharts charts = ChartsOfRecords(ReadEveryRecord(ZENITOR_EXAMPLE_FILE));
    EXPECT_EQ(charts.sky.size(), 17u);
    EXPECT_EQ(charts.diagram.size(), 17u);
    EXPECT_TRUE(charts.skyLeftOut.empty());
    EXPECT_TRUE(charts.diagramLeftOut.empty());
    std::map<std::string, Group> groups;
    for (const DiagramPoint& point : charts.diagram) {
        // Keyed by name, so two stars of one name would fall together. The 17 expected entries
        // therefore also prove that the 17 diagram points have different names.
        groups[charts.Name(point.star)] = point.group;
    }
    const std::map<std::string, Group> expected = {{"Sirius", Group::MainSequence},
                                                   {"Wega", Group::MainSequence},
                                                   {"Alpha Centauri", Group::MainSequence},
                                                   {"Atair", Group::MainSequence},
                                                   {"Beteigeuze", Group::Supergiant},
                                                   {"Rigel", Group::Supergiant},
                                                   {"Deneb", Group::Supergiant},
                                                   {"Antares", Group::Supergiant},
                                                   {"Polarstern", Group::Supergiant},
                                                   {"Arktur", Group::Giant},
                                                   {"Aldebaran", Group::Giant},
                                                   {"Capella", Group::Giant},
                                                   {"Pollux", Group::Giant},
                                                   {"Spica", Group::Giant},
                                                   {"Canopus", Group::Other},
                                                   {"Prokyon", Group::Other},
                                                   {"Regulus", Group::Other}};
    EXPECT_EQ(groups, expected);
    const SkyPoint& sirius = charts.sky.front();
    EXPECT_EQ(charts.Name(sirius.star), "Sirius");
    EXPECT_DOUBLE_EQ(sirius.rightAscension, 6.75);
    EXPECT_DOUBLE_EQ(sirius.declination, -16.72);
    EXPECT_EQ(sirius.dotDiameter, 17);
}

// Each chart judges a star on its own fields. "Nah" has a place in the sky but a distance of 0,
// for which the logarithm in the absolute magnitude has no value; "Ohne Ort" has no usable
// position but can still stand in the diagram; "Fremd" fails in both.
TEST(StarCharts, StarsThatCannotBePlacedAreListedWithTheirReasons) {
    // A zeroed record counts as deleted: it is neither drawn nor listed as left out. That is why
    // the six records give 3 + 2 stars for the sky and 2 + 3 for the diagram.
    StarRecord deleted{};
    const std::vector<StarRecord> records = {
        Star("Gut", "G2V", "6h45m", "-16 42", "1,0", "10"),
        Star("Ohne Ort", "G2V", "", "100", "1,0", "10"),
        Star("Nah", "G2V", "1", "2", "1,0", "0"),
        Star("Fremd", "Q7", "1", "2", "hell", "-3"),
        deleted,
        Star("", "", "1", "2", "3", "x"),
    };
    const StarCharts charts = ChartsOfRecords(records);
    ASSERT_EQ(charts.sky.size(), 3u);
    EXPECT_EQ(charts.Name(charts.sky[0].star), "Gut");
    EXPECT_EQ(charts.Name(charts.sky[1].star), "Nah");
    EXPECT_EQ(charts.Name(charts.sky[2].star), "(ohne Namen)");
    ASSERT_EQ(charts.diagram.size(), 2u);
    EXPECT_EQ(charts.Name(charts.diagram[0].star), "Gut");
    EXPECT_EQ(charts.Name(charts.diagram[1].star), "Ohne Ort");

    // Lines are built through charts, which holds the names and reasons; a LeftOutStar alone
    // cannot be turned into text.
    const auto listed = [&](const std::vector<LeftOutStar>& stars) {
        std::vector<std::string> lines;
        for (const LeftOutStar& star : stars) {
            lines.push_back(charts.LeftOutLine(star));
        }
        return lines;
    };
    // A star with several faults gets one line, with its reasons joined by commas in a fixed
    // order: position before magnitude here, and spectral class, magnitude, distance for the
    // diagram. Changing the order of the checks changes these texts.
    EXPECT_EQ(listed(charts.skyLeftOut),
              (std::vector<std::string>{
                  "Ohne Ort: Rektaszension fehlt, Deklination außerhalb des Bereichs",
                  "Fremd: Größenklasse nicht lesbar"}));
    EXPECT_EQ(listed(charts.diagramLeftOut),
              (std::vector<std::string>{
                  "Nah: Entfernung 0",
                  "Fremd: Spektralklasse unbekannt, Größenklasse nicht lesbar, Entfernung negativ",
                  "(ohne Namen): Spektralklasse fehlt, Entfernung nicht lesbar"}));
}

// The table lists every star that is not deleted, in the file's order, with the values the
// charts read and the reasons of both charts.
TEST(StarCharts, TableListsEveryStarWithItsValuesAndReasons) {
    // Placed in the middle of the list on purpose: from there on, table rows and record indexes
    // differ. "Nah" is record 3 but row 2, so a row has to find its name by its star reference,
    // not by its own position.
    StarRecord deleted{};
    const std::vector<StarRecord> records = {
        Star("Gut", "G2V", "6h45m", "-16 42", "1,0", "100"),
        Star("Ohne Ort", "G2V", "", "100", "1,0", "10"),
        deleted,
        Star("Nah", "G2V", "1", "2", "1,0", "0"),
        Star("", "", "1", "2", "3", "x"),
        Star("Fremd", "Q7", "1", "2", "hell", "-3"),
    };
    const StarCharts charts = ChartsOfRecords(records);
    ASSERT_EQ(charts.table.size(), 5u);

    const StarTableRow& good = charts.table[0];
    // The last argument is the decimal sign for the text. Columns 0 to 5 are name, right
    // ascension, declination, magnitude, spectral class and distance, and the checks below rely on
    // that order.
    const auto text = [&](const StarTableRow& row, std::size_t column) {
        return ChartTableColumns()[column].text(charts, row, ',');
    };
    EXPECT_EQ(text(good, 0), "Gut");
    EXPECT_EQ(text(good, 1), "6h45m");
    EXPECT_EQ(text(good, 2), "-16 42");
    EXPECT_EQ(text(good, 3), "1,0");
    EXPECT_EQ(text(good, 4), "G2V");
    EXPECT_EQ(text(good, 5), "100");
    EXPECT_DOUBLE_EQ(good.rightAscensionHours.value(), 6.75);
    // The minutes take the sign of the degrees: -16 42 is -(16 + 42 / 60) = -16.7, not -15.3.
    EXPECT_DOUBLE_EQ(good.declinationDegrees.value(), -16.7);
    EXPECT_DOUBLE_EQ(good.magnitudeValue.value(), 1.0);
    EXPECT_DOUBLE_EQ(good.distanceParsecs.value(), 100.0);
    // The same values the diagram places the star at.
    EXPECT_EQ(good.spectralPosition, charts.diagram[0].spectralPosition);
    // Compared exactly, not within a tolerance, so table and diagram have to arrive at the very
    // same number.
    EXPECT_EQ(good.absoluteMagnitude, charts.diagram[0].absoluteMagnitude);
    // 1.0 - 5 * log10(100 / 10) = -4.
    EXPECT_NEAR(good.absoluteMagnitude.value(), -4.0, 1e-12);
    EXPECT_EQ(charts.Reason(good.leftOutReason), "");

    // The reason names each chart that leaves the star out, with "; " between the two, and says
    // nothing of a chart that shows it. Only "Fremd" is missing from both.
    const struct {
        std::size_t row;
        const char* name;
        bool rightAscensionRead;
        bool absoluteMagnitudeKnown;
        const char* reason;
    } cases[] = {
        {1, "Ohne Ort", false, true,
         "Sternkarte: Rektaszension fehlt, Deklination außerhalb des Bereichs"},
        {2, "Nah", true, false, "HR-Diagramm: Entfernung 0"},
        {3, "(ohne Namen)", true, false,
         "HR-Diagramm: Spektralklasse fehlt, Entfernung nicht lesbar"},
        {4, "Fremd", true, false,
         "Sternkarte: Größenklasse nicht lesbar; HR-Diagramm: Spektralklasse unbekannt, "
         "Größenklasse nicht lesbar, Entfernung negativ"},
    };
    for (const auto& c : cases) {
        const StarTableRow& row = charts.table[c.row];
        EXPECT_EQ(charts.Name(row.star), c.name);
        EXPECT_EQ(row.rightAscensionHours.has_value(), c.rightAscensionRead) << c.name;
        EXPECT_EQ(row.absoluteMagnitude.has_value(), c.absoluteMagnitudeKnown) << c.name;
        EXPECT_EQ(charts.Reason(row.leftOutReason), c.reason);
    }
    // A value that is out of range, like the declination of 100, is empty in the row just as a
    // missing one is. A distance of 0 is kept as a number, although no absolute magnitude follows
    // from it, while the unreadable "x" gives none.
    EXPECT_FALSE(charts.table[1].declinationDegrees.has_value());
    EXPECT_DOUBLE_EQ(charts.table[2].distanceParsecs.value(), 0.0);
    EXPECT_FALSE(charts.table[3].distanceParsecs.has_value());
}

// Each column of the table sorts by the value its own text shows: a column that showed one
// value and sorted by another would order the rows against what the pupil reads.
TEST(StarCharts, EachTableColumnSortsByTheValueItShows) {
    // Positions are written as plain decimals here, not as "6h45m", so that each text shown can be
    // read back as one number and compared with the sort value.
    const StarCharts charts = ChartsOfRecords({Star("Gut", "G2V", "6,75", "-16,7", "1,5", "100"),
                                               Star("Weit", "K0III", "12,25", "45", "4", "250")});
    ASSERT_EQ(charts.table.size(), 2u);
    for (const ChartTableColumn& column : ChartTableColumns()) {
        // Columns without a value function sort by their text and have no number to compare.
        if (column.value == nullptr || column.heading == "Spektralklasse") {
            continue; // texts, and spectral classes, which sort by their place in the diagram
        }
        for (const StarTableRow& row : charts.table) {
            const std::string text = column.text(charts, row, ',');
            ASSERT_TRUE(column.value(row).has_value()) << column.heading;
            // The tolerance leaves room for a text rounded to two decimals. The second star's
            // absolute magnitude, 4 - 5 * log10(25), is about -2.9897 and has no short exact form.
            EXPECT_NEAR(static_cast<double>(ParseNumber(text, ',')), *column.value(row), 0.005)
                << column.heading << ": " << text;
        }
    }
}

// The keys the table sorts by: a column of numbers by their values, a row without one last
// (NaN), a column of texts by the rank of its text, equal texts equal.
TEST(StarCharts, SortKeysAreValuesOrRanksOfTexts) {
    const StarCharts charts = ChartsOfRecords({Star("Wega", "A0V", "18,6", "38,8", "0,03", "7,7"),
                                               Star("Arktur", "K1III", "14,3", "19,2", "x", "11"),
                                               Star("Wega", "A0V", "18,6", "38,8", "0,03", "7,7"),
                                               Star("Deneb", "A2Ia", "20,7", "45,3", "1,25", "")});
    const std::vector<double> names = ChartTableSortKeys(charts, 0);
    // Ranks count different texts, not rows: Arktur is 0, Deneb 1, and both entries of Wega share
    // 2.
    EXPECT_EQ(names, (std::vector<double>{2, 0, 2, 1}));
    const std::vector<double> magnitudes = ChartTableSortKeys(charts, 3);
    ASSERT_EQ(magnitudes.size(), 4u);
    EXPECT_DOUBLE_EQ(magnitudes[0], 0.03);
    EXPECT_TRUE(std::isnan(magnitudes[1]));
    EXPECT_DOUBLE_EQ(magnitudes[3], 1.25);
    EXPECT_TRUE(SortKeyLess(magnitudes[0], magnitudes[3]));
    EXPECT_TRUE(SortKeyLess(magnitudes[3], magnitudes[1])); // without a value: last
    EXPECT_FALSE(SortKeyLess(magnitudes[1], magnitudes[3]));
    // NaN compares false with everything under a plain <, so the order needs its own rule for it.
    // A key must also not be less than itself, or sorting with this comparison would be undefined.
    EXPECT_FALSE(SortKeyLess(magnitudes[1], magnitudes[1]));
    const std::vector<double> reasons = ChartTableSortKeys(charts, ChartTableColumns().size() - 1);
    EXPECT_EQ(reasons[0], reasons[2]); // both on both charts
    EXPECT_LT(reasons[0], reasons[1]); // "" before "Sternkarte: …"
}

// What the charts and their table hold beyond the records of the file, counted from the room
// their lists take: names and texts are read from the records, each reason is held once, so a
// file of long names in umlauts costs no more than one of short ones, and a file whose stars are
// all left out no more than one whose stars are all placed.
TEST(StarCharts, HoldAtMostTwoHundredBytesPerStarBeyondTheRecords) {
    constexpr std::size_t Stars = 20'000;
    // Adds up capacity rather than size, since room reserved but unused is held too. The records
    // are left out of the sum on purpose. sizeof does not evaluate list.front(), so this also
    // works for a list that is empty. Any list added to StarCharts has to be added here, or its
    // cost goes unseen.
    const auto held = [](const StarCharts& charts) {
        const auto bytes = [](const auto& list) { return list.capacity() * sizeof(list.front()); };
        std::size_t total = sizeof charts + bytes(charts.sky) + bytes(charts.skyLeftOut) +
                            bytes(charts.diagram) + bytes(charts.diagramLeftOut) +
                            bytes(charts.table) + bytes(charts.reasons);
        for (const std::string& reason : charts.reasons) {
            total += reason.capacity() + 1;
        }
        return total;
    };
    std::vector<StarRecord> placed;
    std::vector<StarRecord> leftOut;
    for (std::size_t star = 0; star < Stars; ++star) {
        const std::string number = std::to_string(star);
        // The distances differ from star to star, yet even the largest, 199990, gives an absolute
        // magnitude of about -21, well inside the diagram's limit of 30.
        placed.push_back(Star(("Größter Überriese " + number.substr(0, 2)).c_str(), "M2Iab", "5,9",
                              "7,4", "0,5", (number + "0").c_str()));
        // Position, class and distance are all unusable, so both charts leave the star out. Names
        // and magnitudes vary, but the reason texts do not contain them and recur from star to
        // star, which is what lets them be held once.
        leftOut.push_back(Star(("Stern " + number).c_str(), "Q", "x", "y", number.c_str(), "0"));
    }
    for (const auto& records : {placed, leftOut}) {
        const StarCharts charts = ChartsOfRecords(records);
        ASSERT_EQ(charts.table.size(), Stars);
        EXPECT_EQ(charts.records.size(), Stars);
        const double perStar = static_cast<double>(held(charts)) / Stars;
        EXPECT_LE(perStar, 200.0) << charts.Name(0);
        // The keys of a column being sorted by come on top.
        EXPECT_EQ(ChartTableSortKeys(charts, 5).size(), Stars);
    }
}

// Magnitudes no star has would squeeze every star of the diagram into one line: such a star is
// listed with the reason, and the axis keeps to the stars that are drawn.
TEST(StarCharts, DiagramLeavesOutMagnitudesBeyondThirty) {
    // The limit itself is allowed: "Rand" at 30 is drawn, "Grell" at -30.5 is not. "Fern" has a
    // harmless magnitude of 1.0, but its distance takes the absolute magnitude to 1 - 5 * 299 =
    // -1494, so the limit has to be applied to the result as well as to the value read.
    const std::vector<StarRecord> records = {
        Star("Gut", "G2V", "1", "2", "1,0", "10"),
        Star("Riesig", "G2V", "1", "2", "1E300", "10"),
        Star("Grell", "G2V", "1", "2", "-30,5", "10"),
        Star("Fern", "G2V", "1", "2", "1,0", "1E300"),
        Star("Rand", "G2V", "1", "2", "30", "10"),
    };
    const StarCharts charts = ChartsOfRecords(records);
    ASSERT_EQ(charts.diagram.size(), 2u);
    EXPECT_EQ(charts.Name(charts.diagram[0].star), "Gut");
    EXPECT_EQ(charts.Name(charts.diagram[1].star), "Rand");
    std::vector<std::string> listed;
    for (const LeftOutStar& star : charts.diagramLeftOut) {
        listed.push_back(charts.LeftOutLine(star));
    }
    EXPECT_EQ(listed,
              (std::vector<std::string>{"Riesig: Größenklasse außerhalb von -30 bis +30",
                                        "Grell: Größenklasse außerhalb von -30 bis +30",
                                        "Fern: absolute Helligkeit außerhalb von -30 bis +30"}));
    // The sky chart needs no magnitude beyond its dot sizes.
    EXPECT_EQ(charts.sky.size(), 5u);
}

TEST(StarCharts, BoundFileIsReadWholeWithoutTouchingTheDatabase) {
    TemporaryFolder folder;
    const std::string path = folder.File("viele.dat");
    {
        // The writer lives in its own block and is closed there, so the file is complete before
        // its bytes are read and the database opens it.
        StarFile writer;
        writer.BindName(path);
        Checked(writer, [&] { writer.CreateEmpty(); });
        for (int number = 1; number <= 40; ++number) {
            Checked(writer, [&] { writer.WriteNext(NumberedStar(number)); });
        }
        Checked(writer, [&] { writer.CloseStarFile(); });
    }
    const std::string bytesBefore = ReadBytes(path);
    StarDatabase database;
    database.StarFile.BindName(path);
    Checked(database.StarFile, [&] { database.StarFile.OpenExisting(); });
    // Gives the database a state that reading the file could disturb: a position in the middle, a
    // current star that is not among the 40 written, and the open flag set. Each of these is
    // checked again after the charts are made.
    Checked(database.StarFile, [&] { database.StarFile.MoveTo(5); });
    database.CurrentStar = NumberedStar(99);
    database.FileOpenFlag = true;

    const StarCharts charts = ChartsOfBoundFile(database);
    // Right ascensions from 24 h on are out of range.
    ASSERT_EQ(charts.sky.size(), 23u);
    ASSERT_EQ(charts.skyLeftOut.size(), 17u);
    EXPECT_EQ(charts.Name(charts.skyLeftOut.back().star), "Stern 40");

    EXPECT_EQ(database.StarFile.RecordIndex(), 5);
    EXPECT_TRUE(database.StarFile.IsOpen());
    EXPECT_EQ(database.StarFile.TakeError(), 0);
    const StarRecord expected = NumberedStar(99);
    EXPECT_EQ(std::memcmp(&database.CurrentStar, &expected, sizeof expected), 0);
    EXPECT_TRUE(database.FileOpenFlag);
    EXPECT_EQ(ReadBytes(path), bytesBefore);
}

// The name is bound but no such file is ever made in the folder. The failure has to reach the
// caller as an IoFailure whose text is the message for its own code, not as empty charts.
TEST(StarCharts, UnreadableFileRaisesItsMessage) {
    TemporaryFolder folder;
    StarDatabase database;
    database.StarFile.BindName(folder.File("fehlt.dat"));
    try {
        ChartsOfBoundFile(database);
        // Reached only if nothing was thrown; without it the test would pass when no failure is
        // raised.
        FAIL() << "no failure";
    } catch (const IoFailure& failure) {
        EXPECT_STREQ(failure.what(), IoErrorMessage(failure.Code()).c_str());
        EXPECT_EQ(failure.Code(), 2);
    }
}

} // namespace
