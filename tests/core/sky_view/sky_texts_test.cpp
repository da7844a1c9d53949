// The sky's texts: clock times of events that are not rounded into the next day, the table's
// columns against the core's values, the tooltip and the line under the chart of one evening.
#include <cmath>

#include <gtest/gtest.h>

#include "data_catalogue.h"
#include "numeric/numbers.h"
#include "sky/places.h"
#include "sky/sky_report.h"
#include "sky/time_zone.h"
#include "sky_view/shown_sky.h"
#include "sky_view/sky_steps.h"
#include "sky_view/sky_table.h"
#include "sky_view/sky_texts.h"
#include "sky_view/star_objects.h"

namespace {

TEST(SkyTexts, AnglesHaveTheirDecimalsAndNoNegativeZero) {
    const TimeZone utc = TimeZone::Utc();
    const SkyTexts texts{',', utc, {0, 86400}};
    // The fifth decimal decides: 12.345678 goes up to 12,3457, with the comma given to the
    // constructor as decimal sign.
    EXPECT_EQ(texts.Angle(12.345678, 4), "12,3457");
    // A small negative angle that rounds to zero loses its sign: -0.04 is 0,0 and not -0,0, while
    // -0.06 rounds to a real tenth and keeps the minus.
    EXPECT_EQ(texts.Angle(-0.04, 1), "0,0");
    EXPECT_EQ(texts.Angle(-0.06, 1), "-0,1");
    const SkyTexts point{'.', utc, {0, 86400}};
    // 61.25 is exact in binary, so this is a true tie. It must go away from zero to 61.3; plain
    // printf rounding would take the even digit and give 61.2.
    EXPECT_EQ(point.Angle(61.25, 1), "61.3");
}

TEST(SkyTexts, ClockTimesStayInTheirDay) {
    const TimeZone zone = TimeZone::Load("Europe/Berlin");
    const DaySpan day = LocalDay(zone, {2024, 6, 14});
    const SkyTexts texts{',', zone, day};
    const double begin = static_cast<double>(day.begin);
    EXPECT_EQ(texts.Clock(begin + 3600 * 21 + 30 * 60 + 29.6), "21:30:30");
    // The minute is rounded from the time itself, not from the rounded seconds: 21:30:29.6 is
    // nearer to 21:30, although the line above shows it as 21:30:30. Rounding twice would give
    // 21:31.
    EXPECT_EQ(texts.Clock(begin + 3600 * 21 + 30 * 60 + 29.6, false), "21:30");
    EXPECT_EQ(texts.Clock(begin + 3600 * 21 + 30 * 60 + 30, false), "21:31");
    // The day's last half minute is 23:59, not the next day's 00:00.
    EXPECT_EQ(texts.Clock(static_cast<double>(day.end) - 10, false), "23:59");
    // Rounding 23:59:59.8 to the second would reach midnight, so the clock holds at the day's last
    // second.
    EXPECT_EQ(texts.Clock(static_cast<double>(day.end) - 0.2), "23:59:59");
    EXPECT_EQ(SiderealClockText(19.5), "19:30:00");
    // Sidereal time has no day to stay in, so it wraps: 23.99999 hours is 0.036 seconds short of
    // 24 and becomes 00:00:00.
    EXPECT_EQ(SiderealClockText(23.99999), "00:00:00");
}

class JuneEvening : public testing::Test {
protected:
    void SetUp() override {
        const std::vector<Place> places =
            ReadPlaces(std::string(ZENITOR_DATA_FOLDER) + "/places.csv");
        // The place is copied into the fixture within this statement, while the temporary search
        // is still alive. A place missing from the file would leave nothing to dereference here.
        berlin = *PlaceSearch(places).FindPlace("Berlin");
        zone = std::make_unique<TimeZone>(TimeZone::Load(berlin.zone));
        // The tests reach these by index in the report: 0 is the sun, 1 the moon, 2 Wega. Keep the
        // order when adding objects.
        const std::vector<SkyObject> objects = {SunObject(), MoonObject(),
                                                StarObject("Wega", 18.6156, 38.7836)};
        report = ReportSky(berlin, *zone, {{2024, 6, 14}, {22, 0, 0}}, objects);
        // Comes after the report because the texts are bound to the report's day, which decides
        // where clock times are held back from midnight.
        texts = std::make_unique<SkyTexts>(SkyTexts{',', *zone, report.day});
    }

