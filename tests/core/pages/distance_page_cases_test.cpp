// The distance pages through their page functions: the trigonometric page, the seven photometric
// sub-pages and the star-to-star page, with their examples, edge cases, failures, write orders,
// clearing and worked solutions, and the distance between two stars against the law of cosines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "numeric/extended.h"
#include "numeric/numbers.h"
#include "page_cases.h"
#include "separator_variants.h"

namespace {

// "trigonometrisch": pc, Lj, m, p

TEST(TrigonometricPage, ConvertsTheFirstGivenValue) {
    // Each case gives the page key, a name, the texts before and after, then optionally the number
    // of Starts and the failure. The cases fix the priority: non-zero light years decide first,
    // then parsecs, ahead of filled metres and parallax. A value counts as given by its number,
    // not its text, so "-0" and "1E-400" are passed over. Once some field is filled, empty ones
    // receive "0" before any is parsed, which is why the zeros remain beside a faulty text. The
    // second Start reads 3,2615 light years and multiplies by 0,30661, giving 1,000008515, so the
    // parsecs turn from "1" into "1,0000".
    ExpectCases({
        {"trigonometrisch", "all empty: nothing changes", {"", "", "", ""}, {"", "", "", ""}},
        {"trigonometrisch",
         "all zero: nothing written",
         {"0", "0", "0", "0"},
         {"0", "0", "0", "0"}},
        {"trigonometrisch",
         "parallax",
         {"", "", "", "0,5"},
         {"2,0000", "6,5230", "6,17141E16", "0,5"}},
        {"trigonometrisch",
         "light years",
         {"", "1", "", ""},
         {"0,3066", "1", "9,461E15", "3,2615"}},
        {"trigonometrisch", "parsecs", {"1", "", "", ""}, {"1", "3,2615", "3,08571E16", "1,0000"}},
        {"trigonometrisch",
         "metres",
         {"", "", "9,461E15", ""},
         {"0,3066", "1,0000", "9,461E15", "3,2615"}},
        {"trigonometrisch",
         "light years win",
         {"10", "1", "", ""},
         {"0,3066", "1", "9,461E15", "3,2615"}},
        {"trigonometrisch",
         "negative parallax",
         {"", "", "", "-0,5"},
         {"-2,0000", "-6,5230", "-6,17141E16", "-0,5"}},
        {"trigonometrisch",
         "six integer digits stay fixed",
         {"100000", "", "", ""},
         {"100000", "326150,0000", "3,08571E21", "0,0000"}},
        {"trigonometrisch",
         "negative zero is not given",
         {"2", "-0", "", ""},
         {"2", "6,5230", "6,17141E16", "0,5000"}},
        {"trigonometrisch",
         "below the doubles is zero",
         {"2", "1E-400", "", ""},
         {"2", "6,5230", "6,17141E16", "0,5000"}},
        {"trigonometrisch",
         "a second Start recalculates from the light years",
         {"1", "", "", ""},
         {"1,0000", "3,2615", "3,08571E16", "1,0000"},
         2},
        {"trigonometrisch",
         "blanks are no number",
         {"   ", "", "", ""},
         {"   ", "0", "0", "0"},
         1,
         NoNumber("   ", "Edit32")},
        {"trigonometrisch",
         "the first faulty field in reading order is reported",
         {"", "1.5", "", "x"},
         {"0", "1.5", "0", "x"},
         1,
         NoNumber("1.5", "Edit33")},
        {"trigonometrisch",
         "a failure on the third field keeps the zero texts",
         {"1", "", "km", ""},
         {"1", "0", "km", "0"},
         1,
         NoNumber("km", "Edit34")},
        {"trigonometrisch",
         "a typed value beyond the doubles overflows when held",
         {"", "1E400", "", ""},
         {"0", "1E400", "0", "0"},
         1,
         ExpectedFailure{FailureKind::Overflow, "Gleitkommaüberlauf", "Edit33"}},
        {"trigonometrisch",
         "metres from 1E300 light years overflow after the parsecs are written",
         {"", "1E300", "", ""},
         {"3,0661E299", "1E300", "0", "0"},
         1,
         kOverflow},
        {"trigonometrisch",
         "metres from parsecs overflow after the light years are written",
         {"1E292", "", "7", "8"},
         {"1E292", "3,2615E292", "7", "8"},
         1,
         kOverflow},
        {"trigonometrisch",
         "the reciprocal of a tiny parallax overflows at once",
         {"", "", "", "1E-309"},
         {"0", "0", "0", "1E-309"},
         1,
         kOverflow},
        {"trigonometrisch",
         "the reciprocal of a tiny derived parsec value overflows",
         {"", "", "1E-300", ""},
         {"0,0000", "0,0000", "1E-300", "0"},
         1,
         kOverflow},
        {"trigonometrisch",
         "parsecs underflow to zero: the reciprocal divides by zero",
         {"", "4,9E-324", "", ""},
         {"0,0000", "4,9E-324", "0,0000", "0"},
         1,
         kZeroDivide},
    });
}

TEST(TrigonometricPage, WritesTheZerosThenEachResultBeforeTheNext) {
    // The whole write list is compared, so an extra, missing or swapped write fails even when the
    // final texts would agree. Only empty fields get a zero: Edit35 was typed and never appears.
    // The results follow the chain of the calculation, 1 / 0,5 = 2 parsecs, then 2 · 3,2615 =
    // 6,523 light years, then the metres from those light years.
    EXPECT_EQ(StartOn("trigonometrisch", {"", "", "", "0,5"}).writes,
              (std::vector<Write>{{"Edit32", "0"},
                                  {"Edit33", "0"},
                                  {"Edit34", "0"},
                                  {"Edit32", "2,0000"},
                                  {"Edit33", "6,5230"},
                                  {"Edit34", "6,17141E16"}}));
    // From metres the light years come first and the parsecs are derived from them, so Edit33 is
    // written before Edit32 although the zeros went in page order. Because each result is written
    // before the next is calculated, a later overflow leaves the earlier ones standing; the
    // failure cases above depend on this.
    EXPECT_EQ(StartOn("trigonometrisch", {"", "", "9,461E15", ""}).writes,
              (std::vector<Write>{{"Edit32", "0"},
                                  {"Edit33", "0"},
                                  {"Edit35", "0"},
                                  {"Edit33", "1,0000"},
                                  {"Edit32", "0,3066"},
                                  {"Edit35", "3,2615"}}));
}

TEST(TrigonometricPage, WorkedSolutions) {
    // Rechnung shows values to six significant digits, while Ergebnis repeats the form the page
    // writes, hence 3,26147 above and 3,2615 below. A calculation that stops still lists the
    // results reached so far and ends in an Abbruch line that names the offending value.
    // Overflowing values are shown in full, such as 9,461 · 10³¹⁵ m, though no double can hold
    // them. The smallest double times 0,30661 falls below half of itself and becomes 0 pc, so the
    // reciprocal has a zero divisor. When no field is non-zero, one sentence replaces all
    // sections.
    ExpectSolutions({
        {"trigonometrisch",
         "light years",
         {"", "1", "", ""},
         "Gegeben:\n"
         "  r = 1 Lj\n"
         "Gesucht:\n"
         "  r in pc\n"
         "  r in m\n"
         "  p in ″\n"
         "Formel:\n"
         "  1 Lj = 0,30661 pc\n"
         "  1 Lj = 9,461 · 10¹⁵ m\n"
         "  p = 1 / r  (p in ″, r in pc)\n"
         "Rechnung:\n"
         "  r = 1 Lj · 0,30661 pc/Lj = 0,30661 pc\n"
         "  r = 1 Lj · 9,461 · 10¹⁵ m/Lj = 9,461 · 10¹⁵ m\n"
         "  p = 1 / 0,30661 = 3,26147 ″\n"
         "Ergebnis:\n"
         "  r = 0,3066 pc\n"
         "  r = 9,461 · 10¹⁵ m\n"
         "  p = 3,2615 ″\n"},
        {"trigonometrisch",
         "parsecs",
         {"1", "", "", ""},
         "Gegeben:\n"
         "  r = 1 pc\n"
         "Gesucht:\n"
         "  r in Lj\n"
         "  r in m\n"
         "  p in ″\n"
         "Formel:\n"
         "  1 pc = 3,2615 Lj\n"
         "  1 Lj = 9,461 · 10¹⁵ m\n"
         "  p = 1 / r  (p in ″, r in pc)\n"
         "Rechnung:\n"
         "  r = 1 pc · 3,2615 Lj/pc = 3,2615 Lj\n"
         "  r = 3,2615 Lj · 9,461 · 10¹⁵ m/Lj = 3,08571 · 10¹⁶ m\n"
         "  p = 1 / 1 = 1 ″\n"
         "Ergebnis:\n"
         "  r = 3,2615 Lj\n"
         "  r = 3,08571 · 10¹⁶ m\n"
         "  p = 1,0000 ″\n"},
        {"trigonometrisch",
         "metres",
         {"", "", "9,461E15", ""},
         "Gegeben:\n"
         "  r = 9,461 · 10¹⁵ m\n"
         "Gesucht:\n"
         "  r in Lj\n"
         "  r in pc\n"
         "  p in ″\n"
         "Formel:\n"
         "  1 Lj = 9,461 · 10¹⁵ m\n"
         "  1 Lj = 0,30661 pc\n"
         "  p = 1 / r  (p in ″, r in pc)\n"
         "Rechnung:\n"
         "  r = (9,461 · 10¹⁵) m / (9,461 · 10¹⁵ m/Lj) = 1 Lj\n"
         "  r = 1 Lj · 0,30661 pc/Lj = 0,30661 pc\n"
         "  p = 1 / 0,30661 = 3,26147 ″\n"
         "Ergebnis:\n"
         "  r = 1,0000 Lj\n"
         "  r = 0,3066 pc\n"
         "  p = 3,2615 ″\n"},
        {"trigonometrisch",
         "a parallax",
         {"", "", "", "0,5"},
         "Gegeben:\n"
         "  p = 0,5 ″\n"
         "Gesucht:\n"
         "  r in pc\n"
         "  r in Lj\n"
         "  r in m\n"
         "Formel:\n"
         "  r = 1 / p  (r in pc, p in ″)\n"
         "  1 pc = 3,2615 Lj\n"
         "  1 Lj = 9,461 · 10¹⁵ m\n"
         "Rechnung:\n"
         "  r = 1 / 0,5 = 2 pc\n"
         "  r = 2 pc · 3,2615 Lj/pc = 6,523 Lj\n"
         "  r = 6,523 Lj · 9,461 · 10¹⁵ m/Lj = 6,17141 · 10¹⁶ m\n"
         "Ergebnis:\n"
         "  r = 2,0000 pc\n"
         "  r = 6,5230 Lj\n"
         "  r = 6,17141 · 10¹⁶ m\n"},
        {"trigonometrisch",
         "metres beyond the doubles",
         {"", "1E300", "", ""},
         "Gegeben:\n"
         "  r = 1 · 10³⁰⁰ Lj\n"
         "Gesucht:\n"
         "  r in pc\n"
         "  r in m\n"
         "  p in ″\n"
         "Formel:\n"
         "  1 Lj = 0,30661 pc\n"
         "  1 Lj = 9,461 · 10¹⁵ m\n"
         "  p = 1 / r  (p in ″, r in pc)\n"
         "Rechnung:\n"
         "  r = (1 · 10³⁰⁰) Lj · 0,30661 pc/Lj = 3,0661 · 10²⁹⁹ pc\n"
         "  r = (1 · 10³⁰⁰) Lj · 9,461 · 10¹⁵ m/Lj = 9,461 · 10³¹⁵ m\n"
         "Ergebnis:\n"
         "  r = 3,0661 · 10²⁹⁹ pc\n"
         "Abbruch: Zahl zu groß (Überlauf): r = 9,461 · 10³¹⁵ m\n"},
        {"trigonometrisch",
         "parsecs that underflow to zero",
         {"", "4,9E-324", "", ""},
         "Gegeben:\n"
         "  r = 4,9 · 10⁻³²⁴ Lj\n"
         "Gesucht:\n"
         "  r in pc\n"
         "  r in m\n"
         "  p in ″\n"
         "Formel:\n"
         "  1 Lj = 0,30661 pc\n"
         "  1 Lj = 9,461 · 10¹⁵ m\n"
         "  p = 1 / r  (p in ″, r in pc)\n"
         "Rechnung:\n"
         "  r = (4,9 · 10⁻³²⁴) Lj · 0,30661 pc/Lj = 0 pc\n"
         "  r = (4,9 · 10⁻³²⁴) Lj · 9,461 · 10¹⁵ m/Lj = 4,67436 · 10⁻³⁰⁸ m\n"
         "Ergebnis:\n"
         "  r = 0,0000 pc\n"
         "  r = 0,0000 m\n"
         "Abbruch: Division durch null: r = 0 pc\n"},
        {"trigonometrisch",
         "nothing given",
         {"0", "0", "0", "0"},
         "Nichts berechnet: Gib einen der vier Werte an (nicht 0).\n"},
    });
}

// "nur  r": pc, Lj, m − M

TEST(OnlyDistancePage, GivesTheModulusOfTheDistance) {
    // The test for an empty page looks at the texts of the two distances, so a typed "0" passes it
    // and the calculation runs into the logarithm of zero, whereas the trigonometric page quietly
    // does nothing. Non-zero light years override the parsecs and rewrite them: 326,15 · 0,30661 =
    // 100,0008515. The factors 0,30661 and 3,2615 are not exact reciprocals, which is why the
    // modulus is 5,00001849 here and exactly 5 from 100 parsecs. The derived distance is written
    // before the logarithm is taken, and "old" survives each failure because the result field is
    // not zero-filled.
    ExpectCases({
        {"fotometrisch-entfernung",
         "both distances empty: nothing changes",
         {"", "", "7"},
         {"", "", "7"}},
        {"fotometrisch-entfernung", "ten parsecs", {"10", "", ""}, {"10", "32,615", "0"}},
        {"fotometrisch-entfernung",
         "the parsecs decide when the light years are zero",
         {"100", "", ""},
         {"100", "326,15", "5"}},
        {"fotometrisch-entfernung",
         "light years decide over parsecs",
         {"50", "326,15", ""},
         {"100,0008515", "326,15", "5,00001849000885"}},
        {"fotometrisch-entfernung",
         "light years alone",
         {"", "3,2615", ""},
         {"1,000008515", "3,2615", "-4,99998150999115"}},
        {"fotometrisch-entfernung",
         "both zero: the light years are written, then the logarithm of zero",
         {"0", "-0", "old"},
         {"0", "0", "old"},
         1,
         kZeroDivide},
        {"fotometrisch-entfernung",
         "negative parsecs: the light years are written, then the logarithm fails",
         {"-10", "", "old"},
         {"-10", "-32,615", "old"},
         1,
         kInvalidOperation},
        {"fotometrisch-entfernung",
         "light years beyond the doubles from huge parsecs",
         {"1E308", "", "old"},
         {"1E308", "0", "old"},
         1,
         kOverflow},
        {"fotometrisch-entfernung",
         "blanks are filled, but no number",
         {" ", "", ""},
         {" ", "0", ""},
         1,
         NoNumber(" ", "Edit29")},
        {"fotometrisch-entfernung",
         "the first faulty field is reported",
         {"", "1.5", ""},
         {"0", "1.5", ""},
         1,
         NoNumber("1.5", "Edit30")},
    });
}

// "nur m-M": m − M, pc, Lj

TEST(OnlyModulusPage, GivesTheDistanceOfTheModulus) {
    // With r = 10^((m − M + 5) · 0,2), an empty field means modulus 0 and therefore 10 parsecs, so
    // this page calculates even from an empty form. The limits sit close together: 1540 asks for
    // 10³⁰⁹ and fails before any write, while 1535 gives 10³⁰⁸, which fits and is written, and
    // only the light years at 3,2615 · 10³⁰⁸ exceed the largest double of about 1,8 · 10³⁰⁸. At
    // the other end -2000 asks for 10⁻³⁹⁹, which becomes plain zero without a failure.
    ExpectCases({
        {"fotometrisch-modul",
         "empty: no any-field test, the modulus is zero",
         {"", "", ""},
         {"0", "10", "32,615"}},
        {"fotometrisch-modul", "modulus five", {"5", "", ""}, {"5", "100", "326,15"}},
        {"fotometrisch-modul", "negative modulus", {"-5", "", ""}, {"-5", "1", "3,2615"}},
        {"fotometrisch-modul",
         "a very negative modulus gives zero",
         {"-2000", "", ""},
         {"-2000", "0", "0"}},
        {"fotometrisch-modul",
         "parsecs beyond the doubles: nothing written",
         {"1540", "a", "b"},
         {"1540", "a", "b"},
         1,
         kOverflow},
        {"fotometrisch-modul",
         "the parsecs fit, the light years do not",
         {"1535", "a", "b"},
         {"1535", "1E308", "b"},
         1,
         kOverflow},
        {"fotometrisch-modul",
         "no number",
         {"abc", "a", "b"},
         {"abc", "a", "b"},
         1,
         NoNumber("abc", "Edit26")},
    });
}

// "m und M": m, M, m − M, pc, Lj

TEST(BothMagnitudesPage, GivesModulusAndDistance) {
    // The modulus and the parsecs are both held before either is written. For m = 1540 the modulus
    // itself would fit, yet "a" stays because 10³⁰⁹ parsecs do not. For 1535 both are written and
    // only the light years are left out. In the first overflow case each magnitude is a valid
    // double, but their difference of 2 · 10³⁰⁸ is not. An empty magnitude turns into "0" even
    // when the calculation then fails, since inputs are filled beforehand; the placeholders a, b
    // and c show that result fields are left alone.
    ExpectCases({
        {"fotometrisch-helligkeiten",
         "both magnitudes empty: nothing changes",
         {"", "", "a", "b", "c"},
         {"", "", "a", "b", "c"}},
        {"fotometrisch-helligkeiten",
         "m ten, M five",
         {"10", "5", "", "", ""},
         {"10", "5", "5", "100", "326,15"}},
        {"fotometrisch-helligkeiten",
         "M empty counts as zero",
         {"10", "", "", "", ""},
         {"10", "0", "10", "1000", "3261,5"}},
        {"fotometrisch-helligkeiten",
         "negative magnitudes",
         {"-1,5", "-6,5", "", "", ""},
         {"-1,5", "-6,5", "5", "100", "326,15"}},
        {"fotometrisch-helligkeiten",
         "a modulus beyond the doubles: nothing written",
         {"1E308", "-1E308", "a", "b", "c"},
         {"1E308", "-1E308", "a", "b", "c"},
         1,
         kOverflow},
        {"fotometrisch-helligkeiten",
         "parsecs beyond the doubles: nothing written",
         {"1540", "", "a", "b", "c"},
         {"1540", "0", "a", "b", "c"},
         1,
         kOverflow},
        {"fotometrisch-helligkeiten",
         "the modulus and parsecs are written, the light years overflow",
         {"1535", "", "a", "b", "c"},
         {"1535", "0", "1535", "1E308", "c"},
         1,
         kOverflow},
        {"fotometrisch-helligkeiten",
         "no number in M",
         {"10", "abc", "a", "b", "c"},
         {"10", "abc", "a", "b", "c"},
         1,
         NoNumber("abc", "Edit15")},
    });
}

// "m, m-M": m, m − M, M, pc, Lj

TEST(ApparentAndModulusPage, GivesAbsoluteMagnitudeAndDistance) {
    // The absolute magnitude is m minus the modulus, so an empty m with modulus 5 gives -5. The
    // distance depends on the modulus alone: the first two calculated cases both reach 100 parsecs
    // with different m. With modulus 1540, M would be a harmless -1540, but it is not written
    // because the parsecs are calculated first and overflow. With 1535, M and the parsecs are in
    // place when the light years fail.
    ExpectCases({
        {"fotometrisch-scheinbar-modul",
         "both inputs empty: nothing changes",
         {"", "", "a", "b", "c"},
         {"", "", "a", "b", "c"}},
        {"fotometrisch-scheinbar-modul",
         "m ten, modulus five",
         {"10", "5", "", "", ""},
         {"10", "5", "5", "100", "326,15"}},
        {"fotometrisch-scheinbar-modul",
         "m empty counts as zero",
         {"", "5", "", "", ""},
         {"0", "5", "-5", "100", "326,15"}},
        {"fotometrisch-scheinbar-modul",
         "parsecs beyond the doubles: nothing written",
         {"0", "1540", "a", "b", "c"},
         {"0", "1540", "a", "b", "c"},
         1,
         kOverflow},
        {"fotometrisch-scheinbar-modul",
         "M and the parsecs are written, the light years overflow",
         {"0", "1535", "a", "b", "c"},
         {"0", "1535", "-1535", "1E308", "c"},
         1,
         kOverflow},
        {"fotometrisch-scheinbar-modul",
         "no number in m",
         {"abc", "", "a", "b", "c"},
         {"abc", "0", "a", "b", "c"},
         1,
         NoNumber("abc", "Edit9")},
    });
}

// "M, m-M": M, m − M, m, pc, Lj

TEST(AbsoluteAndModulusPage, GivesApparentMagnitudeAndDistance) {
    // Here the modulus is added, m = M + (m − M), so 1 and 1535 give 1536. An empty modulus counts
    // as zero, which places the star at 10 parsecs where both magnitudes agree, as with 4,83. The
    // typed 1E400 fails while the input is taken in, so the failure carries the field Edit19 and
    // no result is touched, but the empty neighbour has already become "0".
    ExpectCases({
        {"fotometrisch-absolut-modul",
         "both inputs empty: nothing changes",
         {"", "", "a", "b", "c"},
         {"", "", "a", "b", "c"}},
        {"fotometrisch-absolut-modul",
         "M five, modulus five",
         {"5", "5", "", "", ""},
         {"5", "5", "10", "100", "326,15"}},
        {"fotometrisch-absolut-modul",
         "modulus empty counts as zero",
         {"4,83", "", "", "", ""},
         {"4,83", "0", "4,83", "10", "32,615"}},
        {"fotometrisch-absolut-modul",
         "parsecs beyond the doubles: nothing written",
         {"0", "1540", "a", "b", "c"},
         {"0", "1540", "a", "b", "c"},
         1,
         kOverflow},
        {"fotometrisch-absolut-modul",
         "m and the parsecs are written, the light years overflow",
         {"1", "1535", "a", "b", "c"},
         {"1", "1535", "1536", "1E308", "c"},
         1,
         kOverflow},
        {"fotometrisch-absolut-modul",
         "a typed value beyond the doubles",
         {"1E400", "", "a", "b", "c"},
         {"1E400", "0", "a", "b", "c"},
         1,
         ExpectedFailure{FailureKind::Overflow, "Gleitkommaüberlauf", "Edit19"}},
    });
}

// "r, m": pc, Lj, m, M, m − M. Every result is held before the first is written.

TEST(DistanceAndApparentPage, GivesAbsoluteMagnitudeAndModulus) {
    // Only the two distances decide whether the page is empty, so a lone m changes nothing, not
    // even by filling zeros. Since nothing is written before all results are held, the failures
    // look different from those of the distance-only page: for -10 parsecs the light years show
    // the filled "0" instead of "-32,615", and a typed "-0" is kept as it stands. With 326,15
    // light years and m = 10, the modulus 5,00001849000885 gives M = 4,99998150999115, so the
    // small excess of the distance shows up in both results with opposite signs.
    ExpectCases({
        {"fotometrisch-entfernung-scheinbar",
         "only m filled: nothing changes",
         {"", "", "10", "a", "b"},
         {"", "", "10", "a", "b"}},
        {"fotometrisch-entfernung-scheinbar",
         "hundred parsecs, m ten",
         {"100", "", "10", "", ""},
         {"100", "326,15", "10", "5", "5"}},
        {"fotometrisch-entfernung-scheinbar",
         "m empty counts as zero",
         {"10", "", "", "", ""},
         {"10", "32,615", "0", "0", "0"}},
        {"fotometrisch-entfernung-scheinbar",
         "light years decide over parsecs",
         {"50", "326,15", "10", "", ""},
         {"100,0008515", "326,15", "10", "4,99998150999115", "5,00001849000885"}},
        {"fotometrisch-entfernung-scheinbar",
         "both zero: nothing written, not even the light years",
         {"0", "-0", "10", "a", "b"},
         {"0", "-0", "10", "a", "b"},
         1,
         kZeroDivide},
        {"fotometrisch-entfernung-scheinbar",
         "negative parsecs: the derived light years are not written",
         {"-10", "", "10", "a", "b"},
         {"-10", "0", "10", "a", "b"},
         1,
         kInvalidOperation},
        {"fotometrisch-entfernung-scheinbar",
         "light years beyond the doubles from huge parsecs",
         {"1E308", "", "10", "a", "b"},
         {"1E308", "0", "10", "a", "b"},
         1,
         kOverflow},
        {"fotometrisch-entfernung-scheinbar",
         "no number in m",
         {"100", "", "abc", "a", "b"},
         {"100", "0", "abc", "a", "b"},
         1,
         NoNumber("abc", "Edit7")},
    });
}

// "r, M": pc, Lj, M, m, m − M. Every result is held before the first is written.

TEST(DistanceAndAbsolutePage, GivesApparentMagnitudeAndModulus) {
    // The modulus from the distance is added to M here: 100 parsecs give 5, so M = 0 leads to m =
    // 5. Light years decide whenever they are not zero, even if negative, so -1 wins over a usable
    // 1 parsec and the logarithm fails while the parsecs keep their "1". In the last case the
    // faulty text sits in the second field, yet the empty first and third fields are both zero,
    // because filling is finished before the reading starts.
    ExpectCases({
        {"fotometrisch-entfernung-absolut",
         "only M filled: nothing changes",
         {"", "", "5", "a", "b"},
         {"", "", "5", "a", "b"}},
        {"fotometrisch-entfernung-absolut",
         "hundred parsecs, M zero",
         {"100", "", "0", "", ""},
         {"100", "326,15", "0", "5", "5"}},
        {"fotometrisch-entfernung-absolut",
         "M empty counts as zero",
         {"100", "", "", "", ""},
         {"100", "326,15", "0", "5", "5"}},
        {"fotometrisch-entfernung-absolut",
         "light years alone",
         {"", "32,615", "1", "", ""},
         {"10,00008515", "32,615", "1", "1,00001849000885", "1,84900088460171E-5"}},
        {"fotometrisch-entfernung-absolut",
         "both zero, as Löschen leaves them: nothing written",
         {"0", "0", "3", "a", "b"},
         {"0", "0", "3", "a", "b"},
         1,
         kZeroDivide},
        {"fotometrisch-entfernung-absolut",
         "negative light years: the derived parsecs are not written",
         {"1", "-1", "3", "a", "b"},
         {"1", "-1", "3", "a", "b"},
         1,
         kInvalidOperation},
        {"fotometrisch-entfernung-absolut",
         "no number in the light years",
         {"", "abc", "", "a", "b"},
         {"0", "abc", "0", "a", "b"},
         1,
         NoNumber("abc", "Edit2")},
    });
}

TEST(PhotometricPages, WriteTheZerosOfTheirInputsThenTheResultsInOrder) {
    // Zeros go only to the empty inputs Edit5 and Edit7; the result fields Edit8 and Edit24
    // receive a single write each. Edit5 appears twice because the parsecs are an input that is
    // filled first and then replaced by the value derived from the light years. With m filled as
    // 0, M and m − M are the same number with opposite signs.
    EXPECT_EQ(StartOn("fotometrisch-entfernung-scheinbar", {"", "3,2615", "", "", ""}).writes,
              (std::vector<Write>{{"Edit5", "0"},
                                  {"Edit7", "0"},
                                  {"Edit5", "1,000008515"},
                                  {"Edit8", "4,99998150999115"},
                                  {"Edit24", "-4,99998150999115"}}));
    // With both inputs typed there is nothing to fill, so the list holds the results alone. M
    // comes before the parsecs in the writes although the parsecs are calculated earlier.
    EXPECT_EQ(StartOn("fotometrisch-scheinbar-modul", {"10", "5", "", "", ""}).writes,
              (std::vector<Write>{{"Edit11", "5"}, {"Edit12", "100"}, {"Edit13", "326,15"}}));
    // An empty modulus is the one input here, so just one zero precedes the results; the empty
    // Edit27 and Edit28 get no zero of their own.
    EXPECT_EQ(StartOn("fotometrisch-modul", {"", "", ""}).writes,
              (std::vector<Write>{{"Edit26", "0"}, {"Edit27", "10"}, {"Edit28", "32,615"}}));
}

TEST(PhotometricPages, WorkedSolutions) {
    // The steps are printed to six significant digits but calculated with more: 5 · 4,60518 /
    // 2,30259 is about 10,0000185 and prints as 10, yet 10 − 5 prints as 5,00002. Rechnung follows
    // the order of calculation and Ergebnis the order of writing, so r precedes M in one and
    // follows it in the other. Long results get a four-digit value after ≈, short exact ones do
    // not. If nothing was written before a stop, Ergebnis is missing; if an input cannot be read,
    // the Abbruch line with the quoted text is all there is.
    ExpectSolutions({
        {"fotometrisch-entfernung",
         "light years decide",
         {"50", "326,15", ""},
         "Gegeben:\n"
         "  r = 326,15 Lj\n"
         "Gesucht:\n"
         "  r in pc\n"
         "  m − M\n"
         "Formel:\n"
         "  1 Lj = 0,30661 pc\n"
         "  m − M = 5 · lg r − 5  (r in pc)\n"
         "Rechnung:\n"
         "  r = 326,15 Lj · 0,30661 pc/Lj = 100,001 pc\n"
         "  m − M = 5 · ln 100,001 / ln 10 − 5\n"
         "  = 5 · 4,60518 / 2,30259 − 5\n"
         "  = 10 − 5\n"
         "  = 5,00002\n"
         "Ergebnis:\n"
         "  r = 100,0008515 pc ≈ 100,0 pc\n"
         "  m − M = 5,00001849000885 ≈ 5,000\n"},
        {"fotometrisch-entfernung",
         "parsecs alone",
         {"100", "", ""},
         "Gegeben:\n"
         "  r = 100 pc\n"
         "Gesucht:\n"
         "  r in Lj\n"
         "  m − M\n"
         "Formel:\n"
         "  1 pc = 3,2615 Lj\n"
         "  m − M = 5 · lg r − 5  (r in pc)\n"
         "Rechnung:\n"
         "  r = 100 pc · 3,2615 Lj/pc = 326,15 Lj\n"
         "  m − M = 5 · ln 100 / ln 10 − 5\n"
         "  = 5 · 4,60517 / 2,30259 − 5\n"
         "  = 10 − 5\n"
         "  = 5\n"
         "Ergebnis:\n"
         "  r = 326,15 Lj\n"
         "  m − M = 5\n"},
        {"fotometrisch-entfernung",
         "both distances zero",
         {"0", "0", "old"},
         "Gegeben:\n"
         "  r = 0 pc\n"
         "Gesucht:\n"
         "  r in Lj\n"
         "  m − M\n"
         "Formel:\n"
         "  1 pc = 3,2615 Lj\n"
         "  m − M = 5 · lg r − 5  (r in pc)\n"
         "Rechnung:\n"
         "  r = 0 pc · 3,2615 Lj/pc = 0 Lj\n"
         "  m − M = 5 · ln 0 / ln 10 − 5\n"
         "Ergebnis:\n"
         "  r = 0 Lj\n"
         "Abbruch: Division durch null: ln r mit r = 0 pc\n"},
        {"fotometrisch-modul",
         "modulus five",
         {"5", "", ""},
         "Gegeben:\n"
         "  m − M = 5\n"
         "Gesucht:\n"
         "  r in pc\n"
         "  r in Lj\n"
         "Formel:\n"
         "  r = 10^((m − M + 5) · 0,2)  (r in pc)\n"
         "  1 pc = 3,2615 Lj\n"
         "Rechnung:\n"
         "  r = 10^((5 + 5) · 0,2) pc\n"
         "  = 10² pc\n"
         "  = 100 pc\n"
         "  r = 100 pc · 3,2615 Lj/pc = 326,15 Lj\n"
         "Ergebnis:\n"
         "  r = 100 pc\n"
         "  r = 326,15 Lj\n"},
        {"fotometrisch-modul",
         "parsecs beyond the doubles",
         {"1540", "", ""},
         "Gegeben:\n"
         "  m − M = 1540\n"
         "Gesucht:\n"
         "  r in pc\n"
         "  r in Lj\n"
         "Formel:\n"
         "  r = 10^((m − M + 5) · 0,2)  (r in pc)\n"
         "  1 pc = 3,2615 Lj\n"
         "Rechnung:\n"
         "  r = 10^((1540 + 5) · 0,2) pc\n"
         "  = 10³⁰⁹ pc\n"
         "  = 1 · 10³⁰⁹ pc\n"
         "Abbruch: Zahl zu groß (Überlauf): r = 10³⁰⁹ pc\n"},
        {"fotometrisch-helligkeiten",
         "m ten, M five",
         {"10", "5", "", "", ""},
         "Gegeben:\n"
         "  m = 10\n"
         "  M = 5\n"
         "Gesucht:\n"
         "  m − M\n"
         "  r in pc\n"
         "  r in Lj\n"
         "Formel:\n"
         "  r = 10^((m − M + 5) · 0,2)  (r in pc)\n"
         "  1 pc = 3,2615 Lj\n"
         "Rechnung:\n"
         "  m − M = 10 − 5 = 5\n"
         "  r = 10^((5 + 5) · 0,2) pc\n"
         "  = 10² pc\n"
         "  = 100 pc\n"
         "  r = 100 pc · 3,2615 Lj/pc = 326,15 Lj\n"
         "Ergebnis:\n"
         "  m − M = 5\n"
         "  r = 100 pc\n"
         "  r = 326,15 Lj\n"},
        {"fotometrisch-helligkeiten",
         "a modulus beyond the doubles",
         {"1E308", "-1E308", "", "", ""},
         "Gegeben:\n"
         "  m = 1 · 10³⁰⁸\n"
         "  M = −1 · 10³⁰⁸\n"
         "Gesucht:\n"
         "  m − M\n"
         "  r in pc\n"
         "  r in Lj\n"
         "Formel:\n"
         "  r = 10^((m − M + 5) · 0,2)  (r in pc)\n"
         "  1 pc = 3,2615 Lj\n"
         "Rechnung:\n"
         "  m − M = (1 · 10³⁰⁸) − (−1 · 10³⁰⁸) = 2 · 10³⁰⁸\n"
         "Abbruch: Zahl zu groß (Überlauf): m − M = 2 · 10³⁰⁸\n"},
        {"fotometrisch-scheinbar-modul",
         "m ten, modulus five",
         {"10", "5", "", "", ""},
         "Gegeben:\n"
         "  m = 10\n"
         "  m − M = 5\n"
         "Gesucht:\n"
         "  M\n"
         "  r in pc\n"
         "  r in Lj\n"
         "Formel:\n"
         "  r = 10^((m − M + 5) · 0,2)  (r in pc)\n"
         "  M = m − (m − M)\n"
         "  1 pc = 3,2615 Lj\n"
         "Rechnung:\n"
         "  r = 10^((5 + 5) · 0,2) pc\n"
         "  = 10² pc\n"
         "  = 100 pc\n"
         "  M = 10 − 5 = 5\n"
         "  r = 100 pc · 3,2615 Lj/pc = 326,15 Lj\n"
         "Ergebnis:\n"
         "  M = 5\n"
         "  r = 100 pc\n"
         "  r = 326,15 Lj\n"},
        {"fotometrisch-scheinbar-modul",
         "the light years overflow",
         {"0", "1535", "", "", ""},
         "Gegeben:\n"
         "  m = 0\n"
         "  m − M = 1535\n"
         "Gesucht:\n"
         "  M\n"
         "  r in pc\n"
         "  r in Lj\n"
         "Formel:\n"
         "  r = 10^((m − M + 5) · 0,2)  (r in pc)\n"
         "  M = m − (m − M)\n"
         "  1 pc = 3,2615 Lj\n"
         "Rechnung:\n"
         "  r = 10^((1535 + 5) · 0,2) pc\n"
         "  = 10³⁰⁸ pc\n"
         "  = 1 · 10³⁰⁸ pc\n"
         "  M = 0 − 1535 = −1535\n"
         "  r = (1 · 10³⁰⁸) pc · 3,2615 Lj/pc = 3,2615 · 10³⁰⁸ Lj\n"
         "Ergebnis:\n"
         "  M = −1535\n"
         "  r = 1 · 10³⁰⁸ pc\n"
         "Abbruch: Zahl zu groß (Überlauf): r = 3,2615 · 10³⁰⁸ Lj\n"},
        {"fotometrisch-absolut-modul",
         "M five, modulus five",
         {"5", "5", "", "", ""},
         "Gegeben:\n"
         "  M = 5\n"
         "  m − M = 5\n"
         "Gesucht:\n"
         "  m\n"
         "  r in pc\n"
         "  r in Lj\n"
         "Formel:\n"
         "  m = M + (m − M)\n"
         "  r = 10^((m − M + 5) · 0,2)  (r in pc)\n"
         "  1 pc = 3,2615 Lj\n"
         "Rechnung:\n"
         "  m = 5 + 5 = 10\n"
         "  r = 10^((5 + 5) · 0,2) pc\n"
         "  = 10² pc\n"
         "  = 100 pc\n"
         "  r = 100 pc · 3,2615 Lj/pc = 326,15 Lj\n"
         "Ergebnis:\n"
         "  m = 10\n"
         "  r = 100 pc\n"
         "  r = 326,15 Lj\n"},
        {"fotometrisch-absolut-modul",
         "a typed value beyond the doubles",
         {"1E400", "", "", "", ""},
         "Abbruch: Zahl zu groß (Überlauf): M = „1E400“\n"},
        {"fotometrisch-entfernung-scheinbar",
         "hundred parsecs",
         {"100", "", "10", "", ""},
         "Gegeben:\n"
         "  r = 100 pc\n"
         "  m = 10\n"
         "Gesucht:\n"
         "  r in Lj\n"
         "  M\n"
         "  m − M\n"
         "Formel:\n"
         "  1 pc = 3,2615 Lj\n"
         "  m − M = 5 · lg r − 5  (r in pc)\n"
         "  M = m − (m − M)\n"
         "Rechnung:\n"
         "  r = 100 pc · 3,2615 Lj/pc = 326,15 Lj\n"
         "  m − M = 5 · ln 100 / ln 10 − 5\n"
         "  = 5 · 4,60517 / 2,30259 − 5\n"
         "  = 10 − 5\n"
         "  = 5\n"
         "  M = 10 − 5 = 5\n"
         "  m − M = 10 − 5 = 5\n"
         "Ergebnis:\n"
         "  r = 326,15 Lj\n"
         "  M = 5\n"
         "  m − M = 5\n"},
        {"fotometrisch-entfernung-scheinbar",
         "light years decide",
         {"50", "326,15", "10", "", ""},
         "Gegeben:\n"
         "  r = 326,15 Lj\n"
         "  m = 10\n"
         "Gesucht:\n"
         "  r in pc\n"
         "  M\n"
         "  m − M\n"
         "Formel:\n"
         "  1 Lj = 0,30661 pc\n"
         "  m − M = 5 · lg r − 5  (r in pc)\n"
         "  M = m − (m − M)\n"
         "Rechnung:\n"
         "  r = 326,15 Lj · 0,30661 pc/Lj = 100,001 pc\n"
         "  m − M = 5 · ln 100,001 / ln 10 − 5\n"
         "  = 5 · 4,60518 / 2,30259 − 5\n"
         "  = 10 − 5\n"
         "  = 5,00002\n"
         "  M = 10 − 5,00002 = 4,99998\n"
         "  m − M = 10 − 4,99998 = 5,00002\n"
         "Ergebnis:\n"
         "  r = 100,0008515 pc ≈ 100,0 pc\n"
         "  M = 4,99998150999115 ≈ 5,000\n"
         "  m − M = 5,00001849000885 ≈ 5,000\n"},
        {"fotometrisch-entfernung-scheinbar",
         "negative parsecs",
         {"-10", "", "10", "", ""},
         "Gegeben:\n"
         "  r = −10 pc\n"
         "  m = 10\n"
         "Gesucht:\n"
         "  r in Lj\n"
         "  M\n"
         "  m − M\n"
         "Formel:\n"
         "  1 pc = 3,2615 Lj\n"
         "  m − M = 5 · lg r − 5  (r in pc)\n"
         "  M = m − (m − M)\n"
         "Rechnung:\n"
         "  r = (−10) pc · 3,2615 Lj/pc = −32,615 Lj\n"
         "  m − M = 5 · ln (−10) / ln 10 − 5\n"
         "Abbruch: nicht definierte Rechnung: ln r mit r = −10 pc\n"},
        {"fotometrisch-entfernung-absolut",
         "light years alone",
         {"", "32,615", "1", "", ""},
         "Gegeben:\n"
         "  r = 32,615 Lj\n"
         "  M = 1\n"
         "Gesucht:\n"
         "  r in pc\n"
         "  m\n"
         "  m − M\n"
         "Formel:\n"
         "  1 Lj = 0,30661 pc\n"
         "  m − M = 5 · lg r − 5  (r in pc)\n"
         "  m = (m − M) + M\n"
         "Rechnung:\n"
         "  r = 32,615 Lj · 0,30661 pc/Lj = 10,0001 pc\n"
         "  m − M = 5 · ln 10,0001 / ln 10 − 5\n"
         "  = 5 · 2,30259 / 2,30259 − 5\n"
         "  = 5,00002 − 5\n"
         "  = 1,849 · 10⁻⁵\n"
         "  m = (1,849 · 10⁻⁵) + 1 = 1,00002\n"
         "  m − M = 1,00002 − 1 = 1,849 · 10⁻⁵\n"
         "Ergebnis:\n"
         "  r = 10,00008515 pc ≈ 10,00 pc\n"
         "  m = 1,00001849000885 ≈ 1,000\n"
         "  m − M = 1,84900088460171 · 10⁻⁵ ≈ 1,849 · 10⁻⁵\n"},
        {"fotometrisch-entfernung-absolut",
         "hundred parsecs",
         {"100", "", "0", "", ""},
         "Gegeben:\n"
         "  r = 100 pc\n"
         "  M = 0\n"
         "Gesucht:\n"
         "  r in Lj\n"
         "  m\n"
         "  m − M\n"
         "Formel:\n"
         "  1 pc = 3,2615 Lj\n"
         "  m − M = 5 · lg r − 5  (r in pc)\n"
         "  m = (m − M) + M\n"
         "Rechnung:\n"
         "  r = 100 pc · 3,2615 Lj/pc = 326,15 Lj\n"
         "  m − M = 5 · ln 100 / ln 10 − 5\n"
         "  = 5 · 4,60517 / 2,30259 − 5\n"
         "  = 10 − 5\n"
         "  = 5\n"
         "  m = 5 + 0 = 5\n"
         "  m − M = 5 − 0 = 5\n"
         "Ergebnis:\n"
         "  r = 326,15 Lj\n"
         "  m = 5\n"
         "  m − M = 5\n"},
        {"fotometrisch-entfernung-absolut",
         "no number in the light years",
         {"", "abc", "", "", ""},
         "Abbruch: keine Zahl: r = „abc“\n"},
    });
}

// "Stern - Stern", fields in the order of clearing: Ra1, Ra2, Rek1a, Rek1b, Rek1c, Rek2a,
// Rek2b, Rek2c, Dek1a, DEk1b, Dek1c, Dek2a, Dek2b, Dek2c, Ausgabe.

TEST(StarToStarPage, GivesTheDistanceInSpace) {
    // Only the two distances decide whether the page is empty; a single one puts the other star at
    // the origin, so 10 alone gives 10. The parts of an angle are added with their own signs: -10
    // and -30 make -10,5°, but -10 and 30 make -9,5°, hence the two different results. Parts need
    // not stay in their usual range, and 90 minutes equal 1,5 hours. Reading goes star by star,
    // not in field order, so the fault in Dek1a is reported before the one in Rek2a. Zeros count
    // as given distances and lead to 0.
    ExpectCases({
        {"stern-zu-stern",
         "both distances empty: nothing changes",
         {"", "", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "old"},
         {"", "", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "old"}},
        {"stern-zu-stern",
         "only the first distance",
         {"10", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
         {"10", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "10"}},
        {"stern-zu-stern",
         "same direction",
         {"10", "4", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", ""},
         {"10", "4", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "6"}},
        {"stern-zu-stern",
         "opposite directions",
         {"1", "1", "", "", "", "12", "", "", "", "", "", "", "", "", ""},
         {"1", "1", "0", "0", "0", "12", "0", "0", "0", "0", "0", "0", "0", "0", "2"}},
        {"stern-zu-stern",
         "pole and equator",
         {"1", "1", "", "", "", "", "", "", "90", "", "", "", "", "", ""},
         {"1", "1", "0", "0", "0", "0", "0", "0", "90", "0", "0", "0", "0", "0",
          "1,41421356237309"}},
        {"stern-zu-stern",
         "southern declination with the sign on every part",
         {"1", "1", "", "", "", "", "", "", "-10", "-30", "0", "", "", "", ""},
         {"1", "1", "0", "0", "0", "0", "0", "0", "-10", "-30", "0", "0", "0", "0",
          "0,183003237326805"}},
        {"stern-zu-stern",
         "a minus on the degrees alone",
         {"1", "1", "", "", "", "", "", "", "-10", "30", "0", "", "", "", ""},
         {"1", "1", "0", "0", "0", "0", "0", "0", "-10", "30", "0", "0", "0", "0",
          "0,165616415024409"}},
        {"stern-zu-stern",
         "ninety minutes",
         {"1", "2", "0", "90", "", "", "", "", "", "", "", "", "", "", ""},
         {"1", "2", "0", "90", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
          "1,14213916400536"}},
        {"stern-zu-stern",
         "one and a half hours",
         {"1", "2", "1,5", "0", "", "", "", "", "", "", "", "", "", "", ""},
         {"1", "2", "1,5", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
          "1,14213916400536"}},
        {"stern-zu-stern",
         "seconds of both angles",
         {"3", "5", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-10", "-11", "-12", ""},
         {"3", "5", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-10", "-11", "-12",
          "3,77087742595633"}},
        {"stern-zu-stern",
         "all zero, as Löschen leaves them",
         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {"stern-zu-stern",
         "star 1's declination is read before star 2's right ascension",
         {"1", "", "", "", "", "x", "", "", "y", "", "", "", "", "", "old"},
         {"1", "0", "0", "0", "0", "x", "0", "0", "y", "0", "0", "0", "0", "0", "old"},
         1,
         NoNumber("y", "Dek1a")},
        {"stern-zu-stern",
         "a distance beyond the doubles",
         {"1E308", "-1E308", "", "", "", "", "", "", "", "", "", "", "", "", "old"},
         {"1E308", "-1E308", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "old"},
         1,
         kOverflow},
    });
}

TEST(StarToStarPage, FillsTheInputsButNotTheResultAndWritesTheDistanceLast) {
    // Thirteen zeros are expected, one for each input except the typed first distance. Ausgabe is
    // left out of the loop because a result field is never filled beforehand.
    std::vector<Write> expected;
    // The names are compared as exact strings, so the capital E in "DEk1b" has to stay as the page
    // spells it. The order is the field order of the page, which differs from the order in which
    // the values are read.
    for (const char* input : {"Ra2", "Rek1a", "Rek1b", "Rek1c", "Rek2a", "Rek2b", "Rek2c", "Dek1a",
                              "DEk1b", "Dek1c", "Dek2a", "Dek2b", "Dek2c"}) {
        expected.push_back({input, "0"});
    }
    expected.push_back({"Ausgabe", "10"});
    // Just the first text is passed, and the expected zeros show that the remaining fields count
    // as empty. The distance must be the last write, since StarDistanceText picks its result by
    // that position.
    EXPECT_EQ(StartOn("stern-zu-stern", {"10"}).writes, expected);
}

TEST(StarToStarPage, WorkedSolutions) {
    // Gegeben groups the values by star, while Rechnung pairs each quantity of star 1 with that of
    // star 2. The printed steps are rounded, the calculation is not: √1099,89 from the printed
    // figure would be about 33,16459, while the result is 33,1646184782295. Negative numbers are
    // put in brackets inside products, powers and differences. In the second case the squares
    // reach 4 · 10⁶¹⁶ and are still shown; the stop comes only when the root, 2 · 10³⁰⁸, has to be
    // held as a double, so there is no Ergebnis section.
    ExpectSolutions({
        {"stern-zu-stern",
         "two stars",
         {"8,6", "25,04", "6", "45", "8,9", "18", "36", "56,3", "-16", "-42", "-58", "38", "47",
          "1", ""},
         "Gegeben:\n"
         "  r1 = 8,6 LE\n"
         "  α1 = 6 h 45 min 8,9 s\n"
         "  δ1 = −16° −42′ −58″\n"
         "  r2 = 25,04 LE\n"
         "  α2 = 18 h 36 min 56,3 s\n"
         "  δ2 = 38° 47′ 1″\n"
         "Gesucht:\n"
         "  d in LE\n"
         "Formel:\n"
         "  α = (h + min / 60 + s / 3600) · π / 12\n"
         "  δ = (° + ′ / 60 + ″ / 3600) · π / 180\n"
         "  x = r · cos δ · cos α\n"
         "  y = r · cos δ · sin α\n"
         "  z = r · sin δ\n"
         "  d = √((x1 − x2)² + (y1 − y2)² + (z1 − z2)²)\n"
         "Rechnung:\n"
         "  α1 = (6 + 45 / 60 + 8,9 / 3600) · π / 12 = 6,75247 · π / 12 = 1,76779 rad\n"
         "  α2 = (18 + 36 / 60 + 56,3 / 3600) · π / 12 = 18,6156 · π / 12 = 4,87356 rad\n"
         "  δ1 = ((−16) + (−42) / 60 + (−58) / 3600) · π / 180 = (−16,7161) · π / 180 = −0,291751 "
         "rad\n"
         "  δ2 = (38 + 47 / 60 + 1 / 3600) · π / 180 = 38,7836 · π / 180 = 0,676902 rad\n"
         "  x1 = 8,6 · cos(−0,291751) · cos(1,76779) = −1,6121 LE\n"
         "  x2 = 25,04 · cos(0,676902) · cos(4,87356) = 3,13237 LE\n"
         "  y1 = 8,6 · cos(−0,291751) · sin(1,76779) = 8,07727 LE\n"
         "  y2 = 25,04 · cos(0,676902) · sin(4,87356) = −19,2661 LE\n"
         "  z1 = sin(−0,291751) · 8,6 = −2,47362 LE\n"
         "  z2 = sin(0,676902) · 25,04 = 15,6846 LE\n"
         "  d = √((−1,6121 − 3,13237)² + (8,07727 − (−19,2661))² + (−2,47362 − 15,6846)²) LE\n"
         "  = √((−4,74447)² + 27,3434² + (−18,1582)²) LE\n"
         "  = √(22,51 + 747,662 + 329,72) LE\n"
         "  = √1099,89 LE\n"
         "Ergebnis:\n"
         "  d = 33,1646184782295 LE ≈ 33,16 LE\n"},
        {"stern-zu-stern",
         "a distance beyond the doubles",
         {"1E308", "-1E308", "", "", "", "", "", "", "", "", "", "", "", "", ""},
         "Gegeben:\n"
         "  r1 = 1 · 10³⁰⁸ LE\n"
         "  α1 = 0 h 0 min 0 s\n"
         "  δ1 = 0° 0′ 0″\n"
         "  r2 = −1 · 10³⁰⁸ LE\n"
         "  α2 = 0 h 0 min 0 s\n"
         "  δ2 = 0° 0′ 0″\n"
         "Gesucht:\n"
         "  d in LE\n"
         "Formel:\n"
         "  α = (h + min / 60 + s / 3600) · π / 12\n"
         "  δ = (° + ′ / 60 + ″ / 3600) · π / 180\n"
         "  x = r · cos δ · cos α\n"
         "  y = r · cos δ · sin α\n"
         "  z = r · sin δ\n"
         "  d = √((x1 − x2)² + (y1 − y2)² + (z1 − z2)²)\n"
         "Rechnung:\n"
         "  α1 = (0 + 0 / 60 + 0 / 3600) · π / 12 = 0 · π / 12 = 0 rad\n"
         "  α2 = (0 + 0 / 60 + 0 / 3600) · π / 12 = 0 · π / 12 = 0 rad\n"
         "  δ1 = (0 + 0 / 60 + 0 / 3600) · π / 180 = 0 · π / 180 = 0 rad\n"
         "  δ2 = (0 + 0 / 60 + 0 / 3600) · π / 180 = 0 · π / 180 = 0 rad\n"
         "  x1 = (1 · 10³⁰⁸) · cos(0) · cos(0) = 1 · 10³⁰⁸ LE\n"
         "  x2 = (−1 · 10³⁰⁸) · cos(0) · cos(0) = −1 · 10³⁰⁸ LE\n"
         "  y1 = (1 · 10³⁰⁸) · cos(0) · sin(0) = 0 LE\n"
         "  y2 = (−1 · 10³⁰⁸) · cos(0) · sin(0) = 0 LE\n"
         "  z1 = sin(0) · (1 · 10³⁰⁸) = 0 LE\n"
         "  z2 = sin(0) · (−1 · 10³⁰⁸) = 0 LE\n"
         "  d = √((1 · 10³⁰⁸ − (−1 · 10³⁰⁸))² + (0 − 0)² + (0 − 0)²) LE\n"
         "  = √((2 · 10³⁰⁸)² + 0² + 0²) LE\n"
         "  = √(4 · 10⁶¹⁶ + 0 + 0) LE\n"
         "  = √(4 · 10⁶¹⁶) LE\n"
         "Abbruch: Zahl zu groß (Überlauf): d = 2 · 10³⁰⁸ LE\n"},
    });
}

TEST(DistancePages, ClearWritesZeroIntoEveryFieldInPageOrder) {
    // Each list holds inputs and results together, because clearing does not tell them apart. The
    // order is that of the fields on the page, not of the control numbers: Edit24 and Edit25 come
    // last on their pages. It is also the order in which the cases above list their texts, so a
    // field moved on a page affects both.
    const std::vector<std::pair<const char*, std::vector<const char*>>> pages = {
        {"trigonometrisch", {"Edit32", "Edit33", "Edit34", "Edit35"}},
        {"fotometrisch-entfernung", {"Edit29", "Edit30", "Edit31"}},
        {"fotometrisch-modul", {"Edit26", "Edit27", "Edit28"}},
        {"fotometrisch-helligkeiten", {"Edit14", "Edit15", "Edit16", "Edit17", "Edit18"}},
        {"fotometrisch-scheinbar-modul", {"Edit9", "Edit10", "Edit11", "Edit12", "Edit13"}},
        {"fotometrisch-absolut-modul", {"Edit19", "Edit20", "Edit21", "Edit22", "Edit23"}},
        {"fotometrisch-entfernung-scheinbar", {"Edit5", "Edit6", "Edit7", "Edit8", "Edit24"}},
        {"fotometrisch-entfernung-absolut", {"Edit1", "Edit2", "Edit3", "Edit4", "Edit25"}},
        {"stern-zu-stern",
         {"Ra1", "Ra2", "Rek1a", "Rek1b", "Rek1c", "Rek2a", "Rek2b", "Rek2c", "Dek1a", "DEk1b",
          "Dek1c", "Dek2a", "Dek2b", "Dek2c", "Ausgabe"}},
    };
    // Clearing leaves "0" rather than empty texts, which matters for the next Start: the
    // trigonometric page finds nothing given, the pages that take a logarithm of the distance fail
    // with a division by zero, and the star page returns 0.
    for (const auto& [key, controls] : pages) {
        std::vector<Write> zeros;
        for (const char* control : controls) {
            zeros.push_back({control, "0"});
        }
        // The key is printed on a mismatch, since one loop covers all the pages and the control
        // names alone would be slow to trace back.
        EXPECT_EQ(Clear(PageByKey(key)), zeros) << key;
    }
}

// Distances from a few units to a few thousand, angles on the whole sphere, each typed as a
// whole number with two decimals.
struct StarPosition {
    // All members count hundredths, so 500000 stands for 5000,00. Whole numbers let the typed text
    // and the expected value come from the same exact source, without a rounded binary fraction in
    // between.
    int distance;
    int hours, minutes, seconds;
    // The shared sign matters because the page adds the three parts as they are typed. A minus on
    // the degrees alone would describe a different, more northern angle.
    int degrees, arcminutes, arcseconds; // all with the same sign
};

// Works on whole numbers only, so the text is exact and does not depend on a locale. For example
// -1205 with a comma becomes "-12,05", and 0 becomes "0,00".
std::string Hundredths(int value, char separator) {
    // The sign is taken separately because integer division would lose it for small values: -5 /
    // 100 is 0, but the text has to be "-0,05".
    const std::string sign = value < 0 ? "-" : "";
    const int magnitude = std::abs(value);
    const std::string decimals = std::to_string(magnitude % 100);
    // A remainder below ten needs a leading zero, otherwise 1205 would read "12,5" and mean 12,50.
    return sign + std::to_string(magnitude / 100) + separator + (decimals.size() < 2 ? "0" : "") +
           decimals;
}

StarPosition RandomPosition(std::mt19937& random) {
    // Both bounds are inclusive. The generator is captured by reference so that each call advances
    // the caller's sequence; a copy would hand out the same numbers again.
    auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // One sign is drawn for the whole declination and applied to all three parts, so they never
    // work against each other.
    const int south = between(0, 1) == 1 ? -1 : 1;
    // The values in braces are evaluated from left to right, which ties each draw to its member;
    // as ordinary function arguments their order would be open. The parts may add up to slightly
    // more than a full range, at most 89 + 59,99 / 60 + 59,99 / 3600, about 90,017 degrees. That
    // does no harm, because the page and the comparison formula both take it as just another
    // angle. The smallest distance is 0,01, so neither star sits at the origin.
    return {between(1, 500000),      between(0, 2300),         between(0, 5999),
            between(0, 5999),        south * between(0, 8900), south * between(0, 5999),
            south * between(0, 5999)};
}

long double HundredthsValue(int value) {
    // The long double divisor keeps the division out of integer arithmetic, where 1205 / 100 would
    // be 12, and gives the expected value whatever extra precision the platform offers.
    return value / 100.0L;
}

long double RightAscension(const StarPosition& star) {
    // Minutes and seconds are fractions of an hour, and twelve hours are half a turn, hence π /
    // 12. The first star of the worked solution, 6 h 45 min 8,9 s, would be stored as 600, 4500
    // and 890 and gives 6,75247 hours or 1,76779 rad.
    return (HundredthsValue(star.hours) + HundredthsValue(star.minutes) / 60 +
            HundredthsValue(star.seconds) / 3600) *
           (Pi / 12);
}

long double Declination(const StarPosition& star) {
    // The parts are simply added, which is right only while they share their sign. Stored as
    // -1600, -4200 and -5800, the worked solution's first declination gives -16,7161 degrees or
    // -0,291751 rad.
    return (HundredthsValue(star.degrees) + HundredthsValue(star.arcminutes) / 60 +
            HundredthsValue(star.arcseconds) / 3600) *
           (Pi / 180);
}

// The law of cosines on the sphere: d² = r1² + r2² − 2·r1·r2·cos θ.
long double LawOfCosines(const StarPosition& a, const StarPosition& b) {
    // The page subtracts space coordinates, whereas this works from the angle between the stars
    // and never forms a coordinate. A mistake in the page's x, y or z would therefore not be
    // repeated here and would show as a difference.
    const long double r1 = HundredthsValue(a.distance), r2 = HundredthsValue(b.distance);
    // This is the cosine of the angle between the two directions. For a star at the pole and one
    // on the equator both products vanish, cos θ is 0, and two unit distances give √2, matching
    // the pole case above. Only the cosine of the difference in right ascension enters, so
    // swapping the stars or passing 24 hours changes nothing.
    const long double cosTheta = std::sin(Declination(a)) * std::sin(Declination(b)) +
                                 std::cos(Declination(a)) * std::cos(Declination(b)) *
                                     std::cos(RightAscension(a) - RightAscension(b));
    return std::sqrt(r1 * r1 + r2 * r2 - 2 * r1 * r2 * cosTheta);
}

std::string StarDistanceText(const StarPosition& a, const StarPosition& b, char separator) {
    auto text = [separator](int value) { return Hundredths(value, separator); };
    // The texts must follow the field order of the page: both distances, both right ascensions,
    // then both declinations, with the result field last and empty. Listing one star completely
    // before the other would still run, but with values in the wrong fields. The separator used
    // for typing is also handed to the page, so that it can read "12.05" as well as "12,05".
    const PageInput input{.texts = {text(a.distance), text(b.distance), text(a.hours),
                                    text(a.minutes), text(a.seconds), text(b.hours),
                                    text(b.minutes), text(b.seconds), text(a.degrees),
                                    text(a.arcminutes), text(a.arcseconds), text(b.degrees),
                                    text(b.arcminutes), text(b.arcseconds), ""},
                          .choice = -1,
                          .separator = separator};
    const PageOutcome outcome = Start(PageByKey("stern-zu-stern"), input);
    // A non-fatal check is needed here, because the ASSERT macros return without a value and so do
    // not compile in a function that returns a string.
    EXPECT_FALSE(outcome.failure.has_value());
    // The zeros for empty inputs would come first and the distance comes last, so the last write
    // is the result. If the page wrote nothing, the empty text lets the caller's comparison report
    // it instead of reading past an empty list.
    return outcome.writes.empty() ? std::string() : outcome.writes.back().text;
}

TEST(StarToStarPage, AgreesWithTheLawOfCosinesAndIsSymmetric) {
    // The fixed seed makes a failing trial repeatable with the same standard library. The
    // generator's sequence is fixed by the standard, but the way the distribution maps it to a
    // range is not, so another library may test other positions.
    std::mt19937 random(20261216);
    for (int trial = 0; trial < 300; ++trial) {
        const StarPosition a = RandomPosition(random);
        const StarPosition b = RandomPosition(random);
        // The positions are drawn outside this loop, so comma and point are tried on the same pair
        // of stars.
        for (char separator : {',', '.'}) {
            const std::string there = StarDistanceText(a, b, separator);
            const long double expected = LawOfCosines(a, b);
            // The law of cosines loses digits when the stars are close compared with their
            // distances; the tolerance follows the larger distance.
            const long double scale = std::max(a.distance, b.distance) / 100.0L;
            // The text is read back with the separator it was written with. At the largest
            // distance of 5000 the tolerance is 5e-9. Two stars 5000 away and one unit apart show
            // why it cannot follow the result: the formula subtracts numbers around 5e7 to arrive
            // at 1, so an error that is tiny beside the squares is large beside the answer.
            EXPECT_NEAR(static_cast<double>(ParseNumber(there, separator)),
                        static_cast<double>(expected), static_cast<double>(scale * 1e-12L))
                << "trial " << trial;
            // Swapping the stars only flips the signs of the coordinate differences, and squaring
            // removes them. The texts can therefore be compared exactly, with no tolerance.
            EXPECT_EQ(StarDistanceText(b, a, separator), there) << "trial " << trial;
        }
    }
}

} // namespace
