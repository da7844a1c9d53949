/*
 * Builds the names of a star from its catalogue fields. GreekDesignation and LatinDesignation run
 * the same fallback chain in Designation and differ only in the flag they pass; ShownStarName and
 * RecordStarName ask the German name table first and enter that chain only when it has no entry.
 */
#include "catalogue/star_designations.h"

#include <algorithm>

#include "catalogue/sky_catalogue.h"
#include "catalogue/star_names.h"

namespace {

// The letter (in the catalogue's or the Greek form) with its number, then the constellation;
// else the Flamsteed number and the constellation; else the HR number.
std::string Designation(const CatalogueStar& star, bool greek) {
    // The letter wins over the Flamsteed number: bayer "Alp" with flamsteed 58 in Ori gives "Alp
    // Ori", not "58 Ori".
    if (const GreekLetter* letter = FindGreekLetter(star.bayer)) {
        std::string text(greek ? letter->letter : letter->abbreviation);
        if (star.bayerIndex != 0) {
            text += std::to_string(star.bayerIndex);
        }
        return text + ' ' + star.constellation;
    }
    if (star.flamsteed != 0) {
        return std::to_string(star.flamsteed) + ' ' + star.constellation;
    }
    return HrDesignation(star);
}

} // namespace

const GreekLetter* FindGreekLetter(std::string_view abbreviation) {
    const std::span<const GreekLetter> letters = GreekLetters();
    const auto found =
        std::find_if(letters.begin(), letters.end(), [abbreviation](const GreekLetter& letter) {
            return letter.abbreviation == abbreviation;
        });
    // Points at the table's own entry, not at a copy, so the caller must not free it.
    return found == letters.end() ? nullptr : &*found;
}

std::string GreekDesignation(const CatalogueStar& star) {
    return Designation(star, true);
}

std::string LatinDesignation(const CatalogueStar& star) {
    return Designation(star, false);
}

std::string HrDesignation(const CatalogueStar& star) {
    return "HR " + std::to_string(star.hr);
}

std::string ShownStarName(const CatalogueStar& star) {
    const std::string_view name = GermanStarName(star.hr);
    // An empty name means no entry for this HR number, as with 6322, which then gets its
    // designation.
    return name.empty() ? GreekDesignation(star) : std::string(name);
}

std::string RecordStarName(const CatalogueStar& star) {
    const std::string_view name = GermanStarName(star.hr);
    return name.empty() ? LatinDesignation(star) : std::string(name);
}
