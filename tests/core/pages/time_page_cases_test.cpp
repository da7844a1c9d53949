// "Zeitmaße" and "Zeitgleichung" through their page functions: worked examples and edge cases,
// failures with the texts they leave, the clock texts that always show a time of day, the nine
// measures checked against a direct conversion, and the worked solutions.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "numeric/numbers.h"
#include "page_cases.h"

namespace {

// "Zeitmaße": Edit36 (years) to Edit44 (seconds).

// A year of 365.256 days is within a minute of a sidereal year and has a day more in sidereal
// days.
const std::vector<std::string> kOneYear = {"1,0000",    "1,0000",      "12,0000",
                                           "52,1794",   "365,2560",    "366,2560",
                                           "8766,1400", "525969,0000", "3,15581E7"};

// Years outrank days, and hours outrank minutes and seconds, when several fields hold a value: 2
// years beside 5 days give 2 * 365.256 = 730,5120 days. A page with every field empty stays as it
// is, but once one field holds a text the empty ones receive "0", even if the typed 1E-400 reads
// as zero and nothing is converted. The deciding field is rewritten in the shown format ("7"
// becomes "7,0000"), except the seconds, which keep "86400" as typed.
TEST(TimeMeasuresPage, ConvertsFromTheFirstValueThatIsNotZero) {
    // Results carry six significant digits, padded to four decimals while they stay below a
    // million: 365.256 * 1440 = 525968.64 shows as 525969,0000, but 31558118.4 seconds as
    // 3,15581E7. A second press reads these rounded texts back. After one second the hours show
    // 0,0003, the first text that is not zero, so the next press computes 0.0003 * 60 = 0,0180
    // minutes and 0.0003 * 3600 = 1,0800 seconds and replaces the typed 1.
    ExpectCases({
        {"zeitmasse",
         "all empty: nothing changes",
         {"", "", "", "", "", "", "", "", ""},
         {"", "", "", "", "", "", "", "", ""}},
        {"zeitmasse",
         "all zero: nothing written",
         {"0", "0", "0", "0", "0", "0", "0", "0", "0"},
         {"0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {"zeitmasse",
         "one year; the minutes stay fixed, the seconds turn scientific",
         {"1", "", "", "", "", "", "", "", ""},
         kOneYear},
        {"zeitmasse",
         "seven days make a week; the days field is rewritten",
         {"", "", "", "", "7", "", "", "", ""},
         {"0,0192", "0,0192", "0,2300", "1,0000", "7,0000", "7,0192", "168,0000", "10080,0000",
          "604800,0000"}},
        {"zeitmasse",
         "seconds alone decide last and keep their text",
         {"", "", "", "", "", "", "", "", "86400"},
         {"0,0027", "0,0027", "0,0329", "0,1429", "1,0000", "1,0027", "24,0000", "1440,0000",
          "86400"}},
        {"zeitmasse",
         "a day has more than one sidereal day",
         {"", "", "", "", "1", "", "", "", ""},
         {"0,0027", "0,0027", "0,0329", "0,1429", "1,0000", "1,0027", "24,0000", "1440,0000",
          "86400,0000"}},
        {"zeitmasse",
         "a sidereal day is 23 h 56 min 4 s",
         {"", "", "", "", "", "1", "", "", ""},
         {"0,0027", "0,0027", "0,0328", "0,1425", "0,9973", "1,0000", "23,9345", "1436,0700",
          "86164,1000"}},
        {"zeitmasse",
         "years decide before days",
         {"2", "", "", "", "5", "", "", "", ""},
         {"2,0000", "2,0000", "24,0000", "104,3590", "730,5120", "732,5120", "17532,3000",
          "1,05194E6", "6,31162E7"}},
        {"zeitmasse",
         "sidereal years",
         {"", "0,99999901439", "", "", "", "", "", "", ""},
         kOneYear},
        {"zeitmasse",
         "weeks divide first, then multiply",
         {"", "", "", "52,1794285714286", "", "", "", "", ""},
         kOneYear},
        {"zeitmasse",
         "sidereal days use their own factor",
         {"", "", "", "", "", "366,25603647", "", "", ""},
         kOneYear},
        {"zeitmasse",
         "negative months convert like positive ones",
         {"", "", "-1", "", "", "", "", "", ""},
         {"-0,0833", "-0,0833", "-1,0000", "-4,3483", "-30,4380", "-30,5213", "-730,5120",
          "-43830,7000", "-2,62984E6"}},
        {"zeitmasse",
         "one second: the leading measures round to zero",
         {"", "", "", "", "", "", "", "", "1"},
         {"0,0000", "0,0000", "0,0000", "0,0000", "0,0000", "0,0000", "0,0003", "0,0167", "1"}},
        {"zeitmasse",
         "one second, started twice: the rounded hours decide",
         {"", "", "", "", "", "", "", "", "1"},
         {"0,0000", "0,0000", "0,0000", "0,0000", "0,0000", "0,0000", "0,0003", "0,0180", "1,0800"},
         2},
        {"zeitmasse",
         "a second start: the years decide again over newly typed days",
         {"1", "", "", "", "", "", "", "", ""},
         kOneYear,
         2},
        {"zeitmasse",
         "below the doubles is zero",
         {"1E-400", "", "", "", "", "", "", "", ""},
         {"1E-400", "0", "0", "0", "0", "0", "0", "0", "0"}},
    });
}

// The empty fields get "0" before a faulty number is reported, so those zeros stand even behind
// the faulty field, which itself keeps its text. When the computation fails, the results written
// before the overflow stay, and the field that could not be filled keeps its old text.
TEST(TimeMeasuresPage, FailuresStopAtTheFailingStepAndKeepWhatStands) {
    // For 1E301 years the minutes still fit, 1E301 * 525968.64 = 5.25969E306, but the seconds
    // would be 3.16E308, above the largest double of about 1.798E308, so Edit44 keeps "12". An
    // overflow met while reading names its field (Edit40); one met while computing (kOverflow)
    // names none.
    ExpectCases({
        {"zeitmasse",
         "the first faulty field in reading order is reported, after the zero texts",
         {"", "", "zwölf", "", "1.5,", "", "", "", ""},
         {"0", "0", "zwölf", "0", "1.5,", "0", "0", "0", "0"},
         1,
         NoNumber("zwölf", "Edit38")},
        {"zeitmasse",
         "a typed value beyond the doubles overflows when read",
         {"", "", "", "", "1E400", "", "", "", ""},
         {"0", "0", "0", "0", "1E400", "0", "0", "0", "0"},
         1,
         ExpectedFailure{FailureKind::Overflow, "Gleitkommaüberlauf", "Edit40"}},
        {"zeitmasse",
         "the seconds of a huge year overflow; the results before them stay",
         {"1E301", "", "", "", "", "", "", "", "12"},
         {"1E301", "9,99999E300", "1,2E302", "5,21794E302", "3,65256E303", "3,66256E303",
          "8,76614E304", "5,25969E306", "12"},
         1,
         kOverflow},
    });
}

// Edit41 is the one empty field, so the zero fill shows as a single write ahead of the conversion.
// The 86400 seconds then become 1 day and that 1 / 365.256 years, from which the other measures
// follow. Edit44 is absent from the list because deciding seconds are not rewritten.
TEST(TimeMeasuresPage, WritesTheEmptyFieldsZeroFirstThenUpToTheYearsThenDown) {
    const std::vector<Write> writes =
        StartOn("zeitmasse", {"0", "0", "0", "0", "0", "", "0", "0", "86400"}).writes;
    // ASSERT rather than EXPECT: with too few writes the test ends here, and front() below needs a
    // vector that is not empty.
    ASSERT_GE(writes.size(), 9U);
    std::vector<std::string> controls;
    for (const Write& write : writes) {
        controls.push_back(write.control);
    }
    // Only the seconds decide: the days first, then the years, then down from the years.
    EXPECT_EQ(controls, (std::vector<std::string>{"Edit41", "Edit40", "Edit36", "Edit37", "Edit38",
                                                  "Edit39", "Edit41", "Edit42", "Edit43"}));
    // Edit41 is written twice, so its name alone does not tell the zero fill from the result; the
    // text "0" does.
    EXPECT_EQ(writes.front(), (Write{"Edit41", "0"}));
}

// After the first press all nine fields hold results, so the second press finds both "1,0000"
// years and the newly typed 5 days. The years win, and the days return to 365,2560.
TEST(TimeMeasuresPage, NewlyTypedDaysAreOverwrittenFromTheYears) {
    const PageDescription& page = PageByKey("zeitmasse");
    PageTexts texts(page, {"1", "", "", "", "", "", "", "", ""});
    texts.Apply(Start(page, texts.Input(-1, ',')).writes);
    texts.Type(4, "5");
    texts.Apply(Start(page, texts.Input(-1, ',')).writes);
    EXPECT_EQ(texts.Fields(), kOneYear);
}

// Clear is given only the page, not its texts, so "x" and the blank, which are no numbers, become
// "0" without a failure. The empty fields become "0" too.
TEST(TimeMeasuresPage, ClearWritesZeroIntoAllNineFields) {
    const PageDescription& page = PageByKey("zeitmasse");
    PageTexts texts(page, {"1", "", "x", " ", "5", "", "", "", "7"});
    texts.Apply(Clear(page));
    EXPECT_EQ(texts.Fields(), std::vector<std::string>(9, "0"));
}

// Each measure as a multiple of a year, in page order, straight from the definitions.
long double PerYear(std::size_t measure) {
    constexpr long double kDays = 365.256L;
    // Units given in days divide the year (weeks: 365.256 / 7 = 52.1794), while units counted per
    // day multiply it (hours: 365.256 * 24 = 8766.144). The order must match the page's fields,
    // because the test uses the field index as the measure.
    constexpr long double kPerYear[] = {
        1,          kDays / 365.25636L, 12,           kDays / 7, kDays, kDays / 0.99726957L,
        kDays * 24, kDays * 1440,       kDays * 86400};
    return kPerYear[measure];
}

// Whether the text shows the value to its six digits. Every step of the page holds a double, so
// a value lying on a rounding tie of the shown digits may show either neighbour: the value moved
// by a few units in the last place of a double counts as well.
bool ShowsValue(const std::string& text, long double value, char separator) {
    // The nudge is a factor, so the tolerance grows with the value and serves 3E20 seconds as well
    // as a fraction of a year. At 1e-14 it lies far below the sixth digit and hides no real error
    // in a shown digit.
    for (long double nudge : {0.0L, -1e-14L, 1e-14L}) {
        if (text == FormatFixed(static_cast<double>(value * (1 + nudge)), 6, 4, separator)) {
            return true;
        }
    }
    return false;
}

// A value typed into one field, and every field after "Start" showing that span converted
// directly. Only the seconds, when they decide, keep the typed text.
TEST(TimeMeasuresPage, EveryFieldShowsTheDirectConversion) {
    std::mt19937_64 random(20261216); // fixed: the same values on every machine
    for (int trial = 0; trial < 40; ++trial) {
        const long long mantissa = static_cast<long long>(random() % 2000000) - 1000000;
        const int exponent = static_cast<int>(random() % 13) - 5;
        const std::string typed = std::to_string(mantissa) + "E" + std::to_string(exponent);
        const long double value = mantissa * std::pow(10.0L, exponent);
        // Each draw is typed into every field in turn while the other eight stay empty, so that
        // this field decides the conversion.
        for (std::size_t given = 0; given < 9; ++given) {
            for (char separator : {',', '.'}) {
                SCOPED_TRACE(typed + " in field " + std::to_string(given) + " with " + separator);
                std::vector<std::string> texts(9);
                texts[given] = typed;
                const std::vector<std::string> after =
                    AfterStart("zeitmasse", texts, separator).Fields();
                for (std::size_t measure = 0; measure < 9; ++measure) {
                    const std::string& shown = after[measure];
                    // Here the field still holds a text such as 1234E-2, which is not in the
                    // format ShowsValue builds, so it is compared as typed.
                    if (given == 8 && measure == 8) {
                        EXPECT_EQ(shown, typed);
                    } else {
                        // Dividing by PerYear(given) turns the typed value into years, and
                        // multiplying by PerYear(measure) gives the shown unit: 7 days become 7 *
                        // 8766.144 / 365.256 = 168 hours.
                        EXPECT_TRUE(
                            ShowsValue(shown, value * PerYear(measure) / PerYear(given), separator))
                            << shown << " in field " << measure;
                    }
                }
            }
        }
    }
}

// "Zeitgleichung": Edit55 (day), Edit56 (month), Edit57 (hour), Edit58 (minute), Edit59
// (longitude); the labels Label119, Label120, Label121, Label122, Label123, Label124, Label125,
// Label127, each holding "alt" before a run, standing for the result of an earlier run.

const char* const kNextDay = "einen Tag weiterzählen";
const std::vector<std::string> kEarlier(8, "alt");

// A run that writes the labels.
PageCase Equation(const char* description, std::vector<std::string> typed,
                  std::vector<std::string> fields, std::vector<std::string> labels) {
    return {"zeitgleichung", description, std::move(typed), std::move(fields), 1,
            std::nullopt,    -1,          std::move(labels)};
}

// 12:00 MEZ is 11:0 UTC. The correction is (-15 - longitude) * 4 minutes with east negative, so
// -13,4 gives -6,40 minutes and a mean local time of 11:53.6, shown as 11:54; the -4,36 minutes of
// the day lead to a true local time of 11:49. A step without its inputs leaves its label alone:
// longitude 0 gives no local times, an empty day and month no true local time, and day number 0 or
// 0:00 UTC no sidereal time.
TEST(EquationOfTimePage, WritesTheLabelsOfTheStepsThatRun) {
    // Large shifts are reduced by whole days. Longitude 123456789 gives -493827216 minutes, which
    // is -816 after whole days are removed; 720 - 816 = -96 minutes is 22:24 of the day before.
    // Rounded minutes are carried as well: 12:59.6 would read 12:60 and shows as 13:0, and 23:59.6
    // shows as 0:0.
    ExpectCases({
        Equation("all empty: nothing changes", {"", "", "", "", ""}, {"", "", "", "", ""},
                 kEarlier),
        Equation("1 January, 12:00 MEZ, 13.4 degrees east", {"1", "1", "12", "", "-13,4"},
                 {"1", "1", "12", "0", "-13,4"},
                 {" =1 Tage", "  -4,36 min", " 11:0 Uhr", " -6,40 min", " 11:54 Uhr", " 11:49 Uhr",
                  " 17:42 Uhr", "alt"}),
        Equation("19 July, 21:30 MEZ: the sidereal time passes 24 hours and 60 minutes",
                 {"19", "7", "21", "30", "-10"}, {"19", "7", "21", "30", "-10"},
                 {" =200 Tage", "  -6,09 min", " 20:30 Uhr", " -20,00 min", " 21:10 Uhr",
                  " 21:4 Uhr", " 16:17 Uhr", kNextDay}),
        Equation("21 September on the MEZ meridian", {"21", "9", "12", "0", "-15"},
                 {"21", "9", "12", "0", "-15"},
                 {" =264 Tage", "  7,46 min", " 11:0 Uhr", " 0,00 min", " 12:0 Uhr", " 12:7 Uhr",
                  " 11:0 Uhr", "alt"}),
        Equation("month 13: day number 0, and no sidereal time", {"1", "13", "12", "", ""},
                 {"1", "13", "12", "0", "0"},
                 {" =0 Tage", "  -3,92 min", " 11:0 Uhr", "alt", "alt", "alt", "alt", "alt"}),
        Equation("only the day: day number 0", {"5", "", "", "", ""}, {"5", "0", "0", "0", "0"},
                 {" =0 Tage", "  -3,92 min", "alt", "alt", "alt", "alt", "alt", "alt"}),
        Equation("1:00 MEZ is 0:00 UTC: no sidereal time", {"1", "1", "1", "0", ""},
                 {"1", "1", "1", "0", "0"},
                 {" =1 Tage", "  -4,36 min", " 0:0 Uhr", "alt", "alt", "alt", "alt", "alt"}),
        Equation("0:30 MEZ is 23:30 UTC", {"", "", "0", "30", ""}, {"0", "0", "0", "30", "0"},
                 {"alt", "alt", " 23:30 Uhr", "alt", "alt", "alt", "alt", "alt"}),
        Equation(
            "longitude 0: no local times", {"1", "1", "12", "0", "0"}, {"1", "1", "12", "0", "0"},
            {" =1 Tage", "  -4,36 min", " 11:0 Uhr", "alt", "alt", "alt", " 17:42 Uhr", "alt"}),
        Equation("only a longitude: its correction alone", {"", "", "", "", "-13,4"},
                 {"0", "0", "0", "0", "-13,4"},
                 {"alt", "alt", "alt", " -6,40 min", "alt", "alt", "alt", "alt"}),
        Equation("a huge day number: sines of 2^63 and more are 0", {"1E300", "1", "", "", ""},
                 {"1E300", "1", "0", "0", "0"},
                 {" =1E300 Tage", "  0,00 min", "alt", "alt", "alt", "alt", "alt", "alt"}),

        // Clock texts always show a time of day.
        Equation("30 degrees west: three hours back, not -120 minutes", {"", "", "12", "0", "30"},
                 {"0", "0", "12", "0", "30"},
                 {"alt", "alt", " 11:0 Uhr", " -180,00 min", " 9:0 Uhr", "alt", "alt", "alt"}),
        Equation("200 degrees east: past midnight", {"", "", "12", "0", "-200"},
                 {"0", "0", "12", "0", "-200"},
                 {"alt", "alt", " 11:0 Uhr", " 740,00 min", " 0:20 Uhr", "alt", "alt", "alt"}),
        Equation("a longitude of many turns", {"", "", "12", "", "123456789"},
                 {"0", "0", "12", "0", "123456789"},
                 {"alt", "alt", " 11:0 Uhr", " -4,938E8 min", " 22:24 Uhr", "alt", "alt", "alt"}),
        Equation("a longitude of 7E299 is carried at once", {"", "", "12", "", "7E299"},
                 {"0", "0", "12", "0", "7E299"},
                 {"alt", "alt", " 11:0 Uhr", " -2,8E300 min", " 7:12 Uhr", "alt", "alt", "alt"}),
        Equation("minutes rounding to 60 show the next hour", {"", "", "12", "0", "-29,9"},
                 {"0", "0", "12", "0", "-29,9"},
                 {"alt", "alt", " 11:0 Uhr", " 59,60 min", " 13:0 Uhr", "alt", "alt", "alt"}),
        Equation("minutes rounding to 60 at 23 o'clock show 0 o'clock",
                 {"", "", "23", "0", "-29,9"}, {"0", "0", "23", "0", "-29,9"},
                 {"alt", "alt", " 22:0 Uhr", " 59,60 min", " 0:0 Uhr", "alt", "alt", "alt"}),
        Equation(
            "UTC minutes rounding to 60 at 23 o'clock, and the sidereal time counts a day on",
            {"21", "9", "0", "59,5", ""}, {"21", "9", "0", "59,5", "0"},
            {" =264 Tage", "  7,46 min", " 0:0 Uhr", "alt", "alt", "alt", " 0:0 Uhr", kNextDay}),
        Equation(
            "a negative day number: the sidereal time is carried back into the day",
            {"-300", "1", "12", "0", ""}, {"-300", "1", "12", "0", "0"},
            {" =-300 Tage", "  -5,26 min", " 11:0 Uhr", "alt", "alt", "alt", " 21:55 Uhr", "alt"}),
    });
}

// A text that cannot be read, or is too large for a double, fails before the first label is
// written, so all eight keep "alt". A failure in the computation comes later and leaves the labels
// already written.
TEST(EquationOfTimePage, FailuresStopAtTheFailingStepAndKeepWhatStands) {
    // For longitude 4,6E307 the correction would be 1.84E308 minutes, above the largest double of
    // about 1.798E308. In the last case the correction of 1,6E308 minutes fits and is written, but
    // its sum with the typed 1,7E308 minutes does not, so Label123 keeps "alt".
    ExpectCases({
        {"zeitgleichung",
         "the first faulty field in reading order is reported; no label changes",
         {"1", "", "12 Uhr", "", "x"},
         {"1", "0", "12 Uhr", "0", "x"},
         1,
         NoNumber("12 Uhr", "Edit57"),
         -1,
         kEarlier},
        {"zeitgleichung",
         "a typed value beyond the doubles overflows when read",
         {"", "", "", "", "-1E400"},
         {"0", "0", "0", "0", "-1E400"},
         1,
         ExpectedFailure{FailureKind::Overflow, "Gleitkommaüberlauf", "Edit59"},
         -1,
         kEarlier},
        {"zeitgleichung",
         "the correction of a huge longitude overflows; the labels before it stay",
         {"1", "1", "12", "", "4,6E307"},
         {"1", "1", "12", "0", "4,6E307"},
         1,
         kOverflow,
         -1,
         {" =1 Tage", "  -4,36 min", " 11:0 Uhr", "alt", "alt", "alt", "alt", "alt"}},
        {"zeitgleichung",
         "the mean local time of huge minutes overflows after the correction",
         {"", "", "", "1,7E308", "-4E307"},
         {"0", "0", "0", "1,7E308", "-4E307"},
         1,
         kOverflow,
         -1,
         {"alt", "alt", " 23:1,7E308 Uhr", " 1,6E308 min", "alt", "alt", "alt", "alt"}},
    });
}

// The tables compare only the texts that stand at the end, so the order of these two writes is
// checked here.
TEST(EquationOfTimePage, WritesTheNextDayBeforeTheSiderealTime) {
    const std::vector<Write> writes =
        StartOn("zeitgleichung", {"19", "7", "21", "30", "-10"}).writes;
    // Without at least two writes, end() - 2 below would point before the start of the vector.
    ASSERT_GE(writes.size(), 2U);
    EXPECT_EQ(std::vector<Write>(writes.end() - 2, writes.end()),
              (std::vector<Write>{{"Label127", kNextDay}, {"Label125", " 16:17 Uhr"}}));
}

// 19 July, 21:30 sets Label127. On 1 January, 12:00 no day is counted on, and that run writes
// nothing to Label127, not even an empty text, so the earlier note stands beside the new 17:42.
TEST(EquationOfTimePage, TheNextDayStaysUntilCleared) {
    const PageDescription& page = PageByKey("zeitgleichung");
    PageTexts texts(page, {"19", "7", "21", "30", "-10"});
    texts.Apply(Start(page, texts.Input(-1, ',')).writes);
    texts.Type(0, "1");
    texts.Type(1, "1");
    texts.Type(2, "12");
    texts.Type(3, "0");
    texts.Apply(Start(page, texts.Input(-1, ',')).writes);
    EXPECT_EQ(texts.Labels()[6], " 17:42 Uhr");
    EXPECT_EQ(texts.Labels()[7], kNextDay);

    texts.Apply(Clear(page));
    EXPECT_EQ(texts.Fields(), std::vector<std::string>(5, "0"));
    EXPECT_EQ(texts.Labels(), std::vector<std::string>(8, ""));
}

// Longitudes up to the largest that the correction survives: the mean and true local times
// always read as a time of day.
TEST(EquationOfTimePage, LocalTimesAlwaysShowATimeOfDay) {
    // Hours run from 0 to 23 and minutes from 0 to 59, both without a leading zero, as in " 21:4
    // Uhr". regex_match covers the whole text, so 24:0, 11:60 or a number in scientific form
    // fails.
    const std::regex clock(R"( (1?[0-9]|2[0-3]):([0-9]|[1-5][0-9]) Uhr)");
    // 4,4E307 degrees times 4 is 1.76E308 minutes, just below the largest double. 1E-300 is the
    // opposite end: it is not zero, so the local times are still written, with a correction of -60
    // minutes.
    for (const char* longitude : {"-1E307", "-4,4E307", "4,4E307", "1E300", "-359,99", "1E-300"}) {
        for (const char* hour : {"0", "23", "-7", "1E300"}) {
            SCOPED_TRACE(std::string(longitude) + " at " + hour);
            const std::vector<std::string> labels =
                AfterStart("zeitgleichung", {"1", "1", hour, "59,9", longitude}).Labels();
            EXPECT_TRUE(std::regex_match(labels[4], clock)) << labels[4];
            EXPECT_TRUE(std::regex_match(labels[5], clock)) << labels[5];
        }
    }
}

// The clock correction applied once, as a time one carry away from the day needs it.
std::string OnceCorrectedClockText(double hours, double minutes, char separator) {
    // The minutes come before the hours because they borrow from them or carry into them: minute
    // -58.1 of hour 0 becomes minute 1.9 of hour -1, and the hours then turn into 23.
    if (minutes < 0) {
        minutes = static_cast<double>(minutes + 60.0L);
        hours = static_cast<double>(hours - 1.0L);
    }
    if (minutes >= 60) {
        minutes = static_cast<double>(minutes - 60.0L);
        hours = static_cast<double>(hours + 1.0L);
    }
    if (hours < 0) {
        hours = static_cast<double>(hours + 24.0L);
    }
    if (hours >= 24) {
        hours = static_cast<double>(hours - 24.0L);
    }
    return " " + FormatFixed(hours, 2, 0, separator) + ":" + FormatFixed(minutes, 2, 0, separator) +
           " Uhr";
}

// Where a single correction brings the mean local time into the day (longitudes between 30 and
// 0 degrees east), the text is that of the single correction, unless its minutes round to 60,
// which show as the next hour.
TEST(EquationOfTimePage, OneCorrectionGivesTheSingleCorrectionsText) {
    // The correction is 58.8 minutes at -29,7 and -58.6 at -0,35. With minutes from 0,5 to 59,75
    // the sum stays between -58.1 and 118.55, within reach of one carry.
    for (const char* longitude : {"-29,7", "-22,25", "-15,1", "-14,9", "-7,5", "-0,35"}) {
        for (int hour = 0; hour < 24; ++hour) {
            for (const char* minute : {"0,5", "7,25", "29,5", "44", "59,75"}) {
                SCOPED_TRACE(std::string(longitude) + " at " + std::to_string(hour) + ":" + minute);
                const std::vector<std::string> labels =
                    AfterStart("zeitgleichung", {"", "", std::to_string(hour), minute, longitude})
                        .Labels();
                const double correction = (-15 - ParseNumber(longitude, ',')) * 4;
                const std::string expected = OnceCorrectedClockText(
                    hour, static_cast<double>(ParseNumber(minute, ',') + correction), ',');
                // Longitude -7,5 with minute 29,5 is such a case: 29.5 - 30 = -0.5 is carried to
                // 59.5, which the helper prints as 60 while the page moves on to the next hour.
                if (expected.find(":60 ") == std::string::npos) {
                    EXPECT_EQ(labels[4], expected);
                }
            }
        }
    }
}

} // namespace
