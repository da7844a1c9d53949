// The table of sky values PyEphem computed (pyephem_reference.py writes it): the file named by
// ZENITOR_SKY_REFERENCE, else the one of the source tree.
#pragma once

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "sky/sky_frame.h"
#include "sky/sky_objects.h"

struct ReferenceRow {
    std::vector<std::string> fields;

    const std::string& Text(std::size_t i) const { return fields.at(i); }
    double Number(std::size_t i) const { return std::stod(fields.at(i)); }
};

// Rows by their first field ("P", "E", ...), in the file's order.
inline const std::vector<ReferenceRow>& ReferenceRows() {
    static const std::vector<ReferenceRow> rows = [] {
        const char* named = std::getenv("ZENITOR_SKY_REFERENCE");
        const std::string path =
            named != nullptr && *named != '\0' ? named : ZENITOR_SKY_REFERENCE_FILE;
        std::ifstream in(path);
        if (!in) {
            throw std::runtime_error("no reference table " + path);
        }
        std::vector<ReferenceRow> read;
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') {
                continue;
            }
            ReferenceRow row;
            std::size_t start = 0;
            while (true) {
                const auto end = line.find(';', start);
                row.fields.push_back(line.substr(start, end - start));
                if (end == std::string::npos) {
                    break;
                }
                start = end + 1;
            }
            read.push_back(std::move(row));
        }
        return read;
    }();
    return rows;
}

// The object a row names by kind, name and J2000 place.
inline SkyObject ReferenceObject(const std::string& kind, const std::string& name, double ra,
                                 double dec) {
    if (kind == "Stern") {
        return StarObject(name, ra, dec);
    }
    const SkyObject* object = FindSolarSystemObject(name);
    if (object == nullptr) {
        throw std::runtime_error("unknown object " + name);
    }
    return *object;
}

inline Observer ReferenceObserver(double latitude, double longitude, double elevation) {
    Observer observer;
    observer.latitude = latitude;
    observer.longitude = longitude;
    observer.elevation = elevation;
    return observer;
}
