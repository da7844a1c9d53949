// The catalogue and the star database's entry fields: a catalogue star taken into the fields,
// and the star the fields show checked against the catalogue.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_distance.h"
#include "catalogue/catalogue_lookup.h"
#include "charts/record_values.h"
#include "database/star_database.h"

// Right ascension, declination and magnitude differ from the catalogue's beyond these; a
// spectral class and a distance by the rules of CompareWithCatalogue.
inline constexpr double RightAscensionToleranceMinutes = 1.0;
inline constexpr double DeclinationToleranceDegrees = 0.1;
inline constexpr double MagnitudeTolerance = 0.1;
// A star the catalogue does not know by name is the one nearest to its place within this.
inline constexpr double NearestStarDegrees = 1.0;

// One line of the look-up's list: "Beteigeuze: α Ori, 58 Ori, HR 2061, Orion, 0,50 mag".
std::string MatchDescription(const CatalogueStar& star, char separator);

// Under the look-up's list: "keine Treffer", "1 Treffer", "12 Treffer", "4905 Treffer, die
// ersten 100 gezeigt"; nothing while the typed text is empty.
std::string MatchCountText(std::string_view typed, const CatalogueMatches& matches);

// What pointing at a catalogue star on a chart shows, one statement a line: MatchDescription,
// then "Spektralklasse M1-M2Ia-Iab" (or "Spektralklasse unbekannt") and DistanceStatement.
std::string CatalogueStarTip(const CatalogueStar& star, char separator);

// After "Übernehmen": what the fields now hold and what comes next, and why the spectral class
// or the distance stays empty where the catalogue has none ("Entfernung unsicher (…)").
std::string TakenOverText(const CatalogueStar& star, char separator);

// What "Übernehmen" writes: the name (the German one, else the designation), the German name of
// the constellation (empty for a star the catalogue gives none), the spectral class as the
// catalogue writes it, right ascension and declination in decimal hours and degrees, the
// magnitude, each with two decimals, the distance (DistanceText), and the north box, checked for
// a declination of 0 or more as written. A spectral class or distance the catalogue does not
// have empties its field.
DatabaseOutcome ShowCatalogueStarInFields(const CatalogueStar& star, char separator);

// In the order of the record's fields.
enum class ComparedValue { SpectralClass, RightAscension, Declination, Magnitude, Distance };

struct ValueDifference {
    ComparedValue value;
    RecordValue typed; // read, or why not; a spectral class as its place on the diagram's axis
    double catalogue;  // likewise; a distance in parsecs
};

struct CatalogueComparison {
    const CatalogueStar* star = nullptr; // null: no star of the name and none within 1°
    bool foundByName = false;
    double degreesAway = 0.0; // from the typed place, when found by it
    bool placeReadable = false;
    std::vector<ValueDifference> differences; // in the order above; a value not read differs
    // Typed, but with nothing in the catalogue to compare them with: a spectral class without
    // letter and subclass or none, a distance that is uncertain or none.
    std::vector<ComparedValue> notCompared;
};

// The catalogue star the record names, else the nearest within NearestStarDegrees of its place,
// and which of its values differ from the catalogue's: a spectral class in its letter and
// subclass ("M1-2Ia-Iab" is "M1-M2Ia-Iab"), a distance when the range it stands for (half a unit
// of its last digit either side: "2,6" stands for 2,55 to 2,65) misses the range the parallax's
// error gives.
CatalogueComparison CompareWithCatalogue(const StarRecord& record, const CatalogueLookup& lookup);

// The comparison in plain German, one statement a line: which star it is and how it was found,
// then "„Beteigeuze“ stimmt mit dem Katalog überein." or the values that differ, each with the
// typed and the catalogue's value and the difference, then the values not compared and why.
std::string ComparisonText(const CatalogueComparison& comparison, const StarRecord& record,
                           char separator);
