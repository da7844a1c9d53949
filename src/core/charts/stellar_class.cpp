/*
 * Reads a typed spectral class from left to right and turns the result into a position on an axis.
 * One shrinking view links the steps: ReadSpectralClass takes the letter, TakeSubclass consumes
 * digits from the front, a second time for a range, and GroupOf matches a numeral at the start of
 * what is left. A missing letter or digit ends with no value, whereas an unreadable luminosity
 * class only gives Unknown.
 */
#include "charts/stellar_class.h"

#include <array>
#include <utility>

namespace {

constexpr double SubclassesPerLetter = 10.0;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A digit with optional decimals after a comma or point, below 10.
std::optional<double> TakeSubclass(std::string_view& rest) {
    if (rest.empty() || !IsDigit(rest.front())) {
        return std::nullopt;
    }
    double value = rest.front() - '0';
    rest.remove_prefix(1);
    // The separator is taken only when a digit follows it, so "2," gives 2 and leaves the comma in
    // rest.
    if (rest.size() >= 2 && (rest[0] == ',' || rest[0] == '.') && IsDigit(rest[1])) {
        rest.remove_prefix(1);
        double scale = 0.1;
        while (!rest.empty() && IsDigit(rest.front())) {
            value += (rest.front() - '0') * scale;
            scale /= 10.0;
            rest.remove_prefix(1);
        }
    }
    return value;
}

// Longer numerals first, so that "III" is not read as "I" and "IV" not as "I".
constexpr std::array<std::pair<std::string_view, LuminosityGroup>, 7> LuminosityNumerals = {{
    {"VII", LuminosityGroup::Other},
    {"VI", LuminosityGroup::Other},
    {"V", LuminosityGroup::MainSequence},
    {"IV", LuminosityGroup::Other},
    {"III", LuminosityGroup::Giant},
    {"II", LuminosityGroup::Other},
    {"I", LuminosityGroup::Supergiant}, // Ia, Iab, Ib and the hypergiants' Ia0 as well
}};

LuminosityGroup GroupOf(std::string_view rest) {
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    for (const auto& [numeral, group] : LuminosityNumerals) {
        if (rest.starts_with(numeral)) {
            return group;
        }
    }
    return LuminosityGroup::Unknown;
}

} // namespace

std::optional<SpectralClass> ReadSpectralClass(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    const std::size_t letter = SpectralLetters.find(text.front());
    if (letter == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(1);
    const std::optional<double> first = TakeSubclass(rest);
    if (!first) {
        return std::nullopt;
    }
    // A range counts as its middle: "M1-2" and "M1-M2" as M1,5, "K5-M0" as K7,5.
    int classIndex = static_cast<int>(letter);
    double subclass = *first;
    const bool lastLettered = rest.size() >= 3 && rest[0] == '-' &&
                              SpectralLetters.find(rest[1]) != std::string_view::npos &&
                              IsDigit(rest[2]);
    if (lastLettered || (rest.size() >= 2 && rest[0] == '-' && IsDigit(rest[1]))) {
        const int lettersOn =
            lastLettered ? static_cast<int>(SpectralLetters.find(rest[1])) - classIndex : 0;
        rest.remove_prefix(lastLettered ? 2 : 1);
        // The test above has seen a digit at the new front, so last holds a value.
        const std::optional<double> last = TakeSubclass(rest);
        subclass = (*first + *last + SubclassesPerLetter * lettersOn) / 2.0;
        // Carries into the next letter: "G8-K4" gives (8 + 4 + 10) / 2 = 11, which becomes K1.
        while (subclass >= SubclassesPerLetter) {
            subclass -= SubclassesPerLetter;
            ++classIndex;
        }
        // A range written backwards borrows instead: "K0-G5" has lettersOn -1, so (0 + 5 - 10) / 2
        // = -2,5 becomes G7,5.
        while (subclass < 0.0) {
            subclass += SubclassesPerLetter;
            --classIndex;
        }
    }
    // TakeSubclass takes one digit before the separator, so "M10" leaves "0" here and is refused
    // rather than read as M1.
    if (!rest.empty() && IsDigit(rest.front())) {
        return std::nullopt; // subclasses run from 0 to 9
    }
    return SpectralClass{classIndex, subclass, GroupOf(rest)};
}

double SpectralAxisPosition(const SpectralClass& spectralClass) {
    return spectralClass.classIndex + spectralClass.subclass / 10.0;
}
