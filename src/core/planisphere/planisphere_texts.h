// The German texts of the rotating star chart's pages. Numbers have a decimal comma whatever
// the regional settings: the sheet is German print.
#pragma once

#include <string>
#include <vector>

#include "planisphere/planisphere_chart.h"

// What a line of the disc's legend shows beside its text.
enum class LegendMark { Ecliptic, Equator, Figure, PupilStar };

struct LegendEntry {
    LegendMark mark;
    std::string text;
};

struct PlanisphereTexts {
    std::string placeName;  // "Berlin"; the coordinates for a typed place
    std::string title;      // "Drehbare Sternkarte für Berlin"
    std::string placeLine;  // "52,52° N, 13,41° O · Sternörter für 2025 · Sterne bis 4,5 mag"
    std::string clockName;  // "MEZ": the time of the clock scale
    std::string clockLine;  // what the clock scale shows and its shift for the longitude
    std::string summerRule; // "MESZ: eine Stunde abziehen"; empty where the year has none
    std::string instruction;         // "Ausschneiden, …, Datum auf Uhrzeit drehen."
    std::vector<std::string> steps;  // the instruction step by step
    std::vector<std::string> notes;  // the window on foil, the projection, the accuracy
    std::vector<LegendEntry> legend; // of the disc's lines and marks
    std::string offChart; // "nicht auf der Karte: Acrux (Deklination −63,1°), …"; empty: none
};

PlanisphereTexts TextsOf(const PlanisphereChart& chart);

// "52,52° N", "22,56° S"; "13,41° O", "3,70° W".
std::string LatitudeText(double latitude);
std::string LongitudeText(double longitude);
