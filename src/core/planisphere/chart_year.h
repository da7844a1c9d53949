// The rim scales of a rotating star chart for one place and one year, from the sky core: the
// zone's standard time (the clock scale is drawn in it) and its summer time, the date scale
// placed by the local sidereal time at the start of each day, and the Sun's place each day.
//
// The date scale is set by the sidereal time itself (ERFA's apparent sidereal time at 00:00
// standard time of each day), not by the Sun's right ascension: so the equation of time is
// contained in it. Date and clock time set against each other give the sidereal time of that
// moment; a date mark differs from the Sun's right ascension that day by the equation of time
// (up to 16 min, 4°), which is why the Sun's monthly places on the ecliptic are not in line
// with the months of the date scale. What remains is that a day's mark stands for its middle:
// at another hour of the day the chart is off by 2 min of sidereal time at most (the 3,9 min
// the sidereal time gains in a day, times the part of the day from noon), half a degree.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "sky/civil_time.h"
#include "sky/places.h"
#include "sky/posix_zone_rule.h"
#include "sky/time_zone.h"

struct ZoneClock {
    ZoneOffset standard;              // the zone's standard time: MEZ
    std::optional<ZoneOffset> summer; // its summer time in the year, when it keeps one: MESZ
    double meridian = 0.0;            // degrees east, of the standard time (15° for MEZ)
};

// The clock of the zone in the year: the offsets in force on the first day of each month.
ZoneClock ZoneClockOf(const TimeZone& zone, int year);

// The instant (UTC seconds since 1970) of a standard clock time of the zone's standard time.
double StandardTimeInstant(const ZoneClock& clock, const CivilDate& date, double clockHours);

struct EquatorialPlace {
    double rightAscension = 0.0; // hours, apparent of date
    double declination = 0.0;    // degrees
};

struct ChartDay {
    CivilDate date;
    double start = 0.0;        // UTC seconds of its 00:00 standard time
    double siderealTime = 0.0; // local apparent sidereal time then, hours
    double dateMark = 0.0;     // chart hours of the day's start on the date scale, unwrapped:
                               // each day's about 0,0657 h below the day before's
    EquatorialPlace sun;       // the Sun's apparent place then
};

class ChartYear {
public:
    // Raises a Failure for a year outside FirstSkyYear to LastSkyYear.
    ChartYear(const Place& place, const ZoneClock& clock, int year);

    int Year() const { return year_; }
    const Place& Where() const { return place_; }
    const ZoneClock& Clock() const { return clock_; }

    // Every day of the year, and the first of the next (the end of the last).
    std::span<const ChartDay> Days() const { return days_; }

    // The date mark (chart hours, 0 to below 24) of a moment of a day of the year: its
    // fraction 0 the day's start, 0,5 the middle, where the scale's mark of the day stands.
    // Raises a Failure for a date outside the year.
    double DateMarkOf(const CivilDate& date, double dayFraction) const;

    // The clock mark (chart hours) of a standard clock time (hours).
    double ClockMarkOf(double clockHours) const;

    // The disc's turn (hours, 0 to below 24) when the date's mark is set at the clock time's
    // (standard time, hours): the local sidereal time the chart then shows.
    double TurnAt(const CivilDate& date, double clockHours) const;

    // The standard clock time (hours, 0 to below 24) the rim shows on the date when a star of
    // right ascension (hours, of the chart's epoch) is turned to the meridian: its culmination
    // as the chart tells it.
    double CulminationClockTime(double rightAscension, const CivilDate& date) const;

private:
    const ChartDay& DayOf(const CivilDate& date) const;

    Place place_;
    ZoneClock clock_;
    int year_;
    std::vector<ChartDay> days_;
};
