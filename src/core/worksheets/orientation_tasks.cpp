// Tasks of "Orientierung": the culminations of the example file's stars at a town of Germany or a
// place far from it, whether they rise and set, how long they stand above the horizon and where
// they rise. A German town's latitude is the page "Winkel"'s decimal degrees of its degrees,
// minutes and seconds, to two decimals.
#include <cmath>
#include <string>
#include <vector>

#include "numeric/numbers.h"
#include "pages/angle_page.h"
#include "pages/orientation_page.h"
#include "worksheets/task_kinds.h"
#include "worksheets/task_text.h"
#include "worksheets/textbook_data.h"

using namespace orientation_page;

namespace {

constexpr char kSeparator = ',';

// A place with its latitude as the task gives it.
struct Latitude {
    std::string name;
    std::string degrees;
};

Latitude AnyLatitude(SheetRandom& random) {
    const std::size_t towns = Textbook().towns.size();
    const std::size_t index =
        static_cast<std::size_t>(random.Below(towns + Textbook().places.size()));
    if (index < towns) {
        const Town& town = Textbook().towns[index];
        using namespace angle_page;
        return {std::string(town.name),
                WithDecimals(ResultOf(AnglePage(),
                                      {{kDegrees, std::string(town.latitudeDegrees)},
                                       {kMinutes, std::string(town.latitudeMinutes)},
                                       {kSeconds, std::string(town.latitudeSeconds)}},
                                      kAngle),
                             2)};
    }
    const FarPlace& place = Textbook().places[index - towns];
    return {std::string(place.name), std::string(place.latitude)};
}

double Degrees(const std::string& text) {
    return static_cast<double>(ParseNumber(text, kSeparator));
}

// "Sirius (δ = −16,72°) in Kapstadt (φ = −33,92°): "
std::string StarAt(const TableStar& star, const Latitude& latitude) {
    return std::string(star.nominative) + " (δ = " + Shown(star.declination) + "°) in " +
           latitude.name + " (φ = " + Shown(latitude.degrees) + "°): ";
}

TaskDraft CulminationTask(SheetRandom& random) {
    const Latitude latitude = AnyLatitude(random);
    const TableStar& star = random.Pick(Textbook().stars);
    return DraftFor(OrientationPage(),
                    StarAt(star, latitude) +
                        "Wie hoch steht der Stern bei der oberen und bei der unteren "
                        "Kulmination? Ist er dort zirkumpolar, geht er auf und unter, oder ist er "
                        "nie zu sehen?",
                    {{kLatitude, latitude.degrees}, {kDeclination, std::string(star.declination)}},
                    Pair(star.nominative, latitude.name));
}

TaskDraft RisingTask(SheetRandom& random) {
    const Latitude latitude = AnyLatitude(random);
    const double phi = Degrees(latitude.degrees);
    // Only a star that rises and sets there, not one that grazes the horizon.
    const TableStar& star = PickWhere(random, Textbook().stars, [&](const TableStar& candidate) {
        return std::fabs(phi) + std::fabs(Degrees(std::string(candidate.declination))) < 89;
    });
    return DraftFor(OrientationPage(),
                    StarAt(star, latitude) +
                        "Wie lange steht der Stern über dem Horizont, und bei welchem Azimut "
                        "(von Nord über Ost gezählt) geht er auf und unter?",
                    {{kLatitude, latitude.degrees}, {kDeclination, std::string(star.declination)}},
                    Pair(star.nominative, latitude.name));
}

} // namespace

std::vector<TaskKind> OrientationTasks() {
    return {
        {OrientationPage,
         "Kulminationshöhen und Sichtbarkeit",
         {AskedField(kUpperCulmination), AskedField(kLowerCulmination), AskedLabel(kVisibility)},
         CulminationTask},
        {OrientationPage,
         "Tagbogen, Auf- und Untergang",
         {AskedField(kDayArc), AskedField(kRisingAzimuth), AskedField(kSettingAzimuth)},
         RisingTask}};
}
