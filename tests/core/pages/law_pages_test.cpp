// The law pages driven through plain-text fields: each page's examples and edge cases as one
// table, failures with the texts they leave, clearing, and the results checked against the
// closed-form laws over random inputs.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "numeric/failures.h"
#include "numeric/numbers.h"
#include "page_on_texts.h"
#include "pages/laws.h"
#include "separator_variants.h"

namespace {

// What each page gives the tests: its struct, field names and handlers.
struct Gravitation {
    using Page = GravitationPage;
    // The order is that of the texts in each table row and of the indices the law tests use: 0 is
    // Fg, 1 is m1, 2 is m2 and 3 is r. Reordering the names would feed the values into the wrong
    // fields without a compile error.
    static constexpr std::array<const char*, 4> Names{"Edit64", "Edit65", "Edit66", "Edit67"};
    // The separator is passed on with each press, so one page type serves both the comma and the
    // point.
    static void Start(Page& page, char separator) { page.Button26Click(separator); }
    static void Clear(Page& page) { page.Button27Click(); }
};

// Offers the same members as Gravitation, which is all the templates below ask of a form. A
// further page needs only another struct like this one.
struct Acceleration {
    using Page = GravitationalAccelerationPage;
    static constexpr std::array<const char*, 3> Names{"Edit68", "Edit69", "Edit70"};
    static void Start(Page& page, char separator) { page.Button28Click(separator); }
    static void Clear(Page& page) { page.Button29Click(); }
};

// Taken from the name list at compile time, so a table row with more texts than the page has
// fields does not compile.
template <class Form> constexpr std::size_t FieldCount = Form::Names.size();

// A page over text fields holding the given texts.
template <class Form>
class PageUnderTest : public PageOnTexts<typename Form::Page, FieldCount<Form>> {
public:
    static constexpr std::size_t N = FieldCount<Form>;

    // Names and texts are matched by position. N is the same number as in the base class, which
    // keeps both arrays at one length.
    explicit PageUnderTest(const Texts<N>& texts)
        : PageOnTexts<typename Form::Page, N>(Form::Names, texts) {}

    // The base class depends on the template parameter, so its members are found only through
    // this->; without it the name Handlers would not compile.
    void Start(char separator) { Form::Start(this->Handlers(), separator); }
    void Clear() { Form::Clear(this->Handlers()); }
    Texts<N> Shown() const { return this->TextsNow(); }
};

// The rows below leave out presses and get one press. A higher number presses again on the texts
// the previous press left.
template <std::size_t N> struct StartRow {
    const char* description;
    Texts<N> before;
    Texts<N> after;
    int presses = 1;
};

// Presses "Start" on each row, with the decimal comma and with ".".
template <class Form, std::size_t Rows>
void ExpectStarts(const StartRow<FieldCount<Form>> (&rows)[Rows]) {
    // The tables are written with the comma only. Both the typed and the expected texts are
    // converted for the second pass, so each row also tests the page under the point.
    for (char separator : {',', '.'}) {
        for (const auto& row : rows) {
            // A new page for each row and separator, so no text or state is carried over from the
            // row before.
            PageUnderTest<Form> page(WithSeparator(row.before, separator));
            for (int press = 0; press < row.presses; ++press) {
                page.Start(separator);
            }
            // The fields are compared after the last press only, all of them at once, which also
            // catches a write into a given field.
            EXPECT_EQ(page.Shown(), WithSeparator(row.after, separator))
                << row.description << " with the separator " << separator;
        }
    }
}

// Lets a table row name the failure class as a plain value; TypeOf turns it into the type to
// compare with.
enum class Expected { InvalidNumber, Overflow, InvalidOperation };

std::type_index TypeOf(Expected expected) {
    switch (expected) {
    case Expected::InvalidNumber:
        return typeid(InvalidNumberFailure);
    case Expected::Overflow:
        return typeid(OverflowFailure);
    case Expected::InvalidOperation:
        return typeid(InvalidOperationFailure);
    }
    // Reached only by a value outside the enumerators. No thrown object has the type void, so the
    // comparison would then fail rather than pass by accident.
    return typeid(void);
}

// A failed start must not undo what it has already written, so a row holds the texts afterwards as
// well as the failure.
template <std::size_t N> struct FailureRow {
    const char* description;
    Texts<N> before;
    Expected failure;
    const char* message;
    Texts<N> after; // the texts the failure leaves
};

// Presses "Start" on each row and checks the failure and the texts it leaves.
template <class Form, std::size_t Rows>
void ExpectFailures(const FailureRow<FieldCount<Form>> (&rows)[Rows]) {
    for (char separator : {',', '.'}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.description) + " with the separator " + separator);
            // Declared outside the try block, because the texts are read once more after the
            // exception.
            PageUnderTest<Form> page(WithSeparator(row.before, separator));
            try {
                page.Start(separator);
                // Records the failure without leaving the loop, so the texts are still compared
                // and the remaining rows still run.
                ADD_FAILURE() << "no failure";
            } catch (const Failure& failure) {
                // The reference is to the base class, but the exact type of the thrown object is
                // compared: a class derived from the expected one would not match. An exception
                // that is no Failure is not caught here and ends the test.
                EXPECT_EQ(std::type_index(typeid(failure)), TypeOf(row.failure));
                // The message may quote the typed text, so its separator has to change along with
                // that of the fields.
                EXPECT_EQ(std::string(failure.what()), ::WithSeparator(row.message, separator));
            }
            EXPECT_EQ(page.Shown(), WithSeparator(row.after, separator));
        }
    }
}

