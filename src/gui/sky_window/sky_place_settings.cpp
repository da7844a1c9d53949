/*
 * Stores the last place in a group of the program's settings and reads it back. A place with a
 * country is written as a name and found again through the search; one without is written as
 * numbers and a zone and rebuilt by TypedPlace. Whatever cannot be restored comes back as no
 * place, for which the caller can turn to StartingPlace.
 */
#include "sky_place_settings.h"

#include "numeric/failures.h"
#include "program_settings.h"
#include "sky/time_zone.h"

namespace {

const QString Group = QStringLiteral("Sternhimmel");
const QString NameKey = QStringLiteral("Ort");
const QString LatitudeKey = QStringLiteral("Breite");
const QString LongitudeKey = QStringLiteral("Laenge");
const QString ElevationKey = QStringLiteral("Hoehe");
const QString ZoneKey = QStringLiteral("Zeitzone");

} // namespace

std::optional<Place> RememberedPlace(const PlaceSearch& search) {
    const QVariantMap values = ProgramSettingsGroup(Group);
    // A stored name decides alone: if the search does not know it, the result is none and the
    // coordinates are not tried.
    if (values.contains(NameKey)) {
        if (const Place* place = search.FindPlace(values.value(NameKey).toString().toStdString())) {
            return *place;
        }
        return std::nullopt;
    }
    bool latitudeRead = false;
    bool longitudeRead = false;
    bool elevationRead = false;
    const double latitude = values.value(LatitudeKey).toDouble(&latitudeRead);
    const double longitude = values.value(LongitudeKey).toDouble(&longitudeRead);
    const double elevation = values.value(ElevationKey).toDouble(&elevationRead);
    if (!latitudeRead || !longitudeRead || !elevationRead || !values.contains(ZoneKey)) {
        return std::nullopt;
    }
    try {
        return TypedPlace(latitude, longitude, elevation,
                          values.value(ZoneKey).toString().toStdString());
    } catch (const Failure&) {
        return std::nullopt; // a file edited by hand: as if none were remembered
    }
}

void RememberPlace(const Place& place) {
    // The country tells the two kinds apart: one that is empty marks a place the search could not
    // find by name.
    if (!place.country.empty()) {
        WriteProgramSettingsGroup(Group, {{NameKey, QString::fromStdString(place.name)}});
        return;
    }
    WriteProgramSettingsGroup(Group, {{LatitudeKey, place.latitude},
                                      {LongitudeKey, place.longitude},
                                      {ElevationKey, place.elevation},
                                      {ZoneKey, QString::fromStdString(place.zone)}});
}

std::optional<Place> StartingPlace(const PlaceSearch& search) {
    const std::string zone = SystemZoneName();
    if (const Place* place = search.FindPlace(DefaultPlaceName(zone))) {
        return *place;
    }
    return std::nullopt;
}
