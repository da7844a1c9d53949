#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "numeric/extended.h"
#include "numeric/failures.h"
#include "numeric/numbers.h"
#include "separator_variants.h"

namespace {

// Texts that are numbers, with the extended value they give.
struct AcceptedRow {
    const char* text;
    long double value;
};

const AcceptedRow kAccepted[] = {
    {"  -3,5  ", -3.5L},
    {"3,5E2", 350.0L},
    {"3,5e-2", 0.035L},
    {"+,5", 0.5L},
    {",", 0.0L},
    {"007", 7.0L},
    {"5E", 5.0L},
    {"5e+", 5.0L},
    {"5E ", 5.0L},
    {"-0", -0.0L},
    {"1,", 1.0L},
    {"0,30661", 0.30661L},
    {"9,461E15", 9.461e15L},
    {"1E400", 1e400L},
    {"1E-400", 1e-400L},
    {"1E-499", 1e-499L},
    {"1E4931", 1e4931L},
    // Zero times a power of ten that the extended format still holds, or that underflows.
    {"0E4932", 0.0L},
    {"0,0E4933", 0.0L},
    {"-0E4932", -0.0L},
    {"0E-4999", 0.0L},
    {"0,000000000000000000000000000001E500", 1e470L},
    {"123456789012345678901234567890", 123456789012345678901234567890.0L},
    // The value nearest a decimal with more digits than the format holds, ties to even:
    // 2^64 + 2^0 lies half way between 2^64 and 2^64 + 2.
    {"18446744073709551617", 18446744073709551616.0L},
    {"18446744073709551619", 18446744073709551620.0L},
    // Beyond the largest extended value only when rounding goes up to infinity.
    {"1,18973149535723176505E4932", 1.18973149535723176502e4932L},
    // Zero times the largest power of ten within the extended range.
    {"0,000E4935", 0.0L},
};
TEST(ParseNumber, ValidInputGivesItsValue) {
    for (char separator : {',', '.'}) {
        for (const AcceptedRow& row : kAccepted) {
            const std::string text = WithSeparator(row.text, separator);
            try {
                const long double value = ParseNumber(text, separator);
                EXPECT_EQ(value, row.value) << '"' << text << '"';
                EXPECT_EQ(std::signbit(value), std::signbit(row.value)) << '"' << text << '"';
            } catch (const Failure& failure) {
                ADD_FAILURE() << '"' << text << "\" rejected: " << failure.what();
            }
        }
    }
}

// Texts that are no number.
const char* const kRejected[] = {
    "",
    "   ",
    "1.000,5",
    "3,5 E2",
    "3,5E2x",
    "1E5000",
    "1E4999",
    "1.5",
    "E5",
    "-",
    "- 5",
    "+-5",
    "\t5",
    "5\t",
    "1,5,",
    "1E2,5",
    "1 000",
    "5 m",
    "1E--5",
    "1,18973149535723176506E4932",
    // Zero times a power of ten beyond the extended range: 0 x infinity.
    "0E4999",
    "0E4933",
    "-0E4933",
    ",E4999",
    "0,00E4935",
    "0,000E4936",
};
TEST(ParseNumber, ParseErrorRaisesTheInvalidNumberFailure) {
    for (char separator : {',', '.'}) {
        for (const char* rowText : kRejected) {
            const std::string text = WithSeparator(rowText, separator);
            try {
                ParseNumber(text, separator);
                ADD_FAILURE() << '"' << text << "\" accepted";
            } catch (const InvalidNumberFailure& failure) {
                EXPECT_EQ(std::string(failure.what()),
                          "'" + text + "' ist kein gültiger Gleitkommawert");
            }
        }
    }
}

TEST(ParseErrorMessage, QuotesTheTextAsTyped) {
    EXPECT_THROW(ParseNumber("   ", ','), InvalidNumberFailure);
    try {
        ParseNumber("   ", ',');
    } catch (const Failure& failure) {
        EXPECT_EQ(TextForFailureBox(failure.what()), "'   ' ist kein gültiger Gleitkommawert.");
    }
}

// Accepted texts whose value cannot be held as a double.
TEST(HeldValue, BeyondTheDoubleRangeIsAnOverflow) {
    EXPECT_THROW(HoldAsDouble(ParseNumber("1E400", ',')), OverflowFailure);
    EXPECT_THROW(HoldAsDouble(ParseNumber("-1,8E308", ',')), OverflowFailure);
}

TEST(HeldValue, BelowTheSmallestDoubleIsZero) {
    EXPECT_EQ(HoldAsDouble(ParseNumber("1E-400", ',')), 0.0);
    EXPECT_EQ(HoldAsDouble(ParseNumber("2,4703282292062327E-324", ',')), 0.0);
    EXPECT_EQ(HoldAsDouble(ParseNumber("2,4703282292062328E-324", ',')), 4.9406564584124654e-324);
}

TEST(HeldValue, IsTheDoubleNearestTheExtendedValue) {
    EXPECT_EQ(HoldAsDouble(ParseNumber("0,1", ',')), 0.1);
    EXPECT_EQ(HoldAsDouble(ParseNumber("273,15", ',')), 273.15);
    EXPECT_EQ(HoldAsDouble(ParseNumber("1,7976931348623158E308", ',')), 1.7976931348623157e308);
}

// Long texts are read exactly and without running out of range on the way.
TEST(LongText, ManyDigitsGiveTheNearestValue) {
    EXPECT_EQ(ParseNumber("0," + std::string(5000, '0') + "1E500", ','), 1e-4501L);
    EXPECT_EQ(ParseNumber("0," + std::string(5000, '0') + "1", ','), 0.0L);
    EXPECT_EQ(ParseNumber(std::string(5000, '9') + "E-500", ','), 1e4500L);
    EXPECT_EQ(ParseNumber("1" + std::string(4931, '0'), ','), 1e4931L);
    EXPECT_THROW(ParseNumber("1" + std::string(4933, '0'), ','), InvalidNumberFailure);
    // A midpoint between two extended values followed far behind by a non-zero digit.
    EXPECT_EQ(ParseNumber("18446744073709551617," + std::string(20000, '0') + "1", ','),
              18446744073709551618.0L);
    EXPECT_EQ(ParseNumber("18446744073709551617," + std::string(20000, '0'), ','),
              18446744073709551616.0L);
}

} // namespace
