// The Greek letters of star names ("α Centauri"), which a star record cannot hold: each with the
// catalogue's abbreviation and its name spelt out, as a record can hold it ("Alpha Centauri").
#pragma once

#include <span>
#include <string_view>

struct GreekLetter {
    std::string_view abbreviation; // as the catalogue writes it: "Alp"
    std::string_view letter;       // "α"
    std::string_view name;         // spelt out, as German texts spell it: "Alpha", "My"
};

// From α to ω.
std::span<const GreekLetter> GreekLetters();

// The letter of that character ("α", or the final "ς" as "σ"); null for any other text.
const GreekLetter* GreekLetterOf(std::string_view character);
