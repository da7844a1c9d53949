#include "charts/hr_regions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A textbook table's value: absolute visual magnitude at a spectral class and subclass.
struct TableValue {
    double spectralPosition; // O5 = 0.5, B0 = 1.0, ... M5 = 6.5
    double absoluteMagnitude;
};

// Main sequence (V), giants (III) and supergiants (Ib to Iab): Th. Schmidt-Kaler, in
// Landolt-Börnstein, New Series VI/2b (1982), as the appendix tables of textbooks (e.g. Carroll &
// Ostlie, "An Introduction to Modern Astrophysics", and Unsöld & Baschek, "Der neue Kosmos")
// reproduce it. Giants are drawn from G0 on, where school diagrams draw their branch.
constexpr auto MainSequence = std::to_array<TableValue>({
    {0.5, -5.7},
    {1.0, -4.0},
    {1.5, -1.2},
    {2.0, 0.6},
    {2.5, 1.9},
    {3.0, 2.7},
    {3.5, 3.5},
    {4.0, 4.4},
    {4.5, 5.1},
    {5.0, 5.9},
    {5.5, 7.4},
    {6.0, 8.8},
    {6.5, 12.3},
});
constexpr auto Giants = std::to_array<TableValue>({
    {4.0, 1.0},
    {4.5, 0.9},
    {5.0, 0.7},
    {5.5, -0.2},
    {6.0, -0.4},
    {6.5, -0.8},
});
constexpr auto Supergiants = std::to_array<TableValue>({
    {0.5, -6.6},
    {1.0, -6.4},
    {1.5, -6.2},
    {2.0, -6.3},
    {2.5, -6.6},
    {3.0, -6.6},
    {3.5, -6.6},
    {4.0, -6.4},
    {4.5, -6.2},
    {5.0, -6.0},
    {5.5, -5.8},
    {6.0, -5.6},
    {6.5, -5.6},
});
// White dwarfs: the sequence as textbook diagrams draw it, from M = +10 for the hottest, whose
// colour is that of B stars, to M = +15 for the coolest of K colour.
constexpr auto WhiteDwarfs = std::to_array<TableValue>({
    {1.0, 9.8},
    {1.5, 10.4},
    {2.0, 11.0},
    {2.5, 11.8},
    {3.0, 12.5},
    {3.5, 13.2},
    {4.0, 13.8},
    {4.5, 14.3},
    {5.0, 14.7},
    {5.5, 15.0},
});

constexpr double HalfWidth = 1.0;
constexpr double SupergiantHalfWidth = 1.5;

// The band around the table's values; its name stands at the value of the label position,
// chosen where few of the bright stars pupils enter lie.
HrRegion Band(std::string_view name, std::span<const TableValue> values, double halfWidth,
              double labelPosition) {
    HrRegion region{name, {}, {}};
    for (const TableValue& value : values) {
        region.outline.push_back({value.spectralPosition, value.absoluteMagnitude - halfWidth});
    }
    for (auto value = values.rbegin(); value != values.rend(); ++value) {
        region.outline.push_back({value->spectralPosition, value->absoluteMagnitude + halfWidth});
    }
    for (const TableValue& value : values) {
        if (value.spectralPosition == labelPosition) {
            region.label = {labelPosition, value.absoluteMagnitude};
        }
    }
    return region;
}

const std::vector<HrRegion>& Regions() {
    static const std::vector<HrRegion> regions = {
        Band("Überriesen", Supergiants, SupergiantHalfWidth, 3.5),
        Band("Riesen", Giants, HalfWidth, 6.5),
        Band("Hauptreihe", MainSequence, HalfWidth, 5.5),
        Band("Weiße Zwerge", WhiteDwarfs, HalfWidth, 2.5),
    };
    return regions;
}

constexpr double Margin = 1.0;

} // namespace

std::span<const HrRegion> HrRegions() {
    return Regions();
}

MagnitudeRange DiagramMagnitudeRange(std::span<const DiagramPoint> points, bool regionsShown) {
    MagnitudeRange range{-10.0, 16.0};
    if (!points.empty()) {
        const auto [low, high] = std::minmax_element(
            points.begin(), points.end(), [](const DiagramPoint& a, const DiagramPoint& b) {
                return a.absoluteMagnitude < b.absoluteMagnitude;
            });
        range = {std::floor(low->absoluteMagnitude) - Margin,
                 std::ceil(high->absoluteMagnitude) + Margin};
    }
    if (regionsShown) {
        for (const HrRegion& region : HrRegions()) {
            for (const RegionCorner& corner : region.outline) {
                range.brightest = std::min(range.brightest, std::floor(corner.absoluteMagnitude));
                range.faintest = std::max(range.faintest, std::ceil(corner.absoluteMagnitude));
            }
        }
    }
    return range;
}
