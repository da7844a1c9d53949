// Civil time and the zones: the system's zone files read, the rule after their last transition,
// the refused local times with their messages, the days of 23 and 25 hours, faulty zone files.
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "sky/civil_time.h"
#include "sky/time_zone.h"
#include "star_test_files.h"

namespace {

// Seconds since the epoch of a time read as UTC, with no zone involved; callers add seconds
// themselves. The date must be a valid one, since the parsed value is used without a check.
std::int64_t Utc(const char* iso, int hour, int minute = 0) {
    return SecondsSinceEpoch({*ParseIsoDate(iso), {hour, minute, 0}});
}

// One instant in UTC and what the zone's clock shows then. The abbreviation is the one in the zone
// file, not the German one.
struct OffsetCase {
    const char* zone;
    const char* date; // UTC
    int hour;
    int offset; // seconds east
    const char* abbreviation;
};

class ZoneOffsets : public testing::TestWithParam<OffsetCase> {};

// Reads the zone afresh from the system's folder for each case and asks for the offset at one
// instant.
TEST_P(ZoneOffsets, AreTheZonesRules) {
    const OffsetCase& c = GetParam();
    const ZoneOffset offset = TimeZone::Load(c.zone).OffsetAt(Utc(c.date, c.hour));
    EXPECT_EQ(offset.utcOffset, c.offset);
    EXPECT_EQ(offset.abbreviation, c.abbreviation);
}

// The cases come in pairs an hour apart, and the later one is the instant of the change itself:
// the new offset holds from that second on. The 3208 s of Berlin's local mean time are 53 min 28
// s, so offsets need not be whole minutes.
INSTANTIATE_TEST_SUITE_P(
    Zones, ZoneOffsets,
    testing::Values(
        // Summer time begins at 01:00 UTC on the last Sunday of March, ends on October's.
        OffsetCase{"Europe/Berlin", "2024-03-31", 0, 3600, "CET"},
        OffsetCase{"Europe/Berlin", "2024-03-31", 1, 7200, "CEST"},
        OffsetCase{"Europe/Berlin", "2024-10-27", 0, 7200, "CEST"},
        OffsetCase{"Europe/Berlin", "2024-10-27", 1, 3600, "CET"},
        // Beyond the listed transitions (2037), from the file's TZ rule.
        OffsetCase{"Europe/Vienna", "2050-03-27", 0, 3600, "CET"},
        OffsetCase{"Europe/Vienna", "2050-03-27", 1, 7200, "CEST"},
        OffsetCase{"Europe/Zurich", "2050-10-30", 0, 7200, "CEST"},
        OffsetCase{"Europe/Zurich", "2050-10-30", 1, 3600, "CET"},
        // Southern summer time across the turn of the year.
        OffsetCase{"Australia/Sydney", "2049-01-15", 12, 39600, "AEDT"},
        OffsetCase{"Australia/Sydney", "2049-07-15", 12, 36000, "AEST"},
        OffsetCase{"Africa/Windhoek", "2024-06-21", 12, 7200, "CAT"},
        OffsetCase{"UTC", "2030-01-01", 0, 0, "UTC"},
        // Before 1893 Berlin kept its local mean time.
        OffsetCase{"Europe/Berlin", "1880-01-01", 0, 3208, "LMT"}));

TEST(LocalTime, ATimeTheClockSkipsIsRefusedNamingBothChoices) {
    const TimeZone berlin = TimeZone::Load("Europe/Berlin");
    try {
        // FAIL is reached only if the call returns; the refusal has to come as a LocalTimeFailure,
        // which carries both choices.
        InstantOfLocalTime(berlin, {{2024, 3, 31}, {2, 30, 0}});
        FAIL() << "not refused";
    } catch (const LocalTimeFailure& failure) {
        EXPECT_STREQ(failure.what(),
                     "Die Ortszeit 31.03.2024 02:30 gibt es in der Zeitzone Europe/Berlin nicht "
                     "(die Uhr springt von 02:00 auf 03:00); gemeint ist 01:30 MEZ oder 03:30 "
                     "MESZ");
        // 02:30 does not exist, so it is read with each of the two offsets. With summer time's
        // UTC+2 it is 00:30 UTC, which the clock shows as 01:30 MEZ; with winter time's UTC+1 it
        // is 01:30 UTC, shown as 03:30 MESZ.
        EXPECT_EQ(failure.Earlier(), Utc("2024-03-31", 0, 30));
        EXPECT_EQ(failure.Later(), Utc("2024-03-31", 1, 30));
        // The choices as a window offers them.
        EXPECT_EQ(LocalClockWithZone(berlin, failure.Earlier()), "01:30 MEZ");
        EXPECT_EQ(LocalClockWithZone(berlin, failure.Later()), "03:30 MESZ");
    }
}

TEST(LocalTime, ATimeTheClockShowsTwiceIsRefusedNamingBothChoices) {
    const TimeZone vienna = TimeZone::Load("Europe/Vienna");
    try {
        InstantOfLocalTime(vienna, {{2024, 10, 27}, {2, 30, 0}});
        FAIL() << "not refused";
    } catch (const LocalTimeFailure& failure) {
        EXPECT_STREQ(failure.what(),
                     "Die Ortszeit 27.10.2024 02:30 gibt es in der Zeitzone Europe/Vienna "
                     "zweimal (die Uhr springt von 03:00 auf 02:00 zurück); gemeint ist 02:30 "
                     "MESZ (00:30 UTC) oder 02:30 MEZ (01:30 UTC)");
        // Here both instants do show 02:30, first at UTC+2 and an hour later at UTC+1. Only the
        // abbreviation tells them apart, which is why the message adds the UTC times.
        EXPECT_EQ(failure.Earlier(), Utc("2024-10-27", 0, 30));
        EXPECT_EQ(failure.Later(), Utc("2024-10-27", 1, 30));
        EXPECT_EQ(LocalClockWithZone(vienna, failure.Earlier()), "02:30 MESZ");
        EXPECT_EQ(LocalClockWithZone(vienna, failure.Later()), "02:30 MEZ");
        // Seconds are written only when they are not zero.
        EXPECT_EQ(LocalClockWithZone(vienna, failure.Later() + 5), "02:30:05 MEZ");
    }
}

TEST(LocalTime, TimesAroundTheChangesAreTaken) {
    const TimeZone berlin = TimeZone::Load("Europe/Berlin");
    // The last second before the gap, 01:59:59 at UTC+1, is 00:59:59 UTC. The next line's 03:00:00
    // follows just one second later.
    EXPECT_EQ(InstantOfLocalTime(berlin, {{2024, 3, 31}, {1, 59, 59}}),
              Utc("2024-03-31", 0, 59) + 59);
    EXPECT_EQ(InstantOfLocalTime(berlin, {{2024, 3, 31}, {3, 0, 0}}), Utc("2024-03-31", 1));
    // The repeated hour runs from 02:00 up to but not including 03:00, so 03:00 exists once and is
    // taken without a question.
    EXPECT_EQ(InstantOfLocalTime(berlin, {{2024, 10, 27}, {3, 0, 0}}), Utc("2024-10-27", 2));
    EXPECT_EQ(InstantOfLocalTime(berlin, {{2050, 6, 21}, {21, 0, 0}}), Utc("2050-06-21", 19));
}

TEST(LocalTime, DaysOfTheChangesHave23And25Hours) {
    const TimeZone berlin = TimeZone::Load("Europe/Berlin");
    // The length comes from the UTC instants at which the local day begins and ends. 2024-03-31
    // runs from 23:00 UTC of the day before to 22:00 UTC, which makes 23 hours.
    const auto hours = [&](CivilDate date) {
        const DaySpan day = LocalDay(berlin, date);
        return (day.end - day.begin) / 3600.0;
    };
    EXPECT_EQ(hours({2024, 3, 31}), 23.0);
    EXPECT_EQ(hours({2024, 10, 27}), 25.0);
    EXPECT_EQ(hours({2024, 6, 21}), 24.0);
    // In 2050 the short day comes from the file's rule, not from a listed transition.
    EXPECT_EQ(hours({2050, 3, 27}), 23.0);
}

TEST(LocalTime, AMidnightTheClockSkipsBeginsTheDayWhereTheClockResumes) {
    // America/Santiago moves its clock from 00:00 to 01:00 on 2024-09-08.
    const TimeZone santiago = TimeZone::Load("America/Santiago");
    const DaySpan day = LocalDay(santiago, {2024, 9, 8});
    // The clock jumps at 04:00 UTC, when midnight at UTC−4 becomes 01:00 at UTC−3. The day begins
    // at that instant, although its first clock time is 01:00.
    EXPECT_EQ(day.begin, Utc("2024-09-08", 4));
    EXPECT_EQ(santiago.LocalTimeAt(day.begin).time, (ClockTime{1, 0, 0}));
}

TEST(ZoneTexts, OffsetsAndAbbreviationsReadAsGermanReadersKnowThem) {
    // Minutes appear only when the offset is not a whole hour: 19800 s are 5 h and 1800 s, hence
    // "UTC+5:30". The minus is the typographic sign "−", not a hyphen.
    EXPECT_EQ(UtcOffsetText(3600), "UTC+1");
    EXPECT_EQ(UtcOffsetText(-3 * 3600), "UTC−3");
    EXPECT_EQ(UtcOffsetText(19800), "UTC+5:30");
    EXPECT_EQ(UtcOffsetText(0), "UTC");
    EXPECT_EQ(GermanZoneAbbreviation({3600, false, "CET"}), "MEZ");
    EXPECT_EQ(GermanZoneAbbreviation({7200, true, "CEST"}), "MESZ");
    // An abbreviation that is only a number is replaced by the offset's text; one without a German
    // form, like CAT, is kept.
    EXPECT_EQ(GermanZoneAbbreviation({10800, false, "+03"}), "UTC+3");
    EXPECT_EQ(GermanZoneAbbreviation({7200, false, "CAT"}), "CAT");
}

TEST(ZoneFiles, NamesThatCouldLeaveTheZoneFolderAreRefused) {
    // The name becomes a path below the zone folder, so absolute paths, ".." and empty parts are
    // refused. So are the empty name, a blank and letters outside ASCII.
    for (const char* name : {"../../etc/passwd", "/etc/passwd", "Europe//Berlin", "Europe/..",
                             "Europe/Berlin ", "", "Europe/Bär"}) {
        EXPECT_FALSE(IsSoundZoneName(name)) << name;
    }
    // Several levels, underscores, digits and hyphens occur in real zone names and must pass.
    EXPECT_TRUE(IsSoundZoneName("America/Argentina/Buenos_Aires"));
    EXPECT_TRUE(IsSoundZoneName("Etc/GMT-14"));
}

// Expects Load to throw a Failure with exactly this text. An exception of another type is not
// caught here and fails the test.
void ExpectRefused(const std::string& name, const std::string& folder, const std::string& text) {
    try {
        TimeZone::Load(name, folder);
        FAIL() << name << " read";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.what(), text);
    }
}

