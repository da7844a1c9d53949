// Reading a field's text as a number: blanks, sign, digits, separator, digits, exponent, blanks.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "numeric/decimal_to_extended.h"
#include "numeric/failures.h"
#include "numeric/numbers.h"

namespace {

// The exponent's digits are taken only until its value reaches this; a digit left over
// rejects the text.
constexpr int kExponentStop = 500;

// 10^4932 is the largest power of ten within the extended range.
constexpr std::int64_t kFirstOverflowingPowerOfTen = 4933;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits read as one integer, times 10^(exponent - number of fraction digits), rounded once
// to the nearest extended value; nothing when it lies beyond the extended range.
std::optional<long double> Magnitude(std::string_view integerDigits,
                                     std::string_view fractionDigits, int exponent) {
    // The same digits in the C library's syntax: "digits.digits" and "e" with the exponent
    // when there is one ("e-4999" at most, which with the closing NUL takes up to 7 characters).
    constexpr std::size_t kExponentRoom = 8;
    const std::size_t length = integerDigits.size() + 1 + fractionDigits.size() + kExponentRoom;
    char shortText[64];
    std::string longText;
    char* text = shortText;
    if (length > sizeof shortText) {
        longText.resize(length);
        text = longText.data();
    }
    char* end = std::copy(integerDigits.begin(), integerDigits.end(), text);
    *end++ = '.';
    end = std::copy(fractionDigits.begin(), fractionDigits.end(), end);
    if (exponent != 0) {
        *end++ = 'e';
        end = std::to_chars(end, text + length, exponent).ptr;
    }
    *end = '\0';
    return DecimalToExtended(text);
}

class NumberReader {
public:
    NumberReader(std::string_view text, char separator) : text_(text), separator_(separator) {}

    // The value, or nothing when the text is no number.
    std::optional<long double> Read() {
        SkipBlanks();
        const bool negative = Take('-');
        if (!negative) {
            Take('+');
        }
        const std::string_view integerDigits = TakeDigits();
        bool tookMantissa = !integerDigits.empty();
        std::string_view fractionDigits;
        if (Take(separator_)) {
            tookMantissa = true;
            fractionDigits = TakeDigits();
        }
        if (!tookMantissa) {
            return std::nullopt;
        }
        const int exponent = TakeExponent();
        SkipBlanks();
        if (!AtEnd()) {
            return std::nullopt;
        }
        std::optional<long double> magnitude;
        if (nonZeroDigit_) {
            magnitude = Magnitude(integerDigits, fractionDigits, exponent);
        } else {
            // Zero times a power of ten beyond the extended range: 0 x infinity is an invalid
            // operation, as "0E4999" makes it.
            const std::int64_t power = exponent - static_cast<std::int64_t>(fractionDigits.size());
            if (power < kFirstOverflowingPowerOfTen) {
                magnitude = 0.0L;
            }
        }
        if (!magnitude) {
            return std::nullopt;
        }
        return negative ? -*magnitude : *magnitude;
    }

private:
    bool AtEnd() const { return position_ == text_.size(); }

    bool Take(char wanted) {
        if (!AtEnd() && text_[position_] == wanted) {
            ++position_;
            return true;
        }
        return false;
    }

    void SkipBlanks() {
        while (Take(' ')) {
        }
    }

    // Takes a run of digits, noting whether one of them is not zero.
    std::string_view TakeDigits() {
        const std::size_t start = position_;
        while (!AtEnd() && IsDigit(text_[position_])) {
            nonZeroDigit_ = nonZeroDigit_ || text_[position_] != '0';
            ++position_;
        }
        return text_.substr(start, position_ - start);
    }

    int TakeExponent() {
        if (!Take('E') && !Take('e')) {
            return 0;
        }
        const bool negative = Take('-');
        if (!negative) {
            Take('+');
        }
        int value = 0;
        while (!AtEnd() && IsDigit(text_[position_]) && value < kExponentStop) {
            value = value * 10 + (text_[position_] - '0');
            ++position_;
        }
        return negative ? -value : value;
    }

    std::string_view text_;
    char separator_;
    std::size_t position_ = 0;
    bool nonZeroDigit_ = false;
};

} // namespace

long double ParseNumber(std::string_view text, char separator) {
    if (const auto value = NumberReader(text, separator).Read()) {
        return *value;
    }
    throw InvalidNumberFailure(text);
}
