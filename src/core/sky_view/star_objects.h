// The objects the sky is shown with beside the Sun, the Moon and the planets: the catalogue's
// bright stars, and the table of the window "Sternhimmel" with the pupils' stars of a star file
// (read by ReadStarFileStars). zenitor-himmel and the window take them from here alike.
#pragma once

#include <string>
#include <vector>

#include "catalogue/sky_catalogue.h"
#include "sky/sky_objects.h"

// The catalogue stars listed with the Sun, the Moon and the planets are brighter than this.
inline constexpr double BrightStarLimit = 1.5;

// The star under its German name, else its designation ("α Cen"), at its J2000 place.
SkyObject CatalogueStarObject(const CatalogueStar& star);

// The catalogue's stars brighter than BrightStarLimit, the brightest first.
std::vector<const CatalogueStar*> BrightCatalogueStars(const std::vector<CatalogueStar>& stars);

// The Sun, the Moon, the planets and the bright catalogue stars, in this order: what the sky is
// shown with when nobody names the objects.
std::vector<SkyObject> DefaultSkyObjects(const std::vector<CatalogueStar>& stars);

// An object of the window's table and chart with where it comes from.
struct ShownObject {
    SkyObject object;
    const CatalogueStar* catalogueStar = nullptr; // the catalogue's star, for its tooltip
    bool fromStarFile = false;                    // a pupils' star, marked and named on top
};

// The Sun, the Moon, the planets, the catalogue's bright stars (none without a catalogue) and
// the stars of a star file, in this order. The catalogue must outlive what points into it.
std::vector<ShownObject> ShownObjects(const std::vector<CatalogueStar>* catalogue,
                                      const std::vector<SkyObject>& fileStars);
