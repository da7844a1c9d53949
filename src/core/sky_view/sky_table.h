// The window's table of the sky: a row per object (the Sun, the Moon, the planets, the bright
// catalogue stars and the pupils' stars), a column per value; what the round chart shows, for
// reading and for a screen reader.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "sky_view/sky_texts.h"

// A column: its heading, the text of a row and the value it sorts by; a column without values
// sorts by its texts, a row without a value after those with one. Altitudes are as seen (with
// refraction), angles to a tenth of a degree, times to the minute.
struct SkyTableColumn {
    std::string_view heading;
    bool numbers; // its texts are numbers or times, set flush right
    std::string (*text)(const ObjectReport& object, const SkyTexts& texts);
    std::optional<double> (*value)(const ObjectReport& object); // null: sorted by the texts
};

// Objekt, Art, Höhe (°), Azimut (°), Richtung, Aufgang, Kulmination, Kulminationshöhe (°),
// Untergang, Sichtbarkeit.
std::span<const SkyTableColumn> SkyTableColumns();