    Place berlin;
    // Zone and texts sit behind pointers because they can be built only in SetUp, once the place
    // and the report are known. The texts are declared later and so destroyed before the zone they
    // were built from.
    std::unique_ptr<TimeZone> zone;
    SkyReport report;
    std::unique_ptr<SkyTexts> texts;
};

// Each cell is the core's value in the column's form; times to the minute.
TEST_F(JuneEvening, TheTablesColumnsShowTheCoresValues) {
    // Looks a column up by its heading, so the checks don't depend on column order; a heading that
    // is gone throws with its name. The reference it returns needs SkyTableColumns() to hand out a
    // lasting list.
    const auto find = [](std::string_view heading) -> const SkyTableColumn& {
        for (const SkyTableColumn& column : SkyTableColumns()) {
            if (column.heading == heading) {
                return column;
            }
        }
        throw std::runtime_error("no column " + std::string(heading));
    };
    const ObjectReport& sun = report.objects[0];
    const ObjectReport& wega = report.objects[2];
    EXPECT_EQ(find("Objekt").text(wega, *texts), "Wega");
    EXPECT_EQ(find("Art").text(sun, *texts), "Sonne");
    // The expected text is rounded to tenths before it is formatted, so ties go away from zero as
    // in SkyTexts::Angle. The column's value, checked next, stays unrounded.
    EXPECT_EQ(find("Höhe (°)").text(wega, *texts),
              FormatFixed(std::round(wega.place.refractedAltitude * 10) / 10, 15, 1, ','));
    EXPECT_EQ(find("Höhe (°)").value(wega), wega.place.refractedAltitude);
    EXPECT_EQ(find("Azimut (°)").text(sun, *texts),
              FormatFixed(std::round(sun.place.azimuth * 10) / 10, 15, 1, ','));
    EXPECT_EQ(find("Richtung").text(sun, *texts), "NW");
    EXPECT_EQ(find("Untergang").text(sun, *texts), "21:31"); // 21:30:3x
    EXPECT_EQ(find("Untergang").value(sun), sun.day.sets.at(0).time);
    // Wega never sets here: at 52,5° N stars with a declination above 90 - 52,5 = 37,5° stay up,
    // and Wega has 38,78°. Without a rise the text is empty and there is no value, rather than a
    // zero.
    EXPECT_EQ(find("Aufgang").text(wega, *texts), "");
    EXPECT_FALSE(find("Aufgang").value(wega).has_value());
    EXPECT_EQ(find("Sichtbarkeit").text(wega, *texts), "zirkumpolar");
    EXPECT_EQ(find("Kulminationshöhe (°)").text(wega, *texts),
              FormatFixed(std::round(wega.day.culminations.at(0).altitude * 10) / 10, 15, 1, ','));
    EXPECT_EQ(SkyTableColumns().size(), 10u);
}

TEST_F(JuneEvening, PointingAtTheMoonSaysWhereItIsWhatItDoesAndHowItIsLit) {
    const std::string tip = ObjectTipText(report.objects[1], *texts);
    // Eleven bytes, not characters: the ö takes two in UTF-8.
    EXPECT_EQ(tip.substr(0, 11), "Mond\nHöhe ");
    EXPECT_NE(tip.find("Azimut "), std::string::npos) << tip;
    EXPECT_NE(tip.find("Aufgang "), std::string::npos) << tip;
    EXPECT_NE(tip.find("Kulmination "), std::string::npos) << tip;
    EXPECT_NE(tip.find("° Höhe"), std::string::npos) << tip;
    EXPECT_NE(tip.find("56 % beleuchtet"), std::string::npos) << tip;
    const std::string wega = ObjectTipText(report.objects[2], *texts);
    // For a star that stays up, the word zirkumpolar takes the place of the rise, and the
    // culmination follows on the same line.
    EXPECT_NE(wega.find("\nzirkumpolar, Kulmination "), std::string::npos) << wega;
    EXPECT_EQ(wega.find("Aufgang"), std::string::npos) << wega;
}

TEST_F(JuneEvening, TheLineUnderTheChartHasSiderealTimeSunTwilightAndMoon) {
    const std::string line = SkyInfoLine(report, *texts);
    // Ten bytes for the word and its space, eight for HH:MM:SS.
    EXPECT_EQ(line.substr(0, 18), "Sternzeit " + SiderealClockText(report.apparentSiderealTime));
    EXPECT_NE(line.find(" · Sonnenaufgang "), std::string::npos) << line;
    EXPECT_NE(line.find(", Sonnenuntergang 21:31 · "), std::string::npos) << line;
    EXPECT_NE(line.find("Dämmerung bürgerlich "), std::string::npos) << line;
    // No astronomical night in June at 52,5° N.
    EXPECT_NE(line.find(", astronomisch – · "), std::string::npos) << line;
    EXPECT_NE(line.find(" · Mond: "), std::string::npos) << line;
    EXPECT_NE(line.find("56 % beleuchtet"), std::string::npos) << line;
}

// Stepping through a day gives what the core gives for each moment; a step into the next day
// brings that day's events.
TEST(ShownSkyTest, StepsGiveTheCoresReportsAndNewDaysTheirEvents) {
    const Place place = TypedPlace(47.07, 15.44, 353, "Europe/Vienna");
    const TimeZone zone = TimeZone::Load(place.zone);
    const std::vector<SkyObject> objects = SolarSystemObjects();
    const std::int64_t evening = InstantOfLocalTime(zone, {{2024, 3, 30}, {23, 0, 0}});
    // With no catalogue and no star file the shown objects are the nine of the solar system, in
    // the order of the list given to the core below.
    ShownSky sky(place, zone, ShownObjects(nullptr, {}), nullptr, evening);
    EXPECT_EQ(sky.Day().date, (CivilDate{2024, 3, 30}));
    sky.MoveTo(evening + 3 * 3600); // 02:00 MEZ is 03:00 MESZ, on the day of 23 hours
    EXPECT_EQ(sky.Day().date, (CivilDate{2024, 3, 31}));
    EXPECT_EQ(sky.Day().day.end - sky.Day().day.begin, 23 * 3600);
    const SkyReport core = ReportSkyAt(place, zone, evening + 3 * 3600, objects);
    ASSERT_EQ(sky.Report().objects.size(), core.objects.size());
    for (std::size_t i = 0; i < core.objects.size(); ++i) {
        // Compared without a tolerance: the shown sky must reach the very same numbers as the
        // core, not merely close ones.
        EXPECT_EQ(sky.Report().objects[i].place.azimuth, core.objects[i].place.azimuth);
        EXPECT_EQ(sky.Report().objects[i].day.rises.size(), core.objects[i].day.rises.size());
        // A day can pass without a rise, as happens with the moon, so the first one is read only
        // where there is one.
        if (!core.objects[i].day.rises.empty()) {
            EXPECT_EQ(sky.Report().objects[i].day.rises[0].time, core.objects[i].day.rises[0].time);
        }
    }
    EXPECT_EQ(sky.Report().local.time, (ClockTime{3, 0, 0}));
    const ObjectReport moon = sky.ReportOf(MoonObject());
    EXPECT_EQ(moon.place.altitude, core.objects[1].place.altitude);
    ASSERT_TRUE(moon.moonPhase.has_value());

    // A moment out of range throws and leaves the sky at the moment it had, which the next line
    // checks.
    EXPECT_THROW(sky.MoveTo(SecondsSinceEpoch({{2101, 1, 1}, {0, 0, 0}})), Failure);
    EXPECT_EQ(sky.Utc(), evening + 3 * 3600);
}

} // namespace

