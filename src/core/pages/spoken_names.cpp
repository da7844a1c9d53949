/*
 * Builds a label by appending to the quantity: first the symbol, then the unit, which a table
 * lookup turns into words. Both tests look at the original quantity, not at the name grown so far.
 */
#include "pages/spoken_names.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// Units as they are read out after "in"; a unit not listed is read as it is written.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> UnitWords = {{
    {"Jahre", "Jahren"},
    {"Tage", "Tagen"},
    {"AE", "Astronomischen Einheiten"},
    {"h", "Stunden"},
    {"min", "Minuten"},
    {"s", "Sekunden"},
    {"d", "Tagen"},
    {"°", "Grad"},
    {"′", "Bogenminuten"},
    {"″", "Bogensekunden"},
    {"pc", "Parsec"},
    {"Lj", "Lichtjahren"},
}};

// The result may view the caller's own text, so it must not outlive that text.
std::string_view InWords(std::string_view unit) {
    for (const auto& [written, words] : UnitWords) {
        if (written == unit) {
            return words;
        }
    }
    return unit;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace

std::string SpokenName(const PageControl& control) {
    std::string name(control.quantity);
    if (!control.symbol.empty() && !Contains(control.quantity, control.symbol)) {
        name += ' ';
        name += control.symbol;
    }
    // "Rektaszension α1 des ersten Sterns: Stunden" has a colon, so its unit "h" adds nothing.
    if (!control.unit.empty() && !Contains(control.quantity, " in ") &&
        !Contains(control.quantity, ":")) {
        name += " in ";
        name += InWords(control.unit);
    }
    return name;
}
