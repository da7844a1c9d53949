// Each calculator page's description, defined beside its calculation; CalculatorPages() lists
// them in the order of the notebook's tabs.
#pragma once

#include "pages/page.h"

// "Gesetze"
const PageDescription& KeplerPage();
