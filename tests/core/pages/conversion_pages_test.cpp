/*
 * Runs the click handlers of the temperature and angle pages on real text fields and compares the
 * texts left in them. Each fixture owns the fields, hands them to its page object and reads them
 * back after a click, so a test sets texts, clicks and compares. The cases stand in tables written
 * with the decimal comma, and WithSeparator adapts them so that each table also runs with the
 * point. Failures arrive as exceptions; their class, their message and the texts left behind are
 * all checked. A last test sends random angles through the chain and compares them with a sine
 * computed independently.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>

#include "numeric/failures.h"
#include "numeric/numbers.h"
#include "pages/conversions.h"
#include "separator_variants.h"
#include "text_field.h"

namespace {

// Lets a table row name the class of its failure as a plain value; ExpectFailureKind turns it into
// the matching type check.
enum class Expected { InvalidNumber, InvalidOperation, Overflow };

// The failure comes in by reference, so its real class is kept. A dynamic_cast of a pointer gives
// null for a different class instead of throwing, so a mismatch is reported as a failed
// expectation and the caller goes on to check the message.
void ExpectFailureKind(Expected expected, const Failure& failure) {
    switch (expected) {
    case Expected::InvalidNumber:
        EXPECT_NE(dynamic_cast<const InvalidNumberFailure*>(&failure), nullptr);
        break;
    case Expected::InvalidOperation:
        EXPECT_NE(dynamic_cast<const InvalidOperationFailure*>(&failure), nullptr);
        break;
    case Expected::Overflow:
        EXPECT_NE(dynamic_cast<const OverflowFailure*>(&failure), nullptr);
        break;
    }
}

// Runs the handler expecting the failure with its message.
template <class Handler>
void ExpectFailure(Handler&& handler, Expected expected, const std::string& message) {
    // A handler that returns normally reaches ADD_FAILURE, which records the fault without leaving
    // the test, so the caller can still compare the texts. An exception not derived from Failure
    // is not caught here and ends the whole test.
    try {
        handler();
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        ExpectFailureKind(expected, failure);
        EXPECT_EQ(std::string(failure.what()), message);
    }
}

// Every table is run with the decimal comma and with ".".
constexpr char kSeparators[] = {',', '.'};

// --- "Temperaturen" ---

class SelectedItem : public Choice {
public:
    // The index is taken as given, without a range check, so a test can also pass -1 for no item
    // chosen.
    explicit SelectedItem(int index) : index_(index) {}
    int ItemIndex() const override { return index_; }
    // Changes only the index and calls no handler, so a test can tell the choice from the start
    // that follows it.
    void Select(int index) { index_ = index; }

private:
    int index_;
};

// Texts of Edit54, Label101, Label102.
using TemperatureTexts = std::array<std::string, 3>;

// One temperature page with its choice, its input field and its two labels. The tables build a new
// one for each row, so no text is carried from one row to the next.
class TemperatureFixture {
public:
    TemperatureFixture(int item, const TemperatureTexts& texts)
        : auswahl_(item), edit54_("Edit54", texts[0]), label101_("Label101", texts[1]),
          label102_("Label102", texts[2]) {}

    TemperaturePage& Handlers() { return page_; }
    SelectedItem& Auswahl() { return auswahl_; }
    // The order matches TemperatureTexts and the constructor, so the result can be compared
    // directly with the texts passed in.
    TemperatureTexts Texts() const { return {edit54_.Text(), label101_.Text(), label102_.Text()}; }

private:
    SelectedItem auswahl_;
    TextField edit54_, label101_, label102_;
    // The page is declared last because members are initialised in the order of declaration: the
    // choice and the fields must exist before they are handed to it.
    TemperaturePage page_{auswahl_, edit54_, label101_, label102_};
};

// The sentence is split so that only its number passes through WithSeparator. The unit ends with a
// full stop, which belongs to the sentence and has to stay the same with either separator.
struct TemperatureRow {
    const char* description;
    // 0, 1 and 2 convert Celsius to Fahrenheit, Kelvin and Rankine; 3, 4 and 5 convert these back
    // to Celsius.
    int item;
    const char* typed;
    const char* scale;  // Label101 afterwards
    const char* number; // in the sentence of Label102 afterwards
    const char* unit;   // ends the sentence
};

// Numbers carry at most four significant digits: 20000 + 273.15 = 20273.15 has five before the
// comma and becomes 2,027E4. Back from Fahrenheit the 32 is taken off first, (212 - 32) / 1.8 =
// 100, so 1E308 shrinks to 5.556E307 and cannot overflow. At 1E308 Kelvin the 273.15 is far below
// the last digit held and leaves no trace.
const TemperatureRow kTemperatures[] = {
    {"boiling water in Fahrenheit", 0, "100", "T in °C", "212", " °F."},
    {"body temperature", 0, "37", "T in °C", "98,6", " °F."},
    {"where Celsius and Fahrenheit meet", 0, "-40", "T in °C", "-40", " °F."},
    {"and back", 3, "-40", "T in °F", "-40", " °C."},
    {"Fahrenheit to Celsius", 3, "212", "T in °F", "100", " °C."},
    {"Celsius to Kelvin", 1, "0", "T in °C", "273,1", " K."},
    {"five integer digits take the scientific form", 1, "20000", "T in °C", "2,027E4", " K."},
    {"Kelvin zero point", 4, "0", "T in K", "-273,1", " °C."},
    {"a typed 273,15 is held as a double", 4, "273,15", "T in K", "-2,273E-14", " °C."},
    {"large values in Kelvin", 4, "1E308", "T in K", "1E308", " °C."},
    {"Fahrenheit cannot overflow", 3, "1E308", "T in °F", "5,556E307", " °C."},
    {"tiny values", 0, "1E-400", "T in °C", "32", " °F."},
    {"blanks around the number", 2, "  10  ", "T in °C", "509,7", " °R."},
    // Rankine is 1.8 x 273.15: both scales agree about the zero points.
    {"0 °C in Rankine", 2, "0", "T in °C", "491,7", " °R."},
    {"Rankine zero point is the Kelvin one", 5, "0", "T in °R", "-273,1", " °C."},
    {"absolute zero in Rankine", 2, "-273,15", "T in °C", "4,094E-14", " °R."},
    {"a typed 491,67 is held as a double", 5, "491,67", "T in °R", "8,836E-15", " °C."},
    {"Rankine to Celsius", 5, "671,67", "T in °R", "100", " °C."},
};
// Both labels start empty, so a label that was not written differs from its expected text. The
// input is compared as well, which shows that the handler leaves it exactly as typed, with its
// blanks.
TEST(TemperatureStart, WritesTheSentenceAndTheInputScale) {
    for (char separator : kSeparators) {
        for (const TemperatureRow& row : kTemperatures) {
            TemperatureFixture page(row.item, {::WithSeparator(row.typed, separator), "", ""});
            page.Handlers().Button21Click(separator);
            const TemperatureTexts expected = {
                ::WithSeparator(row.typed, separator), row.scale,
                "Das entspricht " + ::WithSeparator(row.number, separator) + row.unit};
            EXPECT_EQ(page.Texts(), expected)
                << row.description << " with the separator " << separator;
        }
    }
}

TEST(TemperatureStart, AnotherItemTakesEffectAtTheNextStart) {
    TemperatureFixture page(0, {"100", "", ""});
    page.Handlers().Button21Click(',');
    page.Auswahl().Select(4);
    // Checked between the new choice and the next click: choosing alone must leave the old result
    // standing, even though it no longer fits the item.
    EXPECT_EQ(page.Texts(), (TemperatureTexts{"100", "T in °C", "Das entspricht 212 °F."}));
    page.Handlers().Button21Click(',');
    EXPECT_EQ(page.Texts(), (TemperatureTexts{"100", "T in K", "Das entspricht -173,2 °C."}));
}

// The "x" would be an invalid number if it were read. That no exception comes and all three texts
// stay shows that the item is checked before the field is read.
TEST(TemperatureStart, NoItemSelectedDoesNothing) {
    TemperatureFixture page(-1, {"x", "T in K", "Das entspricht 1 °C."});
    page.Handlers().Button21Click(',');
    EXPECT_EQ(page.Texts(), (TemperatureTexts{"x", "T in K", "Das entspricht 1 °C."}));
}

struct TemperatureFailureRow {
    const char* description;
    int item;
    const char* typed;
    Expected failure;
    // For an invalid number the message quotes the typed text in single quotes, an empty one as
    // two quotes; the overflow message names no value.
    const char* message;
};

// 1E400 already fails on reading, while 1E308 is a valid double that only passes the limit once
// multiplied by 1.8, giving 1.8E308 against about 1.797E308. The row with "1.5" depends on the
// separator: when the point is the decimal sign, the text has to become "1,5" to remain a failure.
const TemperatureFailureRow kTemperatureFailures[] = {
    {"an empty field is no number", 0, "", Expected::InvalidNumber,
     "'' ist kein gültiger Gleitkommawert"},
    {"the other decimal point", 1, "1.5", Expected::InvalidNumber,
     "'1.5' ist kein gültiger Gleitkommawert"},
    {"a unit", 3, "5 °F", Expected::InvalidNumber, "'5 °F' ist kein gültiger Gleitkommawert"},
    {"beyond the doubles when read", 4, "1E400", Expected::Overflow, "Gleitkommaüberlauf"},
    {"Fahrenheit beyond the doubles", 0, "1E308", Expected::Overflow, "Gleitkommaüberlauf"},
    {"Rankine beyond the doubles", 2, "-1E308", Expected::Overflow, "Gleitkommaüberlauf"},
    {"zero times a power beyond the range", 0, "0E4999", Expected::InvalidNumber,
     "'0E4999' ist kein gültiger Gleitkommawert"},
};
TEST(TemperatureFailure, LeavesBothLabelsAsTheyWere) {
    for (char separator : kSeparators) {
        for (const TemperatureFailureRow& row : kTemperatureFailures) {
            SCOPED_TRACE(std::string(row.description) + " with the separator " + separator);
            // The labels begin with a plausible earlier result, so clearing them would be noticed
            // as well as overwriting them.
            const TemperatureTexts before = WithSeparator(
                TemperatureTexts{row.typed, "T in K", "Das entspricht 1,5 °C."}, separator);
            TemperatureFixture page(row.item, before);
            // The message goes through the same change of separator as the input because it quotes
            // the typed text.
            ExpectFailure([&] { page.Handlers().Button21Click(separator); }, row.failure,
                          ::WithSeparator(row.message, separator));
            EXPECT_EQ(page.Texts(), before);
        }
    }
}

// --- "Winkel" ---

// Texts of Edit45 to Edit53: G, M, S, A, AM, AS, sin, cos, tan.
using AngleTexts = std::array<std::string, 9>;

// One angle page with its nine fields. Their position in the array is the index used by AngleTexts
// and AngleField, so the three orders have to be kept in step.
class AngleFixture {
public:
    explicit AngleFixture(const AngleTexts& texts)
        : fields_{TextField("Edit45", texts[0]), TextField("Edit46", texts[1]),
                  TextField("Edit47", texts[2]), TextField("Edit48", texts[3]),
                  TextField("Edit49", texts[4]), TextField("Edit50", texts[5]),
                  TextField("Edit51", texts[6]), TextField("Edit52", texts[7]),
                  TextField("Edit53", texts[8])} {}

    AnglePage& Handlers() { return page_; }
    AngleTexts Texts() const {
        AngleTexts texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = fields_[i].Text();
        }
        return texts;
    }
    // Replaces the text without starting the calculation, as typing before a click does.
    void Type(std::size_t field, const std::string& text) { fields_[field].SetText(text); }

private:
    // Declared before the page, which receives the nine elements in its own initialiser and needs
    // them constructed by then.
    std::array<TextField, 9> fields_;
    AnglePage page_{fields_[0], fields_[1], fields_[2], fields_[3], fields_[4],
                    fields_[5], fields_[6], fields_[7], fields_[8]};
};

// Left unscoped on purpose of use: the values serve directly as indices into the texts and fields,
// and G must therefore stay 0 and Tan 8.
enum AngleField { G, M, S, A, AM, AS, Sin, Cos, Tan };

struct AngleRow {
    const char* description;
    AngleTexts before;
    AngleTexts after;
};

const AngleRow kAngles[] = {
    {"all empty: nothing changes",
     {"", "", "", "", "", "", "", "", ""},
     {"", "", "", "", "", "", "", "", ""}},
    {"all zero: nothing written",
     {"0", "0", "0", "0", "0", "0", "0", "0", "0"},
     {"0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    {"45 degrees",
     {"45", "", "", "", "", "", "", "", ""},
     {"45", "0", "0,00", "45,0000", "2700,00", "162000,0000", "0,707107", "0,707107", "1,000000"}},
    {"degrees and minutes",
     {"12", "30", "", "", "", "", "", "", ""},
     {"12", "30", "0,00", "12,5000", "750,00", "45000,0000", "0,216440", "0,976296", "0,221695"}},
    // The sine held as a double lies just below the root of 3 / 2, so the angle comes back a
    // hair below 60: the parts round it to whole seconds like the decimal fields.
    {"60 degrees come back a hair below, and the parts show 60",
     {"60", "", "", "", "", "", "", "", ""},
     {"60", "0", "0,00", "60,0000", "3600,00", "216000,0000", "0,866025", "0,500000", "1,732050"}},
    {"a negative angle comes back positive",
     {"-30", "", "", "", "", "", "", "", ""},
     {"30", "0", "0,00", "30,0000", "1800,00", "108000,0000", "0,500000", "0,866025", "0,577350"}},
    {"120 degrees come back as 60",
     {"120", "", "", "", "", "", "", "", ""},
     {"60", "0", "0,00", "60,0000", "3600,00", "216000,0000", "0,866025", "0,500000", "1,732050"}},
    {"200 degrees come back as 20",
     {"", "", "", "200", "", "", "", "", ""},
     {"20", "0", "0,00", "20,0000", "1200,00", "72000,0000", "0,342020", "0,939693", "0,363970"}},
    {"half a degree in minutes: small angles lose digits",
     {"", "30", "", "", "", "", "", "", ""},
     {"0", "30", "0,00", "0,5000", "30,00", "1800,0000", "0,008727", "0,999962", "0,008727"}},
    {"the obliquity of the ecliptic",
     {"23", "26", "21", "", "", "", "", "", ""},
     {"23", "26", "21,00", "23,4392", "1406,35", "84381,0000", "0,397775", "0,917483", "0,433550"}},
    {"a hair below whole minutes",
     {"", "", "", "59,999999", "", "", "", "", ""},
     {"60", "0", "0,00", "60,0000", "3600,00", "216000,0000", "0,866025", "0,500000", "1,732050"}},
    {"half a degree less a trillionth",
     {"", "", "", "0,499999999999", "", "", "", "", ""},
     {"0", "30", "0,00", "0,5000", "30,00", "1800,0000", "0,008727", "0,999962", "0,008727"}},
    {"a negative tangent: every part carries the sign",
     {"", "", "", "", "", "", "", "", "-0,18533904"},
     {"-10", "-30", "0,00", "-10,5000", "-630,00", "-37800,0000", "-0,182236", "0,983255",
      "-0,18533904"}},
    {"arc minutes",
     {"", "", "", "", "90", "", "", "", ""},
     {"1", "30", "0,00", "1,5000", "90,00", "5400,0000", "0,026177", "0,999657", "0,026186"}},
    {"arc seconds",
     {"", "", "", "", "", "5400", "", "", ""},
     {"1", "30", "0,00", "1,5000", "90,00", "5400,0000", "0,026177", "0,999657", "0,026186"}},
    {"sine of 30 degrees",
     {"", "", "", "", "", "", "0,5", "", ""},
     {"30", "0", "0,00", "30,0000", "1800,00", "108000,0000", "0,500000", "0,866025", "0,577350"}},
    {"a sine of 1 has no tangent",
     {"", "", "", "", "", "", "1", "", ""},
     {"90", "0", "0", "90,0000", "0", "0", "1", "0,000000", "unendlich"}},
    // The cosine of pi / 2 held is a tiny negative number: the tangent step takes the angle
    // from the huge negative tangent of the first steps, and "unendlich" stays.
    {"90 degrees: unendlich stays after the tangent step",
     {"90", "", "", "", "", "", "", "", ""},
     {"-90", "0", "0,00", "-90,0000", "-5400,00", "-324000,0000", "-1,000000", "0,000000",
      "unendlich"}},
    {"a negative cosine gives a negative angle",
     {"", "", "", "", "", "", "", "-0,5", ""},
     {"-60", "0", "0,00", "-60,0000", "-3600,00", "-216000,0000", "-0,866025", "0,500000",
      "-1,732050"}},
    {"a tangent alone",
     {"", "", "", "", "", "", "", "", "1"},
     {"45", "0", "0,00", "45,0000", "2700,00", "162000,0000", "0,707107", "0,707107", "1"}},
    {"a later field is overwritten by the first given one",
     {"45", "", "", "10", "", "", "", "", ""},
     {"45", "0", "0,00", "45,0000", "2700,00", "162000,0000", "0,707107", "0,707107", "1,000000"}},
};
// All nine texts are compared, including the field that was typed into, because the chain usually
// rewrites that one too: a typed 120 ends as 60.
TEST(AngleStart, RunsTheChainFromTheFirstGivenValue) {
    for (char separator : kSeparators) {
        for (const AngleRow& row : kAngles) {
            AngleFixture page(WithSeparator(row.before, separator));
            page.Handlers().Button19Click(separator);
            EXPECT_EQ(page.Texts(), WithSeparator(row.after, separator))
                << row.description << " with the separator " << separator;
        }
    }
}

// The first start fills all the fields, so degrees, minutes and seconds are given again at the
// second one and win over the 10 typed into A, which is overwritten with 45,0000.
TEST(AngleStart, RepeatedStartKeepsTheDegreesMinutesSecondsDeciding) {
    AngleFixture page({"45", "", "", "", "", "", "", "", ""});
    page.Handlers().Button19Click(',');
    page.Type(A, "10");
    page.Handlers().Button19Click(',');
    EXPECT_EQ(page.Texts()[A], "45,0000");
    EXPECT_EQ(page.Texts()[G], "45");
}

// "unendlich" cannot be read as a number, so a new start on these texts would fail until the field
// is replaced. The ASSERT makes sure that this text really stands there before the clearing is
// tested.
TEST(AngleClear, WritesZeroIntoAllNineFieldsUnendlichIncluded) {
    AngleFixture page({"", "", "", "", "", "", "1", "", ""});
    page.Handlers().Button19Click(',');
    ASSERT_EQ(page.Texts()[Tan], "unendlich");
    page.Handlers().Button20Click();
    EXPECT_EQ(page.Texts(), (AngleTexts{"0", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

// Unlike the temperature rows, a row needs its own texts for afterwards, because an angle start
// that fails can already have written some fields.
struct AngleFailureRow {
    const char* description;
    AngleTexts before;
    Expected failure;
    const char* message;
    AngleTexts after;
};

// The texts afterwards show how far the run came. A sine of 2 fails before any result is written,
// so only the filled-in zeros are new. For 1E21 degrees the angle, pi x 1E21 / 180, is about
// 1.7E19 and so above 2^63, about 9.2E18; sine and cosine are written as 0, and dividing 0 by 0 is
// the invalid operation that leaves the tangent at "0".
const AngleFailureRow kAngleFailures[] = {
    {"unendlich left by the last run is no number",
     {"", "", "", "", "", "", "1", "", "unendlich"},
     Expected::InvalidNumber,
     "'unendlich' ist kein gültiger Gleitkommawert",
     {"0", "0", "0", "0", "0", "0", "1", "0", "unendlich"}},
    {"the first faulty field in reading order is reported",
     {"", "x", "", "", "", "1.5", "", "", ""},
     Expected::InvalidNumber,
     "'x' ist kein gültiger Gleitkommawert",
     {"0", "x", "0", "0", "0", "1.5", "0", "0", "0"}},
    {"a typed value beyond the doubles",
     {"", "", "", "1E400", "", "", "", "", ""},
     Expected::Overflow,
     "Gleitkommaüberlauf",
     {"0", "0", "0", "1E400", "0", "0", "0", "0", "0"}},
    {"a sine above 1",
     {"", "", "", "", "", "", "2", "", ""},
     Expected::InvalidOperation,
     "Ungültige Gleitkommaoperation",
     {"0", "0", "0", "0", "0", "0", "2", "0", "0"}},
    {"a cosine below -1",
     {"", "", "", "", "", "", "", "-1,5", ""},
     Expected::InvalidOperation,
     "Ungültige Gleitkommaoperation",
     {"0", "0", "0", "0", "0", "0", "0", "-1,5", "0"}},
    // pi x A / 180 beyond 2^63: sine and cosine are 0, and so is their quotient's numerator.
    {"an angle too large for sine and cosine",
     {"", "", "", "1E21", "", "", "", "", ""},
     Expected::InvalidOperation,
     "Ungültige Gleitkommaoperation",
     {"1E21", "0", "0,00", "1E21", "6E22", "3,6E24", "0,000000", "0,000000", "0"}},
    {"arc seconds beyond the doubles",
     {"", "", "", "1E305", "", "", "", "", ""},
     Expected::Overflow,
     "Gleitkommaüberlauf",
     {"1E305", "0", "0,00", "1E305", "6E306", "0", "0", "0", "0"}},
};
// The comparison after the caught exception is the point of the test: results written before the
// failing step are not taken back, and fields of later steps are not touched.
TEST(AngleFailure, StopsAtTheFailingStepKeepingWhatItWrote) {
    for (char separator : kSeparators) {
        for (const AngleFailureRow& row : kAngleFailures) {
            SCOPED_TRACE(std::string(row.description) + " with the separator " + separator);
            AngleFixture page(WithSeparator(row.before, separator));
            ExpectFailure([&] { page.Handlers().Button19Click(separator); }, row.failure,
                          ::WithSeparator(row.message, separator));
            EXPECT_EQ(page.Texts(), WithSeparator(row.after, separator));
        }
    }
}

// Random angles typed into each of the six angle fields come back between 0 and 90 degrees
// with the magnitude of their sine, computed here directly.
TEST(AngleChain, EndsBetweenZeroAndNinetyDegreesWithTheSineOfTheGivenAngle) {
    // An angle field and how many of its units make one degree, so that one range of degrees
    // serves all six fields.
    struct Unit {
        AngleField field;
        long double perDegree;
    };
    const Unit units[] = {{G, 1}, {M, 60}, {S, 3600}, {A, 1}, {AM, 60}, {AS, 3600}};
    // The seed is fixed so that a failing trial comes up again in the next run; the SCOPED_TRACE
    // below names the typed text and the field's index.
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> degrees(-720, 720);
    constexpr long double kRadiansPerDegree = 3.14159265358979323846264338327950288L / 180;
    for (char separator : kSeparators) {
        for (const Unit& unit : units) {
            for (int trial = 0; trial < 200; ++trial) {
                const std::string typed =
                    FormatGeneral(degrees(random) * static_cast<double>(unit.perDegree), separator);
                // Reading the typed text back takes the rounding by FormatGeneral out of the
                // comparison, and the cast gives the value the precision of a typed number held as
                // a double. Dividing by the unit then leads back to degrees: 5400 in AS are 1.5.
                const long double given =
                    static_cast<double>(ParseNumber(typed, separator)) / unit.perDegree;
                // The sine repeats after 360 degrees, so the remainder is enough and keeps the
                // argument small. The sign is dropped because the chain returns -30 as 30.
                const long double expectedSine =
                    std::fabs(std::sin(std::fmod(given, 360.0L) * kRadiansPerDegree));
                SCOPED_TRACE(typed + " in field " + std::to_string(unit.field));

                // A new page for each trial: with results left in the earlier fields, these would
                // decide instead of the field typed into.
                AngleFixture page({"", "", "", "", "", "", "", "", ""});
                page.Type(unit.field, typed);
                page.Handlers().Button19Click(separator);
                const AngleTexts texts = page.Texts();
                const long double angle = ParseNumber(texts[A], separator);
                EXPECT_GE(angle, 0);
                EXPECT_LE(angle, 90);
                // A is shown with four decimals; the sine with six.
                EXPECT_NEAR(std::sin(angle * kRadiansPerDegree), expectedSine, 1e-6L);
                // The limits follow from the digits shown. Six decimals of the sine can be off by
                // 5E-7, just under 6E-7; four decimals of a degree can be off by 5E-5, which is
                // about 8.7E-7 in radians and at most that in the sine, just under 1E-6.
                EXPECT_NEAR(ParseNumber(texts[Sin], separator), expectedSine, 6e-7L);
            }
        }
    }
}

} // namespace
