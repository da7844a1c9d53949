// The sky's values as zenitor-himmel and the window "Sternhimmel" write them: angles with a
// fixed number of decimals, the local clock times of events, and what pointing at an object and
// the window's line under the chart say about the sky.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sky/places.h"
#include "sky/sky_report.h"

struct SkyTexts {
    char separator;
    const TimeZone& zone;
    DaySpan day; // the local day of the events

    // "12,3457" to the decimals; never "-0,0000".
    std::string Angle(double value, int decimals) const;

    // The local clock time of an event, to the second ("21:30:12") or to the minute ("21:30");
    // one in the day's last half second or half minute is not rounded into the next day.
    std::string Clock(double utc, bool seconds = true) const;

    // The texts of a kind of event, separated by " / " where it happens twice.
    template <class List, class Text> std::string Joined(const List& list, Text text) const {
        std::string joined;
        for (const auto& item : list) {
            joined += (joined.empty() ? "" : " / ") + text(item);
        }
        return joined;
    }
};

// A typed number of degrees or metres: with the decimal separator of the regional settings or
// a point, as the calculator's number rules read it; none for anything else or no finite value.
std::optional<double> ReadSkyNumber(const std::string& text, char separator);

// "52,5244° N, 13,4105° O" to the decimals.
std::string CoordinatesText(const Place& place, const SkyTexts& texts, int decimals);

// ERFA's warning for a year beyond its leap seconds, as a note: "Hinweis: Für 2030 kennt ERFA
// die Schaltsekunden nicht; gerechnet wird mit TT − UTC = 69,184 s"; empty for other years.
std::string LeapSecondsNote(const SkyReport& report, char separator);

// The local sidereal time in hours as a clock reads it: "19:23:10".
std::string SiderealClockText(double hours);

// "geht auf 05:12, kulminiert 12:58 in 61,2° Höhe, geht unter 20:44"; "zirkumpolar, kulminiert
// …"; "nie sichtbar". Times to the minute, each event where it happens.
std::string EventsText(const ObjectDay& day, const SkyTexts& texts);

// What pointing at an object of the sky shows, one statement a line: its name, "Höhe 23,4°,
// Azimut 134,2° (SO)" (the altitude with refraction, as seen), its events of the day, and the
// Moon's lit part and phase.
std::string ObjectTipText(const ObjectReport& object, const SkyTexts& texts);

// The line under the chart: "Sternzeit 19:23:10 · Sonnenaufgang 05:58, Sonnenuntergang 20:31 ·
// Dämmerung bürgerlich 05:18 bis 21:11, nautisch 04:31 bis 21:58, astronomisch – · Mond:
// zunehmende Sichel, 35 % beleuchtet": the twilight from its begin in the morning to its end in
// the evening, "–" where the day has none.
std::string SkyInfoLine(const SkyReport& report, const SkyTexts& texts);
