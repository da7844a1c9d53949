// The decimal digit string from which both number formats are laid out.
#pragma once

#include <cstddef>
#include <string_view>

constexpr int kMostSignificantDigits = 18;

// A sign flag, at most 18 decimal digits without trailing zeros, and an exponent E such that
// the value is 0.d1d2... x 10^E. Zero is the empty digit string with E = 0 and no sign.
struct DecimalDigits {
    bool negative = false;
    int exponent = 0;
    std::size_t count = 0;
    char buffer[kMostSignificantDigits] = {};

    std::string_view Digits() const { return {buffer, count}; }
};

// The 18 most significant decimal digits of a finite double, rounded to nearest with ties to
// even; zero gives the zero digit string.
DecimalDigits EighteenDigitsOf(double value);

// Keeps E + decimals digits, at most `precision`, rounding half-up on the decimal digits; a
// value rounded away entirely becomes zero without a sign. A negative `decimals` stands for
// "no limit".
void KeepDigits(DecimalDigits& number, int precision, int decimals);

constexpr int kNoDecimalsLimit = -1;
