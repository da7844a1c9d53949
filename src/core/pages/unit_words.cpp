/*
 * Swaps a unit's plural for its singular or dative by looking it up in a small table; a unit
 * missing from the table, such as "km", comes back as it was passed.
 */
#include "pages/unit_words.h"

#include <array>

namespace {

struct UnitWord {
    std::string_view plural; // as the pages name the unit: "Jahre"
    std::string_view singular;
    std::string_view dative; // after "in"
};

constexpr std::array<UnitWord, 6> kUnitWords = {{
    {"Jahre", "Jahr", "Jahren"},
    {"Monate", "Monat", "Monaten"},
    {"Wochen", "Woche", "Wochen"},
    {"Tage", "Tag", "Tagen"},
    {"Sterntage", "Sterntag", "Sterntagen"},
    {"Sternjahre", "Sternjahr", "Sternjahren"},
}};

const UnitWord* WordOf(std::string_view unit) {
    for (const UnitWord& word : kUnitWords) {
        if (word.plural == unit) {
            return &word;
        }
    }
    return nullptr;
}

// Compares text, not value, so "1,0" is not one; a hyphen or the minus sign U+2212 may stand in
// front.
bool IsOne(std::string_view number) {
    for (std::string_view minus : {"-", "\u2212"}) {
        if (number.starts_with(minus)) {
            number.remove_prefix(minus.size());
        }
    }
    return number == "1";
}

} // namespace

// The fallback is a view of the caller's own text, so that text must outlive the result.
std::string_view UnitAfter(std::string_view shownNumber, std::string_view unit) {
    const UnitWord* word = WordOf(unit);
    return word != nullptr && IsOne(shownNumber) ? word->singular : unit;
}

std::string_view UnitAfterIn(std::string_view unit) {
    const UnitWord* word = WordOf(unit);
    return word != nullptr ? word->dative : unit;
}
