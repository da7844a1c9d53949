// Angles and times in sexagesimal parts: whole degrees or hours, minutes and seconds.
#pragma once

#include "numeric/extended.h"

// Minutes in a degree or an hour, and seconds in a minute.
inline constexpr Extended kMinutesPerUnit = 60;
// Seconds in a degree or an hour.
inline constexpr Extended kSecondsPerUnit = 3600;
// Half a turn in degrees and in hours.
inline constexpr Extended kDegreesPerHalfTurn = 180;
inline constexpr Extended kHoursPerHalfTurn = 12;

// minutes / 60 + whole + seconds / 3600, summed in this order, each part with its own sign and
// no range checked or reduced.
Extended SexagesimalSum(double whole, double minutes, double seconds);