// "Leeren" writes "0" into every field, whatever it held; a following "Start" writes nothing.
template <class Form> void ExpectClearThenIdleStart(const Texts<FieldCount<Form>>& before) {
    // The texts go in as they are, without conversion, since only the comma is used here.
    PageUnderTest<Form> page(before);
    page.Clear();
    Texts<FieldCount<Form>> zeros;
    zeros.fill("0");
    EXPECT_EQ(page.Shown(), zeros);
    // Zeros count as not given, so this press finds nothing to compute and must leave the fields
    // alone.
    page.Start(',');
    EXPECT_EQ(page.Shown(), zeros);
}

// The page's failure carries only this text here; it has no part that names the field, so
// overflows of a typed value and of a result share one row text.
constexpr const char* kOverflow = "Gleitkommaüberlauf";
constexpr const char* kInvalidOperation = "Ungültige Gleitkommaoperation";

// "Gravitationsgesetz": Fg, m1, m2, r

const StartRow<4> kGravitationStarts[] = {
    {"all empty: nothing changes", {"", "", "", ""}, {"", "", "", ""}},
    {"all zero: nothing written", {"0", "0", "0", "0"}, {"0", "0", "0", "0"}},
    {"force between earth and moon",
     {"", "5,974e24", "7,35e22", "384400"},
     {"1,98281E20", "5,974e24", "7,35e22", "384400"}},
    {"distance from the force",
     {"1,98e20", "5,974e24", "7,35e22", ""},
     {"1,98e20", "5,974e24", "7,35e22", "384672,0000"}},
    {"second mass",
     {"1,98e20", "5,974e24", "", "384400"},
     {"1,98e20", "5,974e24", "7,3396E22", "384400"}},
    {"first mass",
     {"1,98e20", "", "7,35e22", "384400"},
     {"1,98e20", "5,96555E24", "7,35e22", "384400"}},
    {"a small force keeps four decimals",
     {"", "1000", "1000", "0,001"},
     {"0,0001", "1000", "1000", "0,001"}},
    {"all four given: only the force is overwritten",
     {"5", "5,974e24", "7,35e22", "384400"},
     {"1,98281E20", "5,974e24", "7,35e22", "384400"}},
    {"a negative mass gives a negative force",
     {"", "-5,974e24", "7,35e22", "384400"},
     {"-1,98281E20", "-5,974e24", "7,35e22", "384400"}},
    {"only two values: the empty fields become zero", {"1", "1", "", ""}, {"1", "1", "0", "0"}},
    {"a result below the doubles is written as zero",
     {"", "1e-300", "1e-300", "1e300"},
     {"0,0000", "1e-300", "1e-300", "1e300"}},
};
TEST(GravitationStart, ComputesTheFourthOfTheFirstGivenThree) {
    ExpectStarts<Gravitation>(kGravitationStarts);
}

