#include <vector>

#include <gtest/gtest.h>

#include "charts/colour_contrast.h"

namespace {

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};

// Values of the WCAG's own examples and of its formula worked by hand.
TEST(ColourContrast, LuminanceAndRatioOfKnownColours) {
    EXPECT_DOUBLE_EQ(RelativeLuminance(Black), 0.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(White), 1.0);
    EXPECT_NEAR(RelativeLuminance(Rgb{255, 0, 0}), 0.2126, 1e-12);
    // #767676, the lightest grey with 4.5 : 1 on white; #777777 has less.
    EXPECT_NEAR(ContrastRatio(Rgb{0x76, 0x76, 0x76}, White), 4.54, 0.01);
    EXPECT_LT(ContrastRatio(Rgb{0x77, 0x77, 0x77}, White), 4.5);
    EXPECT_DOUBLE_EQ(ContrastRatio(Black, White), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(White, Black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Rgb{90, 90, 200}, Rgb{90, 90, 200}), 1.0);
}

struct ContrastCase {
    Rgb colour;
    Rgb background;
};

class WithContrastTest : public testing::TestWithParam<ContrastCase> {};

// The colour comes out legible, mixed with black or white alone, and no more changed than the
// ratio needs.
TEST_P(WithContrastTest, ReachesTheRatioWithTheLeastChange) {
    const auto [colour, background] = GetParam();
    const Rgb legible = WithContrast(colour, background, LegibleTextContrast);
    EXPECT_GE(ContrastRatio(legible, background), LegibleTextContrast);
    if (ContrastRatio(colour, background) >= LegibleTextContrast) {
        EXPECT_EQ(legible, colour);
        return;
    }
    const bool darkened =
        legible.red <= colour.red && legible.green <= colour.green && legible.blue <= colour.blue;
    const bool lightened =
        legible.red >= colour.red && legible.green >= colour.green && legible.blue >= colour.blue;
    EXPECT_TRUE(darkened != lightened);
    // Barely past the ratio: one step of 1/255 changes it by far less than 0.1.
    EXPECT_LT(ContrastRatio(legible, background), LegibleTextContrast + 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    Backgrounds, WithContrastTest,
    testing::Values(ContrastCase{{105, 120, 150}, White},           // pale names on white
                    ContrastCase{{105, 120, 150}, {30, 30, 35}},    // and on a dark chart
                    ContrastCase{{20, 30, 90}, White},              // already legible
                    ContrastCase{{128, 128, 128}, {128, 128, 128}}, // grey on the same grey
                    ContrastCase{{200, 210, 230}, {240, 240, 240}}));

// On a middle grey neither black nor white may reach a high ratio: the better of the two.
TEST(ColourContrast, AnUnreachableRatioGivesBlackOrWhite) {
    const Rgb grey{118, 118, 118};
    const Rgb result = WithContrast(Rgb{120, 120, 120}, grey, 20);
    EXPECT_TRUE(result == Black || result == White);
}

// A name that may stand on any of a chart's colours stands out from each of them, in whatever
// order they come: on white and a light grey it is darkened as far as the grey needs.
TEST(ColourContrast, OnEachBackgroundAsMuchAsTheLeastNeeds) {
    const Rgb pale{105, 120, 150};
    const Rgb lightGrey{239, 239, 239};
    const std::vector<std::vector<Rgb>> charts{
        {White, lightGrey}, {lightGrey, White}, {{18, 22, 36}, {53, 53, 53}}, {White}};
    for (const std::vector<Rgb>& backgrounds : charts) {
        const Rgb legible = WithContrastOnEach(pale, backgrounds, LegibleTextContrast);
        for (const Rgb& background : backgrounds) {
            EXPECT_GE(ContrastRatio(legible, background), LegibleTextContrast);
        }
    }
    EXPECT_EQ(WithContrastOnEach(pale, std::vector{White, lightGrey}, LegibleTextContrast),
              WithContrast(pale, lightGrey, LegibleTextContrast));
    EXPECT_EQ(WithContrastOnEach(pale, {}, LegibleTextContrast), pale);
}

} // namespace
