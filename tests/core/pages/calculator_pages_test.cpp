// Every calculator page through its one function: the descriptions the window binds, and each
// page's examples, edge cases, failures and worked solutions as tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "page_cases.h"
#include "pages/spoken_names.h"

namespace {

TEST(CalculatorPages, DescribeDistinctControlsWithSymbols) {
    // PageByKey finds a page by its key, so a key may occur once only; insert().second is false
    // for a repetition and turns it into a failure at that page.
    std::set<std::string_view> keys;
    // Declared outside the page loop, so a control name has to be unique over all pages and not
    // just within its own. The set of spoken names in the next test starts afresh for each page.
    std::set<std::string_view> controls;
    for (const PageDescription& page : CalculatorPages()) {
        SCOPED_TRACE(std::string(page.key));
        EXPECT_TRUE(keys.insert(page.key).second);
        EXPECT_FALSE(page.group.empty());
        EXPECT_FALSE(page.title.empty());
        EXPECT_FALSE(page.startButton.empty());
        EXPECT_NE(page.start, nullptr);
        // Walks fields and labels through pointers, which copies neither list; the braces compile
        // only while both have the same type.
        for (const auto* list : {&page.fields, &page.labels}) {
            for (const PageControl& control : *list) {
                EXPECT_TRUE(controls.insert(control.name).second) << control.name;
                // A page's message line holds no quantity.
                EXPECT_EQ(control.symbol.empty(), control.role == ControlRole::Message)
                    << control.name;
                // Asked of message lines too, unlike the symbol: a spoken name begins with the
                // quantity, so an empty one would leave a screen reader with little to say.
                EXPECT_FALSE(control.quantity.empty()) << control.name;
            }
        }
    }
}

// A screen reader tells a page's fields and labels apart by their spoken names.
TEST(CalculatorPages, SpokenNamesOfAPageDiffer) {
    for (const PageDescription& page : CalculatorPages()) {
        SCOPED_TRACE(std::string(page.key));
        // A new set for each page: two pages may share a spoken name, since only controls on the
        // same page have to be told apart.
        std::set<std::string> names;
        for (const auto* list : {&page.fields, &page.labels}) {
            for (const PageControl& control : *list) {
                EXPECT_TRUE(names.insert(SpokenName(control)).second) << SpokenName(control);
            }
        }
    }
}

// Symbol and unit are added only where the quantity lacks them. "Zeitgleichung" with E and min
// gains both and becomes "Zeitgleichung E in Minuten", while "Parallaxe p in Bogensekunden"
// already holds both and stays as it is.
TEST(CalculatorPages, SpokenNamesAddWhatTheQuantityLacks) {
    const struct {
        // The rows give name, symbol, unit and quantity by position and leave out the role.
        PageControl control;
        const char* spoken;
    } cases[] = {
        {{"Edit35", "p", "″", "Parallaxe p in Bogensekunden"}, "Parallaxe p in Bogensekunden"},
        {{"Edit60", "T1", "Jahre", "Umlaufzeit T1 des ersten Körpers"},
         "Umlaufzeit T1 des ersten Körpers in Jahren"},
        {{"Label120", "E", "min", "Zeitgleichung"}, "Zeitgleichung E in Minuten"},
        {{"Rek1b", "α1", "min", "Rektaszension α1 des ersten Sterns: Minuten"},
         "Rektaszension α1 des ersten Sterns: Minuten"},
        {{"Edit51", "s", "", "Sinus s des Winkels"}, "Sinus s des Winkels"},
        {{"X", "Q", "N", "Kraft"}, "Kraft Q in N"},
    };
    // After "in" the unit takes its dative, so Jahre is spoken as "Jahren". N is said as written,
    // and an empty unit adds no "in".
    for (const auto& c : cases) {
        EXPECT_EQ(SpokenName(c.control), c.spoken);
    }
}

// A text that is no number stops "Start" at the first field read, names that field and writes
// no result after it.
TEST(CalculatorPages, ATextThatIsNoNumberNamesItsField) {
    for (const PageDescription& page : CalculatorPages()) {
        SCOPED_TRACE(std::string(page.key));
        // Choice 0 matters for the temperature page: with no item chosen it does not even read its
        // field, and there would be no failure to look at.
        const PageOutcome outcome =
            Start(page, {.texts = std::vector<std::string>(page.fields.size(), "x"),
                         .choice = 0,
                         .separator = ','});
        // Ends the test when Start succeeded, because the lines below reach into the optional.
        ASSERT_TRUE(outcome.failure.has_value());
        EXPECT_EQ(outcome.failure->kind, FailureKind::InvalidNumber);
        EXPECT_EQ(outcome.failure->message, "'x' ist kein gültiger Gleitkommawert");
        // Accepts any field of the page, because the reading order is the page's own. The page
        // tables pin that order, as with Edit61 before Edit62 for Kepler.
        EXPECT_TRUE(std::any_of(
            page.fields.begin(), page.fields.end(),
            [&](const PageControl& field) { return field.name == outcome.failure->field; }))
            << outcome.failure->field;
        // No field is empty here, so even the zeros that the Kepler and angle pages put into empty
        // fields before reading are absent.
        EXPECT_TRUE(outcome.writes.empty());
        // An aborted run still hands back a solution. Only the abort line is searched for, so the
        // rest of the text may differ from page to page.
        EXPECT_NE(SolutionText(outcome.solution).find("Abbruch: keine Zahl"), std::string::npos);
    }
}

// "3.Kepl.Gesetz": T1, T2, r1, r2

TEST(KeplerPage, ComputesTheFourthOfTheFirstGivenThree) {
    // After the typed and the expected texts a row may give the number of Starts and the failure.
    // Zero, typed or filled in for an empty field, means not given. T2 from 1, 1 and 1,524 is
    // √(1,524³) = √3,5396 = 1,8814. On the second Start all four are given and r1 is the one
    // recomputed: ∛(3,5396 / 1,8814²) is a hair below 1 and shows as 1,0000. A failed calculation
    // leaves the sought field at the 0 written beforehand.
    ExpectCases({
        {"kepler", "all empty: nothing changes", {"", "", "", ""}, {"", "", "", ""}},
        {"kepler", "all zero: nothing written", {"0", "0", "0", "0"}, {"0", "0", "0", "0"}},
        {"kepler", "T2 from T1, r1, r2", {"1", "", "1", "1,524"}, {"1", "1,8814", "1", "1,524"}},
        {"kepler",
         "a second Start recomputes r1 from the rounded period",
         {"1", "", "1", "1,524"},
         {"1", "1,8814", "1,0000", "1,524"},
         2},
        {"kepler", "r2 from T1, T2, r1", {"1", "11,86", "1", ""}, {"1", "11,86", "1", "5,2006"}},
        {"kepler",
         "r1 from T1, T2, r2",
         {"1", "11,86", "", "5,2"},
         {"1", "11,86", "0,9999", "5,2"}},
        {"kepler",
         "T1 from T2, r1, r2",
         {"", "1,8808", "1,524", "1"},
         {"3,5385", "1,8808", "1,524", "1"}},
        {"kepler",
         "a cube root through the logarithm",
         {"1", "1", "", "8"},
         {"1", "1", "8,0000", "8"}},
        {"kepler",
         "a negative period counts only squared",
         {"-1", "1", "", "8"},
         {"-1", "1", "8,0000", "8"}},
        {"kepler",
         "two negative radii cancel",
         {"1", "", "-1", "-1,524"},
         {"1", "1,8814", "-1", "-1,524"}},
        {"kepler",
         "all four given: r1 is recomputed",
         {"1", "1", "5", "8"},
         {"1", "1", "8,0000", "8"}},
        {"kepler",
         "negative zero is not given",
         {"1", "-0", "1", "1,524"},
         {"1", "1,8814", "1", "1,524"}},
        {"kepler",
         "only two values: the empty fields become zero",
         {"1", "11,86", "", ""},
         {"1", "11,86", "0", "0"}},
        {"kepler",
         "a result below the doubles is written as zero",
         {"1E-300", "1E300", "", "1E-300"},
         {"1E-300", "1E300", "0,0000", "1E-300"}},
        {"kepler",
         "a negative r2 for r1: the logarithm fails",
         {"1", "1", "", "-8"},
         {"1", "1", "0", "-8"},
         1,
         kInvalidOperation},
        {"kepler",
         "a negative r1 for r2",
         {"1", "11,86", "-1", ""},
         {"1", "11,86", "-1", "0"},
         1,
         kInvalidOperation},
        {"kepler",
         "one negative radius for T1",
         {"", "1", "1", "-1"},
         {"0", "1", "1", "-1"},
         1,
         kInvalidOperation},
        {"kepler",
         "the first faulty field in reading order is reported",
         {"", "x", "1,5.", ""},
         {"0", "x", "1,5.", "0"},
         1,
         NoNumber("x", "Edit61")},
        {"kepler",
         "blanks are no number",
         {"1", "1", "   ", "8"},
         {"1", "1", "   ", "8"},
         1,
         NoNumber("   ", "Edit62")},
        {"kepler",
         "a typed value beyond the doubles overflows when held",
         {"1E400", "", "", ""},
         {"1E400", "0", "0", "0"},
         1,
         ExpectedFailure{FailureKind::Overflow, "Gleitkommaüberlauf", "Edit60"}},
        {"kepler",
         "a result beyond the doubles overflows",
         {"1E300", "1E-300", "", "1E300"},
         {"1E300", "1E-300", "0", "1E300"},
         1,
         kOverflow},
    });
}

TEST(KeplerPage, WritesTheEmptyFieldsZeroFirstThenTheResult) {
    // The final texts would hide the first write: Edit61 gets 0 for being empty and only then the
    // result. The three typed fields are not written at all.
    EXPECT_EQ(StartOn("kepler", {"1", "", "1", "1,524"}).writes,
              (std::vector<Write>{{"Edit61", "0"}, {"Edit61", "1,8814"}}));
}

TEST(KeplerPage, ClearWritesZeroIntoAllFourFields) {
    const PageDescription& page = PageByKey("kepler");
    // Clear gets only the page description, so it writes the zeros whatever the fields hold.
    EXPECT_EQ(
        Clear(page),
        (std::vector<Write>{{"Edit60", "0"}, {"Edit61", "0"}, {"Edit62", "0"}, {"Edit63", "0"}}));
    // Start on a cleared page does nothing: "0" is not empty, so no zero is filled in, and it
    // counts as not given, so nothing is calculated.
    EXPECT_TRUE(StartOn("kepler", {"0", "0", "0", "0"}).writes.empty());
}

TEST(KeplerPage, WorkedSolutions) {
    // The unit is singular only after the bare text 1: "√1 Jahr", but "1,0000 Jahre". The solution
    // writes a minus as − where the fields use -, and brackets a negative base before its power,
    // as in (−1)³. A failed calculation keeps the steps up to the failing one and ends with an
    // Abbruch line in place of Ergebnis.
    ExpectSolutions({
        {"kepler",
         "Mars from the earth",
         {"1", "1,88", "1", ""},
         "Gegeben:\n"
         "  T1 = 1 Jahr\n"
         "  T2 = 1,88 Jahre\n"
         "  r1 = 1 AE\n"
         "Gesucht:\n"
         "  r2 in AE\n"
         "Formel:\n"
         "  T1² / T2² = r1³ / r2³\n"
         "  r2 = ∛(T2² · r1³ / T1²)\n"
         "Rechnung:\n"
         "  r2 = ∛(1,88² · 1³ / 1²) AE\n"
         "  = ∛(3,5344 / 1) AE\n"
         "  = ∛3,5344 AE\n"
         "Ergebnis:\n"
         "  r2 = 1,5233 AE\n"},
        {"kepler",
         "a period from both radii",
         {"", "1,8808", "1,524", "-1"},
         "Gegeben:\n"
         "  T2 = 1,8808 Jahre\n"
         "  r1 = 1,524 AE\n"
         "  r2 = −1 AE\n"
         "Gesucht:\n"
         "  T1 in Jahren\n"
         "Formel:\n"
         "  T1² / T2² = r1³ / r2³\n"
         "  T1 = √(T2² · r1³ / r2³)\n"
         "Rechnung:\n"
         "  T1 = √(1,8808² · 1,524³ / (−1)³) Jahre\n"
         "  = √(12,521 / (−1)) Jahre\n"
         "  = √(−12,521) Jahre\n"
         "Abbruch: nicht definierte Rechnung: √ einer negativen Zahl\n"},
        {"kepler",
         "the earth's own period: the root of 1 is one year",
         {"", "1", "1", "1"},
         "Gegeben:\n"
         "  T2 = 1 Jahr\n"
         "  r1 = 1 AE\n"
         "  r2 = 1 AE\n"
         "Gesucht:\n"
         "  T1 in Jahren\n"
         "Formel:\n"
         "  T1² / T2² = r1³ / r2³\n"
         "  T1 = √(T2² · r1³ / r2³)\n"
         "Rechnung:\n"
         "  T1 = √(1² · 1³ / 1³) Jahre\n"
         "  = √(1 / 1) Jahre\n"
         "  = √1 Jahr\n"
         "Ergebnis:\n"
         "  T1 = 1,0000 Jahre\n"},
        {"kepler",
         "too few values",
         {"1", "1,88", "", ""},
         "Nichts berechnet: Gib drei der vier Werte an (nicht 0).\n"},
    });
}

// Kepler's law in closed form, against the page over random positive inputs.

TEST(KeplerPage, AllFourBranchesAgreeWithTheClosedForm) {
    RandomValues random;
    for (int round = 0; round < 200; ++round) {
        const std::string t1 = random.Next(-1, 3), t2 = random.Next(-1, 3);
        const std::string r1 = random.Next(-1, 3), r2 = random.Next(-1, 3);
        SCOPED_TRACE(t1 + " " + t2 + " " + r1 + " " + r2);
        // The expected values start from the same texts that the page reads, so rounding in the
        // texts cannot cause a difference. Small letters are texts, capitals their values.
        const long double T1 = Value(t1), T2 = Value(t2), R1 = Value(r1), R2 = Value(r2);
        // The empty text marks the value sought, here r1. The page takes its cube root through the
        // logarithm and the expectation through std::cbrt, so the two ways check each other.
        ExpectShows(ResultOf("kepler", {t1, t2, "", r2}),
                    std::cbrt(T1 * T1 * R2 * R2 * R2 / (T2 * T2)));
        // Each branch needs its own empty field: with all four given the page would recompute r1
        // again.
        ExpectShows(ResultOf("kepler", {t1, t2, r1, ""}),
                    std::cbrt(T2 * T2 * R1 * R1 * R1 / (T1 * T1)));
        // For T2 the radii stand as (r2 / r1)³, for T1 below the other way round. With r1 = 1 and
        // r2 = 4 the factor is √64 = 8 for T2 and 1 / 8 for T1.
        ExpectShows(ResultOf("kepler", {t1, "", r1, r2}),
                    T1 * std::sqrt(R2 * R2 * R2 / (R1 * R1 * R1)));
        ExpectShows(ResultOf("kepler", {"", t2, r1, r2}),
                    T2 * std::sqrt(R1 * R1 * R1 / (R2 * R2 * R2)));
    }
}

} // namespace
