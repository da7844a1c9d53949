/*
 * Finds catalogue stars by typed text, by number or by place in the sky. The constructor builds
 * one list of folded keys, several per star, and sorts it by text; Find and FindStar fold the
 * typed text in the same way and bisect that list, Find for beginnings and FindStar for whole
 * keys. StarNumber bisects the stars themselves, which must therefore be sorted by hr, and Nearest
 * goes through them one by one. Results point into the span given to the constructor, so its stars
 * must outlive the lookup.
 */
#include "catalogue/catalogue_lookup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "catalogue/constellation_names.h"
#include "catalogue/star_designations.h"
#include "catalogue/star_names.h"

namespace {

constexpr unsigned char Utf8LatinLead = 0xC3;
constexpr unsigned char Utf8GreekLead = 0xCE;
constexpr unsigned char Utf8GreekLowerLead = 0xCF;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The byte after a lead byte, when there is one.
unsigned char Next(std::string_view text, std::size_t at) {
    // The 0 at the end of the text matches none of the second bytes tested below, so a character
    // cut short is copied as it is.
    return at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
}

// Appends the lower case form of the character at `at` and answers its length in bytes.
std::size_t AppendLowerCase(std::string_view text, std::size_t at, std::string& folded) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const unsigned char next = Next(text, at);
    if (lead >= 'A' && lead <= 'Z') {
        folded += static_cast<char>(lead - 'A' + 'a');
        return 1;
    }
    // Makes "Großer" and "Grosser" fold to the same text.
    if (lead == Utf8LatinLead && next == 0x9F) { // ß
        folded += "ss";
        return 2;
    }
    if (lead == Utf8LatinLead && next >= 0x80 && next <= 0x9E && next != 0x97) { // À to Þ, not ×
        folded += static_cast<char>(Utf8LatinLead);
        // Small letters lie 0x20 above their capitals under the same lead byte: Ä is C3 84, ä is
        // C3 A4.
        folded += static_cast<char>(next + 0x20);
        return 2;
    }
    if (lead == Utf8GreekLead && next >= 0x91 && next <= 0xA9) { // Α to Ω
        // The small letters run on into the next lead byte, so the code point is computed and
        // encoded anew: Α (CE 91) gives 0x3B1, which is CE B1, but Ω (CE A9) gives 0x3C9, which is
        // CF 89.
        const unsigned lower = 0x3B1 + (next - 0x91);
        folded += static_cast<char>(0xC0 | (lower >> 6));
        folded += static_cast<char>(0x80 | (lower & 0x3F));
        return 2;
    }
    if (lead == Utf8GreekLowerLead && next == 0x82) { // final sigma
        folded += "\xCF\x83";
        return 2;
    }
    if (text.substr(at).starts_with("\xE1\xBA\x9E")) { // capital ß
        folded += "ss";
        return 3;
    }
    // Longer characters not treated above pass through here byte by byte, unchanged.
    folded += static_cast<char>(lead);
    return 1;
}

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

} // namespace

std::string FoldedText(std::string_view utf8) {
    std::string folded;
    folded.reserve(utf8.size());
    // A blank is only noted, and written once a further character follows. So runs shrink to one
    // and blanks at both ends vanish: "  Alpha   Cen " becomes "alpha cen".
    bool blank = false;
    for (std::size_t at = 0; at < utf8.size();) {
        if (IsBlank(utf8[at])) {
            blank = true;
            ++at;
            continue;
        }
        if (blank && !folded.empty()) {
            folded += ' ';
        }
        blank = false;
        at += AppendLowerCase(utf8, at, folded);
    }
    return folded;
}

double DegreesBetween(SkyPosition a, SkyPosition b) {
    // Hours times 15 are degrees. The difference needs no wrapping at 24 h, because the squared
    // sine below repeats: 23.9 h and 0.1 h on the equator differ by 357°, whose half has the same
    // squared sine as 1.5°, so the result is 3°.
    const double rightAscension = (a.rightAscension - b.rightAscension) * 15.0 / DegreesPerRadian;
    const double first = a.declination / DegreesPerRadian;
    const double second = b.declination / DegreesPerRadian;
    // The haversine form: exact for the small distances that matter here.
    const double h = std::pow(std::sin((second - first) / 2), 2) +
                     std::cos(first) * std::cos(second) * std::pow(std::sin(rightAscension / 2), 2);
    // Rounding can lift the root just above 1 for opposite points, where asin would give NaN.
    return 2.0 * std::asin(std::min(1.0, std::sqrt(h))) * DegreesPerRadian;
}

