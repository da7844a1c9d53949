#include "numeric/decimal_digits.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "numeric/round_to_nearest.h"

namespace {

// Keeps the first `kept` digits and goes up by one unit in the last of them, the carry running
// to the left; a carry out of the first digit makes the digit string "1" and raises E by 1.
void RoundUpAt(DecimalDigits& number, std::size_t kept) {
    number.count = kept;
    for (std::size_t i = kept; i-- > 0;) {
        if (number.buffer[i] != '9') {
            ++number.buffer[i];
            return;
        }
        number.buffer[i] = '0';
    }
    number.buffer[0] = '1';
    number.count = 1;
    ++number.exponent;
}

void DropTrailingZeros(DecimalDigits& number) {
    while (number.count > 0 && number.buffer[number.count - 1] == '0') {
        --number.count;
    }
}

// "d.ddddddddddddddddde-308" in the C locale; a locale's decimal point may take a few bytes.
constexpr std::size_t kScientificTextSize = 48;

} // namespace

DecimalDigits EighteenDigitsOf(double value) {
    if (value == 0) {
        return {};
    }
    // "%.17e" writes the exact value's 18 leading digits, rounded in the current rounding mode:
    // to nearest with ties to even under the guard. strfromd is snprintf's conversion for one
    // value, without reading a format string at run time.
    char text[kScientificTextSize];
    int length = 0;
    {
        const RoundingToNearest nearest;
        length = strfromd(text, sizeof text, "%.17e", std::fabs(value));
    }
    // The decimal point is the locale's, so only the digits around it are read: the first
    // digit, the 17 right before "e", and the exponent of two or three digits behind it.
    const char* e = text + length - 4;
    while (*e != 'e') {
        --e;
    }
    DecimalDigits number;
    number.negative = std::signbit(value);
    number.buffer[0] = text[0];
    std::memcpy(number.buffer + 1, e - (kMostSignificantDigits - 1), kMostSignificantDigits - 1);
    number.count = kMostSignificantDigits;
    const bool negativePower = e[1] == '-';
    int power = 0;
    for (const char* digit = e + 2; *digit != '\0'; ++digit) {
        power = power * 10 + (*digit - '0');
    }
    // d1.d2d3... x 10^power is 0.d1d2d3... x 10^(power + 1).
    number.exponent = (negativePower ? -power : power) + 1;
    DropTrailingZeros(number);
    return number;
}

void KeepDigits(DecimalDigits& number, int precision, int decimals) {
    if (number.count == 0) {
        number = {};
        return;
    }
    const long wanted = decimals < 0 ? long{precision} : long{number.exponent} + decimals;
    if (wanted < 0) {
        number = {};
        return;
    }
    const auto kept = static_cast<std::size_t>(wanted < precision ? wanted : precision);
    if (kept < number.count) {
        if (number.buffer[kept] >= '5') {
            RoundUpAt(number, kept);
        } else {
            number.count = kept;
        }
    }
    DropTrailingZeros(number);
    if (number.count == 0) {
        number = {};
    }
}
