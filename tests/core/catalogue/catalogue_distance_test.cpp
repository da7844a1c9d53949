/*
 * Checks how a parallax from the catalogue becomes a distance with bounds, and how distance and
 * parallax are worded in German. Both tests use bare numbers or stars made in memory by
 * WithParallax, so no catalogue file is read. The first pins the states and values of DistanceOf,
 * the second the texts.
 */
#include <optional>

#include <gtest/gtest.h>

#include "catalogue/catalogue_distance.h"

namespace {

CatalogueStar WithParallax(std::optional<Parallax> parallax) {
    CatalogueStar star;
    star.parallax = parallax;
    return star;
}

// r = 1000 / p; a parallax not above 0 or with an error of more than half of it gives none.
TEST(CatalogueDistance, ParallaxGivesTheDistanceWhenSureEnough) {
    using State = CatalogueDistance::State;
    // The bounds follow from the parallax plus and minus its error: 100 ± 1 mas reaches from 1000
    // / 101 to 1000 / 99 pc, the larger parallax giving the nearer end.
    const struct {
        std::optional<Parallax> parallax;
        State state;
        double parsecs, nearest, farthest;
    } cases[] = {
        {Parallax{100.0, 1.0}, State::Known, 10.0, 1000.0 / 101.0, 1000.0 / 99.0},
        {Parallax{2.0, 1.0}, State::Known, 500.0, 1000.0 / 3.0, 1000.0}, // error just half
        {Parallax{2.0, 1.0001}, State::Uncertain, 0, 0, 0},
        {Parallax{0.0, 0.5}, State::Uncertain, 0, 0, 0},
        {Parallax{-1.5, 0.5}, State::Uncertain, 0, 0, 0},
        {std::nullopt, State::NoParallax, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const CatalogueDistance distance = DistanceOf(WithParallax(c.parallax));
        EXPECT_EQ(distance.state, c.state);
        // Without a known distance the three numbers must be exactly 0.
        EXPECT_DOUBLE_EQ(distance.parsecs, c.parsecs);
        EXPECT_DOUBLE_EQ(distance.nearest, c.nearest);
        EXPECT_DOUBLE_EQ(distance.farthest, c.farthest);
    }
}

// Four significant digits, without trailing zeros, in the separator asked for.
TEST(CatalogueDistance, DistanceTexts) {
    EXPECT_EQ(DistanceText(196.98, ','), "197");
    EXPECT_EQ(DistanceText(548.27, ','), "548,3");
    EXPECT_EQ(DistanceText(1000.0 / 379.21, ','), "2,637");
    EXPECT_EQ(DistanceText(1000.0 / 379.21, '.'), "2.637");
    EXPECT_EQ(DistanceText(1000.0 / 0.14, ','), "7143");
    EXPECT_EQ(ParallaxText({6.55, 0.83}, ','), "6,55 ± 0,83 mas");
    EXPECT_EQ(DistanceStatement(WithParallax(Parallax{6.55, 0.83}), ','), "Entfernung 152,7 pc");
    // The error 14.62 is far above half of 0.12, so the parallax is quoted instead of a distance.
    EXPECT_EQ(DistanceStatement(WithParallax(Parallax{0.12, 14.62}), ','),
              "Entfernung unsicher (Parallaxe 0,12 ± 14,62 mas)");
    EXPECT_EQ(DistanceStatement(WithParallax(std::nullopt), ','),
              "Entfernung unbekannt: keine Parallaxe im Katalog");
}

} // namespace
