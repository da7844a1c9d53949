// The constants of the star physics pages ("Sternphysik", "Orientierung"), each defined once
// with the symbol and unit by which the worked solutions name it. The distance pages keep their
// own, rounder factors (pages/distance_units.h): 1 pc = 3,2615 Lj there, 3,261564 Lj here.
#pragma once

#include <string>
#include <string_view>

#include "numeric/extended.h"

class PageRun;

struct NamedConstant {
    std::string_view symbol; // "b"
    Extended value;
    std::string_view unit; // "m·K"
};

// Wien's displacement constant.
inline constexpr NamedConstant kWien{"b", 2.897771955e-3L, "m·K"};
// The Stefan–Boltzmann constant.
inline constexpr NamedConstant kStefanBoltzmann{"σ", 5.670374419e-8L, "W·m⁻²·K⁻⁴"};
// The speed of light.
inline constexpr NamedConstant kSpeedOfLight{"c", 299792.458L, "km/s"};
// The sun's radius, luminosity and surface temperature.
inline constexpr NamedConstant kSolarRadius{"R☉", 6.957e8L, "m"};
inline constexpr NamedConstant kSolarLuminosity{"L☉", 3.828e26L, "W"};
inline constexpr NamedConstant kSolarTemperature{"T☉", 5772, "K"};
// How long the sun burns hydrogen: the lifetime of a star of one solar mass on the main
// sequence.
inline constexpr NamedConstant kSolarLifetime{"t☉", 1e10L, "Jahre"};
// The parsec in kilometres and in light years.
inline constexpr NamedConstant kParsecInKilometres{"1 pc", 3.085677581e13L, "km"};
inline constexpr NamedConstant kParsecInLightYears{"1 pc", 3.261564L, "Lj"};
// The Hubble constant taken when none is given.
inline constexpr NamedConstant kUsualHubbleConstant{"H₀", 70, "km/(s·Mpc)"};

// The year of the light year, 365,25 days: the years of the Hubble time and of a star's life.
inline constexpr Extended kDaysPerJulianYear = 365.25L;
// Nanometres in a metre, millions in a mega-, milliards in a giga-.
inline constexpr Extended kNanometresPerMetre = 1e9L;
inline constexpr Extended kMillion = 1e6L;
inline constexpr Extended kMilliard = 1e9L;

// "b = 0,002897771955 m·K", a line of "Formel:": the constant with all its digits.
std::string ConstantFormula(const PageRun& run, const NamedConstant& constant);

// "0,002897771955 m·K": the constant with its unit, as it stands in a line of "Rechnung:".
std::string ConstantOperand(const PageRun& run, const NamedConstant& constant);
