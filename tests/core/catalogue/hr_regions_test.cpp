/*
 * Checks the named bands of a Hertzsprung-Russell diagram and the magnitude axis chosen for it.
 * Region finds a band by its German name, and MiddleAt reduces its outline to one magnitude at a
 * spectral position, which the tests compare with a table, with the band's label and between
 * bands. The last test covers the axis with and without the bands.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "charts/hr_regions.h"

namespace {

// The returned reference outlives the local `regions`, so HrRegions() has to give a view of
// lasting storage; a container of its own would leave the reference dangling.
const HrRegion& Region(std::string_view name) {
    const auto regions = HrRegions();
    const auto found = std::find_if(regions.begin(), regions.end(),
                                    [name](const HrRegion& region) { return region.name == name; });
    if (found == regions.end()) {
        throw std::runtime_error("no region " + std::string(name));
    }
    return *found;
}

// The middle of the band at a table position: between its bright and its faint edge.
double MiddleAt(const HrRegion& region, double position) {
    std::vector<double> edges;
    for (const RegionCorner& corner : region.outline) {
        // Compared exactly, so callers must pass a position at which the outline has corners;
        // nothing is interpolated between corners, and the count below then fails.
        if (corner.spectralPosition == position) {
            edges.push_back(corner.absoluteMagnitude);
        }
    }
    if (edges.size() != 2) {
        throw std::runtime_error("no table value there");
    }
    return (edges[0] + edges[1]) / 2;
}

TEST(HrRegions, FourRegionsWithTheirNames) {
    std::vector<std::string_view> names;
    for (const HrRegion& region : HrRegions()) {
        names.push_back(region.name);
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{"Überriesen", "Riesen", "Hauptreihe",
                                                    "Weiße Zwerge"}));
}

TEST(HrRegions, MainSequenceFollowsTheTextbookTable) {
    // A position is the letter's place in OBAFGKM, counted from 0, plus a tenth of the subclass:
    // G5 is 4 + 0.5 = 4.5.
    const struct {
        const char* spectralClass;
        double position;
        double magnitude;
    } table[] = {{"O5", 0.5, -5.7}, {"B0", 1.0, -4.0}, {"B5", 1.5, -1.2}, {"A0", 2.0, 0.6},
                 {"A5", 2.5, 1.9},  {"F0", 3.0, 2.7},  {"F5", 3.5, 3.5},  {"G0", 4.0, 4.4},
                 {"G5", 4.5, 5.1},  {"K0", 5.0, 5.9},  {"K5", 5.5, 7.4},  {"M0", 6.0, 8.8},
                 {"M5", 6.5, 12.3}};
    const HrRegion& mainSequence = Region("Hauptreihe");
    for (const auto& value : table) {
        EXPECT_NEAR(MiddleAt(mainSequence, value.position), value.magnitude, 1e-12)
            << value.spectralClass;
    }
}

// Each band is a closed outline, its bright edge above its faint edge, its label inside, and
// the bands lie in the order a class learns: supergiants above giants, giants above the main
// sequence at the late classes, white dwarfs below it.
TEST(HrRegions, BandsAreWellFormedAndInTheirOrder) {
    for (const HrRegion& region : HrRegions()) {
        // The outline runs along the bright edge and back along the faint one, so of 8 corners, 0
        // pairs with 7 and 1 with 6. Halving and doubling the size makes the check below fail on
        // an odd count. The smaller magnitude is the brighter one.
        const std::size_t half = region.outline.size() / 2;
        ASSERT_EQ(region.outline.size(), 2 * half);
        for (std::size_t corner = 0; corner < half; ++corner) {
            const RegionCorner& bright = region.outline[corner];
            const RegionCorner& faint = region.outline[region.outline.size() - 1 - corner];
            EXPECT_EQ(bright.spectralPosition, faint.spectralPosition);
            EXPECT_LT(bright.absoluteMagnitude, faint.absoluteMagnitude);
        }
        EXPECT_GE(region.label.spectralPosition, region.outline.front().spectralPosition);
        EXPECT_LE(region.label.spectralPosition, region.outline[half - 1].spectralPosition);
        EXPECT_NEAR(MiddleAt(region, region.label.spectralPosition), region.label.absoluteMagnitude,
                    1e-12);
    }
    EXPECT_LT(MiddleAt(Region("Überriesen"), 5.0), MiddleAt(Region("Riesen"), 5.0));
    EXPECT_LT(MiddleAt(Region("Riesen"), 5.0), MiddleAt(Region("Hauptreihe"), 5.0));
    EXPECT_GT(MiddleAt(Region("Weiße Zwerge"), 3.0), MiddleAt(Region("Hauptreihe"), 3.0));
}

TEST(HrRegions, MagnitudeAxisReachesTheWhiteDwarfsWhenShown) {
    const std::vector<DiagramPoint> points = {
        {0, LuminosityGroup::MainSequence, {}, 2.1, 1.43}, // Sirius
        {1, LuminosityGroup::MainSequence, {}, 2.0, 0.6},  // Wega
    };
    const MagnitudeRange bare = DiagramMagnitudeRange(points, false);
    EXPECT_EQ(bare.brightest, -1.0);
    EXPECT_EQ(bare.faintest, 3.0);
    const MagnitudeRange withRegions = DiagramMagnitudeRange(points, true);
    EXPECT_EQ(withRegions.faintest, 16.0);
    EXPECT_LE(withRegions.brightest, -8.0);
    // No points at all give a fixed full range instead of an empty axis.
    const MagnitudeRange none = DiagramMagnitudeRange({}, false);
    EXPECT_EQ(none.brightest, -10.0);
    EXPECT_EQ(none.faintest, 16.0);
    // A point fainter than the bands still widens the axis: 18.2 moves its faint end from 16 to
    // 20.
    const std::vector<DiagramPoint> faint = {{0, LuminosityGroup::Unknown, {}, 6.5, 18.2}};
    EXPECT_EQ(DiagramMagnitudeRange(faint, true).faintest, 20.0);
}

} // namespace
