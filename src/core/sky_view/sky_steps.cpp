/*
 * Holds the fixed table of steps and applies one to an instant, by seconds alone or by way of the
 * local calendar.
 */
#include "sky_view/sky_steps.h"

#include "sky/civil_time.h"

std::span<const SkyStep> SkySteps() {
    // Static, so that the returned span stays valid after the call.
    static constexpr SkyStep steps[] = {
        {0, -1, "−1 Tag", "MinusDayButton", "Einen Tag zurück"},
        {-3600, 0, "−1 h", "MinusHourButton", "Eine Stunde zurück"},
        {-600, 0, "−10 min", "MinusTenMinutesButton", "Zehn Minuten zurück"},
        {600, 0, "+10 min", "PlusTenMinutesButton", "Zehn Minuten weiter"},
        {3600, 0, "+1 h", "PlusHourButton", "Eine Stunde weiter"},
        {0, 1, "+1 Tag", "PlusDayButton", "Einen Tag weiter"},
    };
    return steps;
}

std::int64_t Stepped(const TimeZone& zone, std::int64_t utc, const SkyStep& step) {
    if (step.days == 0) {
        return utc + step.seconds;
    }
    CivilDateTime local = zone.LocalTimeAt(utc);
    // Counting in day numbers carries over the ends of months and years: 31 January and one day is
    // 1 February.
    local.date = DateOfDay(DaysSinceEpoch(local.date) + step.days);
    return InstantOfLocalTime(zone, local) + step.seconds;
}
