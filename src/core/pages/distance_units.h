// The fixed factors between the length units of the distance pages: parsecs, light years and
// metres. The two parsec factors are separate constants, not reciprocals of each other
// (0.30661 · 3.2615 = 1.000008515): parsecs are always light years times 0.30661, light years
// always parsecs times 3.2615, and metres always come from light years.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "numeric/extended.h"

class PageRun;

// One `unit` is `factor` `inUnits`: 1 Lj = 0.30661 pc.
struct LengthFactor {
    Extended factor;
    std::string_view unit;
    std::string_view inUnits;
};

inline constexpr LengthFactor kParsecsPerLightYear{0.30661L, "Lj", "pc"};
inline constexpr LengthFactor kLightYearsPerParsec{3.2615L, "pc", "Lj"};
inline constexpr LengthFactor kMetresPerLightYear{9.461e15L, "Lj", "m"};

// "1 Lj = 0,30661 pc", a line of "Formel:".
std::string FactorFormula(const PageRun& run, const LengthFactor& factor);

// A length given in `unit`, in `inUnits`: factor · length. Writes its line of "Rechnung:" for the
// result field, with the length as `lengthText` shows it: "r = 1 Lj · 0,30661 pc/Lj = 0,30661 pc".
Extended InUnits(PageRun& run, std::size_t result, const LengthFactor& factor, double length,
                 const std::string& lengthText);

// A length given in `inUnits`, in `unit`: length / factor, with its line of "Rechnung:":
// "r = 9,461E15 m / (9,461E15 m/Lj) = 1 Lj".
Extended InUnit(PageRun& run, std::size_t result, const LengthFactor& factor, double length,
                const std::string& lengthText);