namespace {

// Captions must match exactly; the backward steps are written with the minus sign −, not with a
// hyphen.
const SkyStep& StepCalled(std::string_view caption) {
    for (const SkyStep& step : SkySteps()) {
        if (step.caption == caption) {
            return step;
        }
    }
    throw std::runtime_error("no step " + std::string(caption));
}

// Hours go on in time itself over the change of the clock; a day keeps the clock time, and a
// clock time the next day skips is refused with both choices.
TEST(SkyStepsTest, HoursGoOnInTimeDaysKeepTheClock) {
    const TimeZone zone = TimeZone::Load("Europe/Berlin");
    const std::int64_t before = InstantOfLocalTime(zone, {{2024, 3, 31}, {1, 30, 0}});
    // 01:30 MEZ plus 3600 seconds would be 02:30, but the clock jumps from 02:00 to 03:00 that
    // night, so it reads 03:30 MESZ.
    const std::int64_t after = Stepped(zone, before, StepCalled("+1 h"));
    EXPECT_EQ(LocalClockWithZone(zone, after), "03:30 MESZ");
    EXPECT_EQ(Stepped(zone, after, StepCalled("−1 h")), before);
    EXPECT_EQ(Stepped(zone, before, StepCalled("+10 min")), before + 600);
    EXPECT_EQ(Stepped(zone, before, StepCalled("−10 min")), before - 600);
    const std::int64_t evening = InstantOfLocalTime(zone, {{2024, 3, 30}, {21, 0, 0}});
    const std::int64_t next = Stepped(zone, evening, StepCalled("+1 Tag"));
    EXPECT_EQ(next - evening, 23 * 3600); // the night the clock skips an hour
    EXPECT_EQ(LocalClockWithZone(zone, next), "21:00 MESZ");
    EXPECT_EQ(Stepped(zone, next, StepCalled("−1 Tag")), evening);
    // 02:30 exists on 30 March but not on the 31st, so the step of a day has no clock time to land
    // on and throws instead of choosing a neighbour.
    const std::int64_t skipped = InstantOfLocalTime(zone, {{2024, 3, 30}, {2, 30, 0}});
    EXPECT_THROW(Stepped(zone, skipped, StepCalled("+1 Tag")), LocalTimeFailure);
    ASSERT_EQ(SkySteps().size(), 6u);
    EXPECT_EQ(SkySteps().front().caption, "−1 Tag");
    EXPECT_EQ(SkySteps().back().caption, "+1 Tag");
}

} // namespace