void CatalogueLookup::Add(std::string_view text, std::uint32_t star, KeyKind kind) {
    keys_.push_back({FoldedText(text), star, kind});
}

// The whole name as a key of the given kind, and each later word as a key of its own, of the
// kind LaterWord for a star's name and Group for the name of a group.
void CatalogueLookup::AddName(std::string_view name, std::uint32_t star, KeyKind firstWordKind) {
    Add(name, star, firstWordKind);
    const KeyKind laterKind =
        firstWordKind == KeyKind::Identity ? KeyKind::LaterWord : firstWordKind;
    // Each key runs from a later word to the end of the name: "A B C" gives "B C" and "C" besides
    // the whole. That lets a search for beginnings find a name by a word inside it.
    for (std::size_t blank = name.find(' '); blank != std::string_view::npos;
         blank = name.find(' ', blank + 1)) {
        Add(name.substr(blank + 1), star, laterKind);
    }
}

CatalogueLookup::CatalogueLookup(std::span<const CatalogueStar> stars) : stars_(stars) {
    keys_.reserve(stars.size() * 8);
    for (std::uint32_t index = 0; index < stars.size(); ++index) {
        const CatalogueStar& star = stars[index];
        if (const std::string_view name = GermanStarName(star.hr); !name.empty()) {
            AddName(name, index, KeyKind::Identity);
        }
        if (const GreekLetter* letter = FindGreekLetter(star.bayer)) {
            const std::string number = star.bayerIndex == 0 ? "" : std::to_string(star.bayerIndex);
            for (const std::string_view form :
                 {letter->abbreviation, letter->letter, letter->name}) {
                const std::string written(form);
                // Added without the number even when the star has one, so the plain form finds all
                // stars that share the letter. With bayerIndex 2, "alpha Cen" and "alpha2 Cen"
                // both become keys.
                Add(written + ' ' + star.constellation, index, KeyKind::Identity);
                if (!number.empty()) {
                    Add(written + number + ' ' + star.constellation, index, KeyKind::Identity);
                }
            }
        }
        // 0 stands for no number.
        if (star.flamsteed != 0) {
            Add(std::to_string(star.flamsteed) + ' ' + star.constellation, index,
                KeyKind::Identity);
        }
        const std::string hr = std::to_string(star.hr);
        // A star with hr 7001 is found by "7001", "HR 7001" and "HR7001"; its hd number is a key
        // only with the prefix.
        for (const std::string& form :
             {hr, "HR " + hr, "HR" + hr, "HD " + std::to_string(star.hd)}) {
            Add(form, index, KeyKind::Identity);
        }
        if (const std::string_view constellation = GermanConstellationName(star.constellation);
            !constellation.empty()) {
            AddName(constellation, index, KeyKind::Group);
        }
    }
    for (const Asterism& asterism : Asterisms()) {
        for (const int hr : asterism.hr) {
            // Numbers that the catalogue lacks are skipped. The pointer's distance from the first
            // star is the index that a key stores.
            if (const CatalogueStar* star = StarNumber(hr)) {
                AddName(asterism.name, static_cast<std::uint32_t>(star - stars.data()),
                        KeyKind::Group);
            }
        }
    }
    // Must follow the last Add, since Find and FindStar bisect this order.
    std::sort(keys_.begin(), keys_.end(),
              [](const Key& a, const Key& b) { return a.text < b.text; });
}

