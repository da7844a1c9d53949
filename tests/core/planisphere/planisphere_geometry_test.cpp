// The rotating star chart's geometry checked against the sky core: set to a date and a clock
// time, its window shows the stars the sky core puts above the horizon then, and a star turned
// to the meridian stands at its culmination time on the rim; in Berlin and in Windhoek (south
// pole in the middle), on dates through the year.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/sky_catalogue.h"
#include "planisphere/planisphere_chart.h"
#include "sky/places.h"
#include "sky/sky_events.h"
#include "sky/sky_frame.h"
#include "sky/sky_report.h"
#include "sky/sky_time.h"

namespace {

const SkyCatalogue& Catalogue() {
    static const SkyCatalogue catalogue = ReadSkyCatalogue(ZENITOR_DATA_FOLDER);
    return catalogue;
}

Place DataPlace(const std::string& name) {
    static const std::vector<Place> places =
        ReadPlaces(std::string(ZENITOR_DATA_FOLDER) + "/" + std::string(PlacesFileName));
    const Place* place = PlaceSearch(places).FindPlace(name);
    if (place == nullptr) {
        throw std::runtime_error("no place " + name);
    }
    return *place;
}

Place Windhoek() {
    return TypedPlace(-22.5594, 17.0832, 1656, "Africa/Windhoek");
}

PlanisphereChart ChartFor(const Place& place, int year = 2025,
                          std::vector<SkyObject> pupilStars = {}) {
    PlanisphereRequest request;
    request.place = place;
    request.year = year;
    request.pupilStars = std::move(pupilStars);
    return MakePlanisphere(request, TimeZone::Load(place.zone), Catalogue());
}

// The clock time in hours of an instant on the zone's standard time, 0 to below 24.
double StandardClockHours(const PlanisphereChart& chart, double utc) {
    const double local = utc + chart.scales.Clock().standard.utcOffset;
    return std::fmod(std::fmod(local, 86400.0) + 86400.0, 86400.0) / 3600.0;
}

// The difference of two clock times in minutes, across midnight the short way.
double MinutesApart(double a, double b) {
    const double hours = std::remainder(a - b, 24.0);
    return std::fabs(hours) * 60.0;
}

struct SkyMoment {
    const char* place; // "Windhoek" or a town of the list
    CivilDate date;
    double clockHours; // standard time
};

void PrintTo(const SkyMoment& moment, std::ostream* out) {
    *out << moment.place << " " << IsoDateText(moment.date) << " " << moment.clockHours << " h";
}

Place PlaceOf(const SkyMoment& moment) {
    return std::string(moment.place) == "Windhoek" ? Windhoek() : DataPlace(moment.place);
}

class WindowAtMoments : public testing::TestWithParam<SkyMoment> {};

// Every star brighter than 3 mag more than 1° from the horizon: inside the window exactly when
// the sky core has it above the horizon (airless altitude).
TEST_P(WindowAtMoments, ShowsTheStarsTheSkyCorePutsAboveTheHorizon) {
    const SkyMoment& moment = GetParam();
    const Place place = PlaceOf(moment);
    const PlanisphereChart chart = ChartFor(place);
    std::set<const CatalogueStar*> inWindow;
    for (const DiscStar* star : StarsInWindow(chart, moment.date, moment.clockHours)) {
        inWindow.insert(star->star);
    }
    const double utc = StandardTimeInstant(chart.scales.Clock(), moment.date, moment.clockHours);
    const SkyFrame frame(ObserverAt(place), InstantOfUtc(utc));
    int above = 0;
    int below = 0;
    for (const CatalogueStar& star : Catalogue().stars) {
        if (star.magnitude >= 3.0) {
            continue;
        }
        const double altitude =
            frame.PlaceOf(StarObject("", star.position.rightAscension, star.position.declination))
                .altitude;
        if (std::fabs(altitude) <= 1.0) {
            continue;
        }
        const bool up = altitude > 0.0;
        (up ? above : below) += 1;
        EXPECT_EQ(inWindow.count(&star) == 1, up)
            << "HR " << star.hr << " at altitude " << altitude << "°";
    }
    // Enough stars on either side for the check to mean something.
    EXPECT_GT(above, 40);
    EXPECT_GT(below, 40);
}

INSTANTIATE_TEST_SUITE_P(BerlinAndWindhoek, WindowAtMoments,
                         testing::Values(SkyMoment{"Berlin", {2025, 1, 15}, 22.0},
                                         SkyMoment{"Berlin", {2025, 4, 10}, 21.0},
                                         SkyMoment{"Berlin", {2025, 7, 20}, 23.5},
                                         SkyMoment{"Berlin", {2025, 10, 5}, 3.0},
                                         SkyMoment{"Berlin", {2025, 12, 31}, 18.25},
                                         SkyMoment{"Windhoek", {2025, 2, 1}, 21.0},
                                         SkyMoment{"Windhoek", {2025, 6, 21}, 20.0},
                                         SkyMoment{"Windhoek", {2025, 9, 15}, 23.75},
                                         SkyMoment{"Windhoek", {2025, 11, 30}, 4.0}));

class CulminationOnTheRim : public testing::TestWithParam<SkyMoment> {};

// A star turned to the meridian stands, against the date, at the clock time the sky core gives
// for its culmination: within 2,2 min, the 2 min a day's mark (its middle) can be off at
// midnight (0,0027 × 12 h) and the seconds the chart's places of mid-year differ from those of
// the date.
TEST_P(CulminationOnTheRim, MatchesTheSkyCoresCulminationTime) {
    const SkyMoment& moment = GetParam();
    const Place place = PlaceOf(moment);
    const PlanisphereChart chart = ChartFor(place);
    const double begin = StandardTimeInstant(chart.scales.Clock(), moment.date, 0.0);
    const SkyDay day(ObserverAt(place), begin, begin + 86400.0);
    int checked = 0;
    for (const DiscStar& star : chart.disc.stars) {
        if (star.magnitude >= 1.5) {
            continue;
        }
        // The star's right ascension as the disc shows it.
        const double rightAscension = -PolarOf(chart.projection, star.at).hours;
        const double onRim = chart.scales.CulminationClockTime(rightAscension, moment.date);
        const ObjectDay events = day.EventsOf(
            StarObject("", star.star->position.rightAscension, star.star->position.declination));
        ASSERT_FALSE(events.culminations.empty()) << "HR " << star.star->hr;
        double nearest = 1e9;
        for (const Culmination& culmination : events.culminations) {
            nearest =
                std::min(nearest, MinutesApart(onRim, StandardClockHours(chart, culmination.time)));
        }
        EXPECT_LT(nearest, 2.2) << "HR " << star.star->hr << " on the rim at " << onRim << " h";
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

INSTANTIATE_TEST_SUITE_P(BerlinAndWindhoek, CulminationOnTheRim,
                         testing::Values(SkyMoment{"Berlin", {2025, 3, 20}, 0.0},
                                         SkyMoment{"Berlin", {2025, 8, 1}, 0.0},
                                         SkyMoment{"Berlin", {2025, 11, 11}, 0.0},
                                         SkyMoment{"Windhoek", {2025, 1, 1}, 0.0},
                                         SkyMoment{"Windhoek", {2025, 6, 30}, 0.0},
                                         SkyMoment{"Windhoek", {2025, 12, 31}, 0.0}));

TEST(Planisphere, SouthOfTheEquatorTheSouthPoleIsInTheMiddleAndEastIsOnTheRight) {
    const PlanisphereChart berlin = ChartFor(DataPlace("Berlin"));
    const PlanisphereChart windhoek = ChartFor(Windhoek());
    EXPECT_EQ(berlin.projection.hemisphere, Hemisphere::North);
    EXPECT_EQ(windhoek.projection.hemisphere, Hemisphere::South);
    const auto compass = [](const PlanisphereChart& chart, const std::string& text) {
        for (const CompassMark& mark : chart.mask.compass) {
            if (mark.text == text) {
                return mark.onHorizon;
            }
        }
        throw std::runtime_error("no " + text);
    };
    // The point one faces is below, at the rim; east is on the left in the north.
    EXPECT_NEAR(compass(berlin, "S").x, 0.0, 1e-9);
    EXPECT_NEAR(compass(berlin, "S").y, berlin.layout.fieldRadius, 1e-9);
    EXPECT_LT(compass(berlin, "O").x, 0.0);
    EXPECT_GT(compass(berlin, "W").x, 0.0);
    EXPECT_LT(compass(berlin, "N").y, 0.0);
    EXPECT_NEAR(compass(windhoek, "N").y, windhoek.layout.fieldRadius, 1e-9);
    EXPECT_GT(compass(windhoek, "O").x, 0.0);
    EXPECT_LT(compass(windhoek, "W").x, 0.0);
    // The zenith 90° − |φ| from the pole, towards the point one faces.
    EXPECT_NEAR(berlin.mask.zenith.y, (90.0 - 52.52) * berlin.projection.millimetresPerDegree,
                0.05);
    EXPECT_NEAR(windhoek.mask.zenith.y, (90.0 - 22.5594) * windhoek.projection.millimetresPerDegree,
                1e-9);
    // The disc reaches down to φ − 90° (north), up to φ + 90° (south).
    EXPECT_NEAR(DeclinationLimit(52.52), -37.48, 1e-9);
    EXPECT_NEAR(DeclinationLimit(-22.5594), 67.4406, 1e-9);
}

TEST(Planisphere, TheClockScaleIsShiftedForTheLongitudeAndTheDateScaleIsNot) {
    const Place goerlitz = DataPlace("Görlitz");
    const Place aachen = DataPlace("Aachen");
    const PlanisphereChart east = ChartFor(goerlitz);
    const PlanisphereChart west = ChartFor(aachen);
    EXPECT_EQ(east.scales.Clock().meridian, 15.0);
    const double minutes = (goerlitz.longitude - aachen.longitude) * 4.0;
    EXPECT_GT(minutes, 35.0);
    for (const double clock : {0.0, 6.0, 12.5, 21.0}) {
        EXPECT_NEAR(
            std::remainder(east.scales.ClockMarkOf(clock) - west.scales.ClockMarkOf(clock), 24.0) *
                60.0,
            minutes, 1e-9);
    }
    for (const CivilDate date : {CivilDate{2025, 1, 1}, CivilDate{2025, 6, 15}}) {
        EXPECT_NEAR(east.scales.DateMarkOf(date, 0.5), west.scales.DateMarkOf(date, 0.5), 1e-9);
        // So the same star culminates 35,7 min later by the clock in Aachen.
        EXPECT_NEAR(std::remainder(west.scales.CulminationClockTime(18.6, date) -
                                       east.scales.CulminationClockTime(18.6, date),
                                   24.0) *
                        60.0,
                    minutes, 1e-9);
    }
}

// The date scale is placed by the sidereal time, so the Sun culminates by the chart's clock when
// it does, equation of time and all: at Görlitz (15° O) about 16 min before noon in November,
// 14 min after it in February.
TEST(Planisphere, TheDateScaleHoldsTheEquationOfTime) {
    const Place goerlitz = DataPlace("Görlitz");
    const PlanisphereChart chart = ChartFor(goerlitz);
    struct Noon {
        CivilDate date;
        double minutesAfterNoon;
    };
    for (const Noon noon :
         {Noon{{2025, 11, 3}, -16.4}, Noon{{2025, 2, 11}, 14.2}, Noon{{2025, 7, 26}, 6.5}}) {
        const std::size_t index =
            static_cast<std::size_t>(DaysSinceEpoch(noon.date) - DaysSinceEpoch({2025, 1, 1}));
        // The Sun's right ascension at noon: halfway between the day's start and the next's.
        const double start = chart.scales.Days()[index].sun.rightAscension;
        const double end = chart.scales.Days()[index + 1].sun.rightAscension;
        const double sun = start + std::remainder(end - start, 24.0) / 2.0;
        const double onRim = chart.scales.CulminationClockTime(sun, noon.date);
        // The longitude of Görlitz is a little off 15°.
        const double shift = (goerlitz.longitude - 15.0) * 4.0;
        EXPECT_NEAR((onRim - 12.0) * 60.0, noon.minutesAfterNoon - shift, 1.5)
            << IsoDateText(noon.date);
    }
}

TEST(Planisphere, APupilsStarThatNeverRisesIsNamedAsOffTheChart) {
    const std::vector<SkyObject> stars = {StarObject("Acrux", 12.44, -63.1),
                                          StarObject("Antares", 16.49, -26.43),
                                          StarObject("Polarstern", 2.53, 89.26)};
    const PlanisphereChart berlin = ChartFor(DataPlace("Berlin"), 2025, stars);
    ASSERT_EQ(berlin.disc.pupilStars.size(), 2u);
    EXPECT_EQ(berlin.disc.pupilStars[0].name, "Antares");
    ASSERT_EQ(berlin.disc.offChart.size(), 1u);
    EXPECT_EQ(berlin.disc.offChart[0].name, "Acrux");
    EXPECT_EQ(berlin.disc.offChart[0].declination, -63.1);
    const PlanisphereChart windhoek = ChartFor(Windhoek(), 2025, stars);
    ASSERT_EQ(windhoek.disc.offChart.size(), 1u);
    EXPECT_EQ(windhoek.disc.offChart[0].name, "Polarstern");
}

TEST(Planisphere, TheDateScaleHasEveryDayAndTheTwelveMonths) {
    for (const int year : {2025, 2028}) {
        const PlanisphereChart chart = ChartFor(DataPlace("Wien"), year);
        const std::size_t days = year == 2028 ? 366 : 365;
        EXPECT_EQ(chart.scales.Days().size(), days + 1);
        EXPECT_EQ(chart.disc.dateTicks.size(), days);
        ASSERT_EQ(chart.disc.monthNames.size(), 12u);
        EXPECT_EQ(chart.disc.monthNames[0].text, "Januar");
        EXPECT_EQ(chart.disc.monthNames[2].text, "März");
        EXPECT_EQ(chart.disc.monthNames[11].text, "Dezember");
        EXPECT_EQ(chart.disc.monthBounds.size(), 12u);
        // A year of days turns the scale once, to within the 4 minutes a year of 365 or 366
        // days is off a whole turn.
        const double turn =
            chart.scales.Days().front().dateMark - chart.scales.Days().back().dateMark;
        EXPECT_NEAR(turn, 24.0, 0.07);
        EXPECT_EQ(chart.mask.clockHours.size(), 24u);
        EXPECT_EQ(chart.mask.clockTicks.size(), 144u);
        EXPECT_EQ(chart.disc.raLabels.size(), 24u);
    }
}

TEST(Planisphere, FitsItsPaperOnA4AndA3) {
    for (const PaperChoice& paper : PaperChoices()) {
        const PlanisphereLayout layout = LayoutFor(paper.format);
        EXPECT_EQ(layout.pageWidth, paper.width);
        EXPECT_GE(layout.discCentre.x - layout.discRadius, layout.margin);
        EXPECT_LE(layout.discCentre.x + layout.discRadius, layout.pageWidth - layout.margin);
        EXPECT_LE(layout.discTextTop, layout.pageHeight - 60.0 * layout.scale);
        EXPECT_LT(layout.fieldRadius, layout.maskRadius);
        EXPECT_LT(layout.maskRadius, layout.ringRadius);
        EXPECT_LT(layout.ringRadius, layout.discRadius);
    }
    EXPECT_NEAR(LayoutFor(PaperFormat::A3).discRadius / LayoutFor(PaperFormat::A4).discRadius,
                std::sqrt(2.0), 0.001);
    EXPECT_EQ(FindPaper("a3")->format, PaperFormat::A3);
    EXPECT_EQ(FindPaper("A5"), nullptr);
}

TEST(Planisphere, RefusesAPlaceNearTheEquatorAndAnUnknownLimit) {
    PlanisphereRequest request;
    request.place = TypedPlace(5.5, 10.0, 0.0, "UTC");
    try {
        MakePlanisphere(request, TimeZone::Utc(), Catalogue());
        FAIL();
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "Eine drehbare Sternkarte wird für Orte mindestens 10° "
                                     "nördlich oder südlich des Äquators gezeichnet, nicht für "
                                     "die Breite 5,50°");
    }
    request.place = DataPlace("Berlin");
    request.magnitudeLimit = 6.5;
    EXPECT_THROW(MakePlanisphere(request, TimeZone::Load("Europe/Berlin"), Catalogue()), Failure);
    request.magnitudeLimit = 5.0;
    request.year = 2100;
    EXPECT_THROW(MakePlanisphere(request, TimeZone::Load("Europe/Berlin"), Catalogue()), Failure);
}

TEST(Planisphere, TheHorizonIsTheIssuesCurve) {
    // sin δ = cos φ · cos A, H = atan2(−sin A, −sin φ · cos A): north at H = 12 h, δ = 90° − φ.
    const EquatorialPoint north = HorizonPoint(50.0, 0.0);
    EXPECT_NEAR(std::fabs(north.hourAngle), 12.0, 1e-12);
    EXPECT_NEAR(north.declination, 40.0, 1e-12);
    const EquatorialPoint east = HorizonPoint(50.0, 90.0);
    EXPECT_NEAR(east.hourAngle, -6.0, 1e-12);
    EXPECT_NEAR(east.declination, 0.0, 1e-12);
    for (const double azimuth : {10.0, 123.0, 250.0}) {
        const EquatorialPoint a = HorizonPoint(50.0, azimuth);
        const EquatorialPoint b = AltitudePoint(50.0, 0.0, azimuth);
        EXPECT_NEAR(a.hourAngle, b.hourAngle, 1e-12);
        EXPECT_NEAR(a.declination, b.declination, 1e-12);
    }
}

} // namespace
