// The two parts of the rotating star chart, each drawn on its page.
#pragma once

#include "paper_painter.h"
#include "planisphere/planisphere_chart.h"
#include "planisphere/planisphere_texts.h"

// The title and the line of place, latitude, longitude and year above a part.
void DrawHeading(PaperPainter& paper, const PlanisphereLayout& layout, const std::string& title,
                 const std::string& placeLine);

// The circle marking the rivet's hole at the centre, with its cross.
void DrawRivetMark(PaperPainter& paper, const PlanisphereLayout& layout);

// A cut line round a part, with its scissors at the top.
void DrawCutCircle(PaperPainter& paper, double radius, double scale);

// The thick solid line to cut along.
Stroke CutStroke(double scale);

// Page 1: the star disc with its scales, and under it the legend and the stars off the chart.
void DrawDisc(PaperPainter& paper, const PlanisphereChart& chart, const PlanisphereTexts& texts);

// Page 2: the mask with its window and clock scale, and under it the instruction.
void DrawMask(PaperPainter& paper, const PlanisphereChart& chart, const PlanisphereTexts& texts);
