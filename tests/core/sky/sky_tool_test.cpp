// zenitor-himmel: good and bad calls with their exit statuses and messages, and one CSV file
// checked column by column against the sky core.
#include <cmath>
#include <cstdio>
#include <locale.h>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numeric/numbers.h"
#include "sky/sky_report.h"
#include "sky_tool.h"
#include "sky_tool_calls.h"
#include "star_test_files.h"

namespace {

// 2024-06-14 20:00 UTC.
constexpr std::int64_t Now = 1718395200;

// The sky's "now" is the fixed instant Now rather than the machine's clock, so a call without
// --datum and --zeit gives the same sky on each run. The zones come from the system's own zone
// folder, the places and stars from the data folder.
SkyToolSettings Settings(char separator = ',') {
    return {ZENITOR_DATA_FOLDER, SystemZoneFolder, separator, Now, {}};
}

// What one run leaves behind: its exit status and the complete text of both streams, kept apart so
// that a test can tell a message from the table.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the tool inside the test process with string streams in place of the terminal. The
// arguments begin with the first option, without a program name. The streams are read only after
// RunSkyTool has returned.
Outcome RunTool(const std::vector<std::string>& arguments, char separator = ',') {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunSkyTool(arguments, Settings(separator), out, err);
    return {status, out.str(), err.str()};
}

// Cuts the text at each separator and keeps empty parts: "a\nb\n" gives "a", "b" and "", and an
// empty text gives one empty part. The line counts below therefore include an empty last part. The
// separator must not be empty, since the search would then never move on.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        // For the last part end is npos, and end - start is then at least as large as what
        // remains; substr stops at the end of the text, so the rest is taken whole.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return parts;
        }
        // Steps over the whole separator, so that "\r\n" is cut as one and no line feed stays at
        // the head of the next part.
        start = end + separator.size();
    }
}

// One suite for both lists below: the checks are the same, only the status and the form of the
// message differ between Usage and Input.
class BadCalls : public testing::TestWithParam<BadCall> {};

TEST_P(BadCalls, ExitWithTheirStatusAndSayWhy) {
    const Outcome outcome = RunTool(GetParam().arguments);
    EXPECT_EQ(outcome.status, GetParam().status);
    EXPECT_EQ(outcome.err, GetParam().err);
    // A refused call must leave the output empty, so that nobody who redirects it to a file gets
    // half a table.
    EXPECT_EQ(outcome.out, "");
}

// The one-word form of the option. Other cases pass "--ort" and the name as two arguments, so both
// spellings are exercised.
const std::string Berlin = "--ort=Berlin";

// Calls refused for how they are written: status 2, and the message is followed by HelpHint. A
// value of the wrong form counts here too, as does a date the calendar lacks, such as 2024-02-30.
// An unknown option is quoted with its value, and --csv takes none, so "--csv=ja" is reported
// whole.
INSTANTIATE_TEST_SUITE_P(
    Usage, BadCalls,
    testing::Values(
        BadCall{{},
                2,
                "zenitor-himmel: der Ort fehlt: --ort NAME oder --breite, --laenge und "
                "--zeitzone.\n" +
                    HelpHint},
        BadCall{{Berlin, "--breite", "52"},
                2,
                "zenitor-himmel: --ort oder --breite, --laenge und --zeitzone, nicht beides.\n" +
                    HelpHint},
        BadCall{{"--breite", "52", "--laenge", "13"},
                2,
                "zenitor-himmel: --zeitzone fehlt.\n" + HelpHint},
        BadCall{{"--breite", "52°", "--laenge", "13", "--zeitzone", "UTC"},
                2,
                "zenitor-himmel: --breite: eine Zahl erwartet, nicht „52°“.\n" + HelpHint},
        BadCall{{Berlin, "--datum", "2024-02-30"},
                2,
                "zenitor-himmel: --datum: ein Datum JJJJ-MM-TT erwartet, nicht „2024-02-30“.\n" +
                    HelpHint},
        BadCall{{Berlin, "--zeit", "24:00"},
                2,
                "zenitor-himmel: --zeit: eine Uhrzeit HH:MM oder HH:MM:SS erwartet, nicht "
                "„24:00“.\n" +
                    HelpHint},
        BadCall{{Berlin, "--zeit"}, 2, "zenitor-himmel: Wert für --zeit fehlt.\n" + HelpHint},
        BadCall{
            {Berlin, "--farbe"}, 2, "zenitor-himmel: unbekannte Option „--farbe“.\n" + HelpHint},
        BadCall{
            {Berlin, "--csv=ja"}, 2, "zenitor-himmel: unbekannte Option „--csv=ja“.\n" + HelpHint},
        BadCall{
            {Berlin, "heute"}, 2, "zenitor-himmel: überzähliges Argument „heute“.\n" + HelpHint}));

