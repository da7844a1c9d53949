/*
 * Checks FormatFixed and FormatGeneral against tables of values and literal result texts. A row
 * holds the arguments and the expected text with a decimal comma; Format picks the function and
 * overload from the row's precision and digits, and ExpectTexts runs a table once with the comma
 * and once with the point, converting the expected text through WithSeparator. A new case is
 * therefore one more row, with nothing else to change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "numeric/numbers.h"
#include "separator_variants.h"

namespace {

struct FormatRow {
    // Only a label for failure output, never parsed, so it has to be edited along with the
    // arguments it spells out.
    const char* call;
    double value;
    int precision; // 0: FormatGeneral without a precision
    int digits;    // -1: FormatGeneral
    const char* expected;
};

// Must stay outside the digits a FormatFixed row can use; 0 is taken, since FormatFixed(59.7, 2,
// 0) asks for no decimals.
constexpr int kGeneral = -1;

std::string Format(const FormatRow& row, char separator) {
    // Digits decide before precision does, so the row FormatFixed(2.5, 0, 0) really passes
    // precision 0 on to be clamped instead of being taken for a FormatGeneral call.
    if (row.digits != kGeneral) {
        return FormatFixed(row.value, row.precision, row.digits, separator);
    }
    // A FormatGeneral row cannot test an explicit precision of 0, because 0 selects the overload
    // without one.
    return row.precision == 0 ? FormatGeneral(row.value, separator)
                              : FormatGeneral(row.value, row.precision, separator);
}

template <std::size_t N> void ExpectTexts(const FormatRow (&rows)[N]) {
    for (char separator : {',', '.'}) {
        for (const FormatRow& row : rows) {
            EXPECT_EQ(Format(row, separator), WithSeparator(row.expected, separator))
                << row.call << " with the separator " << separator;
        }
    }
}

// Rounding to the significant digits comes first and padding second: 1234.5678 with precision 6
// becomes 1234.57, then 1234,5700 with 4 digits. The form is chosen from the rounded value, so
// 999999.99 becomes 1000000, reaches 10^6 and is written 1E6. A negative value that rounds to zero
// loses its sign, as -0.00001 does. 273.15 with precision 4 gives 273,1 because the stored double
// lies just below 273.15.
const FormatRow kWorkedExamples[] = {
    {"FormatFixed(1234.5, 6, 4)", 1234.5, 6, 4, "1234,5000"},
    {"FormatFixed(-1234.5, 6, 4)", -1234.5, 6, 4, "-1234,5000"},
    {"FormatFixed(1234.5678, 6, 4)", 1234.5678, 6, 4, "1234,5700"},
    {"FormatFixed(12345.678, 6, 4)", 12345.678, 6, 4, "12345,7000"},
    {"FormatFixed(123456.78, 6, 4)", 123456.78, 6, 4, "123457,0000"},
    {"FormatFixed(1234567.8, 6, 4)", 1234567.8, 6, 4, "1,23457E6"},
    {"FormatFixed(999999.99, 6, 4)", 999999.99, 6, 4, "1E6"},
    {"FormatFixed(9.99996, 6, 4)", 9.99996, 6, 4, "10,0000"},
    {"FormatFixed(9.461e15, 6, 4)", 9.461e15, 6, 4, "9,461E15"},
    {"FormatFixed(0.5, 6, 4)", 0.5, 6, 4, "0,5000"},
    {"FormatFixed(2/3, 6, 4)", 2.0 / 3.0, 6, 4, "0,6667"},
    {"FormatFixed(0.00012345, 6, 4)", 0.00012345, 6, 4, "0,0001"},
    {"FormatFixed(0.00005, 6, 4)", 0.00005, 6, 4, "0,0001"},
    {"FormatFixed(0.000012345, 6, 4)", 0.000012345, 6, 4, "0,0000"},
    {"FormatFixed(-0.00006, 6, 4)", -0.00006, 6, 4, "-0,0001"},
    {"FormatFixed(-0.00001, 6, 4)", -0.00001, 6, 4, "0,0000"},
    {"FormatFixed(0, 6, 4)", 0.0, 6, 4, "0,0000"},
    {"FormatFixed(-0, 6, 4)", -0.0, 6, 4, "0,0000"},
    {"FormatFixed(1/3, 6, 6)", 1.0 / 3.0, 6, 6, "0,333333"},
    {"FormatFixed(123.456, 4, 2)", 123.456, 4, 2, "123,50"},
    {"FormatFixed(59.7, 2, 0)", 59.7, 2, 0, "60"},
    {"FormatFixed(2.5, 2, 0)", 2.5, 2, 0, "3"},
    {"FormatFixed(99.6, 2, 0)", 99.6, 2, 0, "1E2"},
    {"FormatFixed(-0.4, 2, 0)", -0.4, 2, 0, "0"},
    {"FormatFixed(-0.6, 2, 0)", -0.6, 2, 0, "-1"},
    {"FormatGeneral(0)", 0.0, 0, kGeneral, "0"},
    {"FormatGeneral(-0)", -0.0, 0, kGeneral, "0"},
    {"FormatGeneral(0.1)", 0.1, 0, kGeneral, "0,1"},
    {"FormatGeneral(0.1 + 0.2)", 0.1 + 0.2, 0, kGeneral, "0,3"},
    {"FormatGeneral(1/7)", 1.0 / 7.0, 0, kGeneral, "0,142857142857143"},
    {"FormatGeneral(1000)", 1000.0, 0, kGeneral, "1000"},
    {"FormatGeneral(123456789012345)", 123456789012345.0, 0, kGeneral, "123456789012345"},
    {"FormatGeneral(1e15)", 1e15, 0, kGeneral, "1E15"},
    {"FormatGeneral(0.0001)", 0.0001, 0, kGeneral, "0,0001"},
    {"FormatGeneral(0.00009)", 0.00009, 0, kGeneral, "9E-5"},
    {"FormatGeneral(-2.5e-7)", -2.5e-7, 0, kGeneral, "-2,5E-7"},
    {"FormatGeneral(12345, 4)", 12345.0, 4, kGeneral, "1,235E4"},
    {"FormatGeneral(9999.7, 4)", 9999.7, 4, kGeneral, "1E4"},
    {"FormatGeneral(0.0001234, 4)", 0.0001234, 4, kGeneral, "0,0001234"},
    {"FormatGeneral(273.15, 4)", 273.15, 4, kGeneral, "273,1"},
};
TEST(NumberFormat, WritesEveryWorkedExample) {
    ExpectTexts(kWorkedExamples);
}

// With precision 18, 2^60 = 1152921504606846976 has one digit too many, so its last two, 76, round
// to 8. A precision of 1 is raised to 2, which turns 123 into 1,2E2. INF and NAN contain no
// separator, so their text is the same in both passes.
const FormatRow kEdgeCases[] = {
    // The switch to scientific form: below 0.0001 and from 10^precision on.
    {"FormatGeneral(9999, 4)", 9999.0, 4, kGeneral, "9999"},
    {"FormatGeneral(1e4, 4)", 1e4, 4, kGeneral, "1E4"},
    {"FormatGeneral(999999999999999)", 999999999999999.0, 0, kGeneral, "999999999999999"},
    {"FormatGeneral(123456,789)", 123456.789, 0, kGeneral, "123456,789"},
    {"FormatGeneral(1,5e-100)", 1.5e-100, 0, kGeneral, "1,5E-100"},
    {"FormatGeneral(1e6)", 1e6, 0, kGeneral, "1000000"},
    {"FormatFixed(1e6, 6, 4)", 1e6, 6, 4, "1E6"},
    {"FormatFixed(100000, 6, 4)", 100000.0, 6, 4, "100000,0000"},
    // Precision clamped to 2..18, digits to at most 18.
    {"FormatGeneral(123, 1)", 123.0, 1, kGeneral, "1,2E2"},
    {"FormatGeneral(1/3, 25)", 1.0 / 3.0, 25, kGeneral, "0,333333333333333315"},
    {"FormatFixed(1/3, 25, 25)", 1.0 / 3.0, 25, 25, "0,333333333333333315"},
    {"FormatFixed(2.5, 0, 0)", 2.5, 0, 0, "3"},
    // The 18-digit string rounds ties to even, then the kept digits round half-up.
    {"FormatFixed(0.125, 6, 2)", 0.125, 6, 2, "0,13"},
    {"FormatGeneral(2^60, 18)", 1152921504606846976.0, 18, kGeneral, "1,15292150460684698E18"},
    {"FormatGeneral(largest double)", std::numeric_limits<double>::max(), 0, kGeneral,
     "1,79769313486232E308"},
    {"FormatGeneral(smallest denormal)", std::numeric_limits<double>::denorm_min(), 0, kGeneral,
     "4,94065645841247E-324"},
    {"FormatFixed(smallest denormal, 6, 4)", std::numeric_limits<double>::denorm_min(), 6, 4,
     "0,0000"},
    // Values that never reach a field.
    {"FormatFixed(inf)", HUGE_VAL, 6, 4, "INF"},
    {"FormatFixed(-inf)", -HUGE_VAL, 6, 4, "-INF"},
    {"FormatGeneral(inf)", HUGE_VAL, 0, kGeneral, "INF"},
    {"FormatGeneral(nan)", std::numeric_limits<double>::quiet_NaN(), 0, kGeneral, "NAN"},
};
TEST(NumberFormat, WritesTheEdgeCases) {
    ExpectTexts(kEdgeCases);
}

} // namespace
