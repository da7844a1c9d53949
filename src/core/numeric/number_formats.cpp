// The two number formats: fixed-point and general (shortest) text of a held double.
#include "numeric/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "numeric/decimal_digits.h"

namespace {

constexpr int kLowestPrecision = 2;
// At 15 digits 0.1 reads "0,1"; at 18 its binary error would show as "0,100000000000000006".
constexpr int kGeneralPrecision = 15;

// A precision outside 2 to 18 moves to the nearer bound, since EighteenDigitsOf supplies no more
// than 18 digits.
int ClampPrecision(int precision) {
    if (precision < kLowestPrecision) {
        return kLowestPrecision;
    }
    return precision > kMostSignificantDigits ? kMostSignificantDigits : precision;
}

// Raising a negative count to 0 also keeps it from reaching KeepDigits, where a negative value
// means "no limit".
int ClampDecimals(int digits) {
    if (digits < 0) {
        return 0;
    }
    return digits > kMostSignificantDigits ? kMostSignificantDigits : digits;
}

// "INF", "-INF" or "NAN" for values that are no finite number, else nothing.
const char* NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    return nullptr;
}

// The digit at `index` (from 0), "0" where the digit string has ended.
char DigitAt(std::string_view digits, long index) {
    return index >= 0 && static_cast<std::size_t>(index) < digits.size()
               ? digits[static_cast<std::size_t>(index)]
               : '0';
}

// The first `exponent` digits, each missing digit written as "0".
void AppendIntegerPart(std::string& text, std::string_view digits, int exponent) {
    if (exponent <= 0) {
        return;
    }
    const auto length = static_cast<std::size_t>(exponent);
    text.append(digits.substr(0, length));
    // The digit string carries no trailing zeros, so they are put back here: "12" with E = 4 gives
    // "1200".
    if (digits.size() < length) {
        text.append(length - digits.size(), '0');
    }
}

// "-d,dddE-ddd" at most: sign, 18 digits, separator, "E" and an exponent of up to five characters.
constexpr std::size_t kLongestScientificText = 32;

// Needs at least one digit; GeneralLayout answers "0" for the empty string before calling this. As
// the value is 0.d1d2... x 10^E, the written exponent is E - 1: digits "15" with E = 21 give
// "1,5E20".
std::string ScientificLayout(const DecimalDigits& number, char separator) {
    const std::string_view digits = number.Digits();
    char text[kLongestScientificText];
    char* end = text;
    if (number.negative) {
        *end++ = '-';
    }
    *end++ = digits.front();
    if (digits.size() > 1) {
        *end++ = separator;
        end = std::copy(digits.begin() + 1, digits.end(), end);
    }
    *end++ = 'E';
    // Neither a "+" sign nor leading zeros.
    end = std::to_chars(end, text + sizeof text, number.exponent - 1).ptr;
    return std::string(text, end);
}

std::string GeneralLayout(const DecimalDigits& number, int precision, char separator) {
    const std::string_view digits = number.Digits();
    if (digits.empty()) {
        return "0";
    }
    const int exponent = number.exponent;
    // With precision 15, 10^14 (E = 15) is written out and 10^15 becomes "1E15". At the small end
    // 0.000123 (E = -3) stays plain, while 0.0000123 (E = -4) becomes "1,23E-5".
    if (exponent > precision || exponent < -3) {
        return ScientificLayout(number, separator);
    }
    std::string text = number.negative ? "-" : "";
    if (exponent <= 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-exponent), '0');
        text.append(digits);
        return text;
    }
    AppendIntegerPart(text, digits, exponent);
    // A whole number has no digits left here and so gets no separator.
    if (digits.size() > static_cast<std::size_t>(exponent)) {
        text += separator;
        text.append(digits.substr(static_cast<std::size_t>(exponent)));
    }
    return text;
}

std::string FixedLayout(const DecimalDigits& number, int decimals, char separator) {
    const std::string_view digits = number.Digits();
    std::string text = number.negative ? "-" : "";
    const int exponent = number.exponent;
    if (exponent <= 0) {
        text += '0';
    }
    AppendIntegerPart(text, digits, exponent);
    if (decimals > 0) {
        text += separator;
        // 0.05 has digits "5" and E = -1, so one zero precedes them: "0,05". The cap at `decimals`
        // keeps the count for the loop below from going negative.
        const int leadingZeros = exponent < 0 ? (-exponent < decimals ? -exponent : decimals) : 0;
        text.append(static_cast<std::size_t>(leadingZeros), '0');
        const long firstDecimal = exponent > 0 ? exponent : 0;
        // Digits past the end of the string come out as "0", so the asked number of decimals is
        // always filled: 12.5 with three gives "12,500", and zero with two gives "0,00".
        for (long i = 0; i < decimals - leadingZeros; ++i) {
            text += DigitAt(digits, firstDecimal + i);
        }
    }
    return text;
}

} // namespace

std::string FormatFixed(double value, int precision, int digits, char separator) {
    // EighteenDigitsOf takes finite values only, so the others must leave first.
    if (const char* text = NonFiniteText(value)) {
        return text;
    }
    precision = ClampPrecision(precision);
    digits = ClampDecimals(digits);
    DecimalDigits number = EighteenDigitsOf(value);
    // Rounding is half-up on the decimal digits: 2.5 without decimals gives "3". With two decimals
    // -0.004 loses its digits and its sign and gives "0,00".
    KeepDigits(number, precision, digits);
    // Tested after rounding, because a carry can raise E: 99.5 with precision 2 and no decimals
    // becomes digit "1" with E = 3, written "1E2".
    if (number.exponent > precision) {
        return GeneralLayout(number, precision, separator);
    }
    return FixedLayout(number, digits, separator);
}

std::string FormatGeneral(double value, char separator) {
    return FormatGeneral(value, kGeneralPrecision, separator);
}

std::string FormatGeneral(double value, int precision, char separator) {
    if (const char* text = NonFiniteText(value)) {
        return text;
    }
    precision = ClampPrecision(precision);
    DecimalDigits number = EighteenDigitsOf(value);
    KeepDigits(number, precision, kNoDecimalsLimit);
    return GeneralLayout(number, precision, separator);
}
