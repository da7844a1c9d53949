// The decimal digit string from which both number formats are laid out.
#pragma once

#include <string>

// A sign flag, at most 18 decimal digits without trailing zeros, and an exponent E such that
// the value is 0.d1d2... x 10^E. Zero is the empty digit string with E = 0 and no sign.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

constexpr int kMostSignificantDigits = 18;

// The 18 most significant decimal digits of a finite, non-zero double, rounded to nearest with
// ties to even; zero gives the zero digit string.
DecimalDigits EighteenDigitsOf(double value);

// Keeps E + decimals digits, at most `precision`, rounding half-up on the decimal digits; a
// value rounded away entirely becomes zero without a sign. A negative `decimals` stands for
// "no limit".
void KeepDigits(DecimalDigits& number, int precision, int decimals);

constexpr int kNoDecimalsLimit = -1;
