/*
 * Turns a number's text into the form a textbook prints, working on the characters and never
 * converting them to a value. PartsOf splits the trimmed text into sign, digits and exponent, and
 * TextbookNumber joins the parts again with a true minus sign, optional grouping and a power of
 * ten. TextbookValue and TextbookRounded first let FormatGeneral round a double to text and then
 * go the same way, while SignificantDigits uses only the split. The parts are views into the
 * caller's text, so that text must outlive them.
 */
#include "numeric/textbook_numbers.h"

#include <cctype>
#include <optional>

#include "numeric/numbers.h"
#include "numeric/utf8_text.h"

namespace {

constexpr const char* kMinus = "\u2212";
constexpr const char* kNoBreakSpace = "\u00A0";
constexpr const char* kTimes = " · ";
constexpr const char* kSuperscriptMinus = "⁻";
// Integer parts of this many digits and more can be printed in groups of three.
constexpr std::size_t kGroupedIntegerDigits = 5;

// The cast matters because std::isdigit is undefined for negative values, which the bytes of a
// UTF-8 character have where char is signed.
bool IsDigit(char character) {
    return std::isdigit(static_cast<unsigned char>(character)) != 0;
}

// A number in the form of a field: sign, digits, separator, digits, exponent.
struct NumberParts {
    bool negative = false;
    std::string_view integer;  // the digits before the separator, maybe none
    std::string_view fraction; // the digits after it, maybe none
    bool exponentNegative = false;
    std::string_view exponent; // the exponent's digits, none without exponent
};

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    // A text of blanks only has to leave here, since the subtraction below needs a first character
    // that is not blank.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Moves `at` past the digits it returns; without a digit there it returns an empty view and leaves
// `at` alone.
std::string_view Digits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return text.substr(start, at - start);
}

// A separator alone counts as a number with both parts empty, but a sign alone or an empty text
// does not. An "E" without digits is accepted and leaves the exponent empty.
std::optional<NumberParts> PartsOf(std::string_view text, char separator) {
    NumberParts parts;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        parts.negative = text[at] == '-';
        ++at;
    }
    parts.integer = Digits(text, at);
    bool hasSeparator = false;
    if (at < text.size() && text[at] == separator) {
        hasSeparator = true;
        ++at;
        parts.fraction = Digits(text, at);
    }
    if (parts.integer.empty() && parts.fraction.empty() && !hasSeparator) {
        return std::nullopt;
    }
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            parts.exponentNegative = text[at] == '-';
            ++at;
        }
        parts.exponent = Digits(text, at);
    }
    // Anything left over, such as a unit or a second separator, makes the whole text no number.
    if (at != text.size()) {
        return std::nullopt;
    }
    return parts;
}

std::string WithoutLeadingZeros(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string("0") : std::string(digits.substr(first));
}

std::string Grouped(std::string_view digits) {
    if (digits.size() < kGroupedIntegerDigits) {
        return std::string(digits);
    }
    std::string grouped;
    for (std::size_t index = 0; index < digits.size(); ++index) {
        // Counts the digits still to come: in "384400" three remain at index 3, so the space goes
        // before the second 4. Index 0 is left out, or six digits would start with a space.
        if (index > 0 && (digits.size() - index) % 3 == 0) {
            grouped += kNoBreakSpace;
        }
        grouped += digits[index];
    }
    return grouped;
}

} // namespace

// Works digit by digit, so an exponent too long for an int cannot overflow; characters other than
// digits and "-" are skipped.
std::string PowerOfTen(std::string_view exponentDigits) {
    std::string power = "10";
    for (char character : exponentDigits) {
        if (character == '-') {
            power += kSuperscriptMinus;
        } else if (IsDigit(character)) {
            power += Superscript(character - '0');
        }
    }
    return power;
}

std::string TextbookNumber(std::string_view number, char separator, bool grouped) {
    const std::string_view text = Trimmed(number);
    const std::optional<NumberParts> parts = PartsOf(text, separator);
    if (!parts) {
        // Returns the text as passed in, with its blanks, not the trimmed view.
        return std::string(number);
    }
    std::string written = parts->negative ? kMinus : "";
    const std::string_view integer = parts->integer.empty() ? "0" : parts->integer;
    written += grouped ? Grouped(integer) : std::string(integer);
    if (!parts->fraction.empty()) {
        written += separator;
        written.append(parts->fraction);
    }
    if (!parts->exponent.empty()) {
        written += kTimes;
        // "1E-05" has the exponent digits "05", which become "-5" and print as 10⁻⁵.
        written +=
            PowerOfTen((parts->exponentNegative ? "-" : "") + WithoutLeadingZeros(parts->exponent));
    }
    return written;
}

std::string TextbookValue(double value, int precision, char separator) {
    return TextbookNumber(FormatGeneral(value, precision, separator), separator);
}

// For 4.39964 and four digits FormatGeneral gives "4,4"; two digits are shown, so two zeros
// follow: "4,400". The exponent is set aside meanwhile, because the zeros belong before it.
std::string TextbookRounded(double value, int digits, char separator) {
    std::string shortest = FormatGeneral(value, digits, separator);
    const auto exponent = shortest.find('E');
    std::string mantissa = shortest.substr(0, exponent);
    const std::string power = exponent == std::string::npos ? "" : shortest.substr(exponent);
    // The digits from the first that is not 0 on; FormatGeneral has dropped the zeros after it.
    int shown = 0;
    bool started = false;
    for (char character : mantissa) {
        started = started || (IsDigit(character) && character != '0');
        shown += started && IsDigit(character) ? 1 : 0;
    }
    // A zero has no digit to start the count, so it gets no padding.
    if (started && shown < digits) {
        // A whole mantissa needs the separator first: "1E5" with four digits becomes "1,000E5",
        // where bare zeros would change the value.
        if (mantissa.find(separator) == std::string::npos) {
            mantissa += separator;
        }
        mantissa.append(static_cast<std::size_t>(digits - shown), '0');
    }
    return TextbookNumber(mantissa + power, separator);
}

int SignificantDigits(std::string_view number, char separator) {
    const std::optional<NumberParts> parts = PartsOf(Trimmed(number), separator);
    if (!parts) {
        return 0;
    }
    const std::string digits = std::string(parts->integer) + std::string(parts->fraction);
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return 0;
    }
    // "0,0050" joins to "00050", where the first and last digits other than 0 are both at index 3,
    // giving 1.
    return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}
