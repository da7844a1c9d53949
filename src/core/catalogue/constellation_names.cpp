/*
 * Holds the constellations in one constant table and finds a row by its abbreviation with a binary
 * search. The search depends on the order of the rows, which is checked while compiling. Both
 * look-ups share that search, one handing out the whole row and the other its German name. Nothing
 * is allocated or copied: the results point into the table and its string literals and stay valid
 * as long as the program runs.
 */
#include "catalogue/constellation_names.h"

#include <algorithm>
#include <array>

namespace {

// The names German star charts and school atlases use. Two are longer than a record text:
// their record names are the short forms also in use.
constexpr std::array<Constellation, 88> Table = {{
    {"And", "Andromeda", "Andromeda"},
    {"Ant", "Luftpumpe", "Luftpumpe"},
    {"Aps", "Paradiesvogel", "Paradiesvogel"},
    {"Aql", "Adler", "Adler"},
    {"Aqr", "Wassermann", "Wassermann"},
    {"Ara", "Altar", "Altar"},
    {"Ari", "Widder", "Widder"},
    {"Aur", "Fuhrmann", "Fuhrmann"},
    {"Boo", "Bärenhüter", "Bärenhüter"},
    {"CMa", "Großer Hund", "Großer Hund"},
    {"CMi", "Kleiner Hund", "Kleiner Hund"},
    {"CVn", "Jagdhunde", "Jagdhunde"},
    {"Cae", "Grabstichel", "Grabstichel"},
    {"Cam", "Giraffe", "Giraffe"},
    {"Cap", "Steinbock", "Steinbock"},
    {"Car", "Kiel des Schiffs", "Kiel des Schiffs"},
    {"Cas", "Kassiopeia", "Kassiopeia"},
    {"Cen", "Zentaur", "Zentaur"},
    {"Cep", "Kepheus", "Kepheus"},
    {"Cet", "Walfisch", "Walfisch"},
    {"Cha", "Chamäleon", "Chamäleon"},
    {"Cir", "Zirkel", "Zirkel"},
    {"Cnc", "Krebs", "Krebs"},
    {"Col", "Taube", "Taube"},
    {"Com", "Haar der Berenike", "Haar der Berenike"},
    {"CrA", "Südliche Krone", "Südliche Krone"},
    {"CrB", "Nördliche Krone", "Nördliche Krone"},
    {"Crt", "Becher", "Becher"},
    {"Cru", "Kreuz des Südens", "Kreuz des Südens"},
    {"Crv", "Rabe", "Rabe"},
    {"Cyg", "Schwan", "Schwan"},
    {"Del", "Delfin", "Delfin"},
    {"Dor", "Schwertfisch", "Schwertfisch"},
    {"Dra", "Drache", "Drache"},
    {"Equ", "Füllen", "Füllen"},
    {"Eri", "Eridanus", "Eridanus"},
    {"For", "Chemischer Ofen", "Chemischer Ofen"},
    {"Gem", "Zwillinge", "Zwillinge"},
    {"Gru", "Kranich", "Kranich"},
    {"Her", "Herkules", "Herkules"},
    {"Hor", "Pendeluhr", "Pendeluhr"},
    {"Hya", "Wasserschlange", "Wasserschlange"},
    {"Hyi", "Kleine Wasserschlange", "Kl. Wasserschlange"},
    {"Ind", "Inder", "Inder"},
    {"LMi", "Kleiner Löwe", "Kleiner Löwe"},
    {"Lac", "Eidechse", "Eidechse"},
    {"Leo", "Löwe", "Löwe"},
    {"Lep", "Hase", "Hase"},
    {"Lib", "Waage", "Waage"},
    {"Lup", "Wolf", "Wolf"},
    {"Lyn", "Luchs", "Luchs"},
    {"Lyr", "Leier", "Leier"},
    {"Men", "Tafelberg", "Tafelberg"},
    {"Mic", "Mikroskop", "Mikroskop"},
    {"Mon", "Einhorn", "Einhorn"},
    {"Mus", "Fliege", "Fliege"},
    {"Nor", "Winkelmaß", "Winkelmaß"},
    {"Oct", "Oktant", "Oktant"},
    {"Oph", "Schlangenträger", "Schlangenträger"},
    {"Ori", "Orion", "Orion"},
    {"Pav", "Pfau", "Pfau"},
    {"Peg", "Pegasus", "Pegasus"},
    {"Per", "Perseus", "Perseus"},
    {"Phe", "Phönix", "Phönix"},
    {"Pic", "Maler", "Maler"},
    {"PsA", "Südlicher Fisch", "Südlicher Fisch"},
    {"Psc", "Fische", "Fische"},
    {"Pup", "Achterdeck des Schiffs", "Achterdeck"},
    {"Pyx", "Kompass", "Kompass"},
    {"Ret", "Netz", "Netz"},
    {"Scl", "Bildhauer", "Bildhauer"},
    {"Sco", "Skorpion", "Skorpion"},
    {"Sct", "Schild", "Schild"},
    {"Ser", "Schlange", "Schlange"},
    {"Sex", "Sextant", "Sextant"},
    {"Sge", "Pfeil", "Pfeil"},
    {"Sgr", "Schütze", "Schütze"},
    {"Tau", "Stier", "Stier"},
    {"Tel", "Teleskop", "Teleskop"},
    {"TrA", "Südliches Dreieck", "Südliches Dreieck"},
    {"Tri", "Dreieck", "Dreieck"},
    {"Tuc", "Tukan", "Tukan"},
    {"UMa", "Großer Bär", "Großer Bär"},
    {"UMi", "Kleiner Bär", "Kleiner Bär"},
    {"Vel", "Segel des Schiffs", "Segel des Schiffs"},
    {"Vir", "Jungfrau", "Jungfrau"},
    {"Vol", "Fliegender Fisch", "Fliegender Fisch"},
    {"Vul", "Fuchs", "Fuchs"},
}};

// Compares character codes, so capitals come before small letters: "CVn" stands before "Cae", and
// "LMi" before "Lac". A new or changed row has to follow this order, not that of a dictionary.
constexpr bool ByAbbreviation(const Constellation& a, const Constellation& b) {
    return a.abbreviation < b.abbreviation;
}

// A row in the wrong place stops the build instead of making the search miss entries. It also
// catches a row removed without lowering the array's size: the empty row left at the end would
// sort before "Vul". Equal neighbours pass, and the search would then return the first of them.
static_assert(std::is_sorted(Table.begin(), Table.end(), ByAbbreviation),
              "the table is searched by abbreviation");

} // namespace

// The span refers to the table itself, so callers may keep it and pointers to its rows.
std::span<const Constellation> Constellations() {
    return Table;
}

const Constellation* FindConstellation(std::string_view abbreviation) {
    // Finds the first row not below the wanted text, halving the range each time, which takes
    // about seven comparisons for 88 rows.
    const auto found = std::lower_bound(Table.begin(), Table.end(), abbreviation,
                                        [](const Constellation& entry, std::string_view wanted) {
                                            return entry.abbreviation < wanted;
                                        });
    // The row found may be merely the next one: "Orj" leads to "Pav", and an empty text to "And",
    // so the abbreviation must be compared again. The test for the end comes first, because a text
    // beyond "Vul", such as "Zzz", leaves no row to read.
    return found != Table.end() && found->abbreviation == abbreviation ? &*found : nullptr;
}

// The empty result lets callers leave the name out without handling a null pointer, as
// MatchDescription does.
std::string_view GermanConstellationName(std::string_view abbreviation) {
    const Constellation* constellation = FindConstellation(abbreviation);
    return constellation == nullptr ? std::string_view() : constellation->germanName;
}
