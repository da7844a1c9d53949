// The sky a window shows and steps through: a place with its zone, the objects of its table and
// the catalogue behind them. What stays the same through a local day (the objects' rising,
// culmination and setting, the twilight, the catalogue's places of date) is made when the
// moment moves into another day; the places and the round chart at every moment.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sky/places.h"
#include "sky/sky_report.h"
#include "sky/time_zone.h"
#include "sky_view/horizon_chart.h"
#include "sky_view/star_objects.h"

class ShownSky {
public:
    // The background may be null: the chart then has no catalogue stars, figures or names.
    // Raises a Failure for an instant outside FirstSkyYear to LastSkyYear.
    ShownSky(Place place, TimeZone zone, std::vector<ShownObject> shown,
             std::shared_ptr<const SkyBackground> background, std::int64_t utc);

    // Raises a Failure for an instant outside FirstSkyYear to LastSkyYear, and stays where it
    // was.
    void MoveTo(std::int64_t utc);

    std::int64_t Utc() const { return utc_; }
    const Place& Where() const { return place_; }
    const TimeZone& Zone() const { return zone_; }
    // In the order of the report's objects.
    const std::vector<ShownObject>& Shown() const { return shown_; }
    const SkyReport& Report() const { return report_; }
    const DayReport& Day() const { return day_; }
    const HorizonChart& Chart() const { return chart_; }

    // Any object (a catalogue star pointed at) now, with its events of the day.
    ObjectReport ReportOf(const SkyObject& object) const;

    // Whether the instant's local date lies within [FirstSkyYear, LastSkyYear].
    bool IsWithinSkyYears(std::int64_t utc) const;

private:
    void MakeDay(const CivilDate& date);
    void CheckSkyYears(std::int64_t utc) const;

    Place place_;
    TimeZone zone_;
    std::vector<ShownObject> shown_;
    std::vector<SkyObject> objects_; // of shown_, for the reports
    std::shared_ptr<const SkyBackground> background_;
    std::int64_t utc_ = 0;
    DayReport day_;
    std::unique_ptr<HorizonDirections> directions_;
    SkyReport report_;
    HorizonChart chart_;
};
