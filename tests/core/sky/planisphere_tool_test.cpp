// zenitor-himmel --drehbare-sternkarte: good and bad calls with their exit statuses and
// messages, the replace rule, the pupils' stars. The PDF itself is written by a stand-in here
// (the program's own writer needs Qt GUI; tests/core/planisphere reads its files back).
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "planisphere/planisphere_chart.h"
#include "sky/time_zone.h"
#include "sky_tool.h"
#include "sky_tool_calls.h"
#include "star_test_files.h"
#include "stars/whole_files.h"

namespace {

// 2024-06-14 20:00 UTC.
constexpr std::int64_t Now = 1718395200;

const std::string StandInPdf = "%PDF-1.4 stand-in\n";

// What the stand-in was asked to write.
struct Written {
    // The values are copied out of the chart during the call, so the tests can look at them after
    // the tool has returned. Of the stars only the names are kept.
    std::string file;
    std::string place;
    int year = 0;
    PaperFormat paper = PaperFormat::A4;
    double magnitudeLimit = 0.0;
    std::vector<std::string> pupilStars;
    std::vector<std::string> offChart;
};

// One run of the tool: its exit status, both output streams, and an entry for each call of the
// writer. An empty list of entries means that the tool gave up before it came to writing.
struct Outcome {
    int status;
    std::string out;
    std::string err;
    std::vector<Written> written;
};

// Runs the tool inside the test process with the repository's data, the fixed time Now and string
// streams for its output. The separator is the decimal character of the pretended locale. Without
// withWriter the settings keep no function for writing, which is how the tool recognises a build
// without Qt.
Outcome RunChartTool(const std::vector<std::string>& arguments, bool withWriter = true,
                     char separator = ',') {
    Outcome outcome{};
    SkyToolSettings settings{ZENITOR_DATA_FOLDER, SystemZoneFolder, separator, Now, {}};
    if (withWriter) {
        // Captures outcome by reference, which holds because RunSkyTool is called before this
        // function returns. The call is noted before the file is written, so it would show even if
        // the writing failed.
        settings.writePlanisphere = [&](const PlanisphereChart& chart, const std::string& file) {
            Written written{
                file, chart.place.name, chart.year, chart.layout.format, chart.magnitudeLimit, {},
                {}};
            for (const PupilStarMark& star : chart.disc.pupilStars) {
                written.pupilStars.push_back(star.name);
            }
            for (const StarOffChart& star : chart.disc.offChart) {
                written.offChart.push_back(star.name);
            }
            outcome.written.push_back(written);
            ReplaceWholeFile(file, StandInPdf);
        };
    }
    std::ostringstream out;
    std::ostringstream err;
    outcome.status = RunSkyTool(arguments, settings, out, err);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

// The option with its value joined by an equals sign. Other tests pass name and value as two
// arguments, so both ways are covered. The relative file name does no harm as these calls must end
// before anything is written.
const std::string Chart = "--drehbare-sternkarte=karte.pdf";

class BadChartCalls : public testing::TestWithParam<BadCall> {};

// The error text is compared whole, so an additional message would fail as well. A writer is at
// hand in these runs, and the empty list shows that the refusal came before its call.
TEST_P(BadChartCalls, ExitWithTheirStatusSayWhyAndWriteNothing) {
    const Outcome outcome = RunChartTool(GetParam().arguments);
    EXPECT_EQ(outcome.status, GetParam().status);
    EXPECT_EQ(outcome.err, GetParam().err);
    EXPECT_EQ(outcome.out, "");
    EXPECT_TRUE(outcome.written.empty());
}

// Mistakes in the call itself: a missing value, a value outside the choices, or options that do
// not go together. They end with status 2 and the hint at the help. The last two calls ask for no
// chart, so options that belong to the chart are refused there.
INSTANTIATE_TEST_SUITE_P(
    Usage, BadChartCalls,
    testing::Values(
        BadCall{{"--ort", "Berlin", "--drehbare-sternkarte"},
                2,
                "zenitor-himmel: Wert für --drehbare-sternkarte fehlt.\n" + HelpHint},
        BadCall{{"--ort", "Berlin", "--drehbare-sternkarte="},
                2,
                "zenitor-himmel: --drehbare-sternkarte: der Name der PDF-Datei fehlt.\n" +
                    HelpHint},
        BadCall{{Chart},
                2,
                "zenitor-himmel: der Ort fehlt: --ort NAME oder --breite, --laenge und "
                "--zeitzone.\n" +
                    HelpHint},
        BadCall{{Chart, "--ort", "Berlin", "--papier", "A5"},
                2,
                "zenitor-himmel: --papier: A4 oder A3 erwartet, nicht „A5“.\n" + HelpHint},
        BadCall{{Chart, "--ort", "Berlin", "--grenzgroesse", "6,5"},
                2,
                "zenitor-himmel: --grenzgroesse: 4, 4,5 oder 5 erwartet, nicht „6,5“.\n" +
                    HelpHint},
        BadCall{{Chart, "--ort", "Berlin", "--grenzgroesse", "hell"},
                2,
                "zenitor-himmel: --grenzgroesse: 4, 4,5 oder 5 erwartet, nicht „hell“.\n" +
                    HelpHint},
        BadCall{{Chart, "--ort", "Berlin", "--zeit", "22:00"},
                2,
                "zenitor-himmel: --zeit passt nicht zu --drehbare-sternkarte.\n" + HelpHint},
        BadCall{{"--csv", "--ort", "Berlin", Chart},
                2,
                "zenitor-himmel: --csv passt nicht zu --drehbare-sternkarte.\n" + HelpHint},
        BadCall{{Chart, "--ort", "Berlin", "--objekte=Sonne"},
                2,
                "zenitor-himmel: --objekte passt nicht zu --drehbare-sternkarte.\n" + HelpHint},
        BadCall{{"--ort", "Berlin", "--papier", "A3"},
                2,
                "zenitor-himmel: --papier nur mit --drehbare-sternkarte.\n" + HelpHint},
        BadCall{{"--ort", "Berlin", "--ersetzen"},
                2,
                "zenitor-himmel: --ersetzen nur mit --drehbare-sternkarte.\n" + HelpHint}));

// Calls that are well formed but whose input cannot be used. They end with status 1 and without
// the hint at the help. Latitude 5° lies inside the excluded belt of 10° on either side of the
// equator, and 2100 is one year past the last allowed.
INSTANTIATE_TEST_SUITE_P(
    Input, BadChartCalls,
    testing::Values(
        BadCall{{Chart, "--ort", "Atlantis"}, 1, "zenitor-himmel: unbekannter Ort „Atlantis“.\n"},
        BadCall{{Chart, "--breite", "5", "--laenge", "10", "--zeitzone", "UTC"},
                1,
                "zenitor-himmel: Eine drehbare Sternkarte wird für Orte mindestens 10° nördlich "
                "oder südlich des Äquators gezeichnet, nicht für die Breite 5,00°.\n"},
        BadCall{{Chart, "--ort", "Berlin", "--datum", "2100-06-01"},
                1,
                "zenitor-himmel: Die drehbare Sternkarte wird für die Jahre 1901 bis 2099 "
                "gezeichnet, nicht für 2100.\n"},
        BadCall{{Chart, "--ort", "Berlin", "--sterne", "/tmp/zenitor-himmel-fehlt.txt"},
                1,
                "zenitor-himmel: „/tmp/zenitor-himmel-fehlt.txt“: Datei nicht gefunden.\n"}));

TEST(PlanisphereTool, WritesTheChartForThePlaceAndThisYearOnA4ByDefault) {
    const TemporaryFolder folder;
    const std::string file = folder.File("karte.pdf");
    // Neither date, paper nor limit is given: the year 2024 comes from Now, and the paper and the
    // limit from the defaults.
    const Outcome outcome = RunChartTool({"--drehbare-sternkarte", file, "--ort", "Aachen"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // Even the message of success goes to the error stream, so the standard output stays empty.
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "zenitor-himmel: Drehbare Sternkarte für Aachen (50,78° N, 6,08° O, "
                           "Sternörter für 2024, A4) in „" +
                               file + "“ geschrieben.\n");
    ASSERT_EQ(outcome.written.size(), 1u);
    EXPECT_EQ(outcome.written[0].place, "Aachen");
    EXPECT_EQ(outcome.written[0].year, 2024);
    EXPECT_EQ(outcome.written[0].paper, PaperFormat::A4);
    EXPECT_EQ(outcome.written[0].magnitudeLimit, DefaultPlanisphereMagnitudeLimit);
    EXPECT_EQ(ReadBytes(file), StandInPdf);
}

TEST(PlanisphereTool, TakesPaperLimitYearAndATypedPlace) {
    const TemporaryFolder folder;
    const std::string file = folder.File("windhoek.pdf");
    // Point and comma must give the same limit. The coordinates mix the two in a single call, and
    // the paper is given in small letters. The second round finds the file of the first, which is
    // why --ersetzen is needed.
    for (const char* limit : {"4,5", "4.5"}) {
        const Outcome outcome =
            RunChartTool({"--breite", "-22.5594", "--laenge", "17,0832", "--zeitzone",
                          "Africa/Windhoek", "--drehbare-sternkarte", file, "--papier", "a3",
                          "--grenzgroesse", limit, "--datum", "2031-01-01", "--ersetzen"});
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        ASSERT_EQ(outcome.written.size(), 1u);
        // A place typed as coordinates has no name, so the message gives the coordinates in its
        // stead. The sign becomes a letter: −22.5594 reads 22,56° S.
        EXPECT_EQ(outcome.written[0].place, "");
        EXPECT_EQ(outcome.written[0].year, 2031);
        EXPECT_EQ(outcome.written[0].paper, PaperFormat::A3);
        // 4.5 has an exact binary form, so comparing for equality is sound here.
        EXPECT_EQ(outcome.written[0].magnitudeLimit, 4.5);
        EXPECT_EQ(outcome.err, "zenitor-himmel: Drehbare Sternkarte für 22,56° S, 17,08° O "
                               "(Sternörter für 2031, A3) in „" +
                                   file + "“ geschrieben.\n");
    }
    // Under the point of the C locale the limit reads with a comma as well.
    for (const char* limit : {"4,5", "4.5"}) {
        const Outcome outcome = RunChartTool(
            {"--ort", "Wien", "--drehbare-sternkarte", file, "--grenzgroesse", limit, "--ersetzen"},
            true, '.');
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.written.at(0).magnitudeLimit, 4.5);
    }
    for (const char* limit : {"4", "5"}) {
        const Outcome outcome = RunChartTool({"--ort", "Wien", "--drehbare-sternkarte", file,
                                              "--grenzgroesse", limit, "--ersetzen"});
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        // The limits in this loop are single digits, so the character minus '0' is the number: "4"
        // gives 4.
        EXPECT_EQ(outcome.written.at(0).magnitudeLimit, limit[0] - '0');
    }
}

// Replace only on purpose: a file that holds something only with --ersetzen, the star file
// read never, under whatever name.
TEST(PlanisphereTool, ReplacesAFileThatHoldsSomethingOnlyWithTheOption) {
    const TemporaryFolder folder;
    const std::string notes = folder.File("notizen.pdf");
    WriteBytes(notes, "Notizen");
    // The seven letters of "Notizen" are the 7 bytes named in the message. Neither the writer nor
    // the file may be touched.
    Outcome outcome = RunChartTool({"--drehbare-sternkarte", notes, "--ort", "Berlin"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "zenitor-himmel: Die Datei „" + notes +
                               "“ ist nicht leer (7 Bytes). Sie wird nur mit --ersetzen "
                               "ersetzt.\n");
    EXPECT_TRUE(outcome.written.empty());
    EXPECT_EQ(ReadBytes(notes), "Notizen");
    outcome = RunChartTool({"--drehbare-sternkarte", notes, "--ort", "Berlin", "--ersetzen"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(ReadBytes(notes), StandInPdf);

    // An empty file holds nothing that could be lost, so it is replaced without the option.
    const std::string empty = folder.File("leer.pdf");
    WriteBytes(empty, "");
    EXPECT_EQ(RunChartTool({"--drehbare-sternkarte", empty, "--ort", "Berlin"}).status, 0);

    const std::string stars = folder.File("sterne.txt");
    // A readable star file, so that the refusal below comes from its being source and target at
    // once and not from its contents.
    WriteBytes(stars, RecordsBytes(1, 2));
    // The same file under another spelling, with "/./" in its path. Comparing the two names as
    // text would take them for different files and let the chart overwrite the pupils' stars.
    const std::string sameFile = (folder.Path() / "." / "sterne.txt").string();
    outcome = RunChartTool(
        {"--drehbare-sternkarte", sameFile, "--ort", "Berlin", "--sterne", stars, "--ersetzen"});
    // Here --ersetzen was given and still must not help. The message need only name the file; its
    // wording is left open.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("sterne.txt"), std::string::npos) << outcome.err;
    EXPECT_TRUE(outcome.written.empty());
    EXPECT_EQ(ReadBytes(stars), RecordsBytes(1, 2));
}

TEST(PlanisphereTool, MarksThePupilsStarsAndNamesThoseOffTheChart) {
    const TemporaryFolder folder;
    const std::string stars = folder.File("klasse.txt");
    StarRecord wega{};
    wega.name.Set("Wega");
    // Right ascension is given once in hours, minutes and seconds and once, for Acrux, as decimal
    // hours with a comma. 18h36m56s is about 18.616 hours.
    wega.rightAscension.Set("18h36m56s");
    wega.declination.Set("38,78");
    StarRecord acrux{};
    acrux.name.Set("Acrux");
    acrux.rightAscension.Set("12,44");
    // From Berlin, at 52.52° north, stars south of about −37.5° (52.52 − 90) never rise. At −63.1°
    // Acrux is therefore read correctly but has no place on the chart.
    acrux.declination.Set("-63,1");
    StarRecord faulty{};
    faulty.name.Set("Irrtum");
    faulty.rightAscension.Set("6");
    // Not a number, so this record is left out with a message while the chart is still written and
    // the status stays 0.
    faulty.declination.Set("Süd");
    // The empty record stands second in the file but is not counted, so the faulty star, fourth in
    // the file, is told as "Datensatz 3".
    WriteBytes(stars, BytesOf(wega) + BytesOf(StarRecord{}) + BytesOf(acrux) + BytesOf(faulty));
    const std::string file = folder.File("karte.pdf");
    const Outcome outcome =
        RunChartTool({"--drehbare-sternkarte", file, "--ort", "Berlin", "--sterne", stars});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    ASSERT_EQ(outcome.written.size(), 1u);
    EXPECT_EQ(outcome.written[0].pupilStars, std::vector<std::string>{"Wega"});
    EXPECT_EQ(outcome.written[0].offChart, std::vector<std::string>{"Acrux"});
    // The order of the messages is part of the check: first the record left out, then the chart
    // written, and last the stars that are off it. The declination is shown with a true minus
    // sign, not the hyphen that was typed in the record.
    EXPECT_EQ(outcome.err, "zenitor-himmel: Datensatz 3 „Irrtum“ ausgelassen: Deklination "
                           "„Süd“ nicht lesbar.\n"
                           "zenitor-himmel: Drehbare Sternkarte für Berlin (52,52° N, 13,41° O, "
                           "Sternörter für 2024, A4) in „" +
                               file +
                               "“ geschrieben.\n"
                               "zenitor-himmel: nicht auf der Karte: Acrux (Deklination "
                               "−63,1°)\n");
}

TEST(PlanisphereTool, WithoutQtTheProgramSaysSoAndWritesNothing) {
    const TemporaryFolder folder;
    const std::string file = folder.File("karte.pdf");
    // The call itself is a good one; only the missing writer makes it fail, so the status is 1 and
    // no hint at the help follows.
    const Outcome outcome = RunChartTool({"--drehbare-sternkarte", file, "--ort", "Berlin"}, false);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "zenitor-himmel: Dieses zenitor-himmel ist ohne Qt gebaut und "
                           "schreibt keine drehbare Sternkarte.\n");
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
