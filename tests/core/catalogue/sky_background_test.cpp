/*
 * Checks what is drawn behind the sky chart: constellation figures cut into pieces, stars down to
 * a magnitude limit, dot sizes and greys, and constellation names. Some tests use single lines or
 * points with known results; others build the whole background from the shared data catalogue and
 * check it against that catalogue. The recurring difficulty is the edge of the chart, where 0 h
 * and 24 h are the same place in the sky but lie on opposite sides of the drawing.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalogue/catalogue_lookup.h"
#include "catalogue/sky_background.h"
#include "data_catalogue.h"

namespace {

// Points of a piece stand no more than a degree and a little apart, and never jump across the
// chart.
void ExpectContinuous(const std::vector<SkyPosition>& piece) {
    for (std::size_t next = 1; next < piece.size(); ++next) {
        // A step across the edge, say from 0.1 h to 23.9 h, differs by 23.8 h and fails here,
        // although the two points are close in the sky and would pass the next check.
        EXPECT_LT(std::abs(piece[next].rightAscension - piece[next - 1].rightAscension), 12.0);
        EXPECT_LE(DegreesBetween(piece[next], piece[next - 1]), 1.0 + 1e-9);
    }
}

TEST(SkyBackground, LineAcrossZeroHoursIsSplitAtTheEdges) {
    // θ And (0.285 h) to ι And (23.636 h), a line of the data file.
    const FigureLine line{"And", {0.2850, 38.6689}, {23.6357, 43.2640}};
    const std::vector<std::vector<SkyPosition>> pieces = ChartPieces(line);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_DOUBLE_EQ(pieces[0].front().rightAscension, 0.2850);
    EXPECT_DOUBLE_EQ(pieces[0].front().declination, 38.6689);
    EXPECT_EQ(pieces[0].back().rightAscension, 0.0);
    EXPECT_EQ(pieces[1].front().rightAscension, 24.0);
    // Both edge points are the same place in the sky, so their declinations must agree exactly or
    // the figure would show a break between the two sides.
    EXPECT_EQ(pieces[0].back().declination, pieces[1].front().declination);
    EXPECT_GT(pieces[0].back().declination, 38.6689);
    EXPECT_LT(pieces[0].back().declination, 43.2640);
    EXPECT_DOUBLE_EQ(pieces[1].back().rightAscension, 23.6357);
    for (const auto& piece : pieces) {
        ExpectContinuous(piece);
    }
    // The other way round likewise.
    const std::vector<std::vector<SkyPosition>> back = ChartPieces({"And", line.to, line.from});
    ASSERT_EQ(back.size(), 2u);
    // Starting from 23.6357 h, the first piece now ends at the 24 h edge and the second begins at
    // 0 h.
    EXPECT_EQ(back[0].back().rightAscension, 24.0);
    EXPECT_EQ(back[1].front().rightAscension, 0.0);
}

TEST(SkyBackground, LineNotCrossingStaysWhole) {
    // Betelgeuse to Bellatrix.
    const FigureLine line{"Ori", {5.9195, 7.4069}, {5.4189, 6.3497}};
    const auto pieces = ChartPieces(line);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_GE(pieces[0].size(), 8u); // some 7.6 degrees in steps of at most one
    ExpectContinuous(pieces[0]);
}

TEST(SkyBackground, EveryPieceOfTheFiguresIsContinuous) {
    const SkyBackground background = MakeSkyBackground(DataCatalogue());
    // A line that crosses 0 h gives two pieces, so with no line dropped there are more pieces than
    // lines.
    EXPECT_GT(background.figurePieces.size(), DataCatalogue().lines.size());
    for (const auto& piece : background.figurePieces) {
        ASSERT_GE(piece.size(), 2u);
        ExpectContinuous(piece);
    }
}

TEST(SkyBackground, StarsDownToEachLimitFaintestFirst) {
    const SkyBackground background = MakeSkyBackground(DataCatalogue());
    std::size_t previous = 0;
    for (const double limit : MagnitudeLimits) {
        const auto stars = StarsDownTo(background, limit);
        // Counted straight from the catalogue, independently of the sorted background. The cast
        // below is needed because count_if returns a signed number and size() an unsigned one.
        const auto expected =
            std::count_if(DataCatalogue().stars.begin(), DataCatalogue().stars.end(),
                          [limit](const CatalogueStar& star) { return star.magnitude <= limit; });
        EXPECT_EQ(static_cast<std::ptrdiff_t>(stars.size()), expected) << limit;
        // Holds only while MagnitudeLimits ascends and each further limit adds at least one star.
        EXPECT_GT(stars.size(), previous);
        previous = stars.size();
        EXPECT_TRUE(std::is_sorted(stars.begin(), stars.end(), [](const auto& a, const auto& b) {
            return a.magnitude > b.magnitude;
        }));
    }
    EXPECT_EQ(StarsDownTo(background, -2.0).size(), 0u);
    EXPECT_EQ(StarsDownTo(background, DefaultMagnitudeLimit).back().magnitude, -1.46); // Sirius
}

TEST(SkyBackground, BrighterDotsAreLargerAndDarker) {
    EXPECT_EQ(BackgroundDotDiameter(-1.46), 8.0);
    EXPECT_EQ(BackgroundDotDiameter(6.5), 2.375);
    EXPECT_EQ(BackgroundDotDiameter(12.0), 1.5);
    // Steps of 0.5 are exact in binary, so the loop compares 15 neighbouring pairs, the last being
    // 6.0 with 6.5. A larger grey value is a lighter dot.
    for (double magnitude = -1.0; magnitude < 6.5; magnitude += 0.5) {
        EXPECT_GT(BackgroundDotDiameter(magnitude), BackgroundDotDiameter(magnitude + 0.5));
        EXPECT_LT(BackgroundDotGrey(magnitude), BackgroundDotGrey(magnitude + 0.5));
    }
    EXPECT_EQ(BackgroundDotGrey(1.1), BackgroundDotGrey(0.9)); // in steps of half a magnitude
}

TEST(SkyBackground, EachConstellationNamedNearTheMiddleOfItsFigure) {
    const SkyBackground background = MakeSkyBackground(DataCatalogue());
    ASSERT_EQ(background.labels.size(), 88u);
    const auto label = [&](std::string_view name) {
        const auto found =
            std::find_if(background.labels.begin(), background.labels.end(),
                         [name](const ConstellationLabel& l) { return l.name == name; });
        // A missing name yields a position that fails at least one check of each constellation
        // below, for instance -1 > 70 for the Little Bear.
        return found == background.labels.end() ? SkyPosition{-1, -1} : found->position;
    };
    // Orion between its shoulders and feet; Pegasus, whose figure reaches across 0 h, near
    // 23 h, not at 12 h; the Little Bear near the pole.
    const SkyPosition orion = label("Orion");
    EXPECT_NEAR(orion.rightAscension, 5.6, 0.4);
    EXPECT_NEAR(orion.declination, 0.0, 6.0);
    const SkyPosition pegasus = label("Pegasus");
    EXPECT_GT(pegasus.rightAscension, 22.0);
    EXPECT_NEAR(pegasus.declination, 20.0, 8.0);
    EXPECT_GT(label("Kleiner Bär").declination, 70.0);
    EXPECT_LT(label("Kreuz des Südens").declination, -55.0);
}

TEST(SkyBackground, MiddleOfPointsAroundZeroHours) {
    const SkyPosition points[] = {{23.5, 10.0}, {0.5, 10.0}};
    const SkyPosition middle = MiddleOf(points);
    // A plain mean of 23.5 and 0.5 would be 12 h, the opposite side of the sky. The result may
    // come out just above 0 h or just below 24 h, so the shorter distance to the edge is measured.
    EXPECT_NEAR(std::min(middle.rightAscension, 24.0 - middle.rightAscension), 0.0, 1e-9);
    // The great circle between two points at 10° that lie 15° apart in right ascension bends
    // towards the pole and has its middle at about 10.08°, hence the wide tolerance.
    EXPECT_NEAR(middle.declination, 10.0, 0.1);
}

} // namespace
