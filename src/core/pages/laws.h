// The calculations of the calculator's law pages, over their fields.
#pragma once

#include "numeric/fields.h"

// "3.Kepl.Gesetz"

// "Gravitationsgesetz"

// "Fallbeschleunigung"
