#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "charts/name_placement.h"
#include "charts/star_charts.h"
#include "stars/whole_files.h"

namespace {

const Box Area{0, 0, 400, 300};

// A square marker of the given width centred on the point.
Box Marker(double x, double y, double size) {
    return {x - size / 2, y - size / 2, size, size};
}

NameToPlace Name(double x, double y, double size = 10, double width = 40) {
    return {Marker(x, y, size), width, 12, 3};
}

enum Side { Right, Left, Above, Below, None };

Side SideOf(const NameToPlace& name, const std::optional<Box>& placed) {
    if (!placed) {
        return None;
    }
    const auto places = PlacesBeside(name);
    for (std::size_t side = 0; side < places.size(); ++side) {
        if (places[side] == *placed) {
            return static_cast<Side>(side);
        }
    }
    ADD_FAILURE() << "placed nowhere beside its point";
    return None;
}

// Each name inside the area and over no point, no obstacle and no other name.
void ExpectNoOverlaps(const std::vector<NameToPlace>& names, const std::vector<Box>& obstacles,
                      const std::vector<std::optional<Box>>& placed, const Box& area) {
    ASSERT_EQ(placed.size(), names.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (!placed[i]) {
            continue;
        }
        EXPECT_TRUE(area.Contains(*placed[i])) << i;
        for (const NameToPlace& other : names) {
            EXPECT_FALSE(placed[i]->Overlaps(other.point)) << i;
        }
        for (const Box& obstacle : obstacles) {
            EXPECT_FALSE(placed[i]->Overlaps(obstacle)) << i;
        }
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            EXPECT_FALSE(placed[j] && placed[i]->Overlaps(*placed[j])) << i << " and " << j;
        }
    }
}

TEST(NamePlacement, PlacesLieBesideThePointAtTheGap) {
    const auto places = PlacesBeside(Name(100, 100));
    EXPECT_EQ(places[Right], (Box{108, 94, 40, 12}));
    EXPECT_EQ(places[Left], (Box{52, 94, 40, 12}));
    EXPECT_EQ(places[Above], (Box{80, 80, 40, 12}));
    EXPECT_EQ(places[Below], (Box{80, 108, 40, 12}));
}

TEST(NamePlacement, BoxesThatOnlyTouchDoNotOverlap) {
    const Box box{10, 10, 20, 20};
    EXPECT_FALSE(box.Overlaps({30, 10, 5, 5}));
    EXPECT_FALSE(box.Overlaps({10, 30, 5, 5}));
    EXPECT_TRUE(box.Overlaps({29.5, 29.5, 5, 5}));
    EXPECT_TRUE(box.Overlaps({15, 15, 1, 1}));
    EXPECT_TRUE(box.Contains({10, 10, 20, 20}));
    EXPECT_FALSE(box.Contains({9.5, 10, 5, 5}));
}

// One name tried against what stands in its way: the first free side, in the order right,
// left, above, below.
TEST(NamePlacement, TakesTheFirstFreeSide) {
    const struct {
        const char* what;
        std::vector<Box> obstacles;
        double x;
        Side side;
    } rows[] = {
        {"nothing in the way", {}, 100, Right},
        {"a box on the right", {{110, 95, 5, 5}}, 100, Left},
        {"the area's right edge", {}, 380, Left},
        {"boxes on both sides", {{110, 95, 5, 5}, {60, 95, 5, 5}}, 100, Above},
        {"the area's left edge and a box on the right", {{40, 95, 5, 5}}, 30, Above},
        {"boxes on three sides", {{110, 95, 5, 5}, {60, 95, 5, 5}, {95, 85, 5, 5}}, 100, Below},
        {"boxes all round",
         {{110, 95, 5, 5}, {60, 95, 5, 5}, {95, 85, 5, 5}, {95, 110, 5, 5}},
         100,
         None},
        {"a box that only touches the right place", {{148, 94, 5, 12}}, 100, Right},
    };
    for (const auto& row : rows) {
        const std::vector<NameToPlace> names = {Name(row.x, 100)};
        const auto placed = PlaceNames(names, row.obstacles, Area);
        EXPECT_EQ(SideOf(names[0], placed[0]), row.side) << row.what;
    }
}

