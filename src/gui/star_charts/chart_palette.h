// The charts follow a dark desktop palette: on a dark window the charts get a dark background
// and light texts, grid lines and star dots, taken from the palette's roles. On a light palette
// they keep their printed look.
#pragma once

#include <QColor>
#include <QList>

#include "window_look.h"

class QChart;
class QPalette;

// True when the chart was given the colours of a dark palette.
bool IsDarkChart(const QChart* chart);

// The colour of the sky chart's stars and of the lines drawn on it, readable on the chart's
// background.
QColor StarColour(const QChart* chart);
QColor GuideLineColour(const QChart* chart);
QColor ChartTextColour(const QChart* chart);

// The colours the chart's background is painted in: one, or the stops of its gradient.
QList<QColor> ChartBackgroundColours(const QChart* chart);

// The colour of the constellations' names on the sky chart: a pale blue-grey, darkened on a light
// chart and lightened on a dark one until it stands out against every background colour by at
// least 4.5 : 1 (WCAG's least contrast for text).
QColor ConstellationNameColour(const QChart* chart);

// Gives the chart the palette's background and text colours when the palette is dark: title,
// axes with their grid, legend and the names beside the points. Call it once the chart is
// filled.
void FollowPalette(QChart* chart, const QPalette& palette);
