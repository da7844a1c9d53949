/*
 * Prepares the catalogue for drawing behind a chart: stars with dot size and grey, constellation
 * figures as point lists that do not jump across the 0 h edge, and a labelled middle for each
 * figure. MakeSkyBackground builds it all in one pass over stars and lines; StarsDownTo then takes
 * a brightness range from the result and depends on the order made there. The geometry runs on
 * direction vectors, which have no seam at 0 h, and returns to hours and degrees at the end.
 */
#include "catalogue/sky_background.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "catalogue/constellation_names.h"

namespace {

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;
constexpr double HoursPerDay = 24.0;
constexpr double DegreesPerHour = 15.0;
// Points along a figure line stand at most this far apart.
constexpr double StepDegrees = 1.0;

struct Direction {
    double x, y, z;
};

// The x axis points to 0 h on the equator, y to 6 h and z to the north pole.
Direction DirectionOf(SkyPosition position) {
    const double rightAscension = position.rightAscension * DegreesPerHour / DegreesPerRadian;
    const double declination = position.declination / DegreesPerRadian;
    return {std::cos(declination) * std::cos(rightAscension),
            std::cos(declination) * std::sin(rightAscension), std::sin(declination)};
}

// Takes a vector of any length but zero, so sums of directions need no scaling first.
SkyPosition PositionOf(Direction direction) {
    const double length = std::sqrt(direction.x * direction.x + direction.y * direction.y +
                                    direction.z * direction.z);
    double hours = std::atan2(direction.y, direction.x) * DegreesPerRadian / DegreesPerHour;
    if (hours < 0.0) {
        hours += HoursPerDay;
    }
    // A tiny negative angle plus 24 rounds to exactly 24.0, which must become 0 to keep hours
    // below 24.
    if (hours >= HoursPerDay) {
        hours = 0.0;
    }
    return {hours, std::asin(std::clamp(direction.z / length, -1.0, 1.0)) * DegreesPerRadian};
}

// The points of the great circle arc from one position to the other, both included.
std::vector<SkyPosition> ArcPoints(SkyPosition from, SkyPosition to) {
    const Direction a = DirectionOf(from);
    const Direction b = DirectionOf(to);
    // Rounding can push the product of two unit vectors just past 1, where acos gives no number.
    const double cosine = std::clamp(a.x * b.x + a.y * b.y + a.z * b.z, -1.0, 1.0);
    const double angle = std::acos(cosine);
    // An arc of 10.4° gets 11 steps and 12 points. Equal ends give one step, so the loop is
    // skipped and nothing is divided by a sine of 0.
    const int steps =
        std::max(1, static_cast<int>(std::ceil(angle * DegreesPerRadian / StepDegrees)));
    std::vector<SkyPosition> points{from};
    const double sine = std::sin(angle);
    for (int step = 1; step < steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        // These weights space the points evenly along the arc: halfway along 60° both are sin 30°
        // / sin 60° = 0.577.
        const double wa = std::sin((1.0 - t) * angle) / sine;
        const double wb = std::sin(t * angle) / sine;
        points.push_back(
            PositionOf({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z}));
    }
    points.push_back(to);
    return points;
}

double InHalfMagnitudes(double magnitude) {
    return std::round(magnitude * 2.0) / 2.0;
}

} // namespace

double BackgroundDotDiameter(double magnitude) {
    // Magnitude 2.3 counts as 2.5 and gives 7.25 - 1.875 = 5.375. The largest dot is reached at
    // -1, the smallest at 8.
    return std::clamp(7.25 - 0.75 * InHalfMagnitudes(magnitude), 1.5, 8.0);
}

std::uint8_t BackgroundDotGrey(double magnitude) {
    // The clamp also keeps the number within a byte: 30 from magnitude -1 down, 180 from 6.5 up.
    return static_cast<std::uint8_t>(
        std::lround(std::clamp(50.0 + 20.0 * InHalfMagnitudes(magnitude), 30.0, 180.0)));
}

