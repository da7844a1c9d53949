/*
 * Writes the sky's numbers and reports as German text and reads typed numbers back. Angle and
 * Clock do the rounding, and the longer texts are put together from them, so that a tooltip and
 * the line under the chart round alike. SkyTexts holds its time zone by reference, so the zone
 * must outlive it. Its day has to be the one the events belong to, because Clock rounds against
 * that day's end.
 */
#include "sky_view/sky_texts.h"

#include <cmath>
#include <cstdint>

#include "numeric/failures.h"
#include "numeric/numbers.h"

std::string SkyTexts::Angle(double value, int decimals) const {
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    // Rounding −0.04 to one decimal gives −0.0, which compares equal to 0.0; assigning 0.0 drops
    // the sign.
    if (rounded == 0.0) {
        rounded = 0.0; // never "-0,0000"
    }
    return FormatFixed(rounded, 15, decimals, separator);
}

std::string SkyTexts::Clock(double utc, bool seconds) const {
    const double unit = seconds ? 1.0 : 60.0;
    double rounded = std::round(utc / unit) * unit;
    // The end already belongs to the next day. With an end at 86400, an event at 86375 rounds to
    // 86400 as a minute and is taken down to 86340 instead, 23:59 rather than 00:00.
    if (rounded >= static_cast<double>(day.end)) {
        rounded = std::floor(utc / unit) * unit;
    }
    const ClockTime time = zone.LocalTimeAt(static_cast<std::int64_t>(rounded)).time;
    if (seconds) {
        return ClockText(time);
    }
    return ClockText(time).substr(0, 5);
}

std::optional<double> ReadSkyNumber(const std::string& text, char separator) {
    // A failure with the first separator is swallowed so that the point gets its turn; a value
    // that is not finite as a double is passed over in the same way.
    for (const char candidate : {separator, '.'}) {
        try {
            const auto value = static_cast<double>(ParseNumber(text, candidate));
            if (std::isfinite(value)) {
                return value;
            }
        } catch (const Failure&) {
        }
    }
    return std::nullopt;
}

std::string CoordinatesText(const Place& place, const SkyTexts& texts, int decimals) {
    // The sign goes into the letter and the number is written without it: −33.9 becomes "33,9° S".
    // Zero counts as N and O.
    return texts.Angle(std::fabs(place.latitude), decimals) + "° " +
           (place.latitude < 0 ? "S" : "N") + ", " +
           texts.Angle(std::fabs(place.longitude), decimals) + "° " +
           (place.longitude < 0 ? "W" : "O");
}

std::string LeapSecondsNote(const SkyReport& report, char separator) {
    if (!report.dubiousYear) {
        return {};
    }
    return "Hinweis: Für " + std::to_string(report.local.date.year) +
           " kennt ERFA die Schaltsekunden nicht; gerechnet wird mit TT − UTC = " +
           FormatFixed(TtMinusUtc(report.instant), 15, 3, separator) + " s";
}

std::string SiderealClockText(double hours) {
    // Rounded to the nearest second, then wrapped at 24 hours: 23.9999 hours are 86399.64 seconds,
    // round to 86400 and read 00:00:00. The hours must not be negative, since % would keep the
    // sign.
    const auto seconds = static_cast<std::int64_t>(std::floor(hours * 3600.0 + 0.5)) % 86400;
    return ClockText(DateTimeOfSeconds(seconds).time);
}

std::string EventsText(const ObjectDay& day, const SkyTexts& texts) {
    std::string text;
    // Puts the comma only between parts, so that any of them may be left out.
    const auto add = [&text](const std::string& part) {
        if (!part.empty()) {
            text += (text.empty() ? "" : ", ") + part;
        }
    };
    const auto clock = [&texts](const auto& event) { return texts.Clock(event.time, false); };
    // The ordinary case is not named, as the times of rising and setting tell it.
    if (day.visibility != Visibility::RisesAndSets) {
        add(std::string(VisibilityText(day.visibility)));
    }
    if (!day.rises.empty()) {
        add("Aufgang " + texts.Joined(day.rises, clock));
    }
    if (!day.culminations.empty()) {
        // Time and altitude are joined as a pair, so that two culminations read "time in altitude
        // / time in altitude".
        add("Kulmination " + texts.Joined(day.culminations, [&](const Culmination& c) {
            return texts.Clock(c.time, false) + " in " + texts.Angle(c.altitude, 1) + "° Höhe";
        }));
    }
    if (!day.sets.empty()) {
        add("Untergang " + texts.Joined(day.sets, clock));
    }
    return text;
}

namespace {

std::string PercentText(double fraction, const SkyTexts& texts) {
    return texts.Angle(fraction * 100.0, 0) + " %";
}

std::string MoonText(const MoonPhase& phase, const SkyTexts& texts) {
    return std::string(MoonPhaseName(phase.elongation)) + ", " +
           PercentText(phase.illuminatedFraction, texts) + " beleuchtet";
}

// The first object of the kind, or null when the report has none; the pointer goes into the report
// and is valid only as long as its list is unchanged.
const ObjectReport* FindKind(const SkyReport& report, SkyObjectKind kind) {
    for (const ObjectReport& object : report.objects) {
        if (object.object.kind == kind) {
            return &object;
        }
    }
    return nullptr;
}

} // namespace

std::string ObjectTipText(const ObjectReport& object, const SkyTexts& texts) {
    std::string text = object.object.name + "\nHöhe " +
                       texts.Angle(object.place.refractedAltitude, 1) + "°, Azimut " +
                       texts.Angle(object.place.azimuth, 1) + "° (" +
                       std::string(object.compassPoint) + ")\n" + EventsText(object.day, texts);
    if (object.moonPhase) {
        text += "\n" + MoonText(*object.moonPhase, texts);
    }
    return text;
}

std::string SkyInfoLine(const SkyReport& report, const SkyTexts& texts) {
    const auto clocks = [&texts](const std::vector<double>& times) {
        return times.empty()
                   ? std::string("–")
                   : texts.Joined(times, [&texts](double t) { return texts.Clock(t, false); });
    };
    std::string line = "Sternzeit " + SiderealClockText(report.apparentSiderealTime);
    if (const ObjectReport* sun = FindKind(report, SkyObjectKind::Sun)) {
        // Only the times are copied out, because clocks takes a list of plain numbers, as the
        // twilight has them.
        std::vector<double> rises;
        std::vector<double> sets;
        for (const HorizonEvent& event : sun->day.rises) {
            rises.push_back(event.time);
        }
        for (const HorizonEvent& event : sun->day.sets) {
            sets.push_back(event.time);
        }
        line += " · Sonnenaufgang " + clocks(rises) + ", Sonnenuntergang " + clocks(sets);
    }
    if (!report.twilight.empty()) {
        line += " · Dämmerung";
        bool first = true;
        for (const TwilightReport& twilight : report.twilight) {
            line += (first ? " " : ", ") + std::string(TwilightName(twilight.kind)) + " ";
            first = false;
            // One dash stands for a twilight with neither time; when just one is missing, clocks
            // puts the dash on its side, as in "– bis 23:10".
            if (twilight.day.morningBegins.empty() && twilight.day.eveningEnds.empty()) {
                line += "–";
            } else {
                line +=
                    clocks(twilight.day.morningBegins) + " bis " + clocks(twilight.day.eveningEnds);
            }
        }
    }
    if (const ObjectReport* moon = FindKind(report, SkyObjectKind::Moon);
        moon != nullptr && moon->moonPhase) {
        line += " · Mond: " + MoonText(*moon->moonPhase, texts);
    }
    return line;
}
