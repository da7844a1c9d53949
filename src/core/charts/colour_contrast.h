// How well a text stands out against its background, by the Web Content Accessibility
// Guidelines (WCAG 2.1): the relative luminance of an sRGB colour and the contrast ratio of two,
// from 1 (the same) to 21 (black on white). Normal text needs at least 4.5 : 1.
#pragma once

#include <span>

#include "charts/rgb.h"

inline constexpr double LegibleTextContrast = 4.5;

// 0 for black to 1 for white: the linearised channels weighted 0.2126, 0.7152 and 0.0722.
double RelativeLuminance(Rgb colour);

// (L1 + 0.05) / (L2 + 0.05), the lighter colour's luminance L1 above the darker one's L2.
double ContrastRatio(Rgb a, Rgb b);

// The colour itself where it stands out against the background by at least `ratio`; else the
// colour mixed with black (on a light background) or white (on a dark one) by the least share,
// in steps of 1/255, that reaches the ratio. Black or white where even they do not.
Rgb WithContrast(Rgb colour, Rgb background, double ratio);

// WithContrast against the background the colour stands out from least: a text that may stand
// on any of them. The colour itself when there are none.
Rgb WithContrastOnEach(Rgb colour, std::span<const Rgb> backgrounds, double ratio);
