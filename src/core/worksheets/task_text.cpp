/*
 * Turns names and written numbers into the wording of a task. PageResult runs a page and picks out
 * the text written to one field. Significant and WithDecimals parse such a text with the decimal
 * comma and format it anew; Significant then passes small positive exponents to WrittenOut.
 */
#include "worksheets/task_text.h"

#include <stdexcept>
#include <utility>

#include "numeric/numbers.h"
#include "numeric/textbook_numbers.h"
#include "pages/page.h"

namespace {

constexpr char kSeparator = ',';
// Numbers below 10^6 are written out in full.
constexpr int kLongestWrittenOut = 6;

// "1,4E3" as "1400": the comma moved by the exponent, in the digits alone.
std::string WrittenOut(const std::string& mantissa, int exponent) {
    std::string digits;
    std::size_t integerDigits = 0;
    bool negative = false;
    for (char character : mantissa) {
        if (character == '-') {
            negative = true;
        } else if (character == kSeparator) {
            integerDigits = digits.size();
        } else {
            digits += character;
        }
    }
    if (mantissa.find(kSeparator) == std::string::npos) {
        integerDigits = digits.size();
    }
    // The exponent must not be negative, as the cast would wrap. "1,4" with 3 has the digits "14"
    // and 1 + 3 = 4 integer places, so two zeros follow: "1400". "1,234" with 2 needs no zeros and
    // becomes "123,4".
    integerDigits += static_cast<std::size_t>(exponent);
    if (digits.size() < integerDigits) {
        digits.append(integerDigits - digits.size(), '0');
    }
    std::string text = digits.substr(0, integerDigits);
    if (digits.size() > integerDigits) {
        text += kSeparator + digits.substr(integerDigits);
    }
    return negative ? "-" + text : text;
}

} // namespace

std::string Shown(std::string_view typed) {
    return TextbookNumber(typed, kSeparator, true);
}

std::string Body(std::string_view nominative) {
    // The blank belongs to the article, so a name merely beginning with these letters stays whole.
    for (std::string_view article : {"Die ", "Der "}) {
        if (nominative.starts_with(article)) {
            nominative.remove_prefix(article.size());
        }
    }
    return std::string(nominative);
}

std::string Pair(std::string_view first, std::string_view second) {
    std::string a = Body(first);
    std::string b = Body(second);
    // Sorting after the articles are gone gives the same text for either order of arguments; the
    // comparison goes by bytes.
    if (b < a) {
        std::swap(a, b);
    }
    return a + " und " + b;
}

std::string Filled(std::string_view sentence, const std::string& text) {
    std::string filled(sentence);
    const auto place = filled.find("{}");
    // Only the first "{}" is replaced; a sentence without one comes back unchanged.
    if (place != std::string::npos) {
        filled.replace(place, 2, text);
    }
    return filled;
}

std::string PageResult(const PageDescription& page, const std::vector<std::string>& texts,
                       std::size_t field, int choice) {
    const PageOutcome outcome = Start(page, PageInput{texts, choice, kSeparator});
    // Stays empty if the page writes nothing to the field; of several writes the last one counts.
    std::string written;
    for (const Write& write : outcome.writes) {
        if (write.control == page.fields.at(field).name) {
            written = write.text;
        }
    }
    return written;
}

std::string Significant(const std::string& written, int digits) {
    const std::string rounded =
        FormatGeneral(static_cast<double>(ParseNumber(written, kSeparator)), digits, kSeparator);
    const auto exponent = rounded.find('E');
    if (exponent == std::string::npos) {
        return rounded;
    }
    const int power = std::stoi(rounded.substr(exponent + 1));
    // Powers 1 to 5 are written out, which also keeps negative ones away from WrittenOut;
    // "3,79E-3" and "1,98E20" keep their exponent.
    if (power <= 0 || power >= kLongestWrittenOut) {
        return rounded;
    }
    return WrittenOut(rounded.substr(0, exponent), power);
}

std::string WithDecimals(const std::string& written, int decimals) {
    return FormatFixed(static_cast<double>(ParseNumber(written, kSeparator)), kLongestWrittenOut,
                       decimals, kSeparator);
}
