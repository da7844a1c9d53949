// What the sky chart draws behind the pupils' stars: the catalogue's stars as grey dots, the
// constellation figures as lines and each constellation's German name near the middle of its
// figure. The chart runs from 0 h to 24 h: a line that crosses 0 h is drawn in two pieces, one
// at either edge.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/sky_catalogue.h"

struct BackgroundStar {
    SkyPosition position;
    double magnitude;
    double diameter;           // pixels
    std::uint8_t grey;         // 0 black to 255 white: the fainter, the lighter
    const CatalogueStar* star; // in the catalogue the background was made of
};

struct ConstellationLabel {
    std::string_view name; // German
    SkyPosition position;
};

struct SkyBackground {
    std::vector<BackgroundStar> stars; // faintest first: brighter dots are drawn over fainter
    std::vector<std::vector<SkyPosition>> figurePieces; // none crosses 0 h
    std::vector<ConstellationLabel> labels;             // by abbreviation
};

// The faintest stars the user may have drawn: down to 4, 5 or 6.5 mag.
inline constexpr std::array<double, 3> MagnitudeLimits = {4.0, 5.0, 6.5};
inline constexpr double DefaultMagnitudeLimit = 5.0;

// The background's stars point into the catalogue, which must outlive it unchanged.
SkyBackground MakeSkyBackground(const SkyCatalogue& catalogue);

// The stars of the background down to the limit, faintest first.
std::span<const BackgroundStar> StarsDownTo(const SkyBackground& background, double limit);

// A dot of 8 pixels at magnitude -1, 0.75 pixels less per magnitude, never below 1.5 pixels;
// dark grey for the brightest stars, light grey at 6.5 mag. Magnitudes count in steps of half a
// magnitude, so that few sizes and greys are drawn.
double BackgroundDotDiameter(double magnitude);
std::uint8_t BackgroundDotGrey(double magnitude);

// The line as it runs on the sky (along the great circle through both stars), in points no
// more than a degree apart, cut where it crosses 0 h: one piece, or two when it crosses, the
// first ending and the second starting at the edge the piece reaches (24 h or 0 h).
std::vector<std::vector<SkyPosition>> ChartPieces(const FigureLine& line);

// The middle of the points: the direction of the sum of their directions, so that a figure
// around 0 h has its middle there and not at 12 h.
SkyPosition MiddleOf(std::span<const SkyPosition> points);