// The texts afterwards tell how far the start came: the empty fields hold 0, and the typed ones
// stay as they were, even the unreadable ones. In the mass row, 1e300 · 1e20 / (6,67e-17 · 1e-300)
// is about 1,5e636, so the sought m2 keeps its 0.
const FailureRow<4> kGravitationFailures[] = {
    {"a negative force under the root",
     {"-1", "1", "1", ""},
     Expected::InvalidOperation,
     kInvalidOperation,
     {"-1", "1", "1", "0"}},
    {"two masses of 1E300 kg at 1 km",
     {"", "1e300", "1e300", "1"},
     Expected::Overflow,
     kOverflow,
     {"0", "1e300", "1e300", "1"}},
    {"a blank inside the number",
     {"", "5,974 e24", "x", ""},
     Expected::InvalidNumber,
     "'5,974 e24' ist kein gültiger Gleitkommawert",
     {"0", "5,974 e24", "x", "0"}},
    {"a typed value beyond the doubles overflows when held",
     {"", "1", "1E400", "1"},
     Expected::Overflow,
     kOverflow,
     {"0", "1", "1E400", "1"}},
    {"a mass beyond the doubles",
     {"1e300", "1e-300", "", "1e10"},
     Expected::Overflow,
     kOverflow,
     {"1e300", "1e-300", "0", "1e10"}},
};
TEST(GravitationStart, FailuresKeepTheZeroTextsAndWriteNoResult) {
    ExpectFailures<Gravitation>(kGravitationFailures);
}

// The fields hold an empty text, a number, a blank and a letter, so clearing has to work without
// reading them as numbers.
TEST(GravitationClear, WritesZeroIntoAllFourFields) {
    ExpectClearThenIdleStart<Gravitation>({"", "7", " ", "x"});
}

// "Fallbeschleunigung": g, m, r

const StartRow<3> kAccelerationStarts[] = {
    {"all empty: nothing changes", {"", "", ""}, {"", "", ""}},
    {"all zero: nothing written", {"0", "0", "0"}, {"0", "0", "0"}},
    {"the memo's example", {"", "5,974e24", "6371"}, {"9,8207", "5,974e24", "6371"}},
    {"radius", {"9,80665", "5,974e24", ""}, {"9,80665", "5,974e24", "6375,5800"}},
    {"mass", {"9,80665", "", "6371"}, {"9,80665", "5,96543E24", "6371"}},
    {"the moon", {"", "7,35e22", "1737"}, {"1,6255", "7,35e22", "1737"}},
    {"all three given: g is recomputed", {"1", "5,974e24", "6371"}, {"9,8207", "5,974e24", "6371"}},
    {"two negative values under the root",
     {"-9,80665", "-5,974e24", ""},
     {"-9,80665", "-5,974e24", "6375,5800"}},
    {"only g: the empty fields become zero", {"9,81", "", ""}, {"9,81", "0", "0"}},
};
TEST(AccelerationStart, ComputesTheThirdOfTheFirstGivenTwo) {
    ExpectStarts<Acceleration>(kAccelerationStarts);
}

// The mass row gives 1e300 · 1e600 / 6,67e-17, about 1,5e916. In the last row both empty fields
// are already 0 although the only typed value fails.
const FailureRow<3> kAccelerationFailures[] = {
    {"a negative g under the root",
     {"-9,81", "5,974e24", ""},
     Expected::InvalidOperation,
     kInvalidOperation,
     {"-9,81", "5,974e24", "0"}},
    {"a mass beyond the doubles",
     {"1e300", "", "1e300"},
     Expected::Overflow,
     kOverflow,
     {"1e300", "0", "1e300"}},
    {"the decimal point of the other locale",
     {"9.81", "", "6371"},
     Expected::InvalidNumber,
     "'9.81' ist kein gültiger Gleitkommawert",
     {"9.81", "0", "6371"}},
    {"a typed value beyond the doubles overflows when held",
     {"", "", "-1E400"},
     Expected::Overflow,
     kOverflow,
     {"0", "0", "-1E400"}},
};
TEST(AccelerationStart, FailuresKeepTheZeroTextsAndWriteNoResult) {
    ExpectFailures<Acceleration>(kAccelerationFailures);
}

TEST(AccelerationClear, WritesZeroIntoAllThreeFields) {
    ExpectClearThenIdleStart<Acceleration>({"9,81", "", "abc"});
}

// The laws in closed form, against the pages over random positive inputs: each written result
// must lie within half a unit of its last shown digit (six significant digits, at most four
// decimals) of the exact value.

constexpr long double kG = 6.67259e-17L;

