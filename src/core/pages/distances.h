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

// "fotometrisch": seven small calculators between the distance r, the apparent magnitude m, the
// absolute magnitude M and the distance modulus m - M = 5 log10(r) - 5. Distances are shown in
// parsecs and light years; every result is written with FormatGeneral.

// "nur  r": the distance gives the modulus.
struct OnlyDistancePage {
    Field& Edit29; // r in parsecs
    Field& Edit30; // r in light years
    Field& Edit31; // m - M

    void Button14Click(char separator); // "Start"
    void Button13Click();               // "Löschen"
};

// "nur m-M": the modulus gives the distance.
struct OnlyModulusPage {
    Field& Edit26; // m - M
    Field& Edit27; // r in parsecs
    Field& Edit28; // r in light years

    void Button12Click(char separator); // "Start"
    void Button11Click();               // "Löschen"
};

// "m und M": both magnitudes give the modulus and the distance.
struct BothMagnitudesPage {
    Field& Edit14; // m
    Field& Edit15; // M
    Field& Edit16; // m - M
    Field& Edit17; // r in parsecs
    Field& Edit18; // r in light years

    void Button8Click(char separator); // "Start"
    void Button7Click();               // "Löschen"
};

// "m, m-M": the apparent magnitude and the modulus give M and the distance.
struct ApparentAndModulusPage {
    Field& Edit9;  // m
    Field& Edit10; // m - M
    Field& Edit11; // M
    Field& Edit12; // r in parsecs
    Field& Edit13; // r in light years

    void Button6Click(char separator); // "Start"
    void Button5Click();               // "Löschen"
};

// "M, m-M": the absolute magnitude and the modulus give m and the distance.
struct AbsoluteAndModulusPage {
    Field& Edit19; // M
    Field& Edit20; // m - M
    Field& Edit21; // m
    Field& Edit22; // r in parsecs
    Field& Edit23; // r in light years

    void Button10Click(char separator); // "Start"
    void Button9Click();                // "Löschen"
};

// "r, m": the distance and the apparent magnitude give M and the modulus.
struct DistanceAndApparentPage {
    Field& Edit5;  // r in parsecs
    Field& Edit6;  // r in light years
    Field& Edit7;  // m
    Field& Edit8;  // M
    Field& Edit24; // m - M

    void Button4Click(char separator); // "Start"
    void Button3Click();               // "Löschen"
};

// "r, M": the distance and the absolute magnitude give m and the modulus.
struct DistanceAndAbsolutePage {
    Field& Edit1;  // r in parsecs
    Field& Edit2;  // r in light years
    Field& Edit3;  // M
    Field& Edit4;  // m
    Field& Edit25; // m - M

    void RechnungClick(char separator); // "Start"
    void Button2Click();                // "Löschen"
};

// "Stern - Stern": the straight-line distance between two stars, each given by its distance
// (any length unit, the same for both) and its right ascension and declination.
struct StarToStarPage {
    Field& Ra1;     // distance of star 1
    Field& Ra2;     // distance of star 2
    Field& Rek1a;   // right ascension of star 1: hours
    Field& Rek1b;   // minutes
    Field& Rek1c;   // seconds
    Field& Rek2a;   // right ascension of star 2: hours
    Field& Rek2b;   // minutes
    Field& Rek2c;   // seconds
    Field& Dek1a;   // declination of star 1: degrees
    Field& DEk1b;   // arcminutes
    Field& Dek1c;   // arcseconds
    Field& Dek2a;   // declination of star 2: degrees
    Field& Dek2b;   // arcminutes
    Field& Dek2c;   // arcseconds
    Field& Ausgabe; // the distance between the stars; only written

    void RechneClick(char separator); // "Start"
    void Button1Click();              // "Löschen"
};
