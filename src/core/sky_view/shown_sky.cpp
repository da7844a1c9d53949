/*
 * Keeps one instant of the sky together with all that is computed from it. The constructor and
 * MoveTo both check the year first and then go from day to report to chart. That order has to
 * stay: the report reads day_, and the chart reads directions_ and the report.
 */
#include "sky_view/shown_sky.h"

#include "numeric/failures.h"
#include "sky/civil_time.h"

ShownSky::ShownSky(Place place, TimeZone zone, std::vector<ShownObject> shown,
                   std::shared_ptr<const SkyBackground> background, std::int64_t utc)
    : place_(std::move(place)), zone_(std::move(zone)), shown_(std::move(shown)),
      background_(background != nullptr ? std::move(background)
                                        : std::make_shared<const SkyBackground>()) {
    objects_.reserve(shown_.size());
    for (const ShownObject& object : shown_) {
        objects_.push_back(object.object);
    }
    CheckSkyYears(utc);
    utc_ = utc;
    // Reads zone_ and place_, not the parameters, which were moved from above.
    MakeDay(zone_.LocalTimeAt(utc).date);
    report_ = ReportSkyAt(place_, zone_, utc_, objects_, day_);
    chart_ = MakeHorizonChart(*directions_, report_);
}

bool ShownSky::IsWithinSkyYears(std::int64_t utc) const {
    const int year = zone_.LocalTimeAt(utc).date.year;
    return year >= FirstSkyYear && year <= LastSkyYear;
}

void ShownSky::CheckSkyYears(std::int64_t utc) const {
    if (!IsWithinSkyYears(utc)) {
        throw Failure("Der Himmel wird für die Jahre " + std::to_string(FirstSkyYear) + " bis " +
                      std::to_string(LastSkyYear) + " gezeigt");
    }
}

void ShownSky::MakeDay(const CivilDate& date) {
    DayReport day = ReportDay(place_, zone_, date, objects_);
    // The directions are made once for the middle of the day's own bounds, which also fits a day
    // of 23 hours: 82800 seconds long, its middle is 41400 after begin.
    const double middle =
        (static_cast<double>(day.day.begin) + static_cast<double>(day.day.end)) / 2;
    directions_ = std::make_unique<HorizonDirections>(
        background_, SkyFrame(ObserverAt(place_), InstantOfUtc(middle)));
    // Set last, so that a failure while making the report or the directions leaves the old day_
    // and directions_ together.
    day_ = std::move(day);
}

void ShownSky::MoveTo(std::int64_t utc) {
    CheckSkyYears(utc);
    const CivilDate date = zone_.LocalTimeAt(utc).date;
    if (!(date == day_.date)) {
        MakeDay(date);
    }
    utc_ = utc;
    report_ = ReportSkyAt(place_, zone_, utc_, objects_, day_);
    chart_ = MakeHorizonChart(*directions_, report_);
}

ObjectReport ShownSky::ReportOf(const SkyObject& object) const {
    const Observer observer = ObserverAt(place_);
    // The events are computed anew within the bounds of day_, since the object need not be one of
    // objects_.
    const SkyDay day(observer, static_cast<double>(day_.day.begin),
                     static_cast<double>(day_.day.end));
    return ReportObject(SkyFrame(observer, report_.instant), object, day.EventsOf(object));
}
