// The sizes the windows can be shown at, in percent of the size they were drawn for: from 100
// to 250, in the steps the zoom keys go through. A size between two steps (given on the
// command line) is kept until a key moves it to the next step.
#pragma once

#include <array>
#include <optional>
#include <string_view>

inline constexpr int SmallestZoomPercent = 100;
inline constexpr int LargestZoomPercent = 250;
inline constexpr std::array<int, 6> ZoomSteps = {100, 125, 150, 175, 200, 250};

// The step above the size, or the largest size where there is none.
int LargerZoomStep(int percent);

// The step below the size, or the smallest size where there is none.
int SmallerZoomStep(int percent);

// The size within 100 to 250 nearest to the one given.
int BoundedZoom(int percent);

// A whole number of percent from 100 to 250 ("150", or "150%"); nothing for any other text.
std::optional<int> ParseZoomPercent(std::string_view text);
