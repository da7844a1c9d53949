/*
 * Reads places from a comma-separated file and searches them by name, forgiving case, umlauts and
 * hyphens. ReadPlaces turns lines into Place values or throws a Failure at the first line it
 * cannot use. PlaceSearch keeps a view of such a list and two folded forms of its names, made once
 * by FoldedPlaceName. Find folds the typed text too and ranks the places by where it occurs in
 * either form; FindPlace accepts the best hit only if it matches in full. TypedPlace builds a
 * place from checked values instead.
 */
#include "sky/places.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "numeric/failures.h"
#include "sky/time_zone.h"

namespace {

// Compared with the first line as a whole. ReadPlaces takes the fields by their position in this
// order, such as 5 for the zone, so a change of columns must be made there too.
constexpr std::string_view PlacesHeader =
    "name,country,latitude_deg,longitude_deg,elevation_m,zone,population";
constexpr std::size_t PlaceFields = 7;

std::string Quoted(const std::string& text) {
    return "„" + text + "“";
}

// The pieces are views into the line and hold only while it is unchanged. There is no quoting: a
// comma always separates. Empty pieces are kept, so "a,,b" gives three fields.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        const auto comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(comma + 1);
    }
}

// True only when the whole text is a number: "48.1" passes, "48.1 " and "+48.1" do not, since
// from_chars stops at the blank and takes no plus sign. The decimal separator is a point in any
// locale. value may have changed even when the result is false.
template <class Number> bool ReadNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The ASCII letter a Latin-1 letter (the second byte after 0xC3) is compared as, and its
// written-out form; empty for a character that is kept.
struct LatinLetter {
    const char* plain;
    const char* spelledOut;
};
LatinLetter FoldLatin(unsigned char second) {
    // The capitals lie 0x20 below their small letters, so one switch serves both: Ä ends in 0x84,
    // and 0x84 + 0x20 = 0xA4, the case of ä. 0x97 is the sign ×, not a letter.
    const unsigned char lower = (second >= 0x80 && second <= 0x9E && second != 0x97)
                                    ? static_cast<unsigned char>(second + 0x20)
                                    : second;
    switch (lower) {
    case 0xA4:
        return {"a", "ae"}; // ä
    case 0xB6:
        return {"o", "oe"}; // ö
    case 0xBC:
        return {"u", "ue"}; // ü
    case 0x9F:
        return {"ss", "ss"}; // ß
    case 0xA0:
    case 0xA1:
    case 0xA2:
    case 0xA3:
    case 0xA5:
        return {"a", "a"};
    case 0xA7:
        return {"c", "c"};
    case 0xA8:
    case 0xA9:
    case 0xAA:
    case 0xAB:
        return {"e", "e"};
    case 0xAC:
    case 0xAD:
    case 0xAE:
    case 0xAF:
        return {"i", "i"};
    case 0xB1:
        return {"n", "n"};
    case 0xB2:
    case 0xB3:
    case 0xB4:
    case 0xB5:
    case 0xB8:
        return {"o", "o"};
    case 0xB9:
    case 0xBA:
    case 0xBB:
        return {"u", "u"};
    case 0xBD:
    case 0xBF:
        return {"y", "y"};
    default:
        return {nullptr, nullptr};
    }
}

// Declared from best to worst: Find compares these values with std::min and in its sort, so their
// order decides the order of results.
enum class Rank { Exact, Prefix, LaterWord, Inside, None };

Rank RankOf(const std::string& key, const std::string& typed) {
    if (key == typed) {
        return Rank::Exact;
    }
    const auto at = key.find(typed);
    if (at == std::string::npos) {
        return Rank::None;
    }
    if (at == 0) {
        return Rank::Prefix;
    }
    // The first hit may lie inside a word and a later one begin a word: "a" in "neustadt an der
    // aisch" is found at 5, after "t", then at 9, after a blank. A hit at 0 has already returned,
    // so next - 1 is a valid index.
    for (auto next = at; next != std::string::npos; next = key.find(typed, next + 1)) {
        const char before = key[next - 1];
        if (before == ' ' || before == '(' || before == '/') {
            return Rank::LaterWord;
        }
    }
    return Rank::Inside;
}

} // namespace

std::string FoldedPlaceName(std::string_view utf8, bool spelledOut) {
    std::string folded;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == 0xC3 && i + 1 < utf8.size()) {
            const LatinLetter letter = FoldLatin(static_cast<unsigned char>(utf8[i + 1]));
            // The letter's second byte is consumed as well, hence the extra step of i. Where
            // FoldLatin knows no letter, both bytes are kept as they are.
            if (letter.plain != nullptr) {
                folded += spelledOut ? letter.spelledOut : letter.plain;
                ++i;
                continue;
            }
        }
        char out = c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c);
        if (out == '-' || out == '\t') {
            out = ' ';
        }
        if (out == ' ' && (folded.empty() || folded.back() == ' ')) {
            continue;
        }
        folded += out;
    }
    while (!folded.empty() && folded.back() == ' ') {
        folded.pop_back();
    }
    return folded;
}