class RandomValues {
public:
    // Log-uniform between 10^low and 10^high, rounded to the six digits a user might type.
    std::string Next(int low, int high) {
        // The exponent is drawn evenly, not the value, so each decade is equally likely. An even
        // draw of values up to 1e30 would almost never fall below 1e28. An exponent of 24,5 gives
        // about 3,16228e24.
        std::uniform_real_distribution<double> exponent(low, high);
        return FormatGeneral(std::pow(10.0, exponent(engine_)), 6, ',');
    }

private:
    // The fixed seed gives the same draws on each run with the same library, so a failing round
    // can be repeated. Each test makes its own object and does not depend on which tests ran
    // before.
    std::mt19937_64 engine_{20261216};
};

double Value(const std::string& text) {
    return static_cast<double>(ParseNumber(text, ','));
}

void ExpectShows(const std::string& shown, long double exact, const std::string& inputs) {
    // The place of the last shown digit. For 384672 the logarithm is 5,58, floored 5, so 10^(5-5)
    // = 1 and the result may be off by 0,5. For 9,8207 the formula gives 1e-5, but only four
    // decimals are shown, so 1e-4 wins and 0,00005 is allowed. The exact value must be positive
    // for the logarithm.
    const long double lastDigit =
        std::max(1e-4L, std::pow(10.0L, std::floor(std::log10(exact)) - 5));
    // The two small terms leave room for binary rounding, which could otherwise push a value lying
    // almost exactly halfway between two shown digits over the limit.
    EXPECT_NEAR(Value(shown), exact, 0.5L * lastDigit * (1 + 1e-9L) + exact * 1e-15L)
        << "shown " << shown << " for " << inputs;
}

// The brackets keep an empty field visible: an empty text followed by 5 becomes "[] [5] ", which
// shows the branch that was tried.
template <std::size_t N> std::string Describe(const Texts<N>& texts) {
    std::string description;
    for (const std::string& text : texts) {
        description += "[" + text + "] ";
    }
    return description;
}

// Runs one start on a page of its own and returns all fields, so the caller picks the computed one
// by its index.
template <class Form> Texts<FieldCount<Form>> Started(const Texts<FieldCount<Form>>& texts) {
    PageUnderTest<Form> page(texts);
    page.Start(',');
    return page.Shown();
}

constexpr int kRandomRounds = 200;

TEST(GravitationLaw, AllFourRowsAgreeWithTheClosedForm) {
    RandomValues random;
    for (int round = 0; round < kRandomRounds; ++round) {
        const std::string force = random.Next(-2, 25), m1 = random.Next(0, 30),
                          m2 = random.Next(0, 30), r = random.Next(0, 9);
        const long double F = Value(force), M1 = Value(m1), M2 = Value(m2), R = Value(r);

        // The empty text marks the sought value, and the index behind Started must be that of the
        // same field: 0, 3, 2 and 1 in the four steps. Any other index would compare a typed input
        // with the closed form.
        Texts<4> in = {"", m1, m2, r};
        ExpectShows(Started<Gravitation>(in)[0], kG * M1 * M2 / (R * R), Describe(in));
        in = {force, m1, m2, ""};
        ExpectShows(Started<Gravitation>(in)[3], std::sqrt(kG * M1 * M2 / F), Describe(in));
        in = {force, m1, "", r};
        ExpectShows(Started<Gravitation>(in)[2], F * R * R / (kG * M1), Describe(in));
        in = {force, "", m2, r};
        ExpectShows(Started<Gravitation>(in)[1], F * R * R / (kG * M2), Describe(in));
    }
}

// Follows the same pattern with the indices 0, 2 and 1. G is the drawn acceleration, kG the
// constant.
TEST(AccelerationLaw, AllThreeRowsAgreeWithTheClosedForm) {
    RandomValues random;
    for (int round = 0; round < kRandomRounds; ++round) {
        const std::string g = random.Next(-3, 3), m = random.Next(15, 30), r = random.Next(0, 6);
        const long double G = Value(g), M = Value(m), R = Value(r);

        Texts<3> in = {"", m, r};
        ExpectShows(Started<Acceleration>(in)[0], kG * M / (R * R), Describe(in));
        in = {g, m, ""};
        ExpectShows(Started<Acceleration>(in)[2], std::sqrt(kG * M / G), Describe(in));
        in = {g, "", r};
        ExpectShows(Started<Acceleration>(in)[1], G * R * R / kG, Describe(in));
    }
}

} // namespace
