// The command line program zenitor-himmel: the sky over a place at a local date and time, as a
// table on the terminal or as CSV for a spreadsheet. Messages are German and go to the error
// stream; the exit statuses are those of zenitor-sterne.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct SkyToolSettings {
    std::string dataFolder; // holds places.csv and bright_stars.csv
    std::string zoneFolder; // the system's zone files
    char separator = '.';   // the decimal separator of the regional settings
    std::int64_t now = 0;   // UTC seconds since 1970, for a call without date or time
};

// Runs the program on its arguments (its name not among them); the exit status.
int RunSkyTool(const std::vector<std::string>& arguments, const SkyToolSettings& settings,
               std::ostream& out, std::ostream& err);
