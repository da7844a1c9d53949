// Each calculator page's description, defined beside its calculation; CalculatorPages() lists
// them in the order of the notebook's tabs.
#pragma once

#include "pages/page.h"

// "Umrechnungen"
const PageDescription& TemperaturePage();
const PageDescription& AnglePage();
const PageDescription& TimeMeasuresPage();
const PageDescription& EquationOfTimePage();

// "Gesetze"
const PageDescription& KeplerPage();
