#include "stars/greek_letters.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<GreekLetter, 24> Letters = {{
    {"Alp", "α", "Alpha"}, {"Bet", "β", "Beta"},    {"Gam", "γ", "Gamma"},
    {"Del", "δ", "Delta"}, {"Eps", "ε", "Epsilon"}, {"Zet", "ζ", "Zeta"},
    {"Eta", "η", "Eta"},   {"The", "θ", "Theta"},   {"Iot", "ι", "Iota"},
    {"Kap", "κ", "Kappa"}, {"Lam", "λ", "Lambda"},  {"Mu", "μ", "My"},
    {"Nu", "ν", "Ny"},     {"Xi", "ξ", "Xi"},       {"Omi", "ο", "Omikron"},
    {"Pi", "π", "Pi"},     {"Rho", "ρ", "Rho"},     {"Sig", "σ", "Sigma"},
    {"Tau", "τ", "Tau"},   {"Ups", "υ", "Ypsilon"}, {"Phi", "φ", "Phi"},
    {"Chi", "χ", "Chi"},   {"Psi", "ψ", "Psi"},     {"Ome", "ω", "Omega"},
}};

} // namespace

std::span<const GreekLetter> GreekLetters() {
    return Letters;
}

const GreekLetter* GreekLetterOf(std::string_view character) {
    const std::string_view letter = character == "ς" ? std::string_view("σ") : character;
    const auto found = std::find_if(Letters.begin(), Letters.end(),
                                    [letter](const GreekLetter& l) { return l.letter == letter; });
    return found == Letters.end() ? nullptr : &*found;
}
