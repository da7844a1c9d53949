// The calculations of the calculator's conversion pages, over their fields and labels. A label
// a page writes is reached as a Field: a named text.
#pragma once

#include <array>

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

// One span of time in nine measures: the first field in page order whose value is not zero
// decides, and every measure is recomputed from it.
struct TimeMeasuresPage {
    Field& Edit36; // years
    Field& Edit37; // sidereal years
    Field& Edit38; // months
    Field& Edit39; // weeks
    Field& Edit40; // days
    Field& Edit41; // sidereal days
    Field& Edit42; // hours
    Field& Edit43; // minutes
    Field& Edit44; // seconds

    // The order in which the fields are tested, filled, read and converted.
    std::array<Field*, 9> Fields() const {
        return {&Edit36, &Edit37, &Edit38, &Edit39, &Edit40, &Edit41, &Edit42, &Edit43, &Edit44};
    }

    void Button18Click(char separator); // "Start"
    void Button17Click();               // "Leeren"
};

// "Zeitgleichung"

// From a date, a clock time in MEZ and a longitude: the day number, the equation of time, UTC,
// the local time correction, the mean and true local times and the sidereal time, each written
// into its label when the inputs it needs are not zero.
struct EquationOfTimePage {
    Field& Edit55; // day of the month
    Field& Edit56; // month
    Field& Edit57; // hour in MEZ
    Field& Edit58; // minute
    Field& Edit59; // longitude in degrees, east negative

    Field& Label119; // day number
    Field& Label120; // equation of time
    Field& Label121; // UTC
    Field& Label122; // local time correction
    Field& Label123; // mean local time (MOZ)
    Field& Label124; // true local time (WOZ)
    Field& Label125; // sidereal time
    Field& Label127; // "einen Tag weiterzählen"

    // The input fields in the order they are tested, filled and read.
    std::array<Field*, 5> Fields() const { return {&Edit55, &Edit56, &Edit57, &Edit58, &Edit59}; }
    // The result labels in the order "Leeren" empties them.
    std::array<Field*, 8> Labels() const {
        return {&Label119, &Label120, &Label121, &Label122,
                &Label123, &Label124, &Label125, &Label127};
    }

    void Button22Click(char separator); // "Start"
    void Button23Click();               // "Leeren"
};
