#include "sky_view/horizon_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "charts/star_charts.h"

namespace {

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;
// Points of the ecliptic and of the equator on the chart, over the whole circle.
constexpr int CircleSteps = 96;
// How far from the Moon a step towards the Sun goes to find the lit side's direction, radians.
constexpr double LitSideStep = 1e-4;

using Vector = std::array<double, 3>;

// North, east, up.
Vector UnitOf(double altitude, double azimuth) {
    const double h = altitude / DegreesPerRadian;
    const double a = azimuth / DegreesPerRadian;
    return {std::cos(h) * std::cos(a), std::cos(h) * std::sin(a), std::sin(h)};
}

HorizontalPlace PlaceOfUnit(const Vector& v) {
    return {std::atan2(v[2], std::hypot(v[0], v[1])) * DegreesPerRadian,
            NormalizedDegrees(std::atan2(v[1], v[0]) * DegreesPerRadian)};
}

double SeenAltitude(double altitude) {
    return altitude + Refraction(altitude, StandardPressure, StandardTemperature);
}

// A direction of date at the moment: its altitude as seen, and where it stands on the chart.
struct Seen {
    double altitude;
    HorizonPoint at;
};

class SkyTurn {
public:
    SkyTurn(double siderealTime, double latitude)
        : siderealTime_(siderealTime), latitude_(latitude) {}

    Seen operator()(double rightAscension, double declination) const {
        const HorizontalPlace place =
            HorizontalOf(siderealTime_ - rightAscension, declination, latitude_);
        const double altitude = SeenAltitude(place.altitude);
        return {altitude, HorizonChartPoint(altitude, place.azimuth)};
    }

    Seen operator()(const HorizonDirections::Direction& d) const {
        return (*this)(d.rightAscension, d.declination);
    }

private:
    double siderealTime_;
    double latitude_;
};

// Adds the line's strokes that have an end above the horizon, in runs.
class LineRuns {
public:
    explicit LineRuns(HorizonLine& line) : line_(line) {}

    void Add(const Seen& point) {
        const bool above = point.altitude > 0.0;
        if (previous_ && (above || previousAbove_)) {
            if (!inRun_) {
                line_.push_back({previous_->at});
                inRun_ = true;
            }
            line_.back().push_back(point.at);
        } else {
            inRun_ = false;
        }
        previous_ = point;
        previousAbove_ = above;
    }

private:
    HorizonLine& line_;
    std::optional<Seen> previous_;
    bool previousAbove_ = false;
    bool inRun_ = false;
};

const ObjectReport* FindKind(const SkyReport& report, SkyObjectKind kind) {
    for (const ObjectReport& object : report.objects) {
        if (object.object.kind == kind) {
            return &object;
        }
    }
    return nullptr;
}

// The chart's direction from the Moon towards the Sun, along the great circle through both.
double MoonLitAngle(const ApparentPlace& moon, const ApparentPlace& sun) {
    const Vector m = UnitOf(moon.refractedAltitude, moon.azimuth);
    const Vector s = UnitOf(sun.refractedAltitude, sun.azimuth);
    const double along = s[0] * m[0] + s[1] * m[1] + s[2] * m[2];
    Vector step{};
    for (std::size_t i = 0; i < 3; ++i) {
        step[i] = m[i] + LitSideStep * (s[i] - along * m[i]);
    }
    const HorizontalPlace moonPlace = PlaceOfUnit(m);
    const HorizonPoint from = HorizonChartPoint(moonPlace.altitude, moonPlace.azimuth);
    const HorizontalPlace towards = PlaceOfUnit(step);
    const HorizonPoint to = HorizonChartPoint(towards.altitude, towards.azimuth);
    return std::atan2(to.y - from.y, to.x - from.x);
}

} // namespace

HorizonPoint HorizonChartPoint(double altitude, double azimuth) {
    const double radius = (90.0 - altitude) / 90.0;
    const double a = azimuth / DegreesPerRadian;
    // East (90°) on the left, north (0°) at the top.
    return {-radius * std::sin(a), -radius * std::cos(a)};
}

HorizontalPlace HorizontalOfChartPoint(HorizonPoint point) {
    const double radius = std::hypot(point.x, point.y);
    return {90.0 - 90.0 * radius,
            NormalizedDegrees(std::atan2(-point.x, -point.y) * DegreesPerRadian)};
}

