/*
 * Tabulates one year for a rotating star chart and answers questions from that table. A time zone
 * is first reduced to a standard offset, an optional summer offset and a meridian; the constructor
 * then computes the sky at each day's start in standard time, plus the first day of the next year.
 * The date marks run on without a jump through the table, so later lookups can interpolate between
 * neighbouring days and only then fold the result back into the range of a clock.
 */
#include "planisphere/chart_year.h"

#include <algorithm>
#include <string>

#include "numeric/failures.h"
#include "planisphere/planisphere_geometry.h"
#include "sky/sky_angles.h"
#include "sky/sky_frame.h"
#include "sky/sky_report.h"
#include "sky/sky_time.h"

namespace {

// The chart's year needs the instants of its days' starts and of the next year's first: the
// years whose every such instant lies within the sky's years, whatever the zone.
constexpr int FirstChartYear = FirstSkyYear + 1;
constexpr int LastChartYear = LastSkyYear - 1;

} // namespace

// Samples the zone at noon UTC on the first of each month. The earliest sample that is not summer
// time becomes the standard, so January's offset wins if the standard changes during the year.
ZoneClock ZoneClockOf(const TimeZone& zone, int year) {
    std::vector<ZoneOffset> offsets;
    for (int month = 1; month <= 12; ++month) {
        offsets.push_back(zone.OffsetAt(SecondsSinceEpoch({{year, month, 1}, {12, 0, 0}})));
    }
    ZoneClock clock;
    const auto standard = std::find_if(offsets.begin(), offsets.end(),
                                       [](const ZoneOffset& offset) { return !offset.summerTime; });
    // A zone that calls every offset of the year summer time keeps its smallest as the standard.
    clock.standard =
        standard != offsets.end()
            ? *standard
            : *std::min_element(offsets.begin(), offsets.end(), [](const auto& a, const auto& b) {
                  return a.utcOffset < b.utcOffset;
              });
    // The offset must also differ from the standard: when the fallback above has taken a summer
    // offset as standard, that same offset must not be entered again as summer time.
    const auto summer = std::find_if(offsets.begin(), offsets.end(), [&](const ZoneOffset& o) {
        return o.summerTime && o.utcOffset != clock.standard.utcOffset;
    });
    if (summer != offsets.end()) {
        clock.summer = *summer;
    }
    clock.meridian = ZoneMeridian(clock.standard.utcOffset);
    return clock;
}

// Reads the date as if it were UTC, then subtracts the offset in seconds: with an offset of 3600,
// 0 h on 1 January is 23:00 UTC on 31 December. Summer time is not applied.
double StandardTimeInstant(const ZoneClock& clock, const CivilDate& date, double clockHours) {
    return static_cast<double>(SecondsSinceEpoch({date, {0, 0, 0}}) - clock.standard.utcOffset) +
           clockHours * 3600.0;
}

ChartYear::ChartYear(const Place& place, const ZoneClock& clock, int year)
    : place_(place), clock_(clock), year_(year) {
    if (year < FirstChartYear || year > LastChartYear) {
        throw Failure("Die drehbare Sternkarte wird für die Jahre " +
                      std::to_string(FirstChartYear) + " bis " + std::to_string(LastChartYear) +
                      " gezeichnet, nicht für " + std::to_string(year));
    }
    const Observer observer = ObserverAt(place);
    const SkyObject sun = SunObject();
    // Every day of the year and the next year's first, whose start ends the last day.
    const CivilDate end{year + 1, 1, 1};
    // The exit is at the bottom so that the end date is stored too, giving 366 entries, or 367 in
    // a leap year.
    for (CivilDate date{year, 1, 1};; date = NextDay(date)) {
        ChartDay day;
        day.date = date;
        day.start = StandardTimeInstant(clock, date, 0.0);
        const SkyFrame frame(observer, InstantOfUtc(day.start));
        day.siderealTime = frame.ApparentSiderealTime();
        const double mark = DateMark(day.siderealTime, 0.0, place.longitude, clock.meridian);
        // Adds the short way round from the previous mark, so the marks do not jump at 24 h: after
        // 23.95, a mark of 0.02 is stored as 24.02.
        day.dateMark = days_.empty()
                           ? mark
                           : days_.back().dateMark + SignedHours(mark - days_.back().dateMark);
        const ApparentPlace sunPlace = frame.PlaceOf(sun);
        day.sun = {sunPlace.rightAscension, sunPlace.declination};
        days_.push_back(day);
        if (date == end) {
            break;
        }
    }
}

const ChartDay& ChartYear::DayOf(const CivilDate& date) const {
    const std::int64_t index = DaysSinceEpoch(date) - DaysSinceEpoch({year_, 1, 1});
    // The last entry belongs to the next year and is refused here, which guarantees callers a
    // following entry. Validity is tested as well, since an index in range does not prove that the
    // date exists.
    if (!IsValidDate(date) || index < 0 || index + 1 >= static_cast<std::int64_t>(days_.size())) {
        throw Failure("Der " + GermanDateText(date) + " liegt nicht im Jahr der Sternkarte (" +
                      std::to_string(year_) + ")");
    }
    return days_[static_cast<std::size_t>(index)];
}

double ChartYear::DateMarkOf(const CivilDate& date, double dayFraction) const {
    const ChartDay& day = DayOf(date);
    // Steps to the neighbour in the same vector; this is valid only because DayOf never returns
    // the last entry.
    const ChartDay& next = *(&day + 1);
    // Folded back only after interpolating: between 23.95 and 24.02, a fraction of 0.9 gives
    // 24.013 and so 0.013.
    return NormalizedHours(day.dateMark + dayFraction * (next.dateMark - day.dateMark));
}

double ChartYear::ClockMarkOf(double clockHours) const {
    return ClockMark(clockHours, place_.longitude, clock_.meridian);
}

// Uses the date mark at the middle of the day for any clock time, so within one date only the
// clock mark moves the turn.
double ChartYear::TurnAt(const CivilDate& date, double clockHours) const {
    return TurnOf(ClockMarkOf(clockHours), DateMarkOf(date, 0.5));
}

// Takes the same mid-day date mark as TurnAt, so both describe the same setting of the chart.
double ChartYear::CulminationClockTime(double rightAscension, const CivilDate& date) const {
    return ClockTimeAt(DateMarkOf(date, 0.5) + rightAscension, place_.longitude, clock_.meridian);
}
