// The "Sterndiagramme" window lives in a module of its own that alone links Qt Charts and Qt Svg:
// it is loaded on the first "Sterndiagramme…" and stays loaded for the run, so that the
// program's start pays nothing for the charts.
#pragma once

#include <QString>

#include "star_diagrams.h"

class QWidget;
struct StarDatabase;

// Loads the module when first asked (beside the program as installed, else in the build tree)
// and makes a window. Raises a Failure naming the module when it is missing or broken.
StarDiagrams* NewStarChartsWindow(const StarDatabase& database, QWidget* parent);

// For tests: the module is looked for at this path alone until the path is emptied again.
// Has no effect once the module has been loaded.
void LookForStarChartsModuleAt(const QString& path);