// Calls that are well formed but name something that does not exist or lies out of range: status 1
// and no help hint. A message that ends in a bracket gets no full stop, the others do. In Zurich
// 02:15 on 2024-10-27 comes first at UTC+2, which is 00:15 UTC, and again at UTC+1, which is 01:15
// UTC.
INSTANTIATE_TEST_SUITE_P(
    Input, BadCalls,
    testing::Values(
        BadCall{{"--ort", "Atlantis"}, 1, "zenitor-himmel: unbekannter Ort „Atlantis“.\n"},
        BadCall{{"--ort", "Frankfurt"},
                1,
                "zenitor-himmel: unbekannter Ort „Frankfurt“ (gemeint: Frankfurt am Main, "
                "Frankfurt (Oder)?)\n"},
        BadCall{{Berlin, "--objekte", "Sonne,Vulkan"},
                1,
                "zenitor-himmel: unbekanntes Objekt „Vulkan“ (Sonne, Mond, Merkur … Neptun oder "
                "ein Stern des Katalogs)\n"},
        BadCall{{"--breite", "52", "--laenge", "13", "--zeitzone", "Mars/Olympus"},
                1,
                "zenitor-himmel: Die Zeitzone „Mars/Olympus“ ist unbekannt.\n"},
        BadCall{{"--breite", "95", "--laenge", "13", "--zeitzone", "UTC"},
                1,
                "zenitor-himmel: Die geographische Breite muss zwischen −90° und 90° "
                "liegen.\n"},
        BadCall{{Berlin, "--datum", "2024-03-31", "--zeit", "02:30"},
                1,
                "zenitor-himmel: Die Ortszeit 31.03.2024 02:30 gibt es in der Zeitzone "
                "Europe/Berlin nicht (die Uhr springt von 02:00 auf 03:00); gemeint ist 01:30 "
                "MEZ oder 03:30 MESZ.\n"},
        BadCall{{"--ort", "Zuerich", "--datum", "2024-10-27", "--zeit", "02:15"},
                1,
                "zenitor-himmel: Die Ortszeit 27.10.2024 02:15 gibt es in der Zeitzone "
                "Europe/Zurich zweimal (die Uhr springt von 03:00 auf 02:00 zurück); gemeint "
                "ist 02:15 MESZ (00:15 UTC) oder 02:15 MEZ (01:15 UTC)\n"},
        BadCall{{Berlin, "--datum", "2101-01-01", "--zeit", "12:00"},
                1,
                "zenitor-himmel: Der Himmel wird für die Jahre 1900 bis 2100 berechnet, nicht "
                "für 2101.\n"},
        BadCall{{Berlin, "--sterne", "/tmp/zenitor-himmel-fehlt.txt"},
                1,
                "zenitor-himmel: „/tmp/zenitor-himmel-fehlt.txt“: Datei nicht gefunden.\n"}));

// The help is asked for after a valid place, and it still replaces the table and ends with status
// 0.
TEST(SkyTool, HelpNamesEveryOption) {
    const Outcome outcome = RunTool({"--ort", "Berlin", "--help"});
    EXPECT_EQ(outcome.status, 0);
    for (const char* option : {"--ort", "--breite", "--laenge", "--hoehe", "--zeitzone", "--datum",
                               "--zeit", "--objekte", "--sterne", "--csv", "--drehbare-sternkarte",
                               "--papier", "--grenzgroesse", "--ersetzen"}) {
        EXPECT_NE(outcome.out.find(option), std::string::npos) << option;
    }
}