TEST(ZoneFiles, UnknownZonesAndFilesThatAreNoZoneFilesAreTold) {
    // A misspelt name, a name that leaves the folder and a folder instead of a file all get the
    // same message.
    ExpectRefused("Europe/Berln", SystemZoneFolder, "Die Zeitzone „Europe/Berln“ ist unbekannt");
    ExpectRefused("../etc/passwd", SystemZoneFolder, "Die Zeitzone „../etc/passwd“ ist unbekannt");
    ExpectRefused("Europe", SystemZoneFolder, "Die Zeitzone „Europe“ ist unbekannt");
    const TemporaryFolder folder;
    const std::string berlin = ReadBytes(std::string(SystemZoneFolder) + "/Europe/Berlin");
    WriteBytes(folder.File("Text"), "Europe/Berlin\n");
    ExpectRefused("Text", folder.Path().string(), "„Text“ ist keine Zeitzonendatei");
    // The pieces end inside the first header, right after its 44 bytes, shortly behind it, in the
    // middle and one byte before the end. Even the shortest keeps the mark "TZif", so all are told
    // as damaged, unlike the plain text above.
    for (const std::size_t length :
         {std::size_t{5}, std::size_t{44}, std::size_t{60}, berlin.size() / 2, berlin.size() - 1}) {
        WriteBytes(folder.File("Cut"), berlin.substr(0, length));
        ExpectRefused("Cut", folder.Path().string(), "Die Zeitzonendatei von „Cut“ ist beschädigt");
    }
    std::string badRule = berlin;
    // The search runs from the end because the rule is the last thing in the file. The replacement
    // has the same length, so only the rule is spoilt and the rest of the file stays readable.
    badRule.replace(badRule.rfind("CET-1"), 5, "CET?1");
    WriteBytes(folder.File("Rule"), badRule);
    ExpectRefused("Rule", folder.Path().string(), "Die Zeitzonendatei von „Rule“ ist beschädigt");
    const std::string right = std::string(SystemZoneFolder) + "/right/Europe/Berlin";
    // Not every system installs the zones that count leap seconds, so this is checked only where
    // the file exists.
    if (std::ifstream(right)) {
        ExpectRefused("right/Europe/Berlin", SystemZoneFolder,
                      "Die Zeitzone „right/Europe/Berlin“ zählt Schaltsekunden mit und wird "
                      "nicht unterstützt");
    }
}

