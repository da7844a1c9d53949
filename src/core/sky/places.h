// Places to see the sky from: the towns of Germany, Austria and Switzerland of the program's
// data file (data/README.md describes it), a search that finds them as one types, and any other
// place by its latitude, longitude and zone.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Place {
    std::string name;       // German: "München", "Wien", "Zürich"
    std::string country;    // "DE", "AT", "CH"; empty for a typed place
    double latitude = 0.0;  // degrees, north positive
    double longitude = 0.0; // degrees, east positive
    double elevation = 0.0; // metres above sea level
    std::string zone;       // IANA time zone: "Europe/Berlin"
    long population = 0;    // inhabitants, the search's order; 0 for a typed place
};

inline constexpr std::string_view PlacesFileName = "places.csv";

// The places of the file, in its order. Raises a Failure naming the file (and the line) that
// cannot be read or does not hold what it should.
std::vector<Place> ReadPlaces(const std::string& path);

// A place by typed values. Raises a Failure with a German message for a latitude beyond ±90°,
// a longitude beyond ±180°, an elevation outside −500 m to 9000 m or an unsound zone name (the
// zone itself is checked where it is loaded).
Place TypedPlace(double latitude, double longitude, double elevation, std::string zone);

class PlaceSearch {
public:
    // The places must outlive the search, unchanged.
    explicit PlaceSearch(std::span<const Place> places);

    // The places whose name holds the typed text, best first: the name itself, then names
    // beginning with it, then names with a later word beginning with it, then the rest; the
    // larger town first within each. Case, umlauts written out ("Muenchen", "Zurich" for Zürich)
    // or left off ("Zur") and "-" against " " do not matter. Nothing for an empty text.
    std::vector<const Place*> Find(std::string_view typed, std::size_t most) const;

    // The place of exactly that name (in the search's sense); null when none.
    const Place* FindPlace(std::string_view name) const;

private:
    struct Key {
        std::string plain;      // umlauts as their letter: "zurich"
        std::string spelledOut; // umlauts written out: "zuerich"
    };
    std::span<const Place> places_;
    std::vector<Key> keys_; // by place
};

// The text as the search compares it: lower case, "ä" as "a" (or as "ae" when spelledOut),
// "ß" as "ss", accents dropped, "-" as a blank, blanks at the ends dropped and runs of them as
// one.
std::string FoldedPlaceName(std::string_view utf8, bool spelledOut);

// The name of the place to start from when none was chosen: the town that fits the desktop's
// time zone: "Wien" for Europe/Vienna, "Zürich" for Europe/Zurich, "Berlin" otherwise.
std::string_view DefaultPlaceName(std::string_view zone);
