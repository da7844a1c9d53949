/*
 * Derives the measures of both printed parts from one set of A4 lengths and a single scale factor.
 * LayoutFor takes the paper's row from the fixed table, divides its width by that of A4 and
 * multiplies the lengths by the quotient. The radii come from taking band widths off the disc
 * radius, from the outside inwards; the centres and text tops then build on the radii already
 * stored.
 */
#include "planisphere/planisphere_layout.h"

#include <array>

namespace {

constexpr std::array<PaperChoice, 2> Papers = {{
    {PaperFormat::A4, "A4", 210.0, 297.0},
    {PaperFormat::A3, "A3", 297.0, 420.0},
}};

// The A4 layout, in millimetres: a title above each part, its texts below it.
constexpr double Margin = 10.0;
constexpr double PartTop = 22.0; // below the title
constexpr double DiscRadius = 94.0;
constexpr double RingWidth = 6.0;       // right ascension
constexpr double DateScaleWidth = 12.0; // days and months
constexpr double ClockBandWidth = 10.0; // clock marks, and room for the compass point at the rim
constexpr double PadRadius = 4.5;
constexpr double BridgeWidth = 5.0;
constexpr double RivetRadius = 0.8;
constexpr double GapBelowPart = 4.0;

} // namespace

std::span<const PaperChoice> PaperChoices() {
    return Papers;
}

const PaperChoice& PaperOf(PaperFormat format) {
    return format == PaperFormat::A4 ? Papers[0] : Papers[1];
}

const PaperChoice* FindPaper(std::string_view name) {
    for (const PaperChoice& paper : Papers) {
        // The sizes are compared first, so an empty name never reaches name[0].
        if (name.size() == paper.name.size() && (name[0] == 'A' || name[0] == 'a') &&
            name.substr(1) == paper.name.substr(1)) {
            return &paper;
        }
    }
    return nullptr;
}

PlanisphereLayout LayoutFor(PaperFormat format) {
    const PaperChoice& paper = PaperOf(format);
    // 1 for A4, and 297 / 210, about 1.414, for A3.
    const double s = paper.width / PaperOf(PaperFormat::A4).width;
    PlanisphereLayout layout;
    layout.format = format;
    layout.pageWidth = paper.width;
    layout.pageHeight = paper.height;
    layout.scale = s;
    layout.margin = Margin * s;
    layout.discRadius = DiscRadius * s;
    layout.ringRadius = (DiscRadius - RingWidth) * s;
    layout.maskRadius = (DiscRadius - RingWidth - DateScaleWidth) * s;
    // On A4 this leaves 94 − 6 − 12 − 10 = 66 mm for the star field.
    layout.fieldRadius = (DiscRadius - RingWidth - DateScaleWidth - ClockBandWidth) * s;
    layout.padRadius = PadRadius * s;
    layout.bridgeWidth = BridgeWidth * s;
    layout.rivetRadius = RivetRadius * s;
    layout.discCentre = {paper.width / 2.0, PartTop * s + layout.discRadius};
    layout.maskCentre = {paper.width / 2.0, PartTop * s + layout.maskRadius};
    // On A4 the disc's centre is at 22 + 94 = 116 mm and its text begins at 116 + 94 + 4 = 214 mm.
    layout.discTextTop = layout.discCentre.y + layout.discRadius + GapBelowPart * s;
    layout.maskTextTop = layout.maskCentre.y + layout.maskRadius + GapBelowPart * s;
    return layout;
}
