// The command line program zenitor-himmel: the sky over a place at a local date and time, as a
// table on the terminal or as CSV for a spreadsheet; or a rotating star chart for the place as
// a PDF file to print. Messages are German and go to the error stream; the exit statuses are
// those of zenitor-sterne.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

struct PlanisphereChart;

// Writes a rotating star chart as a PDF file in place of the named one (atomically), or raises
// a Failure naming the file.
using PlanisphereWriter =
    std::function<void(const PlanisphereChart& chart, const std::string& fileName)>;

struct SkyToolSettings {
    std::string dataFolder; // holds places.csv and bright_stars.csv
    std::string zoneFolder; // the system's zone files
    char separator = '.';   // the decimal separator of the regional settings
    std::int64_t now = 0;   // UTC seconds since 1970, for a call without date or time
    // Where the program is built with Qt GUI: the PDF of --drehbare-sternkarte; none without.
    PlanisphereWriter writePlanisphere;
};

// Runs the program on its arguments (its name not among them); the exit status.
int RunSkyTool(const std::vector<std::string>& arguments, const SkyToolSettings& settings,
               std::ostream& out, std::ostream& err);