TEST(NamePlacement, NamesGiveWayToEachOtherAndToPoints) {
    // Two points side by side: the right one's name goes right, the left one's left.
    const std::vector<NameToPlace> pair = {Name(100, 100), Name(130, 100)};
    const auto placed = PlaceNames(pair, {}, Area);
    EXPECT_EQ(SideOf(pair[0], placed[0]), Left);
    EXPECT_EQ(SideOf(pair[1], placed[1]), Right);

    // Two points one above the other, close: the second name may not cover the first one's.
    const std::vector<NameToPlace> stacked = {Name(100, 100), Name(100, 106)};
    const auto stackedPlaced = PlaceNames(stacked, {}, Area);
    EXPECT_EQ(SideOf(stacked[0], stackedPlaced[0]), Right);
    EXPECT_NE(SideOf(stacked[1], stackedPlaced[1]), Right);
    ExpectNoOverlaps(stacked, {}, stackedPlaced, Area);
}

TEST(NamePlacement, LargerPointsAreNamedFirst) {
    // Each could have the place right of it, but not both; the larger point, listed second,
    // gets it.
    const std::vector<NameToPlace> names = {Name(116, 110, 4), Name(100, 100, 18)};
    const auto placed = PlaceNames(names, {}, Area);
    EXPECT_EQ(SideOf(names[1], placed[1]), Right);
    EXPECT_NE(SideOf(names[0], placed[0]), Right);
    ExpectNoOverlaps(names, {}, placed, Area);
}

TEST(NamePlacement, AreaTooSmallLeavesTheNameOut) {
    const std::vector<NameToPlace> names = {Name(20, 10)};
    EXPECT_EQ(PlaceNames(names, {}, Box{0, 0, 40, 20})[0], std::nullopt);
    EXPECT_TRUE(PlaceNames({}, {}, Area).empty());
}

// Crowds of random points: whatever is placed is free, and a name is left out only where each
// of its places is outside the area or taken by a point, an obstacle or a placed name.
TEST(NamePlacement, RandomCrowdsGetNoOverlappingNamesAndLeaveOutOnlyWhereFull) {
    std::mt19937 random(19);
    for (const int count : {5, 40, 300}) {
        std::uniform_real_distribution<double> x(0, 800), y(0, 500), size(4, 20), width(20, 90);
        std::vector<NameToPlace> names;
        for (int i = 0; i < count; ++i) {
            names.push_back(Name(x(random), y(random), size(random), width(random)));
        }
        const std::vector<Box> obstacles = {{300, 240, 120, 16}};
        const Box area{0, 0, 800, 500};
        const auto placed = PlaceNames(names, obstacles, area);
        ExpectNoOverlaps(names, obstacles, placed, area);

        std::vector<Box> taken = obstacles;
        for (std::size_t i = 0; i < names.size(); ++i) {
            taken.push_back(names[i].point);
            if (placed[i]) {
                taken.push_back(*placed[i]);
            }
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (placed[i]) {
                continue;
            }
            for (const Box& place : PlacesBeside(names[i])) {
                bool full = !area.Contains(place);
                for (const Box& box : taken) {
                    full = full || box.Overlaps(place);
                }
                EXPECT_TRUE(full) << count << " points, name " << i;
            }
        }
    }
}

// The example file's Hertzsprung-Russell diagram at a window's size: the supergiants that
// stand close together ("Beteigeuze" and "Antares", "Rigel" and "Deneb") all keep their names.
TEST(NamePlacement, ExampleDiagramNamesEveryStar) {
    const StarCharts charts = ChartsOfRecords(ReadEveryRecord(ZENITOR_EXAMPLE_FILE));
    const Box area{60, 40, 780, 480};
    std::vector<NameToPlace> names;
    for (const DiagramPoint& star : charts.diagram) {
        // Spectral positions 0 to 7 across, magnitudes -10 (top) to 16 (bottom) down.
        const double x = area.left + star.spectralPosition / 7 * area.width;
        const double y = area.top + (star.absoluteMagnitude + 10) / 26 * area.height;
        names.push_back(Name(x, y, 18, 7.0 * static_cast<double>(charts.Name(star.star).size())));
    }
    const auto placed = PlaceNames(names, {}, area);
    ExpectNoOverlaps(names, {}, placed, area);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(placed[i].has_value()) << charts.Name(charts.diagram[i].star);
    }
}

} // namespace
