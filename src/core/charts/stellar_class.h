// Reading a spectral class as pupils type it and catalogues write it: the class letter O B A F
// G K M, the subclass ("2", "1,5", "1-2" or "1-M2" for a range, "K5-M0" across letters), then
// the luminosity class ("V", "III", "Iab", "IV-V", ...), with anything after it (peculiarities
// such as "n" or "e", a companion's class after "+") allowed.
#pragma once

#include <optional>
#include <string_view>

enum class LuminosityGroup { Supergiant, Giant, MainSequence, Other, Unknown };
inline constexpr int LuminosityGroupCount = 5;

struct SpectralClass {
    int classIndex = 0;    // O = 0, B = 1, ... M = 6
    double subclass = 0.0; // 0 to below 10; a range counts as its middle
    LuminosityGroup group = LuminosityGroup::Unknown;
};

inline constexpr std::string_view SpectralLetters = "OBAFGKM";

// None when the text does not begin with a class letter and a subclass. A luminosity class the
// text lacks or that cannot be read is Unknown; of a range ("IV-V") the first counts.
std::optional<SpectralClass> ReadSpectralClass(std::string_view text);

// The place on the horizontal axis of the Hertzsprung-Russell diagram: the class index plus the
// subclass as tenths, so that B9 lies just before A0.
double SpectralAxisPosition(const SpectralClass& spectralClass);
