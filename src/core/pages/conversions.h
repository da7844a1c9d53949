// The calculations of the calculator's conversion pages, over their fields and labels. A label
// a page writes is reached as a Field: a named text.
#pragma once

#include "numeric/fields.h"

// "Temperaturen"

// "Winkel"

// "Zeitmaße"

// "Zeitgleichung"