TEST(ZoneFiles, RandomBytesInAZoneFileAreReadOrRefusedNeverMore) {
    // Counts that promise more than the file holds are refused before anything is made of
    // them; every other change reads as some zone or is told as a broken file.
    const std::string berlin = ReadBytes(std::string(SystemZoneFolder) + "/Europe/Berlin");
    // A small generator with a fixed start: the same bytes are changed on each run, so a failing
    // round can be repeated.
    std::uint32_t seed = 4711;
    const auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after a few steps, so they are dropped.
        return seed >> 8;
    };
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = berlin;
        // One to four bytes are changed, in a fresh copy of the file for each round.
        for (int change = 0; change < 1 + round % 4; ++change) {
            bytes[next() % bytes.size()] = static_cast<char>(next());
        }
        if (round % 3 == 0) {
            // A count of the second header set to its largest.
            bytes.replace(berlin.find("TZif", 4) + 20 + 4 * (next() % 6), 4, "\xFF\xFF\xFF\xFF");
        }
        try {
            const TimeZone zone = TimeZone::FromZoneFile("Zufall", bytes);
            const ZoneOffset offset = zone.OffsetAt(Utc("2024-06-21", 12));
            EXPECT_LE(std::abs(offset.utcOffset), 26 * 3600);
            // The result does not matter: the call has to come back or throw a Failure, even with
            // transitions that make no sense.
            zone.InstantsOfLocalTime({{2024, 3, 31}, {2, 30, 0}});
        } catch (const Failure& failure) {
            EXPECT_NE(std::string(failure.what()).find("Zufall"), std::string::npos);
        }
    }
}

