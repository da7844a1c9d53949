// The round chart's geometry: the projection itself, and the catalogue's stars, the lines and
// the objects of a report where the sky core puts them, on an August evening in Berlin.
#include <array>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "catalogue/sky_background.h"
#include "data_catalogue.h"
#include "sky/places.h"
#include "sky/sky_report.h"
#include "sky/time_zone.h"
#include "sky_view/horizon_chart.h"
#include "sky_view/star_objects.h"

namespace {

struct ProjectionCase {
    double altitude;
    double azimuth;
    double x;
    double y;
};

class Projection : public testing::TestWithParam<ProjectionCase> {};

// The zenith in the middle, the horizon at radius 1, north up, east on the left.
TEST_P(Projection, PutsTheZenithInTheMiddleNorthUpAndEastLeft) {
    const ProjectionCase& c = GetParam();
    const HorizonPoint point = HorizonChartPoint(c.altitude, c.azimuth);
    EXPECT_NEAR(point.x, c.x, 1e-12);
    EXPECT_NEAR(point.y, c.y, 1e-12);
    const HorizontalPlace back = HorizontalOfChartPoint(point);
    EXPECT_NEAR(back.altitude, c.altitude, 1e-9);
    if (c.altitude < 90) {
        EXPECT_NEAR(back.azimuth, c.azimuth, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, Projection,
                         testing::Values(ProjectionCase{90, 0, 0, 0}, ProjectionCase{0, 0, 0, -1},
                                         ProjectionCase{0, 90, -1, 0}, ProjectionCase{0, 180, 0, 1},
                                         ProjectionCase{0, 270, 1, 0},
                                         ProjectionCase{30, 180, 0, 2.0 / 3.0},
                                         ProjectionCase{60, 90, -1.0 / 3.0, 0},
                                         ProjectionCase{-18, 0, 0, -1.2}));

double Distance(HorizonPoint a, HorizonPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// 1″ of the sky on the chart.
constexpr double ArcSecond = 1.0 / 3600.0 / 90.0;

class AugustEvening : public testing::Test {
protected:
    void SetUp() override {
        place = TypedPlace(52.52, 13.405, 34, "Europe/Berlin");
        zone = std::make_unique<TimeZone>(TimeZone::Load("Europe/Berlin"));
        objects = DefaultSkyObjects(DataCatalogue().stars);
        const CivilDate date{2024, 8, 12};
        day = ReportDay(place, *zone, date, objects);
        utc = InstantOfLocalTime(*zone, {date, {22, 0, 0}});
        report = ReportSkyAt(place, *zone, utc, objects, day);
        background = std::make_shared<const SkyBackground>(MakeSkyBackground(DataCatalogue()));
        const SkyFrame middle(ObserverAt(place), InstantOfUtc((static_cast<double>(day.day.begin) +
                                                               static_cast<double>(day.day.end)) /
                                                              2));
        directions = std::make_unique<HorizonDirections>(background, middle);
        chart = MakeHorizonChart(*directions, report);
        frame = std::make_unique<SkyFrame>(ObserverAt(place), InstantOfUtc(utc));
    }

    // Where the core puts a catalogue star now.
    ApparentPlace CorePlace(const CatalogueStar& star) const {
        return frame->PlaceOf(
            StarObject({}, star.position.rightAscension, star.position.declination));
    }

    const HorizonStar* ChartStarOf(int hr) const {
        for (const HorizonStar& star : chart.stars) {
            if (star.star->star->hr == hr) {
                return &star;
            }
        }
        return nullptr;
    }

    Place place;
    std::unique_ptr<TimeZone> zone;
    std::vector<SkyObject> objects;
    DayReport day;
    std::int64_t utc = 0;
    SkyReport report;
    std::shared_ptr<const SkyBackground> background;
    std::unique_ptr<HorizonDirections> directions;
    HorizonChart chart;
    std::unique_ptr<SkyFrame> frame;
};

// Wega near the zenith, Deneb and Polaris up, Sirius and Canopus below the horizon; every star
// where the core puts it, within a few arc seconds, and every star the core puts above the
// horizon on the chart.
TEST_F(AugustEvening, TheCataloguesStarsStandWhereTheCorePutsThem) {
    for (const int hr : {7001, 7924, 424}) { // Wega, Deneb, Polaris
        const HorizonStar* star = ChartStarOf(hr);
        ASSERT_NE(star, nullptr) << hr;
        const ApparentPlace core = CorePlace(*star->star->star);
        EXPECT_GT(core.refractedAltitude, 40.0) << hr;
        EXPECT_LT(Distance(star->at, HorizonChartPoint(core.refractedAltitude, core.azimuth)),
                  3 * ArcSecond)
            << hr;
    }
    for (const int hr : {2491, 2326}) { // Sirius, Canopus
        EXPECT_EQ(ChartStarOf(hr), nullptr) << hr;
        EXPECT_LT(CorePlace(StarNumber(hr)).refractedAltitude, 0.0) << hr;
    }
    std::size_t above = 0;
    for (const BackgroundStar& star : background->stars) {
        const ApparentPlace core = CorePlace(*star.star);
        const HorizonStar* shown = ChartStarOf(star.star->hr);
        if (std::fabs(core.refractedAltitude) < 0.01) {
            continue; // on the horizon: either way
        }
        ASSERT_EQ(shown != nullptr, core.refractedAltitude > 0) << star.star->hr;
        if (shown != nullptr) {
            ++above;
            EXPECT_LT(Distance(shown->at, HorizonChartPoint(core.refractedAltitude, core.azimuth)),
                      3 * ArcSecond)
                << star.star->hr;
        }
    }
    EXPECT_GT(above, 3000u);
    EXPECT_LT(above, background->stars.size() - 3000);
}

TEST_F(AugustEvening, TheObjectsOfTheReportAboveTheHorizonAreOnTheChart) {
    ASSERT_FALSE(chart.objects.empty());
    std::size_t next = 0;
    for (std::size_t index = 0; index < report.objects.size(); ++index) {
        const ApparentPlace& p = report.objects[index].place;
        if (p.refractedAltitude <= 0) {
            continue;
        }
        ASSERT_LT(next, chart.objects.size());
        EXPECT_EQ(chart.objects[next].index, index);
        const HorizonPoint at = HorizonChartPoint(p.refractedAltitude, p.azimuth);
        EXPECT_EQ(chart.objects[next].at.x, at.x);
        EXPECT_EQ(chart.objects[next].at.y, at.y);
        ++next;
    }
    EXPECT_EQ(next, chart.objects.size());
    // The Sun set an hour and a half ago.
    EXPECT_LT(report.objects.front().place.refractedAltitude, 0);
    EXPECT_NE(chart.objects.front().index, 0u);
}

// Every stroke of a line has an end above the horizon (radius below 1), so nothing of the
// chart's lines is wasted below it; the equator reaches 90° − 52,52° in the south.
TEST_F(AugustEvening, LinesAreCutToTheSkyAboveTheHorizon) {
    for (const HorizonLine* line : {&chart.figures, &chart.ecliptic, &chart.equator}) {
        ASSERT_FALSE(line->empty());
        for (const std::vector<HorizonPoint>& piece : *line) {
            ASSERT_GE(piece.size(), 2u);
            for (std::size_t k = 1; k < piece.size(); ++k) {
                const double nearer = std::min(std::hypot(piece[k - 1].x, piece[k - 1].y),
                                               std::hypot(piece[k].x, piece[k].y));
                EXPECT_LT(nearer, 1.0);
            }
        }
    }
    double highest = -90;
    double azimuthOfHighest = 0;
    for (const std::vector<HorizonPoint>& piece : chart.equator) {
        for (const HorizonPoint& point : piece) {
            const HorizontalPlace seen = HorizontalOfChartPoint(point);
            if (seen.altitude > highest) {
                highest = seen.altitude;
                azimuthOfHighest = seen.azimuth;
            }
        }
    }
    EXPECT_NEAR(highest, 90 - 52.52 + Refraction(90 - 52.52, 1010, 10), 1e-9);
    EXPECT_NEAR(azimuthOfHighest, 180, 0.01);
    EXPECT_EQ(chart.equator.size(), 1u);
}

TEST_F(AugustEvening, ConstellationNamesOnlyAboveTheHorizon) {
    bool lyra = false;
    for (const HorizonLabel& label : chart.labels) {
        EXPECT_LT(std::hypot(label.at.x, label.at.y), 1.0) << label.name;
        lyra = lyra || label.name == "Leier";
        EXPECT_NE(label.name, "Großer Hund");
    }
    EXPECT_TRUE(lyra);
}

struct MoonCase {
    double fraction;
    std::size_t points;
};

// The lit part: nothing at new moon, the whole disc at full moon, a half disc on the lit side
// at the quarters; a crescent lies on the lit side, a gibbous Moon reaches over the middle.
TEST(MoonOutline, ShowsTheLitPartOnTheSunsSide) {
    EXPECT_TRUE(MoonLitOutline({0, 0}, 1, 0, 0, 16).empty());
    for (const HorizonPoint& p : MoonLitOutline({5, 5}, 2, 0.3, 1, 16)) {
        EXPECT_NEAR(std::hypot(p.x - 5, p.y - 5), 2, 1e-12);
    }
    const double up = -std::acos(0.0); // towards the top of the chart
    for (const double fraction : {0.5, 0.2}) {
        for (const HorizonPoint& p : MoonLitOutline({0, 0}, 1, up, fraction, 17)) {
            EXPECT_LE(p.y, 1e-12) << fraction; // on the upper side only
        }
    }
    double lowest = -1;
    for (const HorizonPoint& p : MoonLitOutline({0, 0}, 1, up, 0.8, 17)) {
        lowest = std::max(lowest, p.y);
    }
    EXPECT_NEAR(lowest, 0.6, 1e-12); // the terminator 2 · 0,8 − 1 of the radius beyond the middle
}

// A waxing Moon in the afternoon: its lit side faces the Sun, which stands west of it.
TEST(MoonOutline, TheLitSideFacesTheSun) {
    const Place berlin = TypedPlace(52.52, 13.405, 34, "Europe/Berlin");
    const TimeZone zone = TimeZone::Load("Europe/Berlin");
    const std::vector<SkyObject> objects = {SunObject(), MoonObject()};
    const SkyReport report = ReportSky(berlin, zone, {{2024, 8, 11}, {17, 0, 0}}, objects);
    ASSERT_GT(report.objects[0].place.refractedAltitude, 0);
    ASSERT_GT(report.objects[1].place.refractedAltitude, 0);
    const std::shared_ptr<const SkyBackground> none = std::make_shared<const SkyBackground>();
    const HorizonDirections directions(none, SkyFrame(ObserverAt(berlin), report.instant));
    const HorizonChart chart = MakeHorizonChart(directions, report);
    ASSERT_EQ(chart.objects.size(), 2u);
    // A small step on the chart in the lit side's direction goes along the great circle from
    // the Moon to the Sun, towards the Sun.
    const HorizonPoint moon = chart.objects[1].at;
    const auto unit = [](const HorizontalPlace& p) {
        const double h = p.altitude * M_PI / 180;
        const double a = p.azimuth * M_PI / 180;
        return std::array<double, 3>{std::cos(h) * std::cos(a), std::cos(h) * std::sin(a),
                                     std::sin(h)};
    };
    const auto m = unit(HorizontalOfChartPoint(moon));
    const auto s =
        unit({report.objects[0].place.refractedAltitude, report.objects[0].place.azimuth});
    const auto p = unit(HorizontalOfChartPoint({moon.x + 1e-4 * std::cos(chart.moonLitAngle),
                                                moon.y + 1e-4 * std::sin(chart.moonLitAngle)}));
    const double coplanar = m[0] * (s[1] * p[2] - s[2] * p[1]) -
                            m[1] * (s[0] * p[2] - s[2] * p[0]) + m[2] * (s[0] * p[1] - s[1] * p[0]);
    // Off the great circle by less than 0,1° of the step's direction.
    const double step = std::hypot(p[0] - m[0], p[1] - m[1], p[2] - m[2]);
    EXPECT_LT(std::fabs(coplanar) / step, 0.1 * M_PI / 180);
    const auto dot = [](const auto& a, const auto& b) {
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    };
    EXPECT_GT(dot(p, s), dot(m, s));
}

} // namespace
