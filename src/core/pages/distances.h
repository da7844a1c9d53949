// The calculations of the calculator's distance pages, over their fields.
#pragma once

#include "numeric/fields.h"

// "trigonometrisch": one distance in parsecs, light years or metres, or the annual parallax
// in arcseconds, converted into the other three.
struct TrigonometricPage {
    Field& Edit32; // r in parsecs
    Field& Edit33; // light years
    Field& Edit34; // metres
    Field& Edit35; // parallax in arcseconds

    void Button16Click(char separator); // "Start"
    void Button15Click();               // "Löschen"
};
