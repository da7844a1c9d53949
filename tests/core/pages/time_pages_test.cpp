// The time measures page and the equation-of-time page: their worked examples and edge cases,
// failures with the texts they leave, the clock texts that always show a time of day, and the
// nine measures checked against a direct conversion.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <regex>
#include <string>

#include "numeric/failures.h"
#include "numeric/numbers.h"
#include "pages/conversions.h"
#include "separator_variants.h"
#include "text_field.h"

namespace {

// The number of texts is part of the type, so a row with too many texts does not compile. Texts
// left out at the end, or a plain {}, are empty strings.
template <std::size_t N> using Texts = std::array<std::string, N>;

// N is deduced from the page's own array of fields, which ties the result to that page's field
// count and order. The texts are read through the pointers, so they show what the last handler
// left in the controls.
template <std::size_t N> Texts<N> TextsOf(const std::array<Field*, N>& fields) {
    Texts<N> texts;
    for (std::size_t i = 0; i < N; ++i) {
        texts[i] = fields[i]->Text();
    }
    return texts;
}

template <std::size_t N> void SetTexts(const std::array<Field*, N>& fields, const Texts<N>& texts) {
    for (std::size_t i = 0; i < N; ++i) {
        fields[i]->SetText(texts[i]);
    }
}

enum class Expected { InvalidNumber, Overflow };

// A dynamic_cast of a pointer yields null for another class instead of throwing, so a wrong kind
// of failure is recorded as a failed check and the test goes on to the message and the texts.
void ExpectFailureKind(Expected expected, const Failure& failure) {
    if (expected == Expected::InvalidNumber) {
        EXPECT_NE(dynamic_cast<const InvalidNumberFailure*>(&failure), nullptr);
    } else {
        EXPECT_NE(dynamic_cast<const OverflowFailure*>(&failure), nullptr);
    }
}

// Runs the handler expecting the failure with its message (written with the decimal comma).
template <class Handler>
void ExpectFailure(Handler&& handler, Expected expected, const std::string& message,
                   char separator) {
    // The line after the handler is reached only when it returns without a failure, and is then
    // recorded. An exception that is no Failure passes through this function and ends the test.
    // The catch takes a reference, so the object keeps its real class, which ExpectFailureKind
    // asks for.
    try {
        handler();
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        ExpectFailureKind(expected, failure);
        EXPECT_EQ(std::string(failure.what()), ::WithSeparator(message, separator));
    }
}

constexpr char kSeparators[] = {',', '.'};

// ---------------------------------------------------------------------------------------------
// "Zeitmaße"

// Edit36 (years) to Edit44 (seconds).
using MeasureTexts = Texts<9>;

// The page together with the nine text fields it works on. Members are initialised in the order of
// their declaration, so the fields must stay declared before the page, whose constructor receives
// them. The constructor's body runs after that and can already reach the fields through
// page.Fields().
class TimeMeasures {
public:
    explicit TimeMeasures(const MeasureTexts& texts) { SetTexts(page.Fields(), texts); }
    // Inside the class this method's name hides the template Texts, which is why the signatures
    // here use the alias MeasureTexts.
    MeasureTexts Texts() const { return TextsOf(page.Fields()); }

