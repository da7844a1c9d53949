/*
 * Builds the lists of objects the sky is shown with. Both lists begin with the bodies of the solar
 * system and go on with BrightCatalogueStars; ShownObjects also keeps each object's origin and
 * adds the stars of a file.
 */
#include "sky_view/star_objects.h"

#include <algorithm>

#include "catalogue/star_designations.h"

SkyObject CatalogueStarObject(const CatalogueStar& star) {
    return StarObject(ShownStarName(star), star.position.rightAscension, star.position.declination);
}

// The pointers go into the given vector and dangle once it is destroyed or reallocated.
std::vector<const CatalogueStar*> BrightCatalogueStars(const std::vector<CatalogueStar>& stars) {
    std::vector<const CatalogueStar*> bright;
    for (const CatalogueStar& star : stars) {
        // A star of exactly 1.5 is left out.
        if (star.magnitude < BrightStarLimit) {
            bright.push_back(&star);
        }
    }
    // Stable, so that stars of equal magnitude keep the catalogue's order.
    std::stable_sort(bright.begin(), bright.end(),
                     [](const auto* a, const auto* b) { return a->magnitude < b->magnitude; });
    return bright;
}

std::vector<SkyObject> DefaultSkyObjects(const std::vector<CatalogueStar>& stars) {
    std::vector<SkyObject> objects = SolarSystemObjects();
    for (const CatalogueStar* star : BrightCatalogueStars(stars)) {
        objects.push_back(CatalogueStarObject(*star));
    }
    return objects;
}

std::vector<ShownObject> ShownObjects(const std::vector<CatalogueStar>* catalogue,
                                      const std::vector<SkyObject>& fileStars) {
    std::vector<ShownObject> shown;
    for (const SkyObject& body : SolarSystemObjects()) {
        shown.push_back({body});
    }
    if (catalogue != nullptr) {
        for (const CatalogueStar* star : BrightCatalogueStars(*catalogue)) {
            shown.push_back({CatalogueStarObject(*star), star});
        }
    }
    // Taken whatever their magnitude, and not compared with the catalogue's stars.
    for (const SkyObject& star : fileStars) {
        shown.push_back({star, nullptr, true});
    }
    return shown;
}
