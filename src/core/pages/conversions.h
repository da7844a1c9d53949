// The calculations of the calculator's conversion pages, over their fields and labels. A label
// a page writes is reached as a Field: a named text.
#pragma once

#include "numeric/fields.h"

// "Temperaturen"

// A group of choices of which at most one is selected, such as a radio group; the windows
// implement it with their radio buttons, tests with a plain index.
class Choice {
public:
    virtual ~Choice() = default;
    // The index of the selected item, counted from 0, or -1 when none is selected.
    virtual int ItemIndex() const = 0;
};

// "Temperaturen": one temperature converted from or to Celsius in the direction chosen in
// Auswahl, answered with a German sentence.
struct TemperaturePage {
    Choice& Auswahl; // the direction, one of six
    Field& Edit54;   // the temperature typed
    Field& Label101; // the scale of the input: "T in °C" …
    Field& Label102; // the result sentence: "Das entspricht 212 °F."

    void Button21Click(char separator); // "Start"
};

// "Winkel"

#include <array>

// "Winkel": an angle in degrees, minutes and seconds, decimal degrees, arc minutes or arc
// seconds, with its sine, cosine and tangent, or the angle from one of those.
struct AnglePage {
    Field& Edit45; // whole degrees
    Field& Edit46; // whole minutes
    Field& Edit47; // seconds
    Field& Edit48; // decimal degrees
    Field& Edit49; // arc minutes
    Field& Edit50; // arc seconds
    Field& Edit51; // sine
    Field& Edit52; // cosine
    Field& Edit53; // tangent, or "unendlich"

    // The order in which the fields are tested, filled, read and cleared.
    std::array<Field*, 9> Fields() const {
        return {&Edit45, &Edit46, &Edit47, &Edit48, &Edit49, &Edit50, &Edit51, &Edit52, &Edit53};
    }

    void Button19Click(char separator); // "Start"
    void Button20Click();               // "Leeren"
};

// "Zeitmaße"

// "Zeitgleichung"
