// Reading a field's text as a number: blanks, sign, digits, separator, digits, exponent, blanks.
#include <cstdint>
#include <optional>
#include <string>

#include "numeric/failures.h"
#include "numeric/numbers.h"
#include "numeric/old_conversions.h"

namespace {

// The exponent's digits are taken only until its value reaches this; a digit left over
// rejects the text.
constexpr int kExponentStop = 500;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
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
        const std::size_t integerDigits = TakeDigits();
        bool tookMantissa = integerDigits > 0;
        std::size_t fractionDigits = 0;
        if (Take(separator_)) {
            tookMantissa = true;
            fractionDigits = TakeDigits();
        }
        if (!tookMantissa) {
            return std::nullopt;
        }
        const int exponent = TakeExponent();
        SkipBlanks();
        if (position_ != text_.size()) {
            return std::nullopt;
        }
        const auto magnitude = DecimalToExtendedByBigIntegers(
            significant_, exponent - static_cast<std::int64_t>(fractionDigits));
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

    // Takes a run of digits, collecting them without leading zeros; returns how many it took.
    std::size_t TakeDigits() {
        const std::size_t start = position_;
        while (!AtEnd() && IsDigit(text_[position_])) {
            if (!significant_.empty() || text_[position_] != '0') {
                significant_ += text_[position_];
            }
            ++position_;
        }
        return position_ - start;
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
    std::string significant_; // the mantissa's digits without leading zeros
};

} // namespace

long double ParseNumberByBigIntegers(std::string_view text, char separator) {
    if (const auto value = NumberReader(text, separator).Read()) {
        return *value;
    }
    throw InvalidNumberFailure(text);
}
