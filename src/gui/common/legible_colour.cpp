/*
 * Converts Qt colours to plain RGB, lets WithContrastOnEach adjust the text colour against all the
 * backgrounds together, and converts back.
 */
#include "legible_colour.h"

#include <vector>

#include "charts/colour_contrast.h"

namespace {

Rgb RgbOf(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

} // namespace

QColor LegibleTextColour(const QColor& colour, const QList<QColor>& backgrounds) {
    std::vector<Rgb> under;
    for (const QColor& background : backgrounds) {
        under.push_back(RgbOf(background));
    }
    const Rgb legible = WithContrastOnEach(RgbOf(colour), under, LegibleTextContrast);
    // Alpha is not carried through, so the result is opaque.
    return QColor(legible.red, legible.green, legible.blue);
}
