/*
 * Describes the sky table as data: each column pairs a function for the cell's text with one for
 * its sort value, or null. The functions take a whole ObjectReport and share two signatures, so
 * that plain pointers in a constant array can hold them; those that need no formatting leave the
 * SkyTexts unnamed. Texts are rounded, while the sort values stay as computed.
 */
#include "sky_view/sky_table.h"

namespace {

std::string Name(const ObjectReport& object, const SkyTexts&) {
    return object.object.name;
}

std::string Kind(const ObjectReport& object, const SkyTexts&) {
    return std::string(KindName(object.object.kind));
}

std::string Altitude(const ObjectReport& object, const SkyTexts& texts) {
    return texts.Angle(object.place.refractedAltitude, 1);
}

// Unrounded, so that 23.41 and 23.44 still sort apart though both rows read 23,4.
std::optional<double> AltitudeValue(const ObjectReport& object) {
    return object.place.refractedAltitude;
}

std::string Azimuth(const ObjectReport& object, const SkyTexts& texts) {
    return texts.Angle(object.place.azimuth, 1);
}

std::optional<double> AzimuthValue(const ObjectReport& object) {
    return object.place.azimuth;
}

std::string Compass(const ObjectReport& object, const SkyTexts&) {
    return std::string(object.compassPoint);
}

// Events is a pointer to a member of ObjectDay; the generic lambda lets one template serve horizon
// events and culminations, which need only have a time.
template <auto Events> std::string Times(const ObjectReport& object, const SkyTexts& texts) {
    return texts.Joined(object.day.*Events,
                        [&texts](const auto& event) { return texts.Clock(event.time, false); });
}

// Of two events in a day the text shows both, but the row sorts by the first.
template <auto Events> std::optional<double> FirstTime(const ObjectReport& object) {
    const auto& events = object.day.*Events;
    return events.empty() ? std::nullopt : std::optional<double>(events.front().time);
}

// In the order of the culminations, so the second altitude belongs to the second time in the
// column "Kulmination".
std::string CulminationAltitude(const ObjectReport& object, const SkyTexts& texts) {
    return texts.Joined(object.day.culminations,
                        [&texts](const Culmination& c) { return texts.Angle(c.altitude, 1); });
}

std::optional<double> CulminationAltitudeValue(const ObjectReport& object) {
    return object.day.culminations.empty()
               ? std::nullopt
               : std::optional<double>(object.day.culminations.front().altitude);
}

std::string Visible(const ObjectReport& object, const SkyTexts&) {
    return std::string(VisibilityText(object.day.visibility));
}

} // namespace

std::span<const SkyTableColumn> SkyTableColumns() {
    static constexpr SkyTableColumn columns[] = {
        {"Objekt", false, Name, nullptr},
        {"Art", false, Kind, nullptr},
        {"Höhe (°)", true, Altitude, AltitudeValue},
        {"Azimut (°)", true, Azimuth, AzimuthValue},
        {"Richtung", false, Compass, AzimuthValue},
        {"Aufgang", true, Times<&ObjectDay::rises>, FirstTime<&ObjectDay::rises>},
        {"Kulmination", true, Times<&ObjectDay::culminations>, FirstTime<&ObjectDay::culminations>},
        {"Kulminationshöhe (°)", true, CulminationAltitude, CulminationAltitudeValue},
        {"Untergang", true, Times<&ObjectDay::sets>, FirstTime<&ObjectDay::sets>},
        {"Sichtbarkeit", false, Visible, nullptr},
    };
    return columns;
}
