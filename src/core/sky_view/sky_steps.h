// Stepping through the sky's time: the six steps of the window's buttons and keys, and the
// pace of "Zeitraffer". Minutes and hours go on in time itself (over a change of the clock,
// 01:30 MEZ and one hour is 03:30 MESZ); a day goes on to the next date at the same clock time,
// which the clock may skip or show twice that day.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "sky/time_zone.h"

struct SkyStep {
    int seconds;                     // in time itself; 0 for a step of days
    int days;                        // of the calendar, at the same clock time
    std::string_view caption;        // "−1 Tag", "+10 min"
    std::string_view objectName;     // "MinusDayButton"
    std::string_view accessibleName; // "Einen Tag zurück"
};

// −1 Tag, −1 h, −10 min, +10 min, +1 h, +1 Tag, in this order.
std::span<const SkyStep> SkySteps();

// The instant after the step. Raises LocalTimeFailure when a step of days lands on a clock time
// that the day skips or shows twice.
std::int64_t Stepped(const TimeZone& zone, std::int64_t utc, const SkyStep& step);

// "Zeitraffer": one hour of the sky's time a second, as a step of 6 minutes ten times a second.
inline constexpr int TimeLapseMilliseconds = 100;
inline constexpr int TimeLapseStepSeconds = 360;
