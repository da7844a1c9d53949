// The law of gravitation and gravitational acceleration through their page functions: examples,
// edge cases, failures, clearing, worked solutions, and the results against the closed-form
// laws over random inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "page_cases.h"

namespace {

// "Gravitationsgesetz": Fg, m1, m2, r

TEST(GravitationPage, ComputesTheFourthOfTheFirstGivenThree) {
    // A row holds the page key, a label, the typed texts in the order Fg, m1, m2, r, and the
    // expected texts after the run; failing rows add a 1 and the expected failure. Empty and 0
    // both count as not given, yet a wholly empty page stays empty while a partly filled one gets
    // zeros. With four values the force branch wins, so the typed 5 is replaced. Distances are in
    // km: 6,67259e-17 · 1000 · 1000 / 0,001² is about 6,67e-5, shown as 0,0001. With two
    // unreadable texts, the failure names the earlier field, Edit65.
    ExpectCases({
        {"gravitation", "all empty: nothing changes", {"", "", "", ""}, {"", "", "", ""}},
        {"gravitation", "all zero: nothing written", {"0", "0", "0", "0"}, {"0", "0", "0", "0"}},
        {"gravitation",
         "force between earth and moon",
         {"", "5,974e24", "7,35e22", "384400"},
         {"1,98281E20", "5,974e24", "7,35e22", "384400"}},
        {"gravitation",
         "distance from the force",
         {"1,98e20", "5,974e24", "7,35e22", ""},
         {"1,98e20", "5,974e24", "7,35e22", "384672,0000"}},
        {"gravitation",
         "second mass",
         {"1,98e20", "5,974e24", "", "384400"},
         {"1,98e20", "5,974e24", "7,3396E22", "384400"}},
        {"gravitation",
         "first mass",
         {"1,98e20", "", "7,35e22", "384400"},
         {"1,98e20", "5,96555E24", "7,35e22", "384400"}},
        {"gravitation",
         "a small force keeps four decimals",
         {"", "1000", "1000", "0,001"},
         {"0,0001", "1000", "1000", "0,001"}},
        {"gravitation",
         "all four given: only the force is overwritten",
         {"5", "5,974e24", "7,35e22", "384400"},
         {"1,98281E20", "5,974e24", "7,35e22", "384400"}},
        {"gravitation",
         "a negative mass gives a negative force",
         {"", "-5,974e24", "7,35e22", "384400"},
         {"-1,98281E20", "-5,974e24", "7,35e22", "384400"}},
        {"gravitation",
         "only two values: the empty fields become zero",
         {"1", "1", "", ""},
         {"1", "1", "0", "0"}},
        {"gravitation",
         "a result below the doubles is written as zero",
         {"", "1e-300", "1e-300", "1e300"},
         {"0,0000", "1e-300", "1e-300", "1e300"}},
        {"gravitation",
         "a negative force under the root",
         {"-1", "1", "1", ""},
         {"-1", "1", "1", "0"},
         1,
         kInvalidOperation},
        {"gravitation",
         "two masses of 1E300 kg at 1 km",
         {"", "1e300", "1e300", "1"},
         {"0", "1e300", "1e300", "1"},
         1,
         kOverflow},
        {"gravitation",
         "a blank inside the number",
         {"", "5,974 e24", "x", ""},
         {"0", "5,974 e24", "x", "0"},
         1,
         NoNumber("5,974 e24", "Edit65")},
        {"gravitation",
         "a typed value beyond the doubles overflows when held",
         {"", "1", "1E400", "1"},
         {"0", "1", "1E400", "1"},
         1,
         ExpectedFailure{FailureKind::Overflow, "Gleitkommaüberlauf", "Edit66"}},
        {"gravitation",
         "a mass beyond the doubles",
         {"1e300", "1e-300", "", "1e10"},
         {"1e300", "1e-300", "0", "1e10"},
         1,
         kOverflow},
    });
}

// "Fallbeschleunigung": g, m, r

TEST(AccelerationPage, ComputesTheThirdOfTheFirstGivenTwo) {
    // Fields run g, m, r, and a full set recomputes g. The sign matters only through the quotient
    // under the root: two negatives cancel and give 6375,5800, while a single negative g fails and
    // leaves r at the zero written beforehand. In the 9.81 row the empty mass is already 0 when
    // the failure comes, because numbers here take a decimal comma. The last row has just one
    // filled field and still overflows, so the texts are converted before the page decides that
    // too few values are given.
    ExpectCases({
        {"fallbeschleunigung", "all empty: nothing changes", {"", "", ""}, {"", "", ""}},
        {"fallbeschleunigung", "all zero: nothing written", {"0", "0", "0"}, {"0", "0", "0"}},
        {"fallbeschleunigung",
         "the memo's example",
         {"", "5,974e24", "6371"},
         {"9,8207", "5,974e24", "6371"}},
        {"fallbeschleunigung",
         "radius",
         {"9,80665", "5,974e24", ""},
         {"9,80665", "5,974e24", "6375,5800"}},
        {"fallbeschleunigung", "mass", {"9,80665", "", "6371"}, {"9,80665", "5,96543E24", "6371"}},
        {"fallbeschleunigung", "the moon", {"", "7,35e22", "1737"}, {"1,6255", "7,35e22", "1737"}},
        {"fallbeschleunigung",
         "all three given: g is recomputed",
         {"1", "5,974e24", "6371"},
         {"9,8207", "5,974e24", "6371"}},
        {"fallbeschleunigung",
         "two negative values under the root",
         {"-9,80665", "-5,974e24", ""},
         {"-9,80665", "-5,974e24", "6375,5800"}},
        {"fallbeschleunigung",
         "only g: the empty fields become zero",
         {"9,81", "", ""},
         {"9,81", "0", "0"}},
        {"fallbeschleunigung",
         "a negative g under the root",
         {"-9,81", "5,974e24", ""},
         {"-9,81", "5,974e24", "0"},
         1,
         kInvalidOperation},
        {"fallbeschleunigung",
         "a mass beyond the doubles",
         {"1e300", "", "1e300"},
         {"1e300", "0", "1e300"},
         1,
         kOverflow},
        {"fallbeschleunigung",
         "the decimal point of the other locale",
         {"9.81", "", "6371"},
         {"9.81", "0", "6371"},
         1,
         NoNumber("9.81", "Edit68")},
        {"fallbeschleunigung",
         "a typed value beyond the doubles overflows when held",
         {"", "", "-1E400"},
         {"0", "0", "-1E400"},
         1,
         ExpectedFailure{FailureKind::Overflow, "Gleitkommaüberlauf", "Edit70"}},
    });
}

// The tables above compare final texts, so they can't show a field being written twice. This test
// pins the sequence of writes instead.
TEST(GravitationPages, WriteTheEmptyFieldsZeroFirstThenTheResult) {
    // Edit64 to Edit67 stand for Fg, m1, m2 and r. Two values are missing here, so both get their
    // zero and no result follows.
    EXPECT_EQ(StartOn("gravitation", {"1,98e20", "", "7,35e22", ""}).writes,
              (std::vector<Write>{{"Edit65", "0"}, {"Edit67", "0"}}));
    // The sought field is itself empty, so it is written twice: first the zero, then the force. If
    // the calculation failed between the two, the zero would remain, as the overflow rows expect.
    EXPECT_EQ(StartOn("gravitation", {"", "5,974e24", "7,35e22", "384400"}).writes,
              (std::vector<Write>{{"Edit64", "0"}, {"Edit64", "1,98281E20"}}));
    // Edit68 to Edit70 stand for g, m and r, so the sought mass is Edit69. The filled fields
    // Edit68 and Edit70 get no write.
    EXPECT_EQ(StartOn("fallbeschleunigung", {"9,80665", "", "6371"}).writes,
              (std::vector<Write>{{"Edit69", "0"}, {"Edit69", "5,96543E24"}}));
}

// Clearing leaves 0 rather than an empty text. Since 0 counts as not given, running a cleared page
// computes nothing, which the all-zero rows of the tables cover.
TEST(GravitationPages, ClearWritesZeroIntoEveryFieldInPageOrder) {
    // Clear gets only the page, not any typed texts, so the expected writes don't depend on what
    // the fields held.
    EXPECT_EQ(
        Clear(PageByKey("gravitation")),
        (std::vector<Write>{{"Edit64", "0"}, {"Edit65", "0"}, {"Edit66", "0"}, {"Edit67", "0"}}));
    EXPECT_EQ(Clear(PageByKey("fallbeschleunigung")),
              (std::vector<Write>{{"Edit68", "0"}, {"Edit69", "0"}, {"Edit70", "0"}}));
}

// The expected texts pin the German wording, spacing and number style character by character,
// including the true minus sign, superscript exponents and the brackets around powers of ten and
// negative numbers inside a calculation. A failure during the calculation keeps the steps reached
// so far and ends in an Abbruch line, whereas an unreadable input yields that line alone.
TEST(GravitationPages, WorkedSolutions) {
    // Intermediate lines show six significant digits, but the result comes from the unrounded
    // values. In the distance case the root of the printed 1,47973 · 10¹¹ would round to 384673,
    // while the full value gives about 384672,29, shown as 384672,0000: six digits, then padded to
    // four decimals. In the mass cases the 10⁻¹⁷ of G moves out of the denominator as a leading
    // 10¹⁷: 2,92571 · 10³¹ / 3,98621 · 10²⁵ is 733960, times 10¹⁷ gives 7,3396 · 10²². The
    // overflow case still prints 6,67259 · 10⁵⁸³, which no double can hold.
    ExpectSolutions({
        {"gravitation",
         "the force between earth and moon",
         {"", "5,974e24", "7,35e22", "384400"},
         "Gegeben:\n"
         "  m1 = 5,974 · 10²⁴ kg\n"
         "  m2 = 7,35 · 10²² kg\n"
         "  r = 384400 km\n"
         "Gesucht:\n"
         "  Fg in N\n"
         "Formel:\n"
         "  Fg = G · m1 · m2 / r²\n"
         "  G = 6,67259 · 10⁻¹⁷ N·km²/kg²\n"
         "Rechnung:\n"
         "  Fg = 6,67259 · 10⁻¹⁷ · (5,974 · 10²⁴) · (7,35 · 10²²) / 384400² N\n"
         "  = 2,92986 · 10³¹ / 384400² N\n"
         "Ergebnis:\n"
         "  Fg = 1,98281 · 10²⁰ N\n"},
        {"gravitation",
         "the distance from the force",
         {"1,98e20", "5,974e24", "7,35e22", ""},
         "Gegeben:\n"
         "  Fg = 1,98 · 10²⁰ N\n"
         "  m1 = 5,974 · 10²⁴ kg\n"
         "  m2 = 7,35 · 10²² kg\n"
         "Gesucht:\n"
         "  r in km\n"
         "Formel:\n"
         "  Fg = G · m1 · m2 / r²\n"
         "  r = √(G · m1 · m2 / Fg)\n"
         "  G = 6,67259 · 10⁻¹⁷ N·km²/kg²\n"
         "Rechnung:\n"
         "  r = √(6,67259 · 10⁻¹⁷ · (5,974 · 10²⁴) · (7,35 · 10²²) / (1,98 · 10²⁰)) km\n"
         "  = √(2,92986 · 10³¹ / (1,98 · 10²⁰)) km\n"
         "  = √(1,47973 · 10¹¹) km\n"
         "Ergebnis:\n"
         "  r = 384672,0000 km\n"},
        {"gravitation",
         "the second mass",
         {"1,98e20", "5,974e24", "", "384400"},
         "Gegeben:\n"
         "  Fg = 1,98 · 10²⁰ N\n"
         "  m1 = 5,974 · 10²⁴ kg\n"
         "  r = 384400 km\n"
         "Gesucht:\n"
         "  m2 in kg\n"
         "Formel:\n"
         "  Fg = G · m1 · m2 / r²\n"
         "  m2 = Fg · r² / (G · m1)\n"
         "  G = 6,67259 · 10⁻¹⁷ N·km²/kg²\n"
         "Rechnung:\n"
         "  m2 = (1,98 · 10²⁰) · 384400² / (6,67259 · 10⁻¹⁷ · (5,974 · 10²⁴)) kg\n"
         "  = 10¹⁷ · (2,92571 · 10³¹) / (3,98621 · 10²⁵) kg\n"
         "  = 10¹⁷ · 733960 kg\n"
         "Ergebnis:\n"
         "  m2 = 7,3396 · 10²² kg\n"},
        {"gravitation",
         "the first mass",
         {"1,98e20", "", "7,35e22", "384400"},
         "Gegeben:\n"
         "  Fg = 1,98 · 10²⁰ N\n"
         "  m2 = 7,35 · 10²² kg\n"
         "  r = 384400 km\n"
         "Gesucht:\n"
         "  m1 in kg\n"
         "Formel:\n"
         "  Fg = G · m1 · m2 / r²\n"
         "  m1 = Fg · r² / (G · m2)\n"
         "  G = 6,67259 · 10⁻¹⁷ N·km²/kg²\n"
         "Rechnung:\n"
         "  m1 = (1,98 · 10²⁰) · 384400² / (6,67259 · 10⁻¹⁷ · (7,35 · 10²²)) kg\n"
         "  = 10¹⁷ · (2,92571 · 10³¹) / (4,90435 · 10²³) kg\n"
         "  = 10¹⁷ · (5,96555 · 10⁷) kg\n"
         "Ergebnis:\n"
         "  m1 = 5,96555 · 10²⁴ kg\n"},
        {"gravitation",
         "a negative force under the root",
         {"-1", "1", "1", ""},
         "Gegeben:\n"
         "  Fg = −1 N\n"
         "  m1 = 1 kg\n"
         "  m2 = 1 kg\n"
         "Gesucht:\n"
         "  r in km\n"
         "Formel:\n"
         "  Fg = G · m1 · m2 / r²\n"
         "  r = √(G · m1 · m2 / Fg)\n"
         "  G = 6,67259 · 10⁻¹⁷ N·km²/kg²\n"
         "Rechnung:\n"
         "  r = √(6,67259 · 10⁻¹⁷ · 1 · 1 / (−1)) km\n"
         "  = √(6,67259 · 10⁻¹⁷ / (−1)) km\n"
         "  = √(−6,67259 · 10⁻¹⁷) km\n"
         "Abbruch: nicht definierte Rechnung: √ einer negativen Zahl\n"},
        {"gravitation",
         "a force beyond the doubles",
         {"", "1e300", "1e300", "1"},
         "Gegeben:\n"
         "  m1 = 1 · 10³⁰⁰ kg\n"
         "  m2 = 1 · 10³⁰⁰ kg\n"
         "  r = 1 km\n"
         "Gesucht:\n"
         "  Fg in N\n"
         "Formel:\n"
         "  Fg = G · m1 · m2 / r²\n"
         "  G = 6,67259 · 10⁻¹⁷ N·km²/kg²\n"
         "Rechnung:\n"
         "  Fg = 6,67259 · 10⁻¹⁷ · (1 · 10³⁰⁰) · (1 · 10³⁰⁰) / 1² N\n"
         "  = 6,67259 · 10⁵⁸³ / 1² N\n"
         "Abbruch: Zahl zu groß (Überlauf): Fg = 6,67259 · 10⁵⁸³ N\n"},
        {"gravitation",
         "too few values",
         {"1", "1", "", ""},
         "Nichts berechnet: Gib drei der vier Werte an (nicht 0).\n"},
        {"fallbeschleunigung",
         "the memo's example",
         {"", "5,974e24", "6371"},
         "Gegeben:\n"
         "  m = 5,974 · 10²⁴ kg\n"
         "  r = 6371 km\n"
         "Gesucht:\n"
         "  g in m/s²\n"
         "Formel:\n"
         "  g = G · m / r²\n"
         "  G = 6,67259 · 10⁻¹⁷ N·km²/kg²\n"
         "Rechnung:\n"
         "  g = 6,67259 · 10⁻¹⁷ · (5,974 · 10²⁴) / 6371² m/s²\n"
         "  = 3,98621 · 10⁸ / 6371² m/s²\n"
         "Ergebnis:\n"
         "  g = 9,8207 m/s²\n"},
        {"fallbeschleunigung",
         "the radius",
         {"9,80665", "5,974e24", ""},
         "Gegeben:\n"
         "  g = 9,80665 m/s²\n"
         "  m = 5,974 · 10²⁴ kg\n"
         "Gesucht:\n"
         "  r in km\n"
         "Formel:\n"
         "  g = G · m / r²\n"
         "  r = √(G · m / g)\n"
         "  G = 6,67259 · 10⁻¹⁷ N·km²/kg²\n"
         "Rechnung:\n"
         "  r = √(6,67259 · 10⁻¹⁷ · (5,974 · 10²⁴) / 9,80665) km\n"
         "  = √(3,98621 · 10⁸ / 9,80665) km\n"
         "  = √(4,0648 · 10⁷) km\n"
         "Ergebnis:\n"
         "  r = 6375,5800 km\n"},
        {"fallbeschleunigung",
         "the mass",
         {"9,80665", "", "6371"},
         "Gegeben:\n"
         "  g = 9,80665 m/s²\n"
         "  r = 6371 km\n"
         "Gesucht:\n"
         "  m in kg\n"
         "Formel:\n"
         "  g = G · m / r²\n"
         "  m = g · r² / G\n"
         "  G = 6,67259 · 10⁻¹⁷ N·km²/kg²\n"
         "Rechnung:\n"
         "  m = 9,80665 · 6371² / (6,67259 · 10⁻¹⁷) kg\n"
         "  = 10¹⁷ · (3,98048 · 10⁸) / 6,67259 kg\n"
         "  = 10¹⁷ · (5,96543 · 10⁷) kg\n"
         "Ergebnis:\n"
         "  m = 5,96543 · 10²⁴ kg\n"},
        {"fallbeschleunigung",
         "a negative acceleration under the root",
         {"-9,81", "5,974e24", ""},
         "Gegeben:\n"
         "  g = −9,81 m/s²\n"
         "  m = 5,974 · 10²⁴ kg\n"
         "Gesucht:\n"
         "  r in km\n"
         "Formel:\n"
         "  g = G · m / r²\n"
         "  r = √(G · m / g)\n"
         "  G = 6,67259 · 10⁻¹⁷ N·km²/kg²\n"
         "Rechnung:\n"
         "  r = √(6,67259 · 10⁻¹⁷ · (5,974 · 10²⁴) / (−9,81)) km\n"
         "  = √(3,98621 · 10⁸ / (−9,81)) km\n"
         "  = √(−4,06341 · 10⁷) km\n"
         "Abbruch: nicht definierte Rechnung: √ einer negativen Zahl\n"},
        {"fallbeschleunigung",
         "a text that is no number",
         {"9.81", "", "6371"},
         "Abbruch: keine Zahl: g = „9.81“\n"},
        {"fallbeschleunigung",
         "only one value",
         {"9,81", "", ""},
         "Nichts berechnet: Gib zwei der drei Werte an (nicht 0).\n"},
    });
}

// The laws in closed form, against the pages over random positive inputs.

constexpr long double kG = 6.67259e-17L;
// Rounds per random test. A round runs the page once per branch, so this makes 800 gravitation
// results and 600 acceleration results.
constexpr int kRandomRounds = 200;

// Leaves one field empty at a time, so that each branch of the page is reached, and compares what
// it shows with the law solved for that quantity in long double.
TEST(GravitationPage, AllFourBranchesAgreeWithTheClosedForm) {
    RandomValues random;
    for (int round = 0; round < kRandomRounds; ++round) {
        // The four values are drawn independently, so they don't satisfy the law together; each
        // check below uses just three of them. The declarators are evaluated from left to right,
        // so reordering them changes which draw goes to which quantity. None may be zero, because
        // the page would take it as not given.
        const std::string force = random.Next(-2, 25), m1 = random.Next(0, 30),
                          m2 = random.Next(0, 30), r = random.Next(0, 9);
        // Puts the inputs, in field order, into the message of a failing check, since the round
        // number alone wouldn't tell which values were used.
        SCOPED_TRACE(force + " " + m1 + " " + m2 + " " + r);
        // The page gets the texts and the formula gets the numbers read from those same texts, so
        // both sides start from identical inputs.
        const long double F = Value(force), M1 = Value(m1), M2 = Value(m2), R = Value(r);
        // R stays in km without conversion because kG is given per km², matching the constant in
        // the worked solutions.
        ExpectShows(ResultOf("gravitation", {"", m1, m2, r}), kG * M1 * M2 / (R * R));
        // Positive inputs keep the quotient under the root positive; the negative case belongs to
        // the table of examples.
        ExpectShows(ResultOf("gravitation", {force, m1, m2, ""}), std::sqrt(kG * M1 * M2 / F));
        ExpectShows(ResultOf("gravitation", {force, m1, "", r}), F * R * R / (kG * M1));
        // Same formula as for the second mass with the masses exchanged, but a different empty
        // field, so it checks a separate branch.
        ExpectShows(ResultOf("gravitation", {force, "", m2, r}), F * R * R / (kG * M2));
    }
}

// The same scheme for the page with three fields: two values go in and the third is compared.
TEST(AccelerationPage, AllThreeBranchesAgreeWithTheClosedForm) {
    RandomValues random;
    for (int round = 0; round < kRandomRounds; ++round) {
        const std::string g = random.Next(-3, 3), m = random.Next(15, 30), r = random.Next(0, 6);
        SCOPED_TRACE(g + " " + m + " " + r);
        // G here is the drawn acceleration g as a number, not the gravitational constant, which is
        // kG. Mixing them up would still compile.
        const long double G = Value(g), M = Value(m), R = Value(r);
        ExpectShows(ResultOf("fallbeschleunigung", {"", m, r}), kG * M / (R * R));
        ExpectShows(ResultOf("fallbeschleunigung", {g, m, ""}), std::sqrt(kG * M / G));
        // With only one mass in the law, the denominator is the constant alone.
        ExpectShows(ResultOf("fallbeschleunigung", {g, "", r}), G * R * R / kG);
    }
}

} // namespace
