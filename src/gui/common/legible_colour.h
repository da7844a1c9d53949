// The colour of a chart's text that stands out from whatever the chart paints beneath it.
#pragma once

#include <QColor>
#include <QList>

// The colour, darkened on a light background or lightened on a dark one until it stands out
// from each of the backgrounds by at least 4.5 : 1 (WCAG's least contrast for text); the
// colour itself where it does already.
QColor LegibleTextColour(const QColor& colour, const QList<QColor>& backgrounds);
