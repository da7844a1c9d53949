#include "pages/laws.h"

// "3.Kepl.Gesetz"

// "Gravitationsgesetz"

// "Fallbeschleunigung"
