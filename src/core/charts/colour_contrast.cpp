/*
 * Measures contrast as WCAG defines it and shifts a colour until it stands out enough.
 * WithContrast blends towards black or white and measures each blend; WithContrastOnEach hands it
 * the background with the least contrast.
 */
#include "colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(std::uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

std::uint8_t Mixed(std::uint8_t from, std::uint8_t to, int share) {
    // The difference is a signed int, so blending also darkens: from 200 to 0 at share 51 gives
    // 160.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * share / 255.0));
}

} // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) +
           0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b) {
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    // Larger over smaller makes the argument order irrelevant; the ratio runs from 1 to 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Rgb WithContrast(Rgb colour, Rgb background, double ratio) {
    // Towards black where black stands out more than white does.
    const Rgb target =
        ContrastRatio(Rgb{0, 0, 0}, background) >= ContrastRatio(Rgb{255, 255, 255}, background)
            ? Rgb{0, 0, 0}
            : Rgb{255, 255, 255};
    // Share 0 is the colour itself, so one with enough contrast comes back unchanged.
    for (int share = 0; share <= 255; ++share) {
        const Rgb mixed{Mixed(colour.red, target.red, share),
                        Mixed(colour.green, target.green, share),
                        Mixed(colour.blue, target.blue, share)};
        if (ContrastRatio(mixed, background) >= ratio) {
            return mixed;
        }
    }
    // Reached when even pure black or white misses the ratio.
    return target;
}

Rgb WithContrastOnEach(Rgb colour, std::span<const Rgb> backgrounds, double ratio) {
    const auto least = std::min_element(
        backgrounds.begin(), backgrounds.end(), [&colour](const Rgb& a, const Rgb& b) {
            return ContrastRatio(colour, a) < ContrastRatio(colour, b);
        });
    // Without backgrounds the colour stays as it is.
    return least == backgrounds.end() ? colour : WithContrast(colour, *least, ratio);
}
