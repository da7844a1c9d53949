/*
 * Checks that extended-precision arithmetic throws a distinct failure for overflow, division by
 * zero and invalid operations, while underflow quietly gives a denormal or zero. HoldAsDouble is
 * the step that narrows a result to a double, and only there does the smaller double range apply.
 * The expected values rely on a long double with a 64-bit mantissa.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "numeric/extended.h"
#include "numeric/failures.h"

namespace {

TEST(ExtendedArithmetic, ComputesWithA64BitMantissa) {
    // 1 + 2^-63 is lost in a double but held in extended precision.
    EXPECT_EQ(Subtract(Add(1, 0x1p-63L), 1), 0x1p-63L);
}

TEST(ExtendedArithmetic, OverflowBeyondTheExtendedRange) {
    EXPECT_THROW(Multiply(LDBL_MAX, 2), OverflowFailure);
    EXPECT_THROW(Add(LDBL_MAX, LDBL_MAX), OverflowFailure);
    EXPECT_THROW(Subtract(-LDBL_MAX, LDBL_MAX), OverflowFailure);
    EXPECT_THROW(Divide(LDBL_MAX, 0.5L), OverflowFailure);
    // e^12000 is about 10^5211, beyond the extended limit near 10^4932.
    EXPECT_THROW(Exponential(12000), OverflowFailure);
    // Beyond the double range is no overflow until the value is held.
    EXPECT_EQ(Multiply(1e300L, 1e300L), 1e600L);
}

TEST(ExtendedArithmetic, DivisionByZero) {
    EXPECT_THROW(Divide(1, 0), ZeroDivideFailure);
    EXPECT_THROW(Divide(-1, -0.0L), ZeroDivideFailure);
    EXPECT_THROW(NaturalLog(0), ZeroDivideFailure);
    EXPECT_THROW(NaturalLog(-0.0L), ZeroDivideFailure);
}

TEST(ExtendedArithmetic, InvalidOperations) {
    // Zero over zero is an invalid operation, not a division by zero as with 1 / 0.
    EXPECT_THROW(Divide(0, 0), InvalidOperationFailure);
    EXPECT_THROW(SquareRoot(-1), InvalidOperationFailure);
    EXPECT_THROW(NaturalLog(-1), InvalidOperationFailure);
    // The comparison accepts either sign of zero.
    EXPECT_EQ(SquareRoot(-0.0L), 0);
}

TEST(ExtendedArithmetic, UnderflowPassesSilently) {
    EXPECT_EQ(Multiply(0x1p-16000L, 0x1p-16000L), 0);
    // Normal values end at 2^-16382 and denormals at 2^-16445, so this quotient is still held
    // exactly.
    EXPECT_EQ(Divide(0x1p-16440L, 4), 0x1p-16442L); // a denormal
    EXPECT_EQ(Exponential(-12000), 0);
    EXPECT_EQ(HoldAsDouble(1e-400L), 0.0);
    EXPECT_EQ(HoldAsDouble(0x1p-1074L), 0x1p-1074);
}

TEST(ExtendedArithmetic, SineAndCosineGiveZeroFrom2To63On) {
    EXPECT_EQ(Sine(0x1p63L), 0);
    EXPECT_EQ(Cosine(0x1p63L), 0);
    EXPECT_EQ(Sine(-0x1p70L), 0);
    EXPECT_EQ(Cosine(-0x1p63L), 0);
    // 2^62 is still below the limit, so a real cosine is expected.
    EXPECT_NE(Cosine(0x1p62L), 0);
    EXPECT_NEAR(static_cast<double>(Sine(0.5L)), std::sin(0.5), 1e-16);
}

TEST(HoldAsDouble, RoundsToTheNearestDouble) {
    EXPECT_EQ(HoldAsDouble(0.30661L), 0.30661);
    EXPECT_EQ(HoldAsDouble(-1.0L / 3), -1.0 / 3);
}

TEST(HoldAsDouble, OverflowsOnlyWhenRoundingGoesBeyondTheLargestDouble) {
    const long double largest = DBL_MAX;
    // The last bit of DBL_MAX is worth 2^971, so 2^970 is half a unit. A quarter unit more rounds
    // back to DBL_MAX.
    const long double halfUnit = 0x1p970L;
    EXPECT_EQ(HoldAsDouble(largest + halfUnit / 2), DBL_MAX);
    EXPECT_EQ(HoldAsDouble(-(largest + halfUnit / 2)), -DBL_MAX);
    EXPECT_THROW(HoldAsDouble(largest + halfUnit), OverflowFailure); // the tie goes to 2^1024
    EXPECT_THROW(HoldAsDouble(1e400L), OverflowFailure);
    EXPECT_THROW(HoldAsDouble(-1e400L), OverflowFailure);
}

} // namespace
