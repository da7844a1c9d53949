#include "numeric/old_conversions.h"

#include <cmath>
#include <cstdint>
#include <utility>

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
        number.digits.assign(1, '1');
        ++number.exponent;
    }
}

void DropTrailingZeros(std::string& digits) {
    const auto last = digits.find_last_not_of('0');
    digits.resize(last == std::string::npos ? 0 : last + 1);
}

constexpr double kLog10Of2 = 0.30102999566398120;

// Enough leading digits to round to 18: 19 or more digits, and a "1" behind them standing for
// any non-zero digits that were cut off.
constexpr int kLeadingDigits = 19;
constexpr std::uint64_t kTenTo18 = 1000000000000000000ULL;
constexpr std::uint64_t kTenTo19 = 10000000000000000000ULL;

std::string DigitsOfWord(std::uint64_t word) {
    std::string digits(kLeadingDigits, '0');
    for (auto position = digits.rbegin(); position != digits.rend(); ++position, word /= 10) {
        *position = static_cast<char>('0' + word % 10);
    }
    return digits;
}

// The leading digits of the integer mantissa x 2^power, which has `estimate` or one more
// digits, `estimate` being above 19: floor(integer / 10^cut) with exactly 19 digits, found from
// an estimate in extended precision and checked with exact products.
DecimalDigits LeadingDigitsOfLargeInteger(std::uint64_t mantissa, int power, int estimate) {
    BigUnsigned integer(mantissa);
    integer.ShiftLeft(static_cast<std::uint64_t>(power));
    int cut = estimate - kLeadingDigits;
    BigUnsigned unit = BigUnsigned::PowerOfFive(static_cast<std::uint64_t>(cut));
    unit.ShiftLeft(static_cast<std::uint64_t>(cut));
    BigUnsigned limit = unit;
    limit.Multiply(BigUnsigned(kTenTo19));
    if (integer.Compare(limit) >= 0) {
        ++cut;
        unit.MultiplySmall(10);
    }
    const auto times = [&unit](std::uint64_t factor) {
        BigUnsigned product = unit;
        product.Multiply(BigUnsigned(factor));
        return product;
    };
    const long double estimated = integer.Approximate() / unit.Approximate();
    std::uint64_t leading = estimated <= kTenTo18       ? kTenTo18
                            : estimated >= kTenTo19 - 1 ? kTenTo19 - 1
                                                        : static_cast<std::uint64_t>(estimated);
    BigUnsigned below = times(leading);
    while (below.Compare(integer) > 0) {
        below = times(--leading);
    }
    for (BigUnsigned above = times(leading + 1); above.Compare(integer) <= 0;
         above = times(leading + 1)) {
        ++leading;
        below = std::move(above);
    }
    DecimalDigits number;
    number.digits = DigitsOfWord(leading);
    number.exponent = kLeadingDigits + cut;
    if (below.Compare(integer) != 0) {
        number.digits += '1';
    }
    return number;
}

// Enough leading digits of |value| to round it to 18 digits: either all digits of its exact
// value, or its first 19 or 20 digits followed by a "1" when non-zero digits were cut off.
// Sets the decimal exponent E of the first digit.
DecimalDigits LeadingDigitsOf(double value) {
    int binaryExponent = 0;
    const double fraction = std::frexp(std::fabs(value), &binaryExponent);
    // |value| = mantissa x 2^power exactly, with a 53-bit integer mantissa.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int power = binaryExponent - 53;
    // |value| lies in [2^(b-1), 2^b), so its first digit stands at 10^(E-1) with E equal to or
    // one above this estimate.
    const int estimate = static_cast<int>(std::floor((binaryExponent - 1) * kLog10Of2)) + 1;

    DecimalDigits number;
    if (power >= 0 && estimate > kLeadingDigits) {
        number = LeadingDigitsOfLargeInteger(mantissa, power, estimate);
    } else if (power >= 0) {
        // An integer of at most 20 digits: all its digits.
        BigUnsigned integer(mantissa);
        integer.ShiftLeft(static_cast<std::uint64_t>(power));
        number.digits = integer.ToDecimal();
        number.exponent = static_cast<int>(number.digits.size());
    } else {
        // floor(|value| x 10^s) = floor(mantissa x 5^s x 2^(power + s)) has 19 or 20 digits.
        const int scale = kLeadingDigits - estimate; // at least 3, as |value| < 2^53
        BigUnsigned scaled(mantissa);
        scaled.Multiply(BigUnsigned::PowerOfFive(static_cast<std::uint64_t>(scale)));
        bool cutOff = false;
        if (power + scale >= 0) {
            scaled.ShiftLeft(static_cast<std::uint64_t>(power + scale));
        } else {
            cutOff = scaled.ShiftRight(static_cast<std::uint64_t>(-(power + scale)));
        }
        number.digits = scaled.ToDecimal();
        number.exponent = static_cast<int>(number.digits.size()) - scale;
        if (cutOff) {
            number.digits += '1';
        }
    }
    number.negative = std::signbit(value);
    return number;
}

} // namespace

DecimalDigits EighteenDigitsByBigIntegers(double value) {
    if (value == 0) {
        return {};
    }
    DecimalDigits number = LeadingDigitsOf(value);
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
