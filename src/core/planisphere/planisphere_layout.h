// The rotating star chart on paper: the two parts, each on a page of its own, A4 or A3 upright,
// in millimetres as printed. A3 is A4 enlarged by √2, type sizes with it.
//
// From the centre outwards the disc holds the star field (to the rim of the sky at the
// latitude), a band the mask covers, the date scale and the right-ascension ring; the mask is as
// large as the star field and its clock band together, so that its rim, with the clock marks,
// lies on the inner edge of the date scale.
#pragma once

#include <span>
#include <string_view>

#include "planisphere/planisphere_geometry.h"

enum class PaperFormat { A4, A3 };

struct PaperChoice {
    PaperFormat format;
    std::string_view name; // "A4"
    double width;          // millimetres, upright
    double height;
};

// A4, then A3.
std::span<const PaperChoice> PaperChoices();

const PaperChoice& PaperOf(PaperFormat format);

// The choice of that name ("A4", "a3"); null when none.
const PaperChoice* FindPaper(std::string_view name);

struct PlanisphereLayout {
    PaperFormat format = PaperFormat::A4;
    double pageWidth = 0.0; // millimetres
    double pageHeight = 0.0;
    double scale = 1.0;  // of every length and type size against A4
    double margin = 0.0; // round the page
    // The parts' centres, from their page's top left corner, x to the right, y downwards.
    ChartPoint discCentre; // page 1
    ChartPoint maskCentre; // page 2
    // Radii from the centre, millimetres.
    double discRadius = 0.0;  // the disc's cut line, the right-ascension ring's outer edge
    double ringRadius = 0.0;  // the right-ascension ring's inner edge, the date scale's outer
    double maskRadius = 0.0;  // the mask's cut line, the date scale's inner edge
    double fieldRadius = 0.0; // the star field's rim, the clock band's inner edge
    double padRadius = 0.0;   // the mask's round pad about the rivet
    double bridgeWidth = 0.0; // of the mask's bridge from the pad to beyond the window
    double rivetRadius = 0.0; // of the circle marking the rivet's hole
    // Below the parts, from the page's top edge, the pages' texts begin here.
    double discTextTop = 0.0;
    double maskTextTop = 0.0;
};

PlanisphereLayout LayoutFor(PaperFormat format);
