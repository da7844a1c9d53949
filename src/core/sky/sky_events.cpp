/*
 * Finds when a body rises, culminates and sets within [begin, end), and when the Sun crosses the
 * twilight altitudes. Stars are solved directly from one place at the middle of the interval and
 * the sidereal time at its beginning. For other bodies, whose own motion matters, altitude and
 * hour angle are taken at sampled times, and Root narrows down each change of sign. The samples
 * are computed on first use and shared by later searches of the same SkyDay.
 */
#include "sky/sky_events.h"

#include <cmath>
#include <functional>
#include <numbers>

#include <erfa.h>
#include <erfam.h>

namespace {

// Sidereal hours per second of UT1 (IAU 2006 GMST's rate; the equation of the equinoxes
// changes by far less than a millisecond in a day).
constexpr double SiderealRate = 1.00273790935 / 3600.0;
// Crossings are noticed by a change of sign between neighbouring samples, so a longer step would
// overlook a short stay above or below the target altitude.
constexpr double SampleStep = 600.0;  // seconds
constexpr double TimeTolerance = 0.5; // seconds
constexpr int MostRefinements = 60;

double Radians(double degrees) {
    return degrees / ERFA_DR2D;
}

// The root of f in [a, b], f(a) and f(b) of opposite signs: regula falsi with the Illinois
// step, so that it never stalls at one end, stopped at the tolerance.
double Root(const std::function<double(double)>& f, double a, double b, double fa, double fb) {
    // Remembers which end moved last, −1 for b and 1 for a. When the same end moves twice running,
    // the value at the other is halved, which pulls the next estimate towards that other end.
    int side = 0;
    for (int step = 0; step < MostRefinements && b - a > TimeTolerance; ++step) {
        double c = (a * fb - b * fa) / (fb - fa);
        // Rounding can put the estimate on or outside an end; halving the bracket still makes
        // progress. The negated test also catches NaN.
        if (!(c > a && c < b)) {
            c = (a + b) / 2;
        }
        const double fc = f(c);
        if ((fc > 0) == (fb > 0)) {
            b = c;
            fb = fc;
            if (side == -1) {
                fa /= 2;
            }
            side = -1;
        } else {
            a = c;
            fa = fc;
            if (side == 1) {
                fb /= 2;
            }
            side = 1;
        }
    }
    return (a + b) / 2;
}

} // namespace

std::string_view VisibilityText(Visibility visibility) {
    switch (visibility) {
    case Visibility::Circumpolar:
        return "zirkumpolar";
    case Visibility::NeverRises:
        return "nie sichtbar";
    case Visibility::RisesAndSets:
        return "geht auf und unter";
    }
    return "";
}

double TwilightAltitude(TwilightKind kind) {
    switch (kind) {
    case TwilightKind::Civil:
        return -6.0;
    case TwilightKind::Nautical:
        return -12.0;
    case TwilightKind::Astronomical:
        return -18.0;
    }
    return 0.0;
}

std::string_view TwilightName(TwilightKind kind) {
    switch (kind) {
    case TwilightKind::Civil:
        return "bürgerlich";
    case TwilightKind::Nautical:
        return "nautisch";
    case TwilightKind::Astronomical:
        return "astronomisch";
    }
    return "";
}

SkyDay::SkyDay(const Observer& observer, double begin, double end)
    : observer_(observer), begin_(begin), end_(end),
      middle_(observer, InstantOfUtc((begin + end) / 2)),
      siderealAtBegin_(SkyFrame(observer, InstantOfUtc(begin)).ApparentSiderealTime()) {}

SkyFrame SkyDay::FrameAt(double time) const {
    return SkyFrame(observer_, InstantOfUtc(time));
}

const std::vector<SkyDay::Sample>& SkyDay::Samples() const {
    if (!samples_) {
        std::vector<Sample> samples;
        // A day of 86,400 s gives 144 steps and 145 samples. At least one step is made, so both
        // ends are present and samples.front() is valid.
        const int count = std::max(1, static_cast<int>(std::ceil((end_ - begin_) / SampleStep)));
        for (int k = 0; k <= count; ++k) {
            const double time = k == count ? end_ : begin_ + (end_ - begin_) * k / count;
            samples.push_back({time, FrameAt(time)});
        }
        samples_ = std::move(samples);
    }
    return *samples_;
}

ObjectDay SkyDay::EventsOf(const SkyObject& object) const {
    return object.kind == SkyObjectKind::Star ? StarEvents(object) : BodyEvents(object);
}

