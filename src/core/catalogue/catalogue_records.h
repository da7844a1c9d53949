// The catalogue and the star database's entry fields: a catalogue star taken into the fields,
// and the star the fields show checked against the catalogue.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_lookup.h"
#include "charts/record_values.h"
#include "database/star_database.h"

// Right ascension, declination and magnitude differ from the catalogue's beyond these.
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

// After "Übernehmen": what the fields now hold and what comes next.
std::string TakenOverText(const CatalogueStar& star);

// What "Übernehmen" writes: the name (the German one, else the designation), the German name of
// the constellation (empty for a star the catalogue gives none), right ascension and
// declination in decimal hours and degrees, the magnitude, each with two decimals, and the
// north box, checked for a declination of 0 or more as written. Spectral class and distance
// are not in the catalogue: their fields stay as they are.
DatabaseOutcome ShowCatalogueStarInFields(const CatalogueStar& star, char separator);

enum class ComparedValue { RightAscension, Declination, Magnitude };

struct ValueDifference {
    ComparedValue value;
    RecordValue typed; // read, or why not
    double catalogue;
};

struct CatalogueComparison {
    const CatalogueStar* star = nullptr; // null: no star of the name and none within 1°
    bool foundByName = false;
    double degreesAway = 0.0; // from the typed place, when found by it
    bool placeReadable = false;
    std::vector<ValueDifference> differences; // in the order above; a value not read differs
};

// The catalogue star the record names, else the nearest within NearestStarDegrees of its place,
// and which of its values differ from the catalogue's.
CatalogueComparison CompareWithCatalogue(const StarRecord& record, const CatalogueLookup& lookup);

// The comparison in plain German, one statement a line: which star it is and how it was found,
// then "„Beteigeuze“ stimmt mit dem Katalog überein." or the values that differ, each with the
// typed and the catalogue's value and the difference.
std::string ComparisonText(const CatalogueComparison& comparison, const StarRecord& record,
                           char separator);
