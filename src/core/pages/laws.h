// The calculations of the calculator's law pages, over their fields.
#pragma once

#include <array>

#include "numeric/fields.h"

// "Gravitationsgesetz": Fg = G · m1 · m2 / r² in newtons, kilograms and kilometres; three
// given values give the fourth.
struct GravitationPage {
    Field& Edit64; // force Fg
    Field& Edit65; // mass m1
    Field& Edit66; // mass m2
    Field& Edit67; // distance r

    // The order in which the fields are tested, filled, read and cleared.
    std::array<Field*, 4> Fields() const { return {&Edit64, &Edit65, &Edit66, &Edit67}; }

    void Button26Click(char separator); // "Start"
    void Button27Click();               // "Leeren"
};

// "Fallbeschleunigung": surface gravity g = G · m / r² in m/s², kilograms and kilometres; two
// given values give the third.
struct GravitationalAccelerationPage {
    Field& Edit68; // acceleration g
    Field& Edit69; // mass m
    Field& Edit70; // radius r

    // The order in which the fields are tested, filled, read and cleared.
    std::array<Field*, 3> Fields() const { return {&Edit68, &Edit69, &Edit70}; }

    void Button28Click(char separator); // "Start"
    void Button29Click();               // "Leeren"
};