HorizonDirections::HorizonDirections(std::shared_ptr<const SkyBackground> background,
                                     const SkyFrame& frame)
    : background_(std::move(background)) {
    const auto dated = [&frame](const SkyPosition& position) {
        const ApparentPlace place =
            frame.PlaceOf(StarObject({}, position.rightAscension, position.declination));
        return Direction{place.rightAscension, place.declination};
    };
    stars_.reserve(background_->stars.size());
    for (const BackgroundStar& star : background_->stars) {
        stars_.push_back({&star, dated(star.position)});
    }
    for (const std::vector<SkyPosition>& piece : background_->figurePieces) {
        std::vector<Direction>& line = figures_.emplace_back();
        line.reserve(piece.size());
        for (const SkyPosition& point : piece) {
            line.push_back(dated(point));
        }
    }
    for (const ConstellationLabel& label : background_->labels) {
        labels_.push_back({label.name, dated(label.position)});
    }
    for (const EclipticPoint& point : EclipticLine(CircleSteps)) {
        ecliptic_.push_back(dated({point.rightAscension, point.declination}));
    }
}

HorizonChart MakeHorizonChart(const HorizonDirections& directions, const SkyReport& report) {
    const SkyTurn turn(report.apparentSiderealTime, report.place.latitude);
    HorizonChart chart;
    for (const HorizonDirections::Star& star : directions.Stars()) {
        const Seen seen = turn(star.direction);
        if (seen.altitude > 0.0) {
            chart.stars.push_back({seen.at, star.star});
        }
    }
    for (const std::vector<HorizonDirections::Direction>& piece : directions.Figures()) {
        LineRuns runs(chart.figures);
        for (const HorizonDirections::Direction& point : piece) {
            runs.Add(turn(point));
        }
    }
    for (const HorizonDirections::Label& label : directions.Labels()) {
        const Seen seen = turn(label.direction);
        if (seen.altitude > 0.0) {
            chart.labels.push_back({label.name, seen.at});
        }
    }
    LineRuns ecliptic(chart.ecliptic);
    for (const HorizonDirections::Direction& point : directions.Ecliptic()) {
        ecliptic.Add(turn(point));
    }
    // The equator of date: declination 0 at every hour angle (sidereal time 0, the hour angle
    // as right ascension's opposite), from its lowest point, always below the horizon, round to
    // it again, so that the part above the horizon is one piece.
    LineRuns equator(chart.equator);
    const SkyTurn equatorTurn(0.0, report.place.latitude);
    for (int step = 0; step <= CircleSteps; ++step) {
        equator.Add(equatorTurn(12.0 - 24.0 * step / CircleSteps, 0.0));
    }
    for (std::size_t index = 0; index < report.objects.size(); ++index) {
        const ApparentPlace& place = report.objects[index].place;
        if (place.refractedAltitude > 0.0) {
            chart.objects.push_back(
                {index, HorizonChartPoint(place.refractedAltitude, place.azimuth)});
        }
    }
    const ObjectReport* moon = FindKind(report, SkyObjectKind::Moon);
    const ObjectReport* sun = FindKind(report, SkyObjectKind::Sun);
    if (moon != nullptr && sun != nullptr) {
        chart.moonLitAngle = MoonLitAngle(moon->place, sun->place);
    }
    return chart;
}

std::vector<HorizonPoint> MoonLitOutline(HorizonPoint middle, double radius, double litAngle,
                                         double litFraction, int steps) {
    std::vector<HorizonPoint> outline;
    if (litFraction <= 0.0 || steps < 2) {
        return outline;
    }
    // In the Moon's own frame, x towards the lit side: the limb from the top through the lit
    // side to the bottom, then the terminator, whose half width runs from the limb (new) through
    // 0 (half) to the other limb (full).
    const double terminator = (1.0 - 2.0 * std::min(litFraction, 1.0)) * radius;
    const double c = std::cos(litAngle);
    const double s = std::sin(litAngle);
    const auto put = [&](double x, double y) {
        outline.push_back({middle.x + x * c - y * s, middle.y + x * s + y * c});
    };
    for (int k = 0; k < steps; ++k) {
        const double t = std::numbers::pi * (-0.5 + static_cast<double>(k) / (steps - 1));
        put(radius * std::cos(t), radius * std::sin(t));
    }
    for (int k = 0; k < steps; ++k) {
        const double t = std::numbers::pi * (0.5 - static_cast<double>(k) / (steps - 1));
        put(terminator * std::cos(t), radius * std::sin(t));
    }
    return outline;
}