TEST(SkyTool, TheTableBeginsWithPlaceZoneAndTime) {
    // The place is typed in lower case and with "ue"; the head line must nevertheless show the
    // name as the list of places spells it, München.
    const Outcome outcome = RunTool({"--ort", "muenchen", "--datum", "2024-06-14", "--zeit",
                                     "22:00", "--objekte", "Sonne,Mond,Wega"});
    // An ASSERT, because a failed call writes no table and the lines indexed below would not
    // exist.
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    const std::vector<std::string> lines = Split(outcome.out, "\n");
    // The comparison stops before the sidereal time, so this test pins the place, the zone and the
    // local time but no computed value.
    EXPECT_EQ(lines[0].substr(0, lines[0].find(", Sternzeit")),
              "München, 48,1374° N, 11,5755° O, 524 m, Europe/Berlin (MESZ, UTC+2), 14.06.2024 "
              "22:00:00");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2].substr(0, 6), "Objekt");
    EXPECT_EQ(lines[3].substr(0, 5), "Sonne");
    EXPECT_EQ(lines[5].substr(0, 4), "Wega");
    // substr counts bytes, not letters: the ten letters of "bürgerlich" take eleven bytes in
    // UTF-8, because "ü" takes two.
    EXPECT_EQ(lines[6].substr(0, 11), "bürgerlich");
    EXPECT_EQ(lines.size(), 10u); // three twilight rows and the empty end
}

