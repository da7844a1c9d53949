#include "pages/worked_solution.h"

#include <cfloat>
#include <cmath>

#include "numeric/decimal_digits.h"
#include "numeric/numbers.h"
#include "numeric/textbook_numbers.h"

namespace {

// A result of more digits is given again with these.
constexpr int kRoundedResultPrecision = 4;
// A constant of a formula is written out with all its digits, up to fifteen ("299792,458",
// "0,99726957"); a very large or small one as a power of ten ("6,957 · 10⁸", "2,897771955 ·
// 10⁻³"), as the textbooks print their constants.
constexpr int kConstantDigits = 15;
constexpr double kLargestConstantWrittenOut = 1e6;
constexpr double kSmallestConstantWrittenOut = 1e-2;
constexpr const char* kIndent = "  ";

void AppendSection(std::string& text, const char* heading, const std::vector<std::string>& lines) {
    // A heading without lines is left out, so an empty solution gives an empty text.
    if (lines.empty()) {
        return;
    }
    text += heading;
    text += '\n';
    for (const std::string& line : lines) {
        text += kIndent;
        text += line;
        text += '\n';
    }
}

// "d,dddddEx" for a finite value of any extended magnitude, with at most `precision` significant
// digits: the value is scaled by a power of ten into the range of a double first, which costs
// nothing of fifteen digits.
std::string Scientific(Extended value, char separator, int precision) {
    const int scale = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    DecimalDigits number = EighteenDigitsOf(static_cast<double>(value / std::pow(10.0L, scale)));
    KeepDigits(number, precision, kNoDecimalsLimit);
    const std::string_view digits = number.Digits();
    std::string text = number.negative ? "-" : "";
    text += digits.front();
    if (digits.size() > 1) {
        text += separator;
        text.append(digits.substr(1));
    }
    return text + "E" + std::to_string(number.exponent - 1 + scale);
}

} // namespace

bool WorkedSolution::Empty() const {
    return given.empty() && sought.empty() && formulas.empty() && calculation.empty() &&
           results.empty() && note.empty();
}

std::string SolutionText(const WorkedSolution& solution) {
    std::string text;
    AppendSection(text, "Gegeben:", solution.given);
    AppendSection(text, "Gesucht:", solution.sought);
    AppendSection(text, "Formel:", solution.formulas);
    AppendSection(text, "Rechnung:", solution.calculation);
    AppendSection(text, "Ergebnis:", solution.results);
    if (!solution.note.empty()) {
        text += solution.note;
        text += '\n';
    }
    return text;
}

std::string SolutionNumber(Extended value, char separator) {
    if (!std::isfinite(value) || std::fabs(value) <= DBL_MAX) {
        return TextbookValue(static_cast<double>(value), kSolutionDigits, separator);
    }
    return TextbookNumber(Scientific(value, separator, kSolutionDigits), separator);
}

std::string SolutionConstant(Extended value, char separator) {
    const double held = static_cast<double>(value);
    const double magnitude = std::fabs(held);
    if (std::isfinite(held) && held != 0 &&
        (magnitude >= kLargestConstantWrittenOut || magnitude < kSmallestConstantWrittenOut)) {
        return TextbookNumber(Scientific(held, separator, kConstantDigits), separator);
    }
    return TextbookNumber(FormatGeneral(held, separator), separator);
}

std::optional<std::string> RoundedResult(std::string_view written, char separator) {
    if (SignificantDigits(written, separator) <= kSolutionDigits) {
        return std::nullopt;
    }
    return TextbookRounded(static_cast<double>(ParseNumber(written, separator)),
                           kRoundedResultPrecision, separator);
}
