// The gravitational constant of the law of gravitation, 6.67259 · 10^-17 N·km²/kg², which every
// page with masses in kilograms and lengths in kilometres shares. The law's formulas use it in
// two forms: G = 10^-17 · 6.67259 as a factor, and dividing by it as 10^17 · (x / (6.67259 ·
// ...)); the powers of ten are computed afresh each time.
#pragma once

#include "numeric/extended.h"

inline constexpr Extended kGravitationMantissa = 6.67259L;
inline constexpr int kGravitationExponent = 17;

// G = 10^-17 · 6.67259 in N·km²/kg².
Extended GravitationalConstant();
