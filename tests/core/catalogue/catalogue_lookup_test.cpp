/*
 * Checks the search for catalogue stars against the real catalogue: what a typed text finds and in
 * which order, which texts name exactly one star, which star lies nearest to a position, and the
 * text folding and angle helpers. The tests share one lookup and only read from it. Expected stars
 * are given as HR numbers and some counts come from the data, so a change of the catalogue can
 * change them.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/catalogue_lookup.h"
#include "data_catalogue.h"

namespace {

// Built at the first call and kept for the tests that follow, so the index is made only once.
const CatalogueLookup& Lookup() {
    static const CatalogueLookup lookup(DataCatalogue().stars);
    return lookup;
}

std::vector<int> Numbers(const CatalogueMatches& matches) {
    std::vector<int> numbers;
    for (const CatalogueStar* star : matches.stars) {
        numbers.push_back(star->hr);
    }
    return numbers;
}

// What a typed text finds first: proper names in any case, Bayer designations in the
// catalogue's, the Greek or the spelt-out form, Flamsteed designations, HR and HD numbers.
TEST(CatalogueLookup, TypedTextsFindTheirStarFirst) {
    const struct {
        const char* typed;
        int hr;
    } cases[] = {
        {"Beteigeuze", 2061},     {"beteigeuze", 2061},    {"BETEIGEUZE", 2061},
        {"  Bete ", 2061},        {"Wega", 7001},          {"Polarstern", 424},
        {"Alpha Centauri", 5459}, {"Arktur", 5340},        {"Prokyon", 2943},
        {"Alp Ori", 2061},        {"alp ori", 2061},       {"α Ori", 2061},
        {"Α ORI", 2061},          {"Alpha Ori", 2061},     {"alp  ori", 2061},
        {"α1 Cen", 5459},         {"Alp2 Cen", 5460},      {"58 Ori", 2061},
        {"2061", 2061},           {"HR 2061", 2061},       {"hr2061", 2061},
        {"HD 39801", 2061},       {"Kaus", 6879},          {"Australis", 6879},
        {"Großer Wagen", 4905},   {"grosser wagen", 4905}, {"Orion", 1713},
        {"Großer Hund", 2491},    {"Schaula", 6527},       {"Mizar", 5054},
    };
    // Only the first match counts here. A group or constellation therefore stands for its
    // brightest star: "Orion" gives Rigel (1713), not Beteigeuze (2061). The digit in "α1 Cen" and
    // "Alp2 Cen" tells the two components apart.
    for (const auto& c : cases) {
        const CatalogueMatches matches = Lookup().Find(c.typed, 20);
        ASSERT_FALSE(matches.stars.empty()) << c.typed;
        EXPECT_EQ(matches.stars.front()->hr, c.hr) << c.typed;
    }
}

TEST(CatalogueLookup, GroupsListTheirStarsBrightestFirst) {
    const CatalogueMatches dipper = Lookup().Find("Großer Wagen", 20);
    EXPECT_EQ(Numbers(dipper), (std::vector<int>{4905, 4301, 5191, 5054, 4295, 4554, 4660}));
    EXPECT_EQ(dipper.total, 7u);
    // "Alpha Centauri" itself first, then its companion, whose name begins so.
    EXPECT_EQ(Numbers(Lookup().Find("alpha centauri", 5)), (std::vector<int>{5459, 5460}));
    // The limit cuts the list of stars but not `total`, which still counts every match.
    const CatalogueMatches orion = Lookup().Find("orion", 3);
    EXPECT_EQ(orion.stars.size(), 3u);
    EXPECT_EQ(orion.total, 78u); // the designated stars of Orion
    EXPECT_EQ(Numbers(orion), (std::vector<int>{1713, 2061, 1790})); // Rigel, Beteigeuze, Bellatrix
}

// Lengthens the typed text letter by letter, starting from the size of the whole catalogue. It
// compares `total`, as the list itself is capped at 100 and would hide a growing number of
// matches. The name is plain ASCII, so cutting it by bytes never splits a character.
TEST(CatalogueLookup, EveryTypedCharacterNarrows) {
    std::size_t previous = Lookup().Stars().size();
    const std::string name = "Beteigeuze";
    for (std::size_t length = 1; length <= name.size(); ++length) {
        const CatalogueMatches matches = Lookup().Find(name.substr(0, length), 100);
        EXPECT_LE(matches.total, previous) << length;
        EXPECT_GE(matches.total, 1u);
        previous = matches.total;
    }
    EXPECT_EQ(previous, 1u);
}

TEST(CatalogueLookup, TextsThatNameNothing) {
    // Blank text finds nothing rather than everything. "Beteigeuzee" shows that the typed text
    // must be a beginning of the name, not the name a beginning of the text, and "α Xyz" that a
    // Greek letter without a known constellation is not enough.
    for (const char* typed : {"", "   ", "Xyzzy", "HR 99999", "α Xyz", "Beteigeuzee"}) {
        const CatalogueMatches matches = Lookup().Find(typed, 20);
        EXPECT_TRUE(matches.stars.empty()) << typed;
        EXPECT_EQ(matches.total, 0u) << typed;
    }
}

TEST(CatalogueLookup, FindStarNamesOneStarExactly) {
    EXPECT_EQ(Lookup().FindStar("Beteigeuze")->hr, 2061);
    EXPECT_EQ(Lookup().FindStar("alpha centauri")->hr, 5459);
    EXPECT_EQ(Lookup().FindStar("Zet Ori")->hr, 1948); // the brighter of the two ζ Ori
    EXPECT_EQ(Lookup().FindStar("Bete"), nullptr);     // beginnings are no names
    EXPECT_EQ(Lookup().FindStar("Orion"), nullptr);    // nor are constellations
    EXPECT_EQ(Lookup().FindStar("Großer Wagen"), nullptr);
    EXPECT_EQ(Lookup().FindStar(""), nullptr);
}

TEST(CatalogueLookup, NearestStarWithinTheDistance) {
    double degrees = 0;
    // Positions are right ascension in hours and declination in degrees; the radius is in degrees,
    // and the distance found comes back in `degrees`.
    const CatalogueStar* betelgeuse = Lookup().Nearest({5.92, 7.41}, 1.0, degrees);
    ASSERT_NE(betelgeuse, nullptr);
    EXPECT_EQ(betelgeuse->hr, 2061);
    EXPECT_LT(degrees, 0.02);
    // Across 0 h: ω Psc at 23.9885 h.
    const CatalogueStar* omega = Lookup().Nearest({0.005, 6.86}, 1.0, degrees);
    ASSERT_NE(omega, nullptr);
    EXPECT_EQ(omega->hr, 9072);
    // From 23.9885 h to 0.005 h is 0.0165 h across midnight. At 15° an hour that is 0.2475°,
    // shortened by the cosine of the declination to about 0.246°.
    EXPECT_NEAR(degrees, 0.0165 * 15 * std::cos(6.86 / 180 * 3.14159265), 0.002);
    // Near the south pole of the sky, far from any bright star.
    EXPECT_EQ(Lookup().Nearest({12.0, -89.9}, 0.05, degrees), nullptr);
}

TEST(CatalogueLookup, FoldingOfTypedTexts) {
    EXPECT_EQ(FoldedText("  Großer   WAGEN "), "grosser wagen");
    EXPECT_EQ(FoldedText("ÄÖÜ äöü"), "äöü äöü");
    EXPECT_EQ(FoldedText("ΑΒΓ Ω ς"), "αβγ ω σ");
    // "×" lies among the capital letters of Latin-1; lowering it by their usual offset of 32 would
    // make it "÷".
    EXPECT_EQ(FoldedText("×"), "×");
    EXPECT_EQ(FoldedText("\t"), "");
    EXPECT_NEAR(DegreesBetween({0.0, 0.0}, {1.0, 0.0}), 15.0, 1e-9);
    // Half an hour on each side of 0 h is one hour, not 23.
    EXPECT_NEAR(DegreesBetween({23.5, 0.0}, {0.5, 0.0}), 15.0, 1e-9);
    // At the pole the right ascension has no effect: 3 h and 15 h are opposite, yet the distance
    // is just 90° − 89°.
    EXPECT_NEAR(DegreesBetween({3.0, 90.0}, {15.0, 89.0}), 1.0, 1e-9);
}

} // namespace
