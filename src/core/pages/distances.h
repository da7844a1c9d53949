// The calculations of the calculator's distance pages, over their fields.
#pragma once

#include <array>

#include "numeric/fields.h"

// "trigonometrisch": one distance in parsecs, light years or metres, or the annual parallax
// in arcseconds, converted into the other three.
struct TrigonometricPage {
    Field& Edit32; // r in parsecs
    Field& Edit33; // light years
    Field& Edit34; // metres
    Field& Edit35; // parallax in arcseconds

    // The order in which the fields are tested, filled and read.
    std::array<Field*, 4> Fields() const { return {&Edit32, &Edit33, &Edit34, &Edit35}; }

    void Button16Click(char separator); // "Start"
    void Button15Click();               // "Löschen"
};