std::vector<std::vector<SkyPosition>> ChartPieces(const FigureLine& line) {
    const std::vector<SkyPosition> points = ArcPoints(line.from, line.to);
    std::vector<std::vector<SkyPosition>> pieces(1);
    pieces.back().push_back(points.front());
    for (std::size_t next = 1; next < points.size(); ++next) {
        const SkyPosition a = points[next - 1];
        const SkyPosition b = points[next];
        const double step = b.rightAscension - a.rightAscension;
        if (std::abs(step) > HoursPerDay / 2) {
            // The short way from a to b crosses 0 h: towards 24 h when a lies in the evening
            // hours, towards 0 h when it lies in the morning ones.
            const bool upwards = step < 0.0;
            const double edge = upwards ? HoursPerDay : 0.0;
            const double unwrapped = b.rightAscension + (upwards ? HoursPerDay : -HoursPerDay);
            // From 23.9 h to 0.1 h the end unwraps to 24.1, so t = 0.1 / 0.2 = 0.5. One piece ends
            // at 24 h and the next starts at 0 h, both at the declination halfway between.
            const double t = (edge - a.rightAscension) / (unwrapped - a.rightAscension);
            const double declination = a.declination + t * (b.declination - a.declination);
            pieces.back().push_back({edge, declination});
            pieces.emplace_back();
            pieces.back().push_back({HoursPerDay - edge, declination});
        }
        pieces.back().push_back(b);
    }
    return pieces;
}

SkyPosition MiddleOf(std::span<const SkyPosition> points) {
    // Adding directions instead of hours puts the middle of 23 h and 1 h at 0 h and not at 12 h.
    Direction sum{0.0, 0.0, 0.0};
    for (const SkyPosition& point : points) {
        const Direction direction = DirectionOf(point);
        sum.x += direction.x;
        sum.y += direction.y;
        sum.z += direction.z;
    }
    return PositionOf(sum);
}

SkyBackground MakeSkyBackground(const SkyCatalogue& catalogue) {
    SkyBackground background;
    background.stars.reserve(catalogue.stars.size());
    for (const CatalogueStar& star : catalogue.stars) {
        // Keeps a pointer into the catalogue, whose stars must therefore stay in place as long as
        // the background is used.
        background.stars.push_back({star.position, star.magnitude,
                                    BackgroundDotDiameter(star.magnitude),
                                    BackgroundDotGrey(star.magnitude), &star});
    }
    // Faintest first, which StarsDownTo needs for its binary search; stars of equal magnitude keep
    // the catalogue's order.
    std::stable_sort(
        background.stars.begin(), background.stars.end(),
        [](const BackgroundStar& a, const BackgroundStar& b) { return a.magnitude > b.magnitude; });

    std::map<std::string_view, std::vector<SkyPosition>> ends;
    for (const FigureLine& line : catalogue.lines) {
        for (std::vector<SkyPosition>& piece : ChartPieces(line)) {
            background.figurePieces.push_back(std::move(piece));
        }
        // Collects the ends of the whole lines, not of the pieces, so cuts at 0 h do not shift the
        // label. A star where several lines meet counts once for each.
        std::vector<SkyPosition>& points = ends[line.constellation];
        points.push_back(line.from);
        points.push_back(line.to);
    }
    for (const auto& [abbreviation, points] : ends) {
        background.labels.push_back({GermanConstellationName(abbreviation), MiddleOf(points)});
    }
    return background;
}

std::span<const BackgroundStar> StarsDownTo(const SkyBackground& background, double limit) {
    // Skips the stars fainter than the limit; one exactly at the limit is included. The result is
    // a view into the background, empty when every star is fainter.
    const auto first = std::partition_point(
        background.stars.begin(), background.stars.end(),
        [limit](const BackgroundStar& star) { return star.magnitude > limit; });
    return {first, background.stars.end()};
}
