#include "numeric/decimal_digits.h"

#include <cmath>
#include <cstdint>

#include "numeric/big_unsigned.h"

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
        number.digits = "1";
        ++number.exponent;
    }
}

void DropTrailingZeros(std::string& digits) {
    const auto last = digits.find_last_not_of('0');
    digits.resize(last == std::string::npos ? 0 : last + 1);
}

// All digits of the exact value of |value|, and the decimal exponent E of the first.
DecimalDigits ExactDigitsOf(double value) {
    int binaryExponent = 0;
    const double fraction = std::frexp(std::fabs(value), &binaryExponent);
    // |value| = mantissa x 2^power exactly, with a 53-bit integer mantissa.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int power = binaryExponent - 53;

    BigUnsigned scaled(mantissa);
    int decimalShift = 0; // |value| = scaled x 10^decimalShift
    if (power >= 0) {
        scaled.ShiftLeft(static_cast<std::uint64_t>(power));
    } else {
        // m x 2^-k = m x 5^k x 10^-k
        scaled.Multiply(BigUnsigned::PowerOfFive(static_cast<std::uint64_t>(-power)));
        decimalShift = power;
    }
    DecimalDigits exact;
    exact.negative = std::signbit(value);
    exact.digits = scaled.ToDecimal();
    exact.exponent = static_cast<int>(exact.digits.size()) + decimalShift;
    return exact;
}

} // namespace

DecimalDigits EighteenDigitsOf(double value) {
    if (value == 0) {
        return {};
    }
    DecimalDigits number = ExactDigitsOf(value);
    auto& digits = number.digits;
    const std::size_t kept = kMostSignificantDigits;
    if (digits.size() > kept) {
        const char next = digits[kept];
        bool roundUp = next > '5';
        if (next == '5') {
            const bool beyondHalf = digits.find_first_not_of('0', kept + 1) != std::string::npos;
            const bool lastKeptOdd = (digits[kept - 1] - '0') % 2 == 1;
            roundUp = beyondHalf || lastKeptOdd;
        }
        if (roundUp) {
            RoundUpAt(number, kept);
        } else {
            digits.resize(kept);
        }
    }
    DropTrailingZeros(digits);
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
