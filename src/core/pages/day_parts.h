// The parts of a day, which the time pages count in. An hour has kMinutesPerUnit minutes and a
// minute as many seconds (numeric/sexagesimal.h).
#pragma once

#include "numeric/extended.h"
#include "numeric/sexagesimal.h"

inline constexpr Extended kHoursPerDay = 24;
inline constexpr Extended kMinutesPerDay = kHoursPerDay * kMinutesPerUnit;
inline constexpr Extended kSecondsPerDay = kHoursPerDay * kSecondsPerUnit;