std::vector<Place> ReadPlaces(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw Failure("Die Ortsliste " + Quoted(path) + " kann nicht gelesen werden");
    }
    std::vector<Place> places;
    std::string line;
    std::size_t number = 0;
    const auto fault = [&](const std::string& what) {
        return Failure("Die Ortsliste " + Quoted(path) + ", Zeile " + std::to_string(number) +
                       ": " + what);
    };
    while (std::getline(in, line)) {
        ++number;
        // The binary mode can leave the \r of a CRLF line in place, which would spoil the header
        // comparison and the population field.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (number == 1) {
            if (line != PlacesHeader) {
                throw fault("die Kopfzeile fehlt");
            }
            continue;
        }
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string_view> fields = Split(line);
        if (fields.size() != PlaceFields) {
            throw fault(std::to_string(PlaceFields) + " Felder erwartet");
        }
        Place place;
        place.name = std::string(fields[0]);
        place.country = std::string(fields[1]);
        place.zone = std::string(fields[5]);
        if (place.name.empty() || !ReadNumber(fields[2], place.latitude) ||
            !ReadNumber(fields[3], place.longitude) || !ReadNumber(fields[4], place.elevation) ||
            !ReadNumber(fields[6], place.population) || std::abs(place.latitude) > 90.0 ||
            std::abs(place.longitude) > 180.0 || !IsSoundZoneName(place.zone)) {
            throw fault("unlesbarer Ort");
        }
        places.push_back(std::move(place));
    }
    // getline ends the loop at the end of the file and on a read error alike; bad() tells them
    // apart, so that a half-read list is not returned.
    if (in.bad()) {
        throw Failure("Die Ortsliste " + Quoted(path) + " kann nicht gelesen werden");
    }
    if (places.empty()) {
        throw Failure("Die Ortsliste " + Quoted(path) + " enthält keinen Ort");
    }
    return places;
}

Place TypedPlace(double latitude, double longitude, double elevation, std::string zone) {
    // The conditions are written negated so that NaN, which fails both comparisons, is refused as
    // well.
    if (!(latitude >= -90.0 && latitude <= 90.0)) {
        throw Failure("Die geographische Breite muss zwischen −90° und 90° liegen");
    }
    if (!(longitude >= -180.0 && longitude <= 180.0)) {
        throw Failure("Die geographische Länge muss zwischen −180° und 180° liegen");
    }
    if (!(elevation >= -500.0 && elevation <= 9000.0)) {
        throw Failure("Die Höhe muss zwischen −500 m und 9000 m liegen");
    }
    if (!IsSoundZoneName(zone)) {
        throw Failure("Die Zeitzone " + Quoted(zone) + " ist unbekannt");
    }
    Place place;
    place.latitude = latitude;
    place.longitude = longitude;
    place.elevation = elevation;
    place.zone = std::move(zone);
    return place;
}

PlaceSearch::PlaceSearch(std::span<const Place> places) : places_(places) {
    keys_.reserve(places.size());
    for (const Place& place : places) {
        keys_.push_back({FoldedPlaceName(place.name, false), FoldedPlaceName(place.name, true)});
    }
}

std::vector<const Place*> PlaceSearch::Find(std::string_view typed, std::size_t most) const {
    const std::string text = FoldedPlaceName(typed, false);
    std::vector<std::pair<Rank, const Place*>> found;
    if (text.empty()) {
        return {};
    }
    for (std::size_t i = 0; i < places_.size(); ++i) {
        // A typed "ü" folds to "u" while a typed "ue" stays, so both forms are tried and the
        // better rank counts: "Muenchen" gives None against "munchen" but Exact against
        // "muenchen".
        const Rank rank = std::min(RankOf(keys_[i].plain, text), RankOf(keys_[i].spelledOut, text));
        if (rank != Rank::None) {
            found.emplace_back(rank, &places_[i]);
        }
    }
    // The stable sort keeps places equal in rank and population in the order of the list.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) {
            return a.first < b.first;
        }
        return a.second->population > b.second->population;
    });
    std::vector<const Place*> result;
    for (std::size_t i = 0; i < found.size() && i < most; ++i) {
        result.push_back(found[i].second);
    }
    return result;
}

const Place* PlaceSearch::FindPlace(std::string_view name) const {
    const std::vector<const Place*> found = Find(name, 1);
    if (found.empty()) {
        return nullptr;
    }
    const std::string text = FoldedPlaceName(name, false);
    // The pointer leads into places_, so its distance from the start is also the index of its
    // keys. Checking this one place is enough, because an exact match sorts before any other rank.
    const std::size_t index = static_cast<std::size_t>(found.front() - places_.data());
    return keys_[index].plain == text || keys_[index].spelledOut == text ? found.front() : nullptr;
}

std::string_view DefaultPlaceName(std::string_view zone) {
    if (zone == "Europe/Vienna") {
        return "Wien";
    }
    if (zone == "Europe/Zurich") {
        return "Zürich";
    }
    return "Berlin";
}
