// The sky over a place at a local time, as a window's table or the command line shows it: for
// each object its place now and its events in the local civil day, the twilight of that day,
// the sidereal time. A window drawing the sky keeps a SkyDay for the day shown and asks a
// SkyFrame per step of the time; this puts both together once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "sky/civil_time.h"
#include "sky/places.h"
#include "sky/sky_events.h"
#include "sky/sky_frame.h"
#include "sky/time_zone.h"

struct ObjectReport {
    SkyObject object;
    ApparentPlace place;
    std::string_view compassPoint; // of place.azimuth
    ObjectDay day;
    std::optional<MoonPhase> moonPhase; // the Moon's only
};

struct TwilightReport {
    TwilightKind kind;
    TwilightDay day;
};

struct SkyReport {
    Place place;
    CivilDateTime local;                  // the local time asked for
    Instant instant;                      // its instant
    ZoneOffset offset;                    // the zone's offset then
    DaySpan day;                          // the local civil day of the events
    double meanSiderealTime = 0.0;        // local, hours
    double apparentSiderealTime = 0.0;    // local, hours
    std::vector<ObjectReport> objects;    // in the order asked for
    std::vector<TwilightReport> twilight; // bürgerlich, nautisch, astronomisch
    bool dubiousYear = false;             // ERFA's warning: beyond its leap seconds (see Instant)
};

// What stays the same through one local civil day: its span, each object's rising, culmination
// and setting and the twilight, in the order of the objects asked for.
struct DayReport {
    CivilDate date;
    DaySpan day;
    std::vector<ObjectDay> objects;
    std::vector<TwilightReport> twilight; // bürgerlich, nautisch, astronomisch
    bool dubiousYear = false;             // at the day's end
};

// The observer of a place, in standard air.
Observer ObserverAt(const Place& place);

// The events of the local civil day of the place's zone. A window that steps through the day
// makes this once per day and a report per step from it.
DayReport ReportDay(const Place& place, const TimeZone& zone, const CivilDate& date,
                    std::span<const SkyObject> objects);

// The sky at a local time of the place's zone. Raises LocalTimeFailure for a time the clock
// skips or shows twice, a Failure for a year outside FirstSkyYear to LastSkyYear.
SkyReport ReportSky(const Place& place, const TimeZone& zone, const CivilDateTime& local,
                    std::span<const SkyObject> objects);

// The same at an instant (UTC seconds since 1970), such as now.
SkyReport ReportSkyAt(const Place& place, const TimeZone& zone, std::int64_t utc,
                      std::span<const SkyObject> objects);

// One object's row of a report: its place in the frame and its events of the day.
ObjectReport ReportObject(const SkyFrame& frame, const SkyObject& object, ObjectDay day);

// The same with the events of the day, which must be those of the instant's local day for the
// same place and objects (see ReportDay): only the places are computed.
SkyReport ReportSkyAt(const Place& place, const TimeZone& zone, std::int64_t utc,
                      std::span<const SkyObject> objects, const DayReport& day);
