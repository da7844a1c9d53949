// The German names of the 88 constellations, by their IAU abbreviations.
#pragma once

#include <span>
#include <string_view>

struct Constellation {
    std::string_view abbreviation; // IAU, as the catalogue writes it: "CMa"
    std::string_view germanName;   // as German star charts name it: "Großer Hund"
    // The name written into a star record, whose texts hold 20 characters: the German name
    // itself where it fits.
    std::string_view recordName;
};

// All 88, by abbreviation.
std::span<const Constellation> Constellations();

// Null for an abbreviation that names no constellation (the case must match).
const Constellation* FindConstellation(std::string_view abbreviation);

// Empty for an abbreviation that names no constellation.
std::string_view GermanConstellationName(std::string_view abbreviation);
