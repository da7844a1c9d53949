// The sky core against PyEphem, which shares no code with ERFA, over places from Flensburg to
// Windhoek and days from 2000 to 2050 (see pyephem_reference.py for the cases and PyEphem's
// settings). Tolerances held:
//   positions (apparent place of date, altitude, azimuth along the sky): stars and the Sun
//   0,25′, the Moon 0,5′, the planets 2′; the refracted altitude the same from 5° up, and
//   within 2′ from −1° to 5° (the models differ near the horizon); sidereal time 0,05 s;
//   rising, culmination, setting and twilight within 60 s wherever the altitude changes by at
//   least 0,5′ a minute; the altitude of culmination as the positions; the azimuth of rising
//   and setting within 0,1°; the Moon's illuminated fraction within 0,002.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <tuple>

#include <gtest/gtest.h>

#include "reference_table.h"
#include "sky/civil_time.h"
#include "sky/sky_events.h"
#include "sky/time_zone.h"

namespace {

// Each test walks the reference table and picks its rows by the first field: P for positions, S
// for sidereal time, D for local days, E and V for events and visibility, T for twilight. It
// rebuilds observer, instant and object from the row, asks the sky core for the same quantity and
// holds the difference to a tolerance. Events and twilight take two passes, because the rows of a
// day must be gathered before either side's events can be matched by time; the D rows give the
// spans of those days. Errors also flow through Note into one shared map of maxima, printed when
// the run ends.
constexpr double ArcMinute = 1.0 / 60.0;
constexpr double EventSeconds = 60.0;
// At this rate an altitude error of 0,5′, the Moon's tolerance, shifts a crossing by one minute,
// which is just EventSeconds. Slower crossings would magnify a permitted altitude error into a
// larger time error.
constexpr double SlowestRate = 0.5; // arc minutes per minute
constexpr double AzimuthTolerance = 0.1;

// The result is in degrees, so 0,25′ comes back as about 0,00417. A kind that is neither of the
// two named falls through to the tightest bound.
double Tolerance(const std::string& kind) {
    if (kind == "Mond") {
        return 0.5 * ArcMinute;
    }
    if (kind == "Planet") {
        return 2.0 * ArcMinute;
    }
    return 0.25 * ArcMinute;
}

// Shorter way round the circle, from 0 to 180. For 359,9 and 0,1 the plain difference is 359,8,
// which is above 180 and so becomes 0,2.
double DegreesDifference(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

// Largest error seen per kind of comparison, told at the end of the run.
std::map<std::string, double>& Largest() {
    // Built at the first call, so it exists whenever a test or the summary asks for it, whatever
    // the order of static initialisation.
    static std::map<std::string, double> largest;
    return largest;
}
void Note(const std::string& what, double error) {
    // A new key starts at 0,0, which suits errors that are not negative. A NaN compares false in
    // std::max and leaves the maximum as it was, so it shows up only in the expectations, not in
    // the summary.
    double& seen = Largest()[what];
    seen = std::max(seen, error);
}

class Summary : public testing::Environment {
public:
    // GoogleTest calls this after the last test, so a run filtered to a single test prints only
    // the kinds that test noted.
    void TearDown() override {
        for (const auto& [what, error] : Largest()) {
            std::cout << "largest difference from PyEphem, " << what << ": " << error << "\n";
        }
    }
};
// Initialised at namespace scope to register the environment before the tests run. GoogleTest
// takes ownership of the object, so it must not be deleted through this pointer.
const auto* const summary = testing::AddGlobalTestEnvironment(new Summary);

TEST(PyEphem, PositionsAgree) {
    std::size_t rows = 0;
    for (const ReferenceRow& row : ReferenceRows()) {
        if (row.Text(0) != "P") {
            continue;
        }
        ++rows;
        const Observer observer = ReferenceObserver(row.Number(1), row.Number(2), row.Number(3));
        // Delta T comes from the row along with the time, so that a different estimate of it does
        // not count as an error of position.
        const SkyFrame frame(observer, InstantWithDeltaT(row.Number(4), row.Number(5)));
        const std::string& kind = row.Text(6);
        const SkyObject object = ReferenceObject(kind, row.Text(7), row.Number(8), row.Number(9));
        const ApparentPlace place = frame.PlaceOf(object);
        const double ra = row.Number(10);
        const double dec = row.Number(11);
        const double alt = row.Number(12);
        const double refracted = row.Number(13);
        const double az = row.Number(14);
        const double tolerance = Tolerance(kind);
        // Hours times 15 are degrees; the cosine of the declination turns them into distance on
        // the sky. At declination 60° a difference of 0,4′ in right ascension counts as 0,2′.
        // Without the factor, stars near the pole would fail on differences that hardly move them.
        const double raError =
            DegreesDifference(place.rightAscension * 15.0, ra * 15.0) * std::cos(dec / 57.29578);
        const double decError = std::fabs(place.declination - dec);
        const double altError = std::fabs(place.altitude - alt);
        // The same scaling with the altitude: close to the zenith a tiny shift swings the azimuth
        // widely.
        const double azError = DegreesDifference(place.azimuth, az) * std::cos(alt / 57.29578);
        const std::string where =
            row.Text(7) + " at " + row.Text(1) + "," + row.Text(2) + ", UTC " + row.Text(4);
        EXPECT_LE(raError, tolerance) << where;
        EXPECT_LE(decError, tolerance) << where;
        EXPECT_LE(altError, tolerance) << where;
        EXPECT_LE(azError, tolerance) << where;
        // One figure per kind: the worst of the four errors, turned from degrees into arc minutes.
        Note(kind + " place (arc minutes)",
             std::max({raError, decError, altError, azError}) / ArcMinute);
        // Our own unrefracted altitude picks the band, not the table's. Below −1° neither branch
        // runs and the refracted altitude is not compared.
        if (place.altitude >= 5.0) {
            EXPECT_NEAR(place.refractedAltitude, refracted, tolerance) << where;
            Note(kind + " refracted altitude from 5° (arc minutes)",
                 std::fabs(place.refractedAltitude - refracted) / ArcMinute);
        } else if (place.altitude >= -1.0) {
            EXPECT_NEAR(place.refractedAltitude, refracted, 2.0 * ArcMinute) << where;
            Note("refracted altitude −1° to 5° (arc minutes)",
                 std::fabs(place.refractedAltitude - refracted) / ArcMinute);
        }
        if (kind == "Mond") {
            // Fields 15 and 16 hold two separate fractions and are read for the Moon alone. The
            // check of the phase angle i rests on fraction k = (1 + cos i) / 2, hence cos i = 2k −
            // 1: k = 0,5 belongs to 90°, and the tolerance of 0,002 in k doubles to 0,004.
            const MoonPhase phase = frame.PhaseOfMoon();
            EXPECT_NEAR(phase.illuminatedFraction, row.Number(15), 0.002) << where;
            EXPECT_NEAR(phase.illuminatedFraction, row.Number(16), 0.002) << where;
            Note("Moon's fraction against PyEphem's phase",
                 std::fabs(phase.illuminatedFraction - row.Number(15)));
            Note("Moon's fraction against PyEphem's moon_phase",
                 std::fabs(phase.illuminatedFraction - row.Number(16)));
            // The phase angle the fraction comes from, against PyEphem's fraction.
            EXPECT_NEAR(std::cos(phase.phaseAngle / 57.29577951308232), 2.0 * row.Number(15) - 1.0,
                        0.004)
                << where;
        }
    }
    // Guards against a short or wrongly labelled table, with which the loop would compare little
    // or nothing and still pass.
    EXPECT_GT(rows, 1000u);
}

TEST(PyEphem, SiderealTimeAgrees) {
    for (const ReferenceRow& row : ReferenceRows()) {
        if (row.Text(0) != "S") {
            continue;
        }
        const Observer observer = ReferenceObserver(row.Number(1), row.Number(2), row.Number(3));
        const SkyFrame frame(observer, InstantWithDeltaT(row.Number(4), row.Number(5)));
        // Hours become degrees so that the wrap at 24 h is handled, then seconds of time, 240 to
        // the degree. 23,9999 h against 0,0001 h gives 0,003° and so 0,72 s, not almost a day.
        const double seconds =
            DegreesDifference(frame.ApparentSiderealTime() * 15.0, row.Number(6) * 15.0) * 240.0;
        EXPECT_LE(seconds, 0.05) << "UTC " << row.Text(4);
        Note("apparent sidereal time (s)", seconds);
        // Mean and apparent differ by the equation of the equinoxes, at most 1,2 s.
        EXPECT_LE(DegreesDifference(frame.ApparentSiderealTime() * 15.0,
                                    frame.MeanSiderealTime() * 15.0) *
                      240.0,
                  1.2);
    }
}

// The events of one object in one day, as the table has them.
struct ReferenceEvents {
    // The value beside the time is the azimuth for rises and sets and the altitude for transits.
    std::vector<std::pair<double, double>> rises, transits, sets; // time, value
    // Parallel to the lists above: entry i is the rate of event i, so both must be appended
    // together.
    std::vector<double> riseRates, transitRates, setRates;
    // Stays empty when the table has no V row for the object and day, and is then not compared.
    std::string visibility;
};

using DayKey =
    std::tuple<std::string, std::string, std::string, std::string>; // place, day, kind, name

TEST(PyEphem, LocalDaysAgree) {
    std::size_t days = 0;
    for (const ReferenceRow& row : ReferenceRows()) {
        if (row.Text(0) != "D") {
            continue;
        }
        ++days;
        const TimeZone zone = TimeZone::Load(row.Text(4));
        const CivilDate date = *ParseIsoDate(row.Text(5));
        const DaySpan span = LocalDay(zone, date);
        // Both ends must agree to the second, with no tolerance: a summer-time change missed or
        // put on the wrong day would show as 3600 s.
        EXPECT_EQ(span.begin, std::stoll(row.Text(6))) << row.Text(4) << " " << row.Text(5);
        EXPECT_EQ(span.end, std::stoll(row.Text(7))) << row.Text(4) << " " << row.Text(5);
    }
    EXPECT_GT(days, 50u);
}

// Every event of the table where the altitude changes fast enough has one of ours within 60 s,
// and every event of ours there has one of the table's.
void ExpectSameEvents(const std::vector<double>& ours, const std::vector<double>& theirs,
                      const std::vector<double>& theirRates, double begin, double end,
                      const std::string& where, const std::string& what) {
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        // An event within 60 s of either end is left out, since a permitted error may carry it
        // into the neighbouring day: the table may have it 20 s after midnight and we 10 s before.
        // Rates must be magnitudes, as a negative one would count as slow and be skipped.
        if (theirRates[i] < SlowestRate || theirs[i] - begin < EventSeconds ||
            end - theirs[i] < EventSeconds) {
            continue;
        }
        const auto nearest = std::min_element(ours.begin(), ours.end(), [&](double a, double b) {
            return std::fabs(a - theirs[i]) < std::fabs(b - theirs[i]);
        });
        // min_element returns the end of an empty list, so this check must come before the
        // dereference. A failure leaves only this function; the caller goes on with its other
        // comparisons.
        ASSERT_NE(nearest, ours.end()) << where << ": no " << what << " near " << theirs[i];
        EXPECT_LE(std::fabs(*nearest - theirs[i]), EventSeconds) << where << " " << what;
        Note(what + " (s)", std::fabs(*nearest - theirs[i]));
    }
    // The other direction, which catches events we report and the table lacks; the loop above
    // would not notice them.
    for (const double t : ours) {
        if (t - begin < EventSeconds || end - t < EventSeconds) {
            continue;
        }
        // Matches against the whole list, slow events and those near the ends included, so that an
        // event skipped above does not make ours look unmatched.
        const bool matched = std::any_of(theirs.begin(), theirs.end(), [&](double u) {
            return std::fabs(u - t) <= EventSeconds;
        });
        if (!matched) {
            // Only where the altitude hardly changes may the two disagree.
            const auto slow = std::any_of(theirRates.begin(), theirRates.end(),
                                          [](double r) { return r < SlowestRate; });
            // One slow event anywhere in the day's list excuses the mismatch. With an empty list
            // any_of is false, so an event on a day for which the table has none fails.
            EXPECT_TRUE(slow) << where << ": " << what << " at " << t << " not in PyEphem's table";
        }
    }
}

TEST(PyEphem, EventsAgree) {
    std::map<DayKey, ReferenceEvents> table;
    std::map<DayKey, std::vector<std::string>> places; // the row's first fields
    std::map<std::pair<std::string, std::string>, std::pair<double, double>> spans;
    for (const ReferenceRow& row : ReferenceRows()) {
        const std::string& type = row.Text(0);
        // The coordinates are joined as text, so a D row and an E row meet only if they write the
        // place in the same way.
        const std::string place = row.Text(1) + ";" + row.Text(2) + ";" + row.Text(3);
        if (type == "D") {
            spans[{place, row.Text(5)}] = {row.Number(6), row.Number(7)};
            continue;
        }
        if (type != "E" && type != "V") {
            continue;
        }
        const DayKey key{place, row.Text(5), row.Text(6), row.Text(7)};
        // Each row overwrites the one before, so the last row's fields stand for the whole key.
        // That works as long as fields 8 and 9, which are not part of the key, are the same in all
        // of them.
        places[key] = row.fields;
        // Creates the entry for a V row too, so an object without any event that day is still
        // compared, against empty lists.
        ReferenceEvents& events = table[key];
        if (type == "V") {
            events.visibility = row.Text(10);
            continue;
        }
        const std::string& what = row.Text(10);
        const std::pair<double, double> event{row.Number(11), row.Number(12)};
        const double rate = row.Number(13);
        if (what == "rise") {
            events.rises.push_back(event);
            events.riseRates.push_back(rate);
        } else if (what == "set") {
            events.sets.push_back(event);
            events.setRates.push_back(rate);
        } else {
            events.transits.push_back(event);
            events.transitRates.push_back(rate);
        }
    }
    // The loop below runs over this table, so a nearly empty one would pass unnoticed.
    ASSERT_GT(table.size(), 500u);
    std::map<std::pair<std::string, std::string>, std::unique_ptr<SkyDay>> days;
    for (const auto& [key, theirs] : table) {
        const std::vector<std::string>& f = places[key];
        // at() throws if no D row gives the span of this place and day, instead of going on with a
        // span from 0 to 0.
        const auto [begin, end] = spans.at({std::get<0>(key), std::get<1>(key)});
        const Observer observer =
            ReferenceObserver(std::stod(f[1]), std::stod(f[2]), std::stod(f[3]));
        // One SkyDay serves all objects of the same place and day; the null pointer of a new map
        // entry marks a day still to be built.
        auto& day = days[{std::get<0>(key), std::get<1>(key)}];
        if (!day) {
            day = std::make_unique<SkyDay>(observer, begin, end);
        }
        // std::stod throws on an empty field, so fields 8 and 9 must hold numbers for every kind,
        // although ReferenceObject uses them for stars alone.
        const SkyObject object =
            ReferenceObject(std::get<2>(key), std::get<3>(key), std::stod(f[8]), std::stod(f[9]));
        const ObjectDay ours = day->EventsOf(object);
        const std::string where = std::get<3>(key) + " at " + f[1] + "," + f[2] + " on " + f[5];
        // Generic because it serves the horizon events as well as the culminations, of which it
        // needs only the time.
        const auto times = [](const auto& events) {
            std::vector<double> list;
            for (const auto& e : events) {
                list.push_back(e.time);
            }
            return list;
        };
        const auto firsts = [](const std::vector<std::pair<double, double>>& events) {
            std::vector<double> list;
            for (const auto& e : events) {
                list.push_back(e.first);
            }
            return list;
        };
        ExpectSameEvents(times(ours.rises), firsts(theirs.rises), theirs.riseRates, begin, end,
                         where, "rising");
        ExpectSameEvents(times(ours.sets), firsts(theirs.sets), theirs.setRates, begin, end, where,
                         "setting");
        // A culmination's altitude changes slowly by nature: its time is compared wherever the
        // hour angle is well defined, which is always but at the poles.
        std::vector<double> fast(theirs.transits.size(), SlowestRate);
        // The filled-in rates equal SlowestRate and so pass the strict comparison: no culmination
        // is skipped or excused as slow, only those near the ends of the day are left out.
        ExpectSameEvents(times(ours.culminations), firsts(theirs.transits), fast, begin, end, where,
                         "culmination");
        for (const Culmination& c : ours.culminations) {
            for (const auto& [t, altitude] : theirs.transits) {
                // Altitudes are compared only between culminations that belong together in time;
                // one without a partner is a matter for the call above.
                if (std::fabs(t - c.time) <= EventSeconds) {
                    EXPECT_NEAR(c.altitude, altitude, Tolerance(std::get<2>(key))) << where;
                    Note(std::get<2>(key) + " culmination altitude (arc minutes)",
                         std::fabs(c.altitude - altitude) / ArcMinute);
                }
            }
        }
        for (const auto& [list, theirList, rates] :
             {std::tuple(&ours.rises, &theirs.rises, &theirs.riseRates),
              std::tuple(&ours.sets, &theirs.sets, &theirs.setRates)}) {
            for (const HorizonEvent& e : *list) {
                for (std::size_t i = 0; i < theirList->size(); ++i) {
                    // A path that runs nearly along the horizon turns a small error in altitude
                    // into a large one in azimuth, so slow crossings are left out here as well.
                    if ((*rates)[i] >= SlowestRate &&
                        std::fabs((*theirList)[i].first - e.time) <= EventSeconds) {
                        EXPECT_LE(DegreesDifference(e.azimuth, (*theirList)[i].second),
                                  AzimuthTolerance)
                            << where;
                        Note("azimuth of rising and setting (°)",
                             DegreesDifference(e.azimuth, (*theirList)[i].second));
                    }
                }
            }
        }
        // With no crossing of ours the word is all there is to compare, for whatever kind of
        // object.
        if (!theirs.visibility.empty() && ours.rises.empty() && ours.sets.empty()) {
            EXPECT_EQ(VisibilityText(ours.visibility), theirs.visibility) << where;
        }
        // A star hardly moves in declination within a day, so its word must agree even when it
        // rises or sets. For the other kinds it is compared only in the case above.
        if (!theirs.visibility.empty() && std::get<2>(key) == "Stern") {
            EXPECT_EQ(VisibilityText(ours.visibility), theirs.visibility) << where;
        }
    }
}

TEST(PyEphem, TwilightAgrees) {
    // The pointers stay valid because ReferenceRows returns a static vector that is not changed
    // after it is read.
    std::map<std::pair<std::string, std::string>, std::vector<const ReferenceRow*>> rows;
    std::map<std::pair<std::string, std::string>, const ReferenceRow*> spans;
    for (const ReferenceRow& row : ReferenceRows()) {
        const std::string place = row.Text(1) + ";" + row.Text(2) + ";" + row.Text(3);
        if (row.Text(0) == "D") {
            spans[{place, row.Text(5)}] = &row;
        } else if (row.Text(0) == "T") {
            rows[{place, row.Text(5)}].push_back(&row);
        }
    }
    std::size_t compared = 0;
    // Going by the days and not by the twilight rows also covers days for which the table has no
    // twilight: ours must then have none either, except close to the ends of the day.
    for (const auto& [key, span] : spans) {
        const Observer observer =
            ReferenceObserver(span->Number(1), span->Number(2), span->Number(3));
        const double begin = span->Number(6);
        const double end = span->Number(7);
        const SkyDay day(observer, begin, end);
        for (const TwilightKind kind : TwilightKinds) {
            const TwilightDay ours = day.TwilightOf(kind);
            std::vector<double> mornings, evenings, morningRates, eveningRates;
            // For a day without T rows operator[] supplies an empty list.
            for (const ReferenceRow* row : rows[key]) {
                if (row->Text(6) != TwilightName(kind)) {
                    continue;
                }
                // A "rise" through the twilight altitude is a morning; anything else in the field
                // counts as an evening.
                const bool morning = row->Text(7) == "rise";
                (morning ? mornings : evenings).push_back(row->Number(8));
                (morning ? morningRates : eveningRates).push_back(row->Number(9));
                ++compared;
            }
            const std::string where =
                std::string(TwilightName(kind)) + " at " + key.first + " on " + key.second;
            ExpectSameEvents(ours.morningBegins, mornings, morningRates, begin, end, where,
                             "twilight");
            ExpectSameEvents(ours.eveningEnds, evenings, eveningRates, begin, end, where,
                             "twilight");
        }
    }
    // Counts rows whose name matched a TwilightKind, so a spelling that differs between table and
    // TwilightName would show here.
    EXPECT_GT(compared, 100u);
}

} // namespace