    TextField edit36{"Edit36"}, edit37{"Edit37"}, edit38{"Edit38"}, edit39{"Edit39"},
        edit40{"Edit40"}, edit41{"Edit41"}, edit42{"Edit42"}, edit43{"Edit43"}, edit44{"Edit44"};
    TimeMeasuresPage page{edit36, edit37, edit38, edit39, edit40, edit41, edit42, edit43, edit44};
};

struct MeasuresRow {
    const char* description;
    MeasureTexts before;
    MeasureTexts after;
    int starts = 1; // how often "Start" is pressed
};

// A year of 365.256 days is within a minute of a sidereal year and has a day more in sidereal
// days.
const MeasureTexts kOneYear = {"1,0000",   "1,0000",    "12,0000",     "52,1794",  "365,2560",
                               "366,2560", "8766,1400", "525969,0000", "3,15581E7"};

// Each row gives the nine texts before and after. The sidereal rows follow from two constants:
// 366,25603647 sidereal days * 0.99726957 = 365.256 days, which is one year, and one sidereal day
// is 0.99726957 * 24 = 23,9345 hours. Minus one month is -1 / 12 = -0,0833 years and -30,4380
// days, so the sign passes through every measure. The inputs for one year carry more digits than
// the page shows, to make the results land on the same nine texts as a typed 1.
const MeasuresRow kMeasures[] = {
    {"all empty: nothing changes", {}, {}},
    {"all zero: nothing written",
     {"0", "0", "0", "0", "0", "0", "0", "0", "0"},
     {"0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    {"one year; the minutes stay fixed, the seconds turn scientific",
     {"1", "", "", "", "", "", "", "", ""},
     kOneYear},
    {"seven days make a week; the days field is rewritten",
     {"", "", "", "", "7", "", "", "", ""},
     {"0,0192", "0,0192", "0,2300", "1,0000", "7,0000", "7,0192", "168,0000", "10080,0000",
      "604800,0000"}},
    {"seconds alone decide last and keep their text",
     {"", "", "", "", "", "", "", "", "86400"},
     {"0,0027", "0,0027", "0,0329", "0,1429", "1,0000", "1,0027", "24,0000", "1440,0000", "86400"}},
    {"a day has more than one sidereal day",
     {"", "", "", "", "1", "", "", "", ""},
     {"0,0027", "0,0027", "0,0329", "0,1429", "1,0000", "1,0027", "24,0000", "1440,0000",
      "86400,0000"}},
    {"a sidereal day is 23 h 56 min 4 s",
     {"", "", "", "", "", "1", "", "", ""},
     {"0,0027", "0,0027", "0,0328", "0,1425", "0,9973", "1,0000", "23,9345", "1436,0700",
      "86164,1000"}},
    {"years decide before days",
     {"2", "", "", "", "5", "", "", "", ""},
     {"2,0000", "2,0000", "24,0000", "104,3590", "730,5120", "732,5120", "17532,3000", "1,05194E6",
      "6,31162E7"}},
    {"sidereal years", {"", "0,99999901439", "", "", "", "", "", "", ""}, kOneYear},
    {"weeks divide first, then multiply",
     {"", "", "", "52,1794285714286", "", "", "", "", ""},
     kOneYear},
    {"sidereal days use their own factor",
     {"", "", "", "", "", "366,25603647", "", "", ""},
     kOneYear},
    {"negative months convert like positive ones",
     {"", "", "-1", "", "", "", "", "", ""},
     {"-0,0833", "-0,0833", "-1,0000", "-4,3483", "-30,4380", "-30,5213", "-730,5120",
      "-43830,7000", "-2,62984E6"}},
    {"one second: the leading measures round to zero",
     {"", "", "", "", "", "", "", "", "1"},
     {"0,0000", "0,0000", "0,0000", "0,0000", "0,0000", "0,0000", "0,0003", "0,0167", "1"}},
    {"one second, started twice: the rounded hours decide",
     {"", "", "", "", "", "", "", "", "1"},
     {"0,0000", "0,0000", "0,0000", "0,0000", "0,0000", "0,0000", "0,0003", "0,0180", "1,0800"},
     2},
    {"a second start: the years decide again over newly typed days",
     {"1", "", "", "", "", "", "", "", ""},
     kOneYear,
     2},
    {"below the doubles is zero",
     {"1E-400", "", "", "", "", "", "", "", ""},
     {"1E-400", "0", "0", "0", "0", "0", "0", "0", "0"}},
};

// Every row gets a new page for each separator, so no text is left over from another row. The
// tables are written with the decimal comma and converted on both sides, the typed texts as well
// as the expected ones.
TEST(TimeMeasuresStart, ConvertsFromTheFirstValueThatIsNotZero) {
    for (char separator : kSeparators) {
        for (const MeasuresRow& row : kMeasures) {
            SCOPED_TRACE(std::string(row.description) + " with the separator " + separator);
            TimeMeasures page(WithSeparator(row.before, separator));
            // A row with two starts presses again on the rounded texts the first press left, not
            // on the original input.
            for (int start = 0; start < row.starts; ++start) {
                page.page.Button18Click(separator);
            }
            EXPECT_EQ(page.Texts(), WithSeparator(row.after, separator));
        }
    }
}

// The 5 replaces 365,2560 in the days, but the years still hold "1,0000" from the first press and
// decide again, so the typed days are lost.
TEST(TimeMeasuresStart, NewlyTypedDaysAreOverwrittenFromTheYears) {
    TimeMeasures page({"1", "", "", "", "", "", "", "", ""});
    page.page.Button18Click(',');
    page.edit40.SetText("5");
    page.page.Button18Click(',');
    EXPECT_EQ(page.Texts(), kOneYear);
}

// This handler needs no separator, since it writes a bare "0". The "x" and the blank raise no
// failure, although "Start" would not accept "x" as a number.
TEST(TimeMeasuresClear, WritesZeroIntoAllNineFields) {
    TimeMeasures page({"1", "", "x", " ", "5", "", "", "", "7"});
    page.page.Button17Click();
    EXPECT_EQ(page.Texts(), (MeasureTexts{"0", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

struct MeasuresFailureRow {
    const char* description;
    MeasureTexts before;
    Expected failure;
    const char* message;
    MeasureTexts after;
};

// The texts after the failure show how far the handler came. A faulty or too large number stops it
// after the empty fields were set to "0" and before any conversion. With 1E301 years eight
// measures are finished, and only the seconds, about 3.16E308, exceed the largest double of about
// 1.798E308, so the last field still holds the typed 12.
const MeasuresFailureRow kMeasuresFailures[] = {
    {"the first faulty field in reading order is reported, after the zero texts",
     {"", "", "zwölf", "", "1.5,", "", "", "", ""},
     Expected::InvalidNumber,
     "'zwölf' ist kein gültiger Gleitkommawert",
     {"0", "0", "zwölf", "0", "1.5,", "0", "0", "0", "0"}},
    {"a typed value beyond the doubles overflows when read",
     {"", "", "", "", "1E400", "", "", "", ""},
     Expected::Overflow,
     "Gleitkommaüberlauf",
     {"0", "0", "0", "0", "1E400", "0", "0", "0", "0"}},
    {"the seconds of a huge year overflow; the results before them stay",
     {"1E301", "", "", "", "", "", "", "", "12"},
     Expected::Overflow,
     "Gleitkommaüberlauf",
     {"1E301", "9,99999E300", "1,2E302", "5,21794E302", "3,65256E303", "3,66256E303", "8,76614E304",
      "5,25969E306", "12"}},
};

TEST(TimeMeasuresFailure, StopsAtTheFailingStepAndKeepsWhatStands) {
    for (char separator : kSeparators) {
        for (const MeasuresFailureRow& row : kMeasuresFailures) {
            SCOPED_TRACE(std::string(row.description) + " with the separator " + separator);
            TimeMeasures page(WithSeparator(row.before, separator));
            // ExpectFailure catches the failure, so the page outlives the press and its texts can
            // be compared afterwards.
            ExpectFailure([&] { page.page.Button18Click(separator); }, row.failure, row.message,
                          separator);
            EXPECT_EQ(page.Texts(), WithSeparator(row.after, separator));
        }
    }
}

// Each measure as a multiple of a year, in page order, straight from the definitions.
long double PerYear(std::size_t measure) {
    // The page's year in days. It is slightly shorter than the sidereal year of 365.25636 days, so
    // one year is 0.999999 sidereal years, which four decimals show as 1,0000.
    constexpr long double kDays = 365.256L;
    // A unit's length in days divides the year and a unit's count per day multiplies it: 365.256 /
    // 0.99726957 = 366.256 sidereal days, 365.256 * 24 = 8766.144 hours. The order is that of the
    // fields from Edit36 to Edit44.
    constexpr long double kPerYear[] = {
        1,          kDays / 365.25636L, 12,           kDays / 7, kDays, kDays / 0.99726957L,
        kDays * 24, kDays * 1440,       kDays * 86400};
    return kPerYear[measure];
}

// Whether the text shows the value to its six digits. Every step of the page holds a double, so
// a value lying on a rounding tie of the shown digits may show either neighbour: the value moved
// by a few units in the last place of a double counts as well.
bool ShowsValue(const std::string& text, long double value, char separator) {
    // The exact value is tried first, then its neighbours. The nudge is relative, so it means the
    // same for huge and tiny values, and at 1e-14 it changes the shown text only beside a rounding
    // tie.
    for (long double nudge : {0.0L, -1e-14L, 1e-14L}) {
        if (text == FormatFixed(static_cast<double>(value * (1 + nudge)), 6, 4, separator)) {
            return true;
        }
    }
    return false;
}

// A value typed into one field, and every field after "Start" showing that span converted
// directly. Only the seconds, when they decide, keep the typed text.
TEST(TimeMeasuresStart, EveryFieldShowsTheDirectConversion) {
    // The C++ standard fixes this engine's sequence, and the remainders below keep it fixed. The
    // standard distributions may give different numbers from one library to another.
    std::mt19937_64 random(20261216); // fixed: the same values on every machine
    for (int trial = 0; trial < 40; ++trial) {
        // Mantissas run from -1000000 to 999999 and exponents from -5 to 7. Even 1E13 years are
        // only about 3E20 seconds, so no conversion overflows.
        const long long mantissa = static_cast<long long>(random() % 2000000) - 1000000;
        const int exponent = static_cast<int>(random() % 13) - 5;
        // The mantissa is an integer, so the text contains no separator and can be typed unchanged
        // with either one.
        const std::string typed = std::to_string(mantissa) + "E" + std::to_string(exponent);
        const long double value = mantissa * std::pow(10.0L, exponent);
        for (std::size_t given = 0; given < 9; ++given) {
            for (char separator : kSeparators) {
                SCOPED_TRACE(typed + " in field " + std::to_string(given) + " with " + separator);
                MeasureTexts texts{};
                texts[given] = typed;
                TimeMeasures page(texts);
                page.page.Button18Click(separator);
                for (std::size_t measure = 0; measure < 9; ++measure) {
                    const std::string shown = page.page.Fields()[measure]->Text();
                    // Seconds that decide are not rewritten, so this field still shows the typed
                    // mantissa and exponent instead of a formatted number.
                    if (given == 8 && measure == 8) {
                        EXPECT_EQ(shown, typed);
                    } else {
                        EXPECT_TRUE(
                            ShowsValue(shown, value * PerYear(measure) / PerYear(given), separator))
                            << shown << " in field " << measure;
                    }
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// "Zeitgleichung"

// Edit55 (day), Edit56 (month), Edit57 (hour), Edit58 (minute), Edit59 (longitude).
using InputTexts = Texts<5>;
// Label119, Label120, Label121, Label122, Label123, Label124, Label125, Label127.
using LabelTexts = Texts<8>;

// The text every label holds before a run, standing for the result of an earlier run.
const LabelTexts kEarlier = {"alt", "alt", "alt", "alt", "alt", "alt", "alt", "alt"};

// The page with its five inputs and eight labels. The controls are declared before the page
// because its constructor receives them, fields first and labels after, in the order that Fields()
// and Labels() are compared with the tables.
class EquationOfTime {
public:
    EquationOfTime(const InputTexts& inputs, const LabelTexts& labels) {
        SetTexts(page.Fields(), inputs);
        SetTexts(page.Labels(), labels);
    }
    InputTexts Inputs() const { return TextsOf(page.Fields()); }
    LabelTexts Labels() const { return TextsOf(page.Labels()); }

    TextField edit55{"Edit55"}, edit56{"Edit56"}, edit57{"Edit57"}, edit58{"Edit58"},
        edit59{"Edit59"};
    TextField label119{"Label119"}, label120{"Label120"}, label121{"Label121"},
        label122{"Label122"}, label123{"Label123"}, label124{"Label124"}, label125{"Label125"},
        label127{"Label127"};
    EquationOfTimePage page{edit55,   edit56,   edit57,   edit58,   edit59,   label119, label120,
                            label121, label122, label123, label124, label125, label127};
};

const char* const kNextDay = "einen Tag weiterzählen";

struct EquationRow {
    const char* description;
    InputTexts typed;
    InputTexts fields; // after "Start"
    LabelTexts labels; // after "Start", each having held "alt"
};

// On 19 July the months before July give 181 days, so the day number is 181 + 19 = 200. 21:30 MEZ
// is 20:30 UTC; longitude -10 gives (-15 + 10) * 4 = -20 minutes and 21:10 mean local time, and
// -6,09 minutes more give 21:3.91, shown as 21:4. Results leaving the day are brought back: 740
// minutes after 12:00 is 24:20 and shows as 0:20, and 0:59.5 MEZ is 23:59.5 UTC, which rounds to
// 0:0. A label that a run does not reach keeps "alt".
const EquationRow kEquation[] = {
    {"all empty: nothing changes", {}, {}, kEarlier},
    {"1 January, 12:00 MEZ, 13.4 degrees east",
     {"1", "1", "12", "", "-13,4"},
     {"1", "1", "12", "0", "-13,4"},
     {" =1 Tage", "  -4,36 min", " 11:0 Uhr", " -6,40 min", " 11:54 Uhr", " 11:49 Uhr",
      " 17:42 Uhr", "alt"}},
    {"19 July, 21:30 MEZ: the sidereal time passes 24 hours and 60 minutes",
     {"19", "7", "21", "30", "-10"},
     {"19", "7", "21", "30", "-10"},
     {" =200 Tage", "  -6,09 min", " 20:30 Uhr", " -20,00 min", " 21:10 Uhr", " 21:4 Uhr",
      " 16:17 Uhr", kNextDay}},
    {"21 September on the MEZ meridian",
     {"21", "9", "12", "0", "-15"},
     {"21", "9", "12", "0", "-15"},
     {" =264 Tage", "  7,46 min", " 11:0 Uhr", " 0,00 min", " 12:0 Uhr", " 12:7 Uhr", " 11:0 Uhr",
      "alt"}},
    {"month 13: day number 0, and no sidereal time",
     {"1", "13", "12", "", ""},
     {"1", "13", "12", "0", "0"},
     {" =0 Tage", "  -3,92 min", " 11:0 Uhr", "alt", "alt", "alt", "alt", "alt"}},
    {"only the day: day number 0",
     {"5", "", "", "", ""},
     {"5", "0", "0", "0", "0"},
     {" =0 Tage", "  -3,92 min", "alt", "alt", "alt", "alt", "alt", "alt"}},
    {"1:00 MEZ is 0:00 UTC: no sidereal time",
     {"1", "1", "1", "0", ""},
     {"1", "1", "1", "0", "0"},
     {" =1 Tage", "  -4,36 min", " 0:0 Uhr", "alt", "alt", "alt", "alt", "alt"}},
    {"0:30 MEZ is 23:30 UTC",
     {"", "", "0", "30", ""},
     {"0", "0", "0", "30", "0"},
     {"alt", "alt", " 23:30 Uhr", "alt", "alt", "alt", "alt", "alt"}},
    {"longitude 0: no local times",
     {"1", "1", "12", "0", "0"},
     {"1", "1", "12", "0", "0"},
     {" =1 Tage", "  -4,36 min", " 11:0 Uhr", "alt", "alt", "alt", " 17:42 Uhr", "alt"}},
    {"only a longitude: its correction alone",
     {"", "", "", "", "-13,4"},
     {"0", "0", "0", "0", "-13,4"},
     {"alt", "alt", "alt", " -6,40 min", "alt", "alt", "alt", "alt"}},
    {"a huge day number: sines of 2^63 and more are 0",
     {"1E300", "1", "", "", ""},
     {"1E300", "1", "0", "0", "0"},
     {" =1E300 Tage", "  0,00 min", "alt", "alt", "alt", "alt", "alt", "alt"}},

    // Clock texts always show a time of day.
    {"30 degrees west: three hours back, not -120 minutes",
     {"", "", "12", "0", "30"},
     {"0", "0", "12", "0", "30"},
     {"alt", "alt", " 11:0 Uhr", " -180,00 min", " 9:0 Uhr", "alt", "alt", "alt"}},
    {"200 degrees east: past midnight",
     {"", "", "12", "0", "-200"},
     {"0", "0", "12", "0", "-200"},
     {"alt", "alt", " 11:0 Uhr", " 740,00 min", " 0:20 Uhr", "alt", "alt", "alt"}},
    {"a longitude of many turns",
     {"", "", "12", "", "123456789"},
     {"0", "0", "12", "0", "123456789"},
     {"alt", "alt", " 11:0 Uhr", " -4,938E8 min", " 22:24 Uhr", "alt", "alt", "alt"}},
    {"a longitude of 7E299 is carried at once",
     {"", "", "12", "", "7E299"},
     {"0", "0", "12", "0", "7E299"},
     {"alt", "alt", " 11:0 Uhr", " -2,8E300 min", " 7:12 Uhr", "alt", "alt", "alt"}},
    {"minutes rounding to 60 show the next hour",
     {"", "", "12", "0", "-29,9"},
     {"0", "0", "12", "0", "-29,9"},
     {"alt", "alt", " 11:0 Uhr", " 59,60 min", " 13:0 Uhr", "alt", "alt", "alt"}},
    {"minutes rounding to 60 at 23 o'clock show 0 o'clock",
     {"", "", "23", "0", "-29,9"},
     {"0", "0", "23", "0", "-29,9"},
     {"alt", "alt", " 22:0 Uhr", " 59,60 min", " 0:0 Uhr", "alt", "alt", "alt"}},
    {"UTC minutes rounding to 60 at 23 o'clock, and the sidereal time counts a day on",
     {"21", "9", "0", "59,5", ""},
     {"21", "9", "0", "59,5", "0"},
     {" =264 Tage", "  7,46 min", " 0:0 Uhr", "alt", "alt", "alt", " 0:0 Uhr", kNextDay}},
    {"a negative day number: the sidereal time is carried back into the day",
     {"-300", "1", "12", "0", ""},
     {"-300", "1", "12", "0", "0"},
     {" =-300 Tage", "  -5,26 min", " 11:0 Uhr", "alt", "alt", "alt", " 21:55 Uhr", "alt"}},
};

// Starting from "alt" tells a label that was not written from one that was written empty. The
// inputs are compared as well, because empty ones turn into "0" unless the whole page is empty.
TEST(EquationOfTimeStart, WritesTheLabelsOfTheStepsThatRun) {
    for (char separator : kSeparators) {
        for (const EquationRow& row : kEquation) {
            SCOPED_TRACE(std::string(row.description) + " with the separator " + separator);
            EquationOfTime page(WithSeparator(row.typed, separator), kEarlier);
            page.page.Button22Click(separator);
            EXPECT_EQ(page.Inputs(), WithSeparator(row.fields, separator));
            EXPECT_EQ(page.Labels(), WithSeparator(row.labels, separator));
        }
    }
}

// The first run counts a day on and sets label127; the second does not and leaves the label
// untouched. Only the clear handler empties it, so after a second run the note can belong to an
// earlier result.
TEST(EquationOfTimeStart, TheNextDayStaysUntilCleared) {
    // The labels start empty here, so a note in label127 can only come from a run.
    EquationOfTime page({"19", "7", "21", "30", "-10"}, {});
    page.page.Button22Click(',');
    page.edit55.SetText("1");
    page.edit56.SetText("1");
    page.edit57.SetText("12");
    page.edit58.SetText("0");
    page.page.Button22Click(',');
    EXPECT_EQ(page.label125.Text(), " 17:42 Uhr");
    EXPECT_EQ(page.label127.Text(), kNextDay);

    page.page.Button23Click();
    EXPECT_EQ(page.Inputs(), (InputTexts{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(page.Labels(), (LabelTexts{}));
}

// Longitudes up to the largest that the correction survives: the mean and true local times
// always read as a time of day, and a day is counted on only when the sidereal time passes 24.
TEST(EquationOfTimeStart, LocalTimesAlwaysShowATimeOfDay) {
    // The pattern asks for the hour without a leading zero, and regex_match allows nothing before
    // or after. A carry that stopped early would show an hour such as 24 or -3, or a minute of 60,
    // and fail.
    const std::regex clock(R"( (1?[0-9]|2[0-3]):([0-9]|[1-5][0-9]) Uhr)");
    // The largest longitudes give corrections of 1.76E308 minutes, close to the limit of a double,
    // so the carry must work without enlarging them. -359,99 gives (-15 + 359.99) * 4 = 1379.96
    // minutes, almost a whole day.
    for (const char* longitude : {"-1E307", "-4,4E307", "4,4E307", "1E300", "-359,99", "1E-300"}) {
        for (const char* hour : {"0", "23", "-7", "1E300"}) {
            SCOPED_TRACE(std::string(longitude) + " at " + hour);
            // The day and month are given because the true local time needs them. The labels begin
            // empty, so one that is never written fails the pattern.
            EquationOfTime page({"1", "1", hour, "59,9", longitude}, {});
            page.page.Button22Click(',');
            EXPECT_TRUE(std::regex_match(page.label123.Text(), clock)) << page.label123.Text();
            EXPECT_TRUE(std::regex_match(page.label124.Text(), clock)) << page.label124.Text();
        }
    }
}

// The clock correction applied once, as a time one carry away from the day needs it.
std::string OnceCorrectedClockText(double hours, double minutes, char separator) {
    // The borrow or carry of the minutes changes the hours, so the hours are settled last. For
    // hour 23 and minute 118.55 the minutes become 58.55 and the hour 24, which then turns into 0.
    if (minutes < 0) {
        minutes = static_cast<double>(minutes + 60.0L);
        hours = static_cast<double>(hours - 1.0L);
    }
    if (minutes >= 60) {
        minutes = static_cast<double>(minutes - 60.0L);
        hours = static_cast<double>(hours + 1.0L);
    }
    // Hours from 0 to 23 lie between -1 and 24 after the carry, so a single day added or taken
    // away is enough.
    if (hours < 0) {
        hours = static_cast<double>(hours + 24.0L);
    }
    if (hours >= 24) {
        hours = static_cast<double>(hours - 24.0L);
    }
    // The minutes are rounded only now, after the last carry, so 59.5 prints as 60. The caller
    // leaves such texts out of the comparison.
    return " " + FormatFixed(hours, 2, 0, separator) + ":" + FormatFixed(minutes, 2, 0, separator) +
           " Uhr";
}

// Where a single correction brings the mean local time into the day (longitudes between 30 and
// 0 degrees east), the text is that of the single correction, unless its minutes round to 60,
// which show as the next hour.
TEST(EquationOfTimeStart, OneCorrectionGivesTheSingleCorrectionsText) {
    // These longitudes lie on both sides of the meridian at -15 and keep the correction between
    // -58.6 and 58.8 minutes, so the minutes never need more than one carry.
    for (const char* longitude : {"-29,7", "-22,25", "-15,1", "-14,9", "-7,5", "-0,35"}) {
        for (int hour = 0; hour < 24; ++hour) {
            for (const char* minute : {"0,5", "7,25", "29,5", "44", "59,75"}) {
                SCOPED_TRACE(std::string(longitude) + " at " + std::to_string(hour) + ":" + minute);
                EquationOfTime page({"", "", std::to_string(hour), minute, longitude}, {});
                page.page.Button22Click(',');
                // Four minutes of time for each degree from the MEZ meridian, east being negative:
                // -22,25 gives (-15 + 22.25) * 4 = 29 minutes.
                const double correction = (-15 - ParseNumber(longitude, ',')) * 4;
                const std::string expected = OnceCorrectedClockText(
                    hour, static_cast<double>(ParseNumber(minute, ',') + correction), ',');
                // Minute 29,5 at longitude -7,5 ends at 59.5 and is left out here; the table above
                // checks what the page shows when minutes round to 60.
                if (expected.find(":60 ") == std::string::npos) {
                    EXPECT_EQ(page.label123.Text(), expected);
                }
            }
        }
    }
}

struct EquationFailureRow {
    const char* description;
    InputTexts typed;
    Expected failure;
    const char* message;
    InputTexts fields;
    LabelTexts labels;
};

// The first two rows fail while the inputs are read: empty inputs already hold "0", but no label
// has changed. The third fails in the fourth step, as 4,6E307 * 4 = 1.84E308 is no longer a
// double, so the three labels before it carry new texts and the remaining five keep "alt".
const EquationFailureRow kEquationFailures[] = {
    {"the first faulty field in reading order is reported; no label changes",
     {"1", "", "12 Uhr", "", "x"},
     Expected::InvalidNumber,
     "'12 Uhr' ist kein gültiger Gleitkommawert",
     {"1", "0", "12 Uhr", "0", "x"},
     kEarlier},
    {"a typed value beyond the doubles overflows when read",
     {"", "", "", "", "-1E400"},
     Expected::Overflow,
     "Gleitkommaüberlauf",
     {"0", "0", "0", "0", "-1E400"},
     kEarlier},
    {"the correction of a huge longitude overflows; the labels before it stay",
     {"1", "1", "12", "", "4,6E307"},
     Expected::Overflow,
     "Gleitkommaüberlauf",
     {"1", "1", "12", "0", "4,6E307"},
     {" =1 Tage", "  -4,36 min", " 11:0 Uhr", "alt", "alt", "alt", "alt", "alt"}},
};

// Each row checks the kind of failure and its message first, then the inputs and the labels,
// because a failed press must neither undo earlier steps nor go on to later ones.
TEST(EquationOfTimeFailure, StopsAtTheFailingStepAndKeepsWhatStands) {
    for (char separator : kSeparators) {
        for (const EquationFailureRow& row : kEquationFailures) {
            SCOPED_TRACE(std::string(row.description) + " with the separator " + separator);
            EquationOfTime page(WithSeparator(row.typed, separator), kEarlier);
            ExpectFailure([&] { page.page.Button22Click(separator); }, row.failure, row.message,
                          separator);
            EXPECT_EQ(page.Inputs(), WithSeparator(row.fields, separator));
            EXPECT_EQ(page.Labels(), WithSeparator(row.labels, separator));
        }
    }
}

} // namespace