ObjectDay SkyDay::StarEvents(const SkyObject& star) const {
    const ApparentPlace place = middle_.PlaceOf(star);
    const double phi = Radians(observer_.latitude);
    const double delta = Radians(place.declination);
    ObjectDay day;
    // The times in [begin, end) at which the hour angle is `hours`.
    const auto timesAt = [&](double hours) {
        std::vector<double> times;
        const double hourAngleAtBegin = siderealAtBegin_ - place.rightAscension;
        // The wait from the beginning is 0 to below 24 sidereal hours, turned into seconds. A
        // sidereal day lasts about 86,164 s, so a day of 86,400 s can hold the same event twice,
        // for instance 100 s and 86,264 s after its beginning.
        for (double t = begin_ + NormalizedHours(hours - hourAngleAtBegin) / SiderealRate; t < end_;
             t += 24.0 / SiderealRate) {
            times.push_back(t);
        }
        return times;
    };
    // Done before the horizon test, so that stars which stay up or stay down get their
    // culminations too.
    for (const double t : timesAt(0.0)) {
        double azimuth = 0;
        double altitude = 0;
        eraHd2ae(0.0, delta, phi, &azimuth, &altitude);
        day.culminations.push_back({t, altitude * ERFA_DR2D});
    }
    // Solves sin h = sin φ sin δ + cos φ cos δ cos H for cos H. At latitude 50°, declination 45°
    // gives about −1.21, circumpolar; declination 0° gives −0.015, an hour angle of some 6.06 h.
    // Near a pole the denominator vanishes, and the sign of the numerator alone decides.
    const double denominator = std::cos(phi) * std::cos(delta);
    const double numerator = std::sin(Radians(RisingAltitude)) - std::sin(phi) * std::sin(delta);
    // cos H0 of the hour angle of setting; beyond ±1 the star never reaches the horizon.
    const double cosine = denominator > 1e-12 ? numerator / denominator
                          : numerator < 0     ? -2.0
                                              : 2.0;
    if (cosine <= -1.0) {
        day.visibility = Visibility::Circumpolar;
        return day;
    }
    if (cosine >= 1.0) {
        day.visibility = Visibility::NeverRises;
        return day;
    }
    const double setting = std::acos(cosine); // radians
    // The hour angle is in radians, negative in the east, so the rise takes −setting.
    // NormalizedHours in timesAt wraps the negative value.
    const auto events = [&](double hourAngle, std::vector<HorizonEvent>& list) {
        double azimuth = 0;
        double altitude = 0;
        eraHd2ae(hourAngle, delta, phi, &azimuth, &altitude);
        for (const double t : timesAt(hourAngle * ERFA_DR2D / 15.0)) {
            list.push_back({t, NormalizedDegrees(azimuth * ERFA_DR2D)});
        }
    };
    events(-setting, day.rises);
    events(setting, day.sets);
    return day;
}

template <class Target>
void SkyDay::Crossings(const SkyObject& body, Target target, std::vector<HorizonEvent>& rising,
                       std::vector<HorizonEvent>& setting) const {
    // Positive above the target. The target is asked for at every place because it may vary with
    // it, as the semi-diameter does.
    const auto height = [&](const ApparentPlace& place) { return place.altitude - target(place); };
    const auto heightAt = [&](double t) { return height(FrameAt(t).PlaceOf(body)); };
    const std::vector<Sample>& samples = Samples();
    double before = height(samples.front().frame.PlaceOf(body));
    for (std::size_t k = 1; k < samples.size(); ++k) {
        const double after = height(samples[k].frame.PlaceOf(body));
        // A height of exactly 0 counts as below, here as in Root, so both agree on which side a
        // sample lies.
        if ((before > 0) != (after > 0)) {
            const double t = Root(heightAt, samples[k - 1].time, samples[k].time, before, after);
            // The end is excluded, so an event on the border of two adjoining intervals is not
            // counted in both.
            if (t >= begin_ && t < end_) {
                const HorizonEvent event{t, FrameAt(t).PlaceOf(body).azimuth};
                (after > 0 ? rising : setting).push_back(event);
            }
        }
        before = after;
    }
}

ObjectDay SkyDay::BodyEvents(const SkyObject& body) const {
    ObjectDay day;
    // The Sun and the Moon rise and set with their upper limb at the rising altitude.
    const bool limb = body.kind == SkyObjectKind::Sun || body.kind == SkyObjectKind::Moon;
    Crossings(
        body,
        [limb](const ApparentPlace& place) {
            // The upper limb stands at the rising altitude when the centre is lower by the
            // semi-diameter: for 0.27° the centre is at about −0.84°.
            return RisingAltitude - (limb ? place.semiDiameter : 0.0);
        },
        day.rises, day.sets);
    // Upper culmination: the hour angle passing 0 from east to west (not its jump at ±12 h).
    const std::vector<Sample>& samples = Samples();
    const auto hourAngleAt = [&](double t) { return FrameAt(t).PlaceOf(body).hourAngle; };
    double before = samples.front().frame.PlaceOf(body).hourAngle;
    for (std::size_t k = 1; k < samples.size(); ++k) {
        const double after = samples[k].frame.PlaceOf(body).hourAngle;
        // A step from −0.10 to 0.07 h is a culmination; one from 11.9 to −11.9 h is the jump and
        // fails the first test.
        if (before < 0 && after >= 0 && after - before < 12.0) {
            const double t = Root(hourAngleAt, samples[k - 1].time, samples[k].time, before, after);
            if (t >= begin_ && t < end_) {
                day.culminations.push_back({t, FrameAt(t).PlaceOf(body).altitude});
            }
        }
        before = after;
    }
    if (day.rises.empty() && day.sets.empty()) {
        // Without a crossing the body stayed on one side throughout, so the first sample speaks
        // for the whole interval. Circumpolar here means no more than up all that time.
        const ApparentPlace first = samples.front().frame.PlaceOf(body);
        const double lowest = RisingAltitude - (limb ? first.semiDiameter : 0.0);
        day.visibility = first.altitude > lowest ? Visibility::Circumpolar : Visibility::NeverRises;
    }
    return day;
}

TwilightDay SkyDay::TwilightOf(TwilightKind kind) const {
    const double altitude = TwilightAltitude(kind);
    std::vector<HorizonEvent> rising;
    std::vector<HorizonEvent> setting;
    // Twilight is reckoned by the Sun's centre, without the semi-diameter. Both lists stay empty
    // when the Sun does not cross the altitude, as in bright summer nights.
    Crossings(
        SunObject(), [altitude](const ApparentPlace&) { return altitude; }, rising, setting);
    TwilightDay day;
    for (const HorizonEvent& event : rising) {
        day.morningBegins.push_back(event.time);
    }
    for (const HorizonEvent& event : setting) {
        day.eveningEnds.push_back(event.time);
    }
    return day;
}
