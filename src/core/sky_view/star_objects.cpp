#include "sky_view/star_objects.h"

#include <algorithm>

#include "catalogue/star_designations.h"
#include "charts/record_values.h"
#include "stars/whole_files.h"
#include "stars/windows1252.h"

SkyObject CatalogueStarObject(const CatalogueStar& star) {
    return StarObject(ShownStarName(star), star.position.rightAscension, star.position.declination);
}

std::vector<const CatalogueStar*> BrightCatalogueStars(const std::vector<CatalogueStar>& stars) {
    std::vector<const CatalogueStar*> bright;
    for (const CatalogueStar& star : stars) {
        if (star.magnitude < BrightStarLimit) {
            bright.push_back(&star);
        }
    }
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
    for (const SkyObject& star : fileStars) {
        shown.push_back({star, nullptr, true});
    }
    return shown;
}

std::string SkippedRecordText(const SkippedRecord& record) {
    return "Datensatz " + std::to_string(record.index) + " " + QuotedForMessage(record.name) +
           " ausgelassen: " + record.reason;
}

StarFileObjects ObjectsOfStarFile(const std::string& fileName) {
    StarFileObjects objects;
    std::size_t number = 0;
    ForEachRecord(fileName, [&](const StarRecord& record) {
        const std::size_t index = number++;
        if (IsDeleted(record)) {
            return;
        }
        const std::string name = record.name.Get();
        const RecordValue ra = ReadRightAscension(record.rightAscension.Get());
        const RecordValue dec = ReadDeclination(record.declination.Get());
        if (!ra.IsRead()) {
            objects.skipped.push_back({index, name,
                                       "Rektaszension " +
                                           QuotedForMessage(record.rightAscension.Get()) +
                                           " nicht lesbar"});
        } else if (!dec.IsRead()) {
            objects.skipped.push_back(
                {index, name,
                 "Deklination " + QuotedForMessage(record.declination.Get()) + " nicht lesbar"});
        } else {
            objects.stars.push_back(StarObject(ControlsAsBlanks(name), ra.value, dec.value));
        }
    });
    return objects;
}
