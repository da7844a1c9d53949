// The small routines of the sky, the time scales and the events of days that are not like
// others: the summer-time changes, the midnight Sun, twilight all night.
#include <cmath>

#include <gtest/gtest.h>

#include "sky/sky_events.h"
#include "sky/sky_frame.h"
#include "sky/sky_report.h"
#include "sky/time_zone.h"

namespace {

// Pins the sky routines to known values and to the edges where they change their answer: compass
// sectors, refraction, phase names, time scales, sidereal time and the events of unusual days. The
// small functions are called directly with numbers on either side of an edge. The day tests turn a
// zone and a date into a span with LocalDay, build a SkyDay from it and look at the events it
// returns for an object. The tests share no state, so each can run alone.
struct CompassCase {
    double azimuth;
    const char* point;
};

class Compass : public testing::TestWithParam<CompassCase> {};

TEST_P(Compass, NamesTheSixteenPointsInGerman) {
    EXPECT_EQ(CompassPoint(GetParam().azimuth), GetParam().point) << GetParam().azimuth;
}

// Sectors are 22,5° wide and centred on their point, and the lower edge belongs to the sector:
// 11,2499 is still N, 11,25 is NNO and 348,75 is N again. Angles outside the circle are wrapped
// first, −10 to 350 and 810 to 90.
INSTANTIATE_TEST_SUITE_P(
    Points, Compass,
    testing::Values(CompassCase{0, "N"}, CompassCase{11.2499, "N"}, CompassCase{11.25, "NNO"},
                    CompassCase{45, "NO"}, CompassCase{67.5, "ONO"}, CompassCase{90, "O"},
                    CompassCase{112.5, "OSO"}, CompassCase{135, "SO"}, CompassCase{157.5, "SSO"},
                    CompassCase{180, "S"}, CompassCase{202.5, "SSW"}, CompassCase{225, "SW"},
                    CompassCase{247.5, "WSW"}, CompassCase{270, "W"}, CompassCase{292.5, "WNW"},
                    CompassCase{315, "NW"}, CompassCase{337.5, "NNW"}, CompassCase{348.75, "N"},
                    CompassCase{359.99, "N"}, CompassCase{-10, "N"}, CompassCase{720 + 90, "O"}));

TEST(Refraction, IsSaemundssonsInStandardAirAndNoneBelowMinusOneDegree) {
    // 28,98′ at the horizon, 1,01′ at 45°, none at the zenith.
    EXPECT_NEAR(Refraction(0.0, 1010, 10) * 60, 28.9819, 0.0001);
    // The function returns degrees, hence the factor 60 to arc minutes; pressure is the second
    // argument, temperature the third.
    EXPECT_NEAR(Refraction(45.0, 1010, 10) * 60, 1.0127, 0.0001);
    // The bare formula turns slightly negative at the zenith, so an exact zero needs a cut-off
    // there.
    EXPECT_EQ(Refraction(90.0, 1010, 10), 0.0);
    // −1° itself is still refracted, by more than half a degree, while 0,0001° lower the result is
    // zero: the function jumps there and does not fade out.
    EXPECT_GT(Refraction(-1.0, 1010, 10), 0.5);
    EXPECT_EQ(Refraction(-1.0001, 1010, 10), 0.0);
    // Refraction is proportional to pressure, so half of 1010 gives half the value; warmer air is
    // thinner and bends less.
    EXPECT_NEAR(Refraction(10.0, 505, 10), Refraction(10.0, 1010, 10) / 2, 1e-12);
    EXPECT_LT(Refraction(10.0, 1010, 30), Refraction(10.0, 1010, 10));
}

TEST(MoonPhase, EightNamesEachCentredOnItsElongation) {
    // Each name covers 45°, 22,5° to either side of its centre, with the lower edge included. New
    // Moon therefore reaches across 0°: 359 and 22,49 both belong to it, and 22,5 starts the next
    // name.
    EXPECT_EQ(MoonPhaseName(0), "Neumond");
    EXPECT_EQ(MoonPhaseName(359), "Neumond");
    EXPECT_EQ(MoonPhaseName(22.49), "Neumond");
    EXPECT_EQ(MoonPhaseName(22.5), "zunehmende Sichel");
    EXPECT_EQ(MoonPhaseName(90), "erstes Viertel");
    EXPECT_EQ(MoonPhaseName(135), "zunehmender Mond");
    EXPECT_EQ(MoonPhaseName(180), "Vollmond");
    EXPECT_EQ(MoonPhaseName(225), "abnehmender Mond");
    EXPECT_EQ(MoonPhaseName(270), "letztes Viertel");
    EXPECT_EQ(MoonPhaseName(315), "abnehmende Sichel");
}

TEST(MoonPhase, NewAndFullMoonOf2024April) {
    const Observer berlin{52.52, 13.41, 34};
    // New Moon 2024-04-08 18:21 UTC, full Moon 2024-04-23 23:49 UTC.
    const MoonPhase newMoon = SkyFrame(berlin, InstantOfUtc(1712600460)).PhaseOfMoon();
    // (1 − cos x) / 2 reaches 0,001 only at about 3,6° from exact alignment, so this bound is
    // coarse; the check of the elongation is the sharper one.
    EXPECT_LT(newMoon.illuminatedFraction, 0.001);
    EXPECT_EQ(MoonPhaseName(newMoon.elongation), "Neumond");
    // Just before new Moon the elongation is near 360, so it is brought to the range around zero:
    // 359,95 becomes −0,05 and passes.
    EXPECT_NEAR(newMoon.elongation > 180 ? newMoon.elongation - 360 : newMoon.elongation, 0.0, 0.1);
    const MoonPhase fullMoon = SkyFrame(berlin, InstantOfUtc(1713916140)).PhaseOfMoon();
    EXPECT_GT(fullMoon.illuminatedFraction, 0.998);
    EXPECT_NEAR(fullMoon.elongation, 180.0, 0.1);
    EXPECT_EQ(MoonPhaseName(fullMoon.elongation), "Vollmond");
}

TEST(TimeScales, TtComesFromTheLeapSecondsAndBeyondThemIsAWarningOnly) {
    const Instant y2000 = InstantOfUtc(946684800); // 2000-01-01 00:00 UTC
    // 32 leap seconds plus the fixed 32,184 s between TAI and TT.
    EXPECT_NEAR(TtMinusUtc(y2000), 64.184, 1e-6);
    EXPECT_FALSE(y2000.dubiousYear);
    const Instant y2050 = InstantOfUtc(2539555200); // 2050-06-21 00:00 UTC
    // 37 leap seconds plus 32,184 s: the last known count is carried on into years for which none
    // has been announced.
    EXPECT_NEAR(TtMinusUtc(y2050), 69.184, 1e-6);
    EXPECT_TRUE(y2050.dubiousYear);
    // UT1 is UTC.
    EXPECT_NEAR((y2050.ut1[0] - 2440587.5 + y2050.ut1[1]) * 86400.0, 2539555200.0, 1e-4);
    // A day either side of the years is computed, for the local days at their ends.
    EXPECT_NO_THROW(InstantOfUtc(-2208988801.0 - 86399.0)); // 1899-12-30 23:59:59 + 1 s
    // Together with the loop below this pins both limits to the second: 1899-12-31 00:00:00 and
    // 2101-01-01 23:59:59 are computed, one second further out is refused.
    EXPECT_NO_THROW(InstantOfUtc(4133980800.0 + 86399.0));  // 2101-01-01 23:59:59
    for (const double utc : {-2208988801.0 - 86400.0 /* 1899-12-30 23:59:59 */,
                             4133980800.0 + 86400.0 /* 2101-01-02 00:00 */}) {
        try {
            InstantOfUtc(utc);
            FAIL() << utc;
        } catch (const Failure& failure) {
            // The message has to name the permitted years, not merely be a Failure.
            EXPECT_NE(std::string(failure.what()).find("1900 bis 2100"), std::string::npos);
        }
    }
    // The same year through the whole report: the warning must reach the caller, and the events
    // must be computed in spite of it.
    const SkyReport report =
        ReportSky(TypedPlace(54.78, 9.44, 7, "Europe/Berlin"), TimeZone::Load("Europe/Berlin"),
                  {{2050, 6, 21}, {21, 0, 0}}, SolarSystemObjects());
    EXPECT_TRUE(report.dubiousYear);
    EXPECT_EQ(report.objects.front().day.rises.size(), 1u);
}

// The years are the local days': the first and last of them are computed in every zone, the
// days beyond in none.
TEST(TimeScales, TheFirstAndLastLocalDaysOfTheYearsAreComputed) {
    const Place berlin = TypedPlace(52.52, 13.40, 34, "Europe/Berlin");
    const Place newYork = TypedPlace(40.71, -74.01, 10, "America/New_York");
    const TimeZone berlinZone = TimeZone::Load("Europe/Berlin");
    const TimeZone newYorkZone = TimeZone::Load("America/New_York");
    // This day begins at 1899-12-31 23:00 UTC, before the first year in UTC, and so needs the
    // margin of a day that InstantOfUtc allows.
    EXPECT_NO_THROW(ReportDay(berlin, berlinZone, {1900, 1, 1}, SolarSystemObjects()));
    // The opposite end: New York's last day runs until 2101-01-01 05:00 UTC.
    EXPECT_NO_THROW(ReportDay(newYork, newYorkZone, {2100, 12, 31}, SolarSystemObjects()));
    EXPECT_NO_THROW(
        ReportSky(berlin, berlinZone, {{1900, 1, 1}, {0, 30, 0}}, SolarSystemObjects()));
    const std::pair<CivilDate, const char*> beyond[] = {{{1899, 12, 31}, "nicht für 1899"},
                                                        {{2101, 1, 1}, "nicht für 2101"}};
    for (const auto& [date, told] : beyond) {
        // Both zones are tried because the local date decides, not UTC: New York's 1899-12-31
        // lasts until 05:00 UTC on 1900-01-01 and must still be refused.
        for (const auto& [place, zone] : {std::pair{berlin, berlinZone}, {newYork, newYorkZone}}) {
            try {
                ReportDay(place, zone, date, SolarSystemObjects());
                // Unlike FAIL, this does not leave the test, so the remaining dates and zones are
                // still tried.
                ADD_FAILURE() << date.year;
            } catch (const Failure& failure) {
                EXPECT_NE(std::string(failure.what()).find(told), std::string::npos)
                    << failure.what();
            }
        }
    }
}

TEST(SiderealTime, MeanSiderealTimeAtJ2000) {
    // GMST at 2000-01-01 12:00 UT1: 18,697374558 h (IAU 1982; IAU 2006 is 1 ms later by its
    // constant term of 0,0145″); at 15° east 1 h more.
    const Instant j2000 = InstantWithDeltaT(946728000, 64.184);
    // The tolerance of 1e-6 h is 3,6 ms, wide enough for the 1 ms between the two models.
    EXPECT_NEAR(SkyFrame(Observer{0, 0, 0}, j2000).MeanSiderealTime(), 18.697374558, 1e-6);
    EXPECT_NEAR(SkyFrame(Observer{0, 15, 0}, j2000).MeanSiderealTime(), 19.697374558, 1e-6);
}

// Local days of Berlin and the times of their events.
struct Day {
    SkyDay sky;
    DaySpan span;
    Day(const Observer& observer, const char* zone, CivilDate date)
        : sky(observer, 0, 1), span(LocalDay(TimeZone::Load(zone), date)) {
        sky = SkyDay(observer, static_cast<double>(span.begin), static_cast<double>(span.end));
    }
};

TEST(DayEvents, AStarCulminatesTwiceInTheLongDayAndNotAtAllInTheShortOne) {
    const Observer berlin{52.52, 13.41, 34};
    for (const auto& [date, hours] :
         {std::pair(CivilDate{2024, 10, 27}, 25.0), std::pair(CivilDate{2024, 3, 31}, 23.0)}) {
        const TimeZone zone = TimeZone::Load("Europe/Berlin");
        const DaySpan span = LocalDay(zone, date);
        // The cases below depend on the length of the day, so a wrong span ends the test here.
        ASSERT_EQ((span.end - span.begin) / 3600.0, hours);
        const SkyDay day(berlin, static_cast<double>(span.begin), static_cast<double>(span.end));
        // The sidereal time at the start of the day is the right ascension then on the meridian. A
        // star whose right ascension is x hours greater culminates x sidereal hours later, which
        // lets the test place a culmination where it wants.
        const double sidereal =
            SkyFrame(berlin, InstantOfUtc(static_cast<double>(span.begin))).ApparentSiderealTime();
        // Culminating half an hour after the day begins: again 23 h 56 min later, within a
        // day of 25 hours. Culminating 23,5 sidereal hours after it begins: after a day of 23.
        const SkyObject early = StarObject("früh", NormalizedHours(sidereal + 0.5), 20.0);
        // 23,5 sidereal hours are about 23 h 26 min by the clock, past the end of the short day
        // but inside the long one, so this star is checked for absence only in the short day.
        const SkyObject late = StarObject("spät", NormalizedHours(sidereal + 23.5), 20.0);
        if (hours == 25.0) {
            EXPECT_EQ(day.EventsOf(early).culminations.size(), 2u);
        } else {
            EXPECT_TRUE(day.EventsOf(late).culminations.empty());
        }
        // The span is half open: an event at the very end belongs to the next day, so that
        // consecutive days neither share nor lose one.
        for (const SkyObject& object : {early, late, SunObject(), MoonObject()}) {
            const ObjectDay events = day.EventsOf(object);
            for (const auto* list : {&events.rises, &events.sets}) {
                for (const HorizonEvent& e : *list) {
                    EXPECT_GE(e.time, static_cast<double>(span.begin));
                    EXPECT_LT(e.time, static_cast<double>(span.end));
                }
            }
        }
    }
}

TEST(DayEvents, SummerAt54DegreesNorthHasTwilightAllNight) {
    // Flensburg at midsummer: the Sun stays above −11,8°, so neither nautical nor astronomical
    // twilight ends; civil twilight does.
    const Observer flensburg{54.7843, 9.4396, 7};
    const DaySpan span = LocalDay(TimeZone::Load("Europe/Berlin"), {2024, 6, 21});
    const SkyDay day(flensburg, static_cast<double>(span.begin), static_cast<double>(span.end));
    EXPECT_EQ(day.TwilightOf(TwilightKind::Civil).morningBegins.size(), 1u);
    EXPECT_EQ(day.TwilightOf(TwilightKind::Civil).eveningEnds.size(), 1u);
    // The lowest Sun stays just above the nautical limit of −12° and far above the astronomical
    // one of −18°. With no crossing the lists are empty; no substitute time is given.
    EXPECT_TRUE(day.TwilightOf(TwilightKind::Nautical).morningBegins.empty());
    EXPECT_TRUE(day.TwilightOf(TwilightKind::Nautical).eveningEnds.empty());
    EXPECT_TRUE(day.TwilightOf(TwilightKind::Astronomical).eveningEnds.empty());
}

TEST(DayEvents, TheMidnightSunIsCircumpolarAndThePolarNightNeverRises) {
    const Observer tromso{69.6496, 18.956, 10};
    const TimeZone oslo = TimeZone::Load("Europe/Oslo");
    // At 69,65° north the midsummer Sun is still about 3° up at midnight (69,65 + 23,44 − 90), and
    // at midwinter it is about 3° below the horizon at noon.
    for (const auto& [date, visibility] :
         {std::pair(CivilDate{2024, 6, 21}, Visibility::Circumpolar),
          std::pair(CivilDate{2024, 12, 21}, Visibility::NeverRises)}) {
        const DaySpan span = LocalDay(oslo, date);
        const ObjectDay sun =
            SkyDay(tromso, static_cast<double>(span.begin), static_cast<double>(span.end))
                .EventsOf(SunObject());
        EXPECT_TRUE(sun.rises.empty());
        EXPECT_TRUE(sun.sets.empty());
        EXPECT_EQ(sun.visibility, visibility);
        // The culmination is reported even when it lies below the horizon, as in the polar night.
        EXPECT_EQ(sun.culminations.size(), 1u);
    }
}

TEST(DayEvents, StarsVisibilityFollowsFromTheirDeclination) {
    const Observer berlin{52.52, 13.41, 34};
    // From midnight to midnight in Berlin's summer time, 2024-06-14.
    const SkyDay day(berlin, 1718316000, 1718402400);
    // At latitude 52,52° the limits lie near ±37,5° (90 − 52,52), refraction aside: 89,3° stays
    // up, −52,7° stays down, and −16,7° lies between them and crosses the horizon.
    EXPECT_EQ(day.EventsOf(StarObject("Polarstern", 2.5302, 89.2642)).visibility,
              Visibility::Circumpolar);
    EXPECT_EQ(day.EventsOf(StarObject("Canopus", 6.3992, -52.6958)).visibility,
              Visibility::NeverRises);
    const ObjectDay sirius = day.EventsOf(StarObject("Sirius", 6.7525, -16.7161));
    EXPECT_EQ(sirius.visibility, Visibility::RisesAndSets);
    // Ends the test if the list is empty, since its first element is read next. The −16,74 used
    // there is the declination of date, a little south of the J2000 value passed in.
    ASSERT_EQ(sirius.culminations.size(), 1u);
    // 90° − φ + δ, without refraction.
    EXPECT_NEAR(sirius.culminations[0].altitude, 90 - 52.52 - 16.74, 0.05);
    // The comparison with PyEphem matches these words against the text of its table, so a change
    // of wording here has to be made there too.
    EXPECT_EQ(VisibilityText(Visibility::Circumpolar), "zirkumpolar");
    EXPECT_EQ(VisibilityText(Visibility::NeverRises), "nie sichtbar");
    EXPECT_EQ(VisibilityText(Visibility::RisesAndSets), "geht auf und unter");
}

} // namespace