CatalogueMatches CatalogueLookup::Find(std::string_view typed, std::size_t most) const {
    const std::string wanted = FoldedText(typed);
    CatalogueMatches matches;
    if (wanted.empty()) {
        return matches;
    }
    // The best rank of every star found: 0 named exactly, 1 name begins so, 2 a later word
    // begins so, 3 of a constellation or group.
    constexpr std::uint8_t NotFound = std::numeric_limits<std::uint8_t>::max();
    std::vector<std::uint8_t> rank(stars_.size(), NotFound);
    std::vector<std::uint32_t> found;
    // Keys that begin with wanted stand together from here on, because a text sorts directly
    // before its own extensions; the first other key ends the loop.
    auto key = std::lower_bound(
        keys_.begin(), keys_.end(), wanted,
        [](const Key& entry, const std::string& text) { return entry.text < text; });
    for (; key != keys_.end() && key->text.starts_with(wanted); ++key) {
        std::uint8_t keyRank = 3;
        if (key->kind == KeyKind::Identity) {
            // The key begins with wanted, so equal length means equal text: the key "wega" ranks 0
            // for "wega" and 1 for "we".
            keyRank = key->text.size() == wanted.size() ? 0 : 1;
        } else if (key->kind == KeyKind::LaterWord) {
            keyRank = 2;
        }
        // Several keys of one star may match; it is listed once and keeps its best rank.
        if (rank[key->star] == NotFound) {
            found.push_back(key->star);
        }
        rank[key->star] = std::min(rank[key->star], keyRank);
    }
    // Counted before the cut to `most`, so a caller can tell that more were found than are shown.
    matches.total = found.size();
    const auto better = [&](std::uint32_t a, std::uint32_t b) {
        if (rank[a] != rank[b]) {
            return rank[a] < rank[b];
        }
        if (stars_[a].magnitude != stars_[b].magnitude) {
            return stars_[a].magnitude < stars_[b].magnitude;
        }
        // Settles the last ties, so the result does not depend on the order of the keys.
        return stars_[a].hr < stars_[b].hr;
    };
    const std::size_t shown = std::min(most, found.size());
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(shown),
                      found.end(), better);
    matches.stars.reserve(shown);
    for (std::size_t index = 0; index < shown; ++index) {
        matches.stars.push_back(&stars_[found[index]]);
    }
    return matches;
}

const CatalogueStar* CatalogueLookup::StarNumber(int hr) const {
    const auto star =
        std::lower_bound(stars_.begin(), stars_.end(), hr,
                         [](const CatalogueStar& entry, int wanted) { return entry.hr < wanted; });
    // The star found is the first not below hr; a higher number or the end means that hr is not
    // there.
    return star != stars_.end() && star->hr == hr ? &*star : nullptr;
}

const CatalogueStar* CatalogueLookup::FindStar(std::string_view name) const {
    const std::string wanted = FoldedText(name);
    const CatalogueStar* best = nullptr;
    // Only the text is compared, so the star and kind of the probe key have no influence.
    const auto [first, last] =
        std::equal_range(keys_.begin(), keys_.end(), Key{wanted, 0, KeyKind::Identity},
                         [](const Key& a, const Key& b) { return a.text < b.text; });
    for (auto key = first; key != last; ++key) {
        const CatalogueStar& star = stars_[key->star];
        // Groups and later words do not count here. When several stars share a designation the
        // brightest wins, which is the one with the smallest magnitude.
        if (key->kind == KeyKind::Identity &&
            (best == nullptr || star.magnitude < best->magnitude)) {
            best = &star;
        }
    }
    return wanted.empty() ? nullptr : best;
}

const CatalogueStar* CatalogueLookup::Nearest(SkyPosition position, double maxDegrees,
                                              double& degrees) const {
    const CatalogueStar* nearest = nullptr;
    double nearestDegrees = maxDegrees;
    for (const CatalogueStar& star : stars_) {
        // Only stars within the declination band can be near enough.
        if (std::abs(star.position.declination - position.declination) > maxDegrees) {
            continue;
        }
        const double distance = DegreesBetween(position, star.position);
        // A star exactly at the limit still counts, and of two equally near stars the later one is
        // kept.
        if (distance <= nearestDegrees) {
            nearest = &star;
            nearestDegrees = distance;
        }
    }
    // When nearest is null this is maxDegrees and no distance, so the pointer has to be looked at
    // first.
    degrees = nearestDegrees;
    return nearest;
}
