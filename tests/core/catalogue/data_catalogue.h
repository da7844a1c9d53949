// The catalogue of data/, read once for all tests of the program.
#pragma once

#include <stdexcept>
#include <string>

#include "catalogue/sky_catalogue.h"

inline const SkyCatalogue& DataCatalogue() {
    static const SkyCatalogue catalogue = ReadSkyCatalogue(ZENITOR_DATA_FOLDER);
    return catalogue;
}

inline const CatalogueStar& StarNumber(int hr) {
    for (const CatalogueStar& star : DataCatalogue().stars) {
        if (star.hr == hr) {
            return star;
        }
    }
    throw std::runtime_error("no star HR " + std::to_string(hr));
}
