#include "pages/conversions.h"

// "Temperaturen"

// "Winkel"

// "Zeitmaße"

// "Zeitgleichung"
