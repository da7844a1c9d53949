#include "numeric/decimal_digits.h"

#include <cmath>
#include <cstdio>

#include "numeric/round_to_nearest.h"

namespace {

// Rounds a digit string up by one unit in its last digit; returns false when the carry runs
// out of the first digit (all nines), leaving the string untouched.
bool IncrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return true;
        }
        digits[i] = '0';
    }
    return false;
}

void RoundUpAt(DecimalDigits& number, std::size_t kept) {
    number.digits.resize(kept);
    if (!IncrementDigits(number.digits)) {
        number.digits.assign(1, '1');
        ++number.exponent;
    }
}

void DropTrailingZeros(std::string& digits) {
    const auto last = digits.find_last_not_of('0');
    digits.resize(last == std::string::npos ? 0 : last + 1);
}

} // namespace

DecimalDigits EighteenDigitsOf(double value) {
    if (value == 0) {
        return {};
    }
    // "%.17e" writes the exact value's 18 leading digits, rounded in the current rounding mode:
    // to nearest with ties to even under the guard. The decimal point is the locale's, so only
    // the digits before "e" are read, and the exponent behind it.
    char text[48];
    {
        const RoundingToNearest nearest;
        std::snprintf(text, sizeof text, "%.17e", std::fabs(value));
    }
    DecimalDigits number;
    number.negative = std::signbit(value);
    number.digits.reserve(kMostSignificantDigits);
    const char* character = text;
    for (; *character != 'e'; ++character) {
        if (*character >= '0' && *character <= '9') {
            number.digits += *character;
        }
    }
    ++character;
    const bool negativePower = *character++ == '-';
    int power = 0;
    for (; *character != '\0'; ++character) {
        power = power * 10 + (*character - '0');
    }
    // d1.d2d3... x 10^power is 0.d1d2d3... x 10^(power + 1).
    number.exponent = (negativePower ? -power : power) + 1;
    DropTrailingZeros(number.digits);
    return number;
}

void KeepDigits(DecimalDigits& number, int precision, int decimals) {
    if (number.digits.empty()) {
        number = {};
        return;
    }
    const long wanted = decimals < 0 ? long{precision} : long{number.exponent} + decimals;
    if (wanted < 0) {
        number = {};
        return;
    }
    const auto kept = static_cast<std::size_t>(wanted < precision ? wanted : precision);
    if (kept < number.digits.size()) {
        if (number.digits[kept] >= '5') {
            RoundUpAt(number, kept);
        } else {
            number.digits.resize(kept);
        }
    }
    DropTrailingZeros(number.digits);
    if (number.digits.empty()) {
        number = {};
    }
}
