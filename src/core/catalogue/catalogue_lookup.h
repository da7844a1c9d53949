// Finding catalogue stars by what a user types: a German proper name ("Beteigeuze"), a
// constellation or a group of stars ("Orion", "Großer Wagen"), a Bayer designation with the
// catalogue's abbreviation, the Greek letter or its name ("Alp Ori", "α Ori", "Alpha Ori"), a
// Flamsteed designation ("58 Ori"), an HR or HD number ("2061", "HR 2061", "HD 39801"). Case,
// "ß" against "ss" and repeated blanks do not matter; every text finds what begins with it, so
// that each typed character narrows the list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/sky_catalogue.h"

struct CatalogueMatches {
    std::vector<const CatalogueStar*> stars; // best first, at most as many as asked for
    std::size_t total = 0;                   // every star the text finds
};

class CatalogueLookup {
public:
    // The stars, by HR number, must outlive the look-up, unchanged.
    explicit CatalogueLookup(std::span<const CatalogueStar> stars);

    // First the stars a name or designation names exactly, then those whose name or
    // designation begins with the text, then those with a later word of the name beginning
    // with it, then the stars of constellations and groups the text names; the brighter first
    // within each. Nothing for an empty text.
    CatalogueMatches Find(std::string_view typed, std::size_t most) const;

    // The star a name, designation or number names exactly (never a constellation or a group);
    // the brightest when several share it; null when none does.
    const CatalogueStar* FindStar(std::string_view name) const;

    // The star nearest to the position when it stands no more than maxDegrees away, else null;
    // its distance in degrees goes to `degrees`.
    const CatalogueStar* Nearest(SkyPosition position, double maxDegrees, double& degrees) const;

    // The star of that HR number; null when the catalogue has none.
    const CatalogueStar* StarNumber(int hr) const;

    std::span<const CatalogueStar> Stars() const { return stars_; }

private:
    enum class KeyKind : std::uint8_t { Identity, LaterWord, Group };
    struct Key {
        std::string text; // folded
        std::uint32_t star;
        KeyKind kind;
    };
    void Add(std::string_view text, std::uint32_t star, KeyKind kind);
    void AddName(std::string_view name, std::uint32_t star, KeyKind firstWordKind);

    std::span<const CatalogueStar> stars_;
    std::vector<Key> keys_; // by text
};

// The text as the look-up compares it: lower case (Latin-1 and Greek letters as well), "ß" as
// "ss", blanks at the ends dropped and blanks between words as one.
std::string FoldedText(std::string_view utf8);

// Angular distance in degrees.
double DegreesBetween(SkyPosition a, SkyPosition b);