TEST(SkyTool, WithoutDateAndTimeTheSkyIsOfNowAndATypedSouthernPlaceWorks) {
    // The latitude has a decimal point and the longitude a decimal comma; both are accepted
    // whatever the separator of the output. The value "-22.5594" begins with a hyphen and must
    // still be read as the value of --breite, not as an option.
    const Outcome outcome =
        RunTool({"--breite", "-22.5594", "--laenge", "17,0832", "--hoehe", "1656", "--zeitzone",
                 "Africa/Windhoek", "--objekte", "Sonne"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // Now is 20:00 UTC, so at UTC+2 the clock shows 22:00. The negative latitude is written
    // without its sign and with S, and a place given by coordinates is headed "Ort".
    EXPECT_EQ(outcome.out.substr(0, outcome.out.find(", Sternzeit")),
              "Ort, 22,5594° S, 17,0832° O, 1656 m, Africa/Windhoek (CAT, UTC+2), 14.06.2024 "
              "22:00:00");
}

TEST(SkyTool, BeyondTheLeapSecondsTheSkyIsComputedWithAWarning) {
    const Outcome outcome =
        RunTool({"--ort", "Flensburg", "--datum", "2050-06-21", "--zeit", "23:00", "--csv"});
    EXPECT_EQ(outcome.status, 0);
    // The warning goes to the error stream and leaves the status at 0, so the CSV output stays
    // free of it. The 69,184 s are the 37 leap seconds known so far plus the fixed 32,184 s
    // between TT and TAI.
    EXPECT_EQ(outcome.err, "zenitor-himmel: Hinweis: Für 2050 kennt ERFA die Schaltsekunden "
                           "nicht; gerechnet wird mit TT − UTC = 69,184 s.\n");
    // The line break in front shows that this is the start of a row. Name and kind are the same
    // word for the Sun, hence "Sonne" twice.
    EXPECT_NE(outcome.out.find("\r\nSonne;Sonne;"), std::string::npos);
}

TEST(SkyTool, StarsOfAStarFileAreAddedAndAnUnreadableRecordIsNamedAndLeftOut) {
    const TemporaryFolder folder;
    const std::string file = folder.File("klasse.txt");
    // The braces clear the whole record before its fields are set, so no stray bytes reach the
    // file.
    StarRecord wega{};
    wega.name.Set("Wega");
    wega.rightAscension.Set("18h36m56s");
    // The records mix the accepted notations: right ascension as "18h36m56s" or as decimal hours,
    // declination with a comma or with a point.
    wega.declination.Set("38,78");
    StarRecord faulty{};
    faulty.name.Set("=Irrtum");
    faulty.rightAscension.Set("abc");
    faulty.declination.Set("12");
    StarRecord formula{};
    formula.name.Set("=HYPERLINK(1)");
    formula.rightAscension.Set("6.75");
    formula.declination.Set("-16.72");
    // The empty record between the stars is passed over without a message but still counts.
    // Records are numbered from 0: Wega is 0, the empty one 1, the faulty one 2, which is the
    // number in the message below, and the formula 3.
    WriteBytes(file, BytesOf(wega) + BytesOf(StarRecord{}) + BytesOf(faulty) + BytesOf(formula));
    const Outcome outcome = RunTool({Berlin, "--datum", "2024-06-14", "--zeit", "22:00",
                                     "--objekte", "Mond", "--sterne", file, "--csv"});
    EXPECT_EQ(outcome.status, 0);
    // One faulty record does not fail the call. The message shows the name as it stands in the
    // file; the protective "'" belongs to the CSV cells only.
    EXPECT_EQ(outcome.err, "zenitor-himmel: Datensatz 2 „=Irrtum“ ausgelassen: Rektaszension "
                           "„abc“ nicht lesbar.\n");
    const std::vector<std::string> lines = Split(outcome.out, "\r\n");
    ASSERT_EQ(lines.size(), 8u); // head, Moon, two stars, three twilight rows, the empty end
    EXPECT_EQ(lines[2].substr(0, 11), "Wega;Stern;");
    // A name a spreadsheet would run as a formula is written behind a "'".
    EXPECT_EQ(lines[3].substr(0, 21), "'=HYPERLINK(1);Stern;");
}

TEST(SkyTool, TheCsvFileHoldsTheCoresValuesColumnByColumn) {
    const Outcome outcome = RunTool({"--ort", "Berlin", "--datum", "2024-06-14", "--zeit", "22:00",
                                     "--objekte", "Sonne,Mond,Alp Lyr", "--csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // The output begins with the UTF-8 byte order mark, by which spreadsheets recognise the
    // encoding of the umlauts. It is cut off before the split, or the first cell would not compare
    // equal to "Objekt".
    ASSERT_EQ(outcome.out.substr(0, 3), "\xEF\xBB\xBF");
    const std::vector<std::string> lines = Split(outcome.out.substr(3), "\r\n");
    // The head, three objects, three twilight rows and the empty part after the last line break.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Objekt;Art;Rektaszension (h);Deklination (°);Höhe (°);Höhe mit "
                        "Refraktion (°);Azimut (°);Himmelsrichtung;Aufgang;Azimut Aufgang "
                        "(°);Kulmination;Kulminationshöhe (°);Untergang;Azimut Untergang "
                        "(°);Sichtbarkeit;Beleuchtet (%);Phase");
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(outcome.out.find('\n'), outcome.out.find("\r\n") + 1); // CRLF only

    // The same sky from the core.
    const std::vector<Place> places = ReadPlaces(std::string(ZENITOR_DATA_FOLDER) + "/places.csv");
    const Place* berlin = PlaceSearch(places).FindPlace("Berlin");
    ASSERT_NE(berlin, nullptr);
    const TimeZone zone = TimeZone::Load("Europe/Berlin");
    // The tool is asked for "Alp Lyr", while the core gets the star by hand, in hours and degrees.
    // The rows agree only if the tool finds the catalogue's star of that designation and shows it
    // under the name Wega.
    const std::vector<SkyObject> objects = {SunObject(), MoonObject(),
                                            StarObject("Wega", 18.6156, 38.7836)};
    const SkyReport report = ReportSky(*berlin, zone, {{2024, 6, 14}, {22, 0, 0}}, objects);
    // Four decimals and a comma, as the tool writes angles and right ascensions with its default
    // separator: 38.7836 becomes "38,7836".
    const auto angle = [](double value) { return FormatFixed(value, 15, 4, ','); };
    // Event times are UTC seconds with a fraction. They are rounded to the nearest second before
    // the zone is applied; cutting the fraction off would show an event at 10.6 s as second 10
    // instead of 11.
    const auto clock = [&](double utc) {
        return ClockText(zone.LocalTimeAt(static_cast<std::int64_t>(std::round(utc))).time);
    };
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::vector<std::string> cells = Split(lines[i + 1], ";");
        // The number of cells is settled first, because the cells are then read by index. A
        // separator inside a text would show up here as an extra cell.
        ASSERT_EQ(cells.size(), 17u) << lines[i + 1];
        const ObjectReport& o = report.objects[i];
        // The entries stand in the order of the head line's columns. An object without a rise or a
        // set gets empty cells there, but each must culminate: at(0) throws if there is no
        // culmination. Objects without a moon phase leave the last two cells empty.
        const std::vector<std::string> expected = {
            o.object.name,
            std::string(KindName(o.object.kind)),
            angle(o.place.rightAscension),
            angle(o.place.declination),
            angle(o.place.altitude),
            angle(o.place.refractedAltitude),
            angle(o.place.azimuth),
            std::string(o.compassPoint),
            o.day.rises.empty() ? std::string() : clock(o.day.rises[0].time),
            o.day.rises.empty() ? std::string() : angle(o.day.rises[0].azimuth),
            clock(o.day.culminations.at(0).time),
            angle(o.day.culminations[0].altitude),
            o.day.sets.empty() ? std::string() : clock(o.day.sets[0].time),
            o.day.sets.empty() ? std::string() : angle(o.day.sets[0].azimuth),
            std::string(VisibilityText(o.day.visibility)),
            o.moonPhase ? FormatFixed(o.moonPhase->illuminatedFraction * 100, 15, 1, ',')
                        : std::string(),
            o.moonPhase ? std::string(MoonPhaseName(o.moonPhase->elongation)) : std::string()};
        for (std::size_t column = 0; column < expected.size(); ++column) {
            EXPECT_EQ(cells[column], expected[column]) << o.object.name << ", column " << column;
        }
    }
    // Known values of that evening: the Sun set at 21:30 in the north-west, Wega circumpolar
    // (the catalogue's name for Alp Lyr), the Moon 56 % lit.
    EXPECT_EQ(Split(lines[1], ";")[12].substr(0, 5), "21:30");
    // Column 7 is the direction at the time asked for, 22:00, when the Sun is already below the
    // horizon.
    EXPECT_EQ(Split(lines[1], ";")[7], "NW");
    EXPECT_EQ(Split(lines[3], ";")[0], "Wega");
    EXPECT_EQ(Split(lines[3], ";")[14], "zirkumpolar");
    // The share is written in per cent with one decimal, so a fraction near 0.559 reads "55,9".
    EXPECT_EQ(Split(lines[2], ";")[15], "55,9");
    // The twilight rows: morning begin under "Aufgang", evening end under "Untergang".
    const std::vector<std::string> civil = Split(lines[4], ";");
    EXPECT_EQ(civil[0], "bürgerlich");
    EXPECT_EQ(civil[1], "Dämmerung");
    // The twilight rows use the same 17 columns as the objects; twilight[0] is the civil one, the
    // first of the three rows.
    EXPECT_EQ(civil[8], clock(report.twilight[0].day.morningBegins.at(0)));
    EXPECT_EQ(civil[12], clock(report.twilight[0].day.eveningEnds.at(0)));
    // In mid-June the Sun sinks only about 14° below Berlin's horizon at midnight. It never
    // reaches the 18° of astronomical twilight, so the cell stays empty.
    EXPECT_EQ(Split(lines[6], ";")[8], ""); // astronomical twilight does not end in June
}

// On the 25-hour day of the autumn clock change Fomalhaut sets twice in Berlin, at 00:38 still in
// summer time and again at 23:34: both times and both azimuths share one cell each. PyEphem
// gives 17:43:08, 20:38:46 (7,9851°) and 00:38:19 / 23:34:23 at 217,227°.
TEST(SkyTool, TwoEventsOfOneKindOnOneDayShareTheirCell) {
    const Outcome outcome = RunTool(
        {Berlin, "--datum", "2024-10-27", "--zeit", "12:00", "--objekte", "Fomalhaut", "--csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<std::string> cells = Split(Split(outcome.out, "\r\n").at(1), ";");
    // Still 17 cells: the second set must not add a column, or everything to its right would
    // shift.
    ASSERT_EQ(cells.size(), 17u);
    EXPECT_EQ(cells[0], "Fomalhaut");
    // The expected times are the tool's own, within a second of the PyEphem values above.
    EXPECT_EQ(cells[8], "17:43:09");
    EXPECT_EQ(cells[9], "142,7729");
    EXPECT_EQ(cells[10], "20:38:46");
    EXPECT_EQ(cells[11], "7,9851");
    // The two sets are one sidereal day apart: 00:38:20 in summer time is 22:38:20 UTC, 23:34:24
    // in winter time is 22:34:24 UTC, so 23 h 56 min 4 s lie between them. The 25-hour day has
    // room for both, and the earlier comes first.
    EXPECT_EQ(cells[12], "00:38:20 / 23:34:24");
    // A star sets at practically the same point of the horizon each time, yet the azimuth is
    // written twice so that it pairs with the times.
    EXPECT_EQ(cells[13], "217,2271 / 217,2271");
    EXPECT_EQ(cells[14], "geht auf und unter");
}

// The installed program's own run: it finds the places and the catalogue from where it was
// built and takes the separator of the regional settings.
TEST(SkyTool, TheProgramTakesTheSeparatorOfTheRegionalSettings) {
    const std::string call = std::string(ZENITOR_SKY_TOOL) +
                             " --ort Berlin --datum 2024-06-14 --zeit 22:00 --objekte Sonne --csv";
    // Runs the built program through the shell and returns the Sun's right ascension, cell 2 of
    // the first row after the head; it holds a decimal separator. "env" sets the locale for that
    // one process and leaves the test's own untouched.
    const auto run = [&](const std::string& environment) {
        std::string output;
        // The error stream is merged into the output so that a failed run shows its message in the
        // test's report.
        FILE* pipe = popen((environment + " " + call + " 2>&1").c_str(), "r");
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            // The bytes read are not terminated by a zero, so their number has to be passed along.
            output.append(buffer, got);
        }
        // pclose waits for the program and returns its wait status, which is 0 only after a normal
        // exit with status 0.
        EXPECT_EQ(pclose(pipe), 0) << output;
        return Split(Split(output, "\r\n").at(1), ";").at(2);
    };
    EXPECT_NE(run("env LC_ALL=C").find('.'), std::string::npos);
    // Only a probe: newlocale returns null when the German locale is not installed. The second
    // half is then skipped rather than failed, after the C locale has already been checked.
    const locale_t german =
        newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (german == static_cast<locale_t>(nullptr)) {
        GTEST_SKIP() << "no German locale (scripts/setup.sh --tests makes it)";
    }
    freelocale(german);
    EXPECT_NE(run("env LC_ALL=de_DE.UTF-8").find(','), std::string::npos);
}

// The same rule without a second process: the separator is handed over in the settings, so this
// runs on machines without a German locale too.
TEST(SkyTool, AnglesTakeTheRegionalSeparator) {
    const Outcome outcome = RunTool({"--ort", "Wien", "--datum", "2024-06-14", "--zeit", "22:00",
                                     "--objekte", "Sonne", "--csv"},
                                    '.');
    ASSERT_EQ(outcome.status, 0);
    const std::vector<std::string> cells = Split(Split(outcome.out, "\r\n")[1], ";");
    EXPECT_NE(cells[2].find('.'), std::string::npos);
    EXPECT_EQ(cells[2].find(','), std::string::npos);
}

} // namespace