TEST(ZoneFiles, TheSystemsZoneIsTakenFromTzFirst) {
    const char* before = std::getenv("TZ");
    // A copy, because setenv may invalidate the text getenv points to. Afterwards the pointer
    // serves only to tell whether TZ was set at all.
    const std::string kept = before != nullptr ? before : "";
    // The leading colon is a form POSIX allows for TZ and must not become part of the name.
    setenv("TZ", ":Europe/Vienna", 1);
    EXPECT_EQ(SystemZoneName(), "Europe/Vienna");
    setenv("TZ", "Europe/Zurich", 1);
    EXPECT_EQ(SystemZoneName(), "Europe/Zurich");
    setenv("TZ", "../../etc/passwd", 1);
    // Which name is returned instead depends on the machine, so only the refusal of this one is
    // checked.
    EXPECT_NE(SystemZoneName(), "../../etc/passwd");
    // The environment belongs to the whole test process, so it is put back for the tests that
    // follow. An unset TZ is removed again, because an empty one means something else.
    if (before != nullptr) {
        setenv("TZ", kept.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
}

TEST(ZoneRules, TheFormsOfTheRulesDaysAreRead) {
    // Jn never counts February 29; n does; Mm.5.d is the last such weekday.
    const auto rule = [](const char* text) { return *PosixZoneRule::Parse(text); };
    // Tells whether the rule has summer time at that hour of UTC.
    const auto summer = [](const PosixZoneRule& r, const char* date, int hour) {
        return r.OffsetAt(Utc(date, hour)).summerTime;
    };
    // J60 is March 1 in each year: 31 + 28 + 1, with February 29 left out of the count.
    const PosixZoneRule julian = rule("XST-1XDT,J60/0,J300/0");
    EXPECT_FALSE(summer(julian, "2024-02-29", 12));
    EXPECT_TRUE(summer(julian, "2024-03-01", 12));
    // The plain form counts from 0 and includes the leap day, so 59 is February 29 in 2024 but
    // March 1 in 2023.
    const PosixZoneRule zeroBased = rule("XST-1XDT,59/0,300/0");
    EXPECT_TRUE(summer(zeroBased, "2024-02-29", 12));
    EXPECT_FALSE(summer(zeroBased, "2023-02-28", 12));
    // POSIX counts offsets positive to the west, so 3 means UTC−3. Names with signs or digits
    // stand in angle brackets, and a negative hour puts the change on the evening before.
    const PosixZoneRule negative = rule("<-03>3<-02>,M3.5.0/-2,M10.5.0/-1");
    EXPECT_EQ(negative.OffsetAt(Utc("2030-06-01", 0)).utcOffset, -7200);
    EXPECT_EQ(negative.OffsetAt(Utc("2030-06-01", 0)).abbreviation, "-02");
    // Among these are a name that is too short, a missing offset, summer time without its days,
    // month 13, week 6, an offset too large and J0, as Jn begins at 1.
    for (const char* bad :
         {"", "C-1", "CET", "CET-1CEST", "CET-1CEST,M3.5.0", "CET-1CEST,M13.5.0,M10.5.0",
          "CET-1CEST,M3.6.0,M10.5.0", "CET-168", "CET-1CEST,J0,J300"}) {
        EXPECT_FALSE(PosixZoneRule::Parse(bad).has_value()) << bad;
    }
}

TEST(CivilTime, DatesAndTimesAreReadExactly) {
    EXPECT_EQ(ParseIsoDate("2024-02-29"), (CivilDate{2024, 2, 29}));
    // The form is exact: leading zeros are required, and a blank behind the date is refused like a
    // day the month lacks.
    for (const char* bad :
         {"2023-02-29", "2024-13-01", "2024-1-01", "24-01-01", "2024-01-01 ", "2024/01/01", ""}) {
        EXPECT_FALSE(ParseIsoDate(bad).has_value()) << bad;
    }
    EXPECT_EQ(ParseClockTime("21:00"), (ClockTime{21, 0, 0}));
    EXPECT_EQ(ParseClockTime("23:59:59"), (ClockTime{23, 59, 59}));
    // 24:00 is no clock time here, and neither is a leap second, 12:00:60.
    for (const char* bad : {"24:00", "12:60", "1:00", "12:00:60", "12.00", "12:00:0"}) {
        EXPECT_FALSE(ParseClockTime(bad).has_value()) << bad;
    }
    // There and back over about 2190 years on either side of 1970. The step of 997 days makes the
    // samples fall on ever different days of the year, leap days and century years included in the
    // range.
    for (std::int64_t day = -800000; day <= 800000; day += 997) {
        EXPECT_EQ(DaysSinceEpoch(DateOfDay(day)), day);
    }
    // Thirty years of 365 days and the seven leap days from 1972 to 1996: 10950 + 7.
    EXPECT_EQ(DaysSinceEpoch({2000, 1, 1}), 10957);
    // The second before the epoch belongs to the day before: the division into days has to round
    // down, not towards zero.
    EXPECT_EQ(DateTimeOfSeconds(-1).date, (CivilDate{1969, 12, 31}));
}

} // namespace
