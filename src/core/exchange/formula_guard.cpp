#include "exchange/formula_guard.h"

#include <algorithm>

namespace {

constexpr char Guard = '\'';
constexpr std::string_view FormulaStarts = "=+-@\t\r";

bool IsFormulaStart(char c) {
    return std::any_of(FormulaStarts.begin(), FormulaStarts.end(),
                       [c](char start) { return c == start; });
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What a spreadsheet takes for a number: a sign, digits with at most one decimal comma or
// point, and an exponent.
bool IsNumber(std::string_view text) {
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t start = at;
        while (at < text.size() && IsDigit(text[at])) {
            ++at;
        }
        return at - start;
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    std::size_t mantissa = digits();
    if (at < text.size() && (text[at] == ',' || text[at] == '.')) {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0) {
        return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        if (digits() == 0) {
            return false;
        }
    }
    return at == text.size();
}

// A text needs the guard when, behind the guards it may already begin with, it would be a
// formula: so a text that begins with "'=" gets one more and comes back as it was.
bool NeedsGuard(std::string_view text) {
    // Most texts begin with a letter or a digit and are decided by it: an export of a million
    // stars asks for seven million texts.
    if (text.empty() || (text.front() != Guard && !IsFormulaStart(text.front()))) {
        return false;
    }
    const std::string_view unguarded =
        text.substr(std::min(text.find_first_not_of(Guard), text.size()));
    return !unguarded.empty() && IsFormulaStart(unguarded.front()) && !IsNumber(unguarded);
}

} // namespace

bool NeedsFormulaGuard(std::string_view text) {
    return NeedsGuard(text);
}

std::string GuardedAgainstFormulas(std::string_view text) {
    return NeedsGuard(text) ? Guard + std::string(text) : std::string(text);
}

std::string_view WithoutFormulaGuard(std::string_view field) {
    if (!field.empty() && field.front() == Guard && NeedsGuard(field.substr(1))) {
        field.remove_prefix(1);
    }
    return field;
}
