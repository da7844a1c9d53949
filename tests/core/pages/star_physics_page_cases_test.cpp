// The pages laid out from their descriptions ("Sternphysik" and "Orientierung") through their
// page functions: an empty field is not given, the first given entry decides, too little given
// is said in the page's message line and nothing else is written; the textbook examples, each
// branch, the failures, clearing, the worked solutions, and the results against the laws in
// closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "page_cases.h"

namespace {

// Held in long double, so the closed-form values computed at the end carry more digits than the
// six that a page shows.
constexpr long double kPi = std::numbers::pi_v<long double>;

// The message line's texts when too little is given.
const std::string kWienTooLittle = "Gib T oder λmax an.";
// Any single entry still leads to this text, because the law needs two of the three values: L = 1
// on its own is refused just as three empty fields are.
const std::string kSbTooLittle = "Gib zwei der drei Werte L, R und T an.";
// One entry is enough on this page: M gives L, and both give t, so a single value fixes the other
// two.
const std::string kMlTooLittle = "Gib M, L oder t an.";
// H₀ is not named, because an empty H₀ is filled with 70 once one of the listed values is given.
// H₀ on its own gets this text too.
const std::string kHubbleTooLittle = "Gib z, v oder d an.";
// Here both values are needed, and the result fields v, v_F, T and r_s do not count as input.
const std::string kOrbitTooLittle = "Gib M und r an.";
// Used when an angle is empty; an angle that is given but out of range gets the next text instead.
const std::string kOrientationTooLittle = "Gib φ und δ an.";
// The minus sign in this text is the typographic "−", not the hyphen that is typed into a field,
// so the two must not be swapped when editing. The limits belong to the allowed range: 90 and −90
// are computed, 90,1 and −90,5 are refused. The worked solution words this refusal differently
// from the message line.
const std::string kOrientationLimits = "Gib φ und δ zwischen −90° und 90° an.";

// A case whose labels are checked too (each label starts as "alt").
PageCase WithLabels(const char* page, const char* description, std::vector<std::string> before,
                    std::vector<std::string> after, std::vector<std::string> labels) {
    // The initialiser is positional and follows the member order of PageCase: one press, no
    // failure, no choice (-1), then the labels. A new member in the middle of PageCase would shift
    // these values.
    return {page,         description, std::move(before), std::move(after), 1,
            std::nullopt, -1,          std::move(labels)};
}

// A case that fails; the labels keep "alt", since nothing but reading came before.
PageCase Failing(const char* page, const char* description, std::vector<std::string> texts,
                 ExpectedFailure failure) {
    // The copy has to be taken before texts is moved from in the return statement. Expecting the
    // same texts afterwards means that the failing press changed no field, so a press that writes
    // some results before it fails cannot use this helper; the orbit page's mass of zero is
    // spelled out as a full PageCase for that reason.
    std::vector<std::string> after = texts;
    // The last two members keep their defaults: no choice and an empty list of labels.
    return {page, description, std::move(texts), std::move(after), 1, std::move(failure)};
}

// "Wien": T, λmax

TEST(WienPage, ComputesFromTheFirstGivenOfTemperatureAndWavelength) {
    // The temperature is looked at first, so {"5772", "1"} overwrites the 1 with 502,039. The way
    // back gives 5772,01 and not 5772, because it starts from the rounded 502,039. Given means not
    // empty: "0" and three blanks both count, and so lead to a failure instead of the message. For
    // 1E-320 the quotient b / T is about 2,9E317, beyond the largest double.
    ExpectCases({
        WithLabels("wien", "nothing given: the message line says what to give", {"", ""}, {"", ""},
                   {kWienTooLittle}),
        WithLabels("wien", "the sun", {"5772", ""}, {"5772", "502,039"}, {""}),
        WithLabels("wien", "Beteigeuze", {"3600", ""}, {"3600", "804,937"}, {""}),
        WithLabels("wien", "the temperature from the rounded wavelength", {"", "502,039"},
                   {"5772,01", "502,039"}, {""}),
        WithLabels("wien", "both given: the temperature decides", {"5772", "1"},
                   {"5772", "502,039"}, {""}),
        WithLabels("wien", "a negative temperature is no reason to refuse", {"-5772", ""},
                   {"-5772", "-502,039"}, {""}),
        Failing("wien", "zero is given, not empty: it divides by zero", {"0", ""}, kZeroDivide),
        Failing("wien", "a wavelength of zero divides by zero", {"", "0"}, kZeroDivide),
        Failing("wien", "a tiny temperature overflows", {"1E-320", ""}, kOverflow),
        Failing("wien", "blanks are given and no number", {"   ", "500"},
                NoNumber("   ", "WienTemperatur")),
        Failing("wien", "the wavelength is read when the temperature is empty", {"", "5x"},
                NoNumber("5x", "WienWellenlaenge")),
    });
}

// Compares the writes themselves, since the final texts alone would not show in which order they
// were made.
TEST(WienPage, EmptiesTheMessageLineBeforeTheResult) {
    // The message line is emptied even though it may hold nothing, so a hint left by an earlier
    // press does not stay beside a new result. The given temperature is not written back.
    EXPECT_EQ(StartOn("wien", {"5772", ""}).writes,
              (std::vector<Write>{{"WienMeldung", ""}, {"WienWellenlaenge", "502,039"}}));
    // With nothing given there is a single write: the message is set directly, without being
    // emptied first, and the wavelength field is left alone.
    EXPECT_EQ(StartOn("wien", {"", ""}).writes,
              (std::vector<Write>{{"WienMeldung", kWienTooLittle}}));
}

// The solutions are compared as whole texts, so spaces, line breaks and section order matter.
TEST(WienPage, WorkedSolutions) {
    // A wavelength is first converted to metres: 500 nm = 5 · 10⁻⁷ m, and b divided by it gives
    // 5795,54 K. Without input the text is one line built from the message. When the computation
    // fails, the steps up to the failing one remain, and a line starting with "Abbruch" that
    // repeats the failing step takes the place of "Ergebnis".
    ExpectSolutions({
        {"wien",
         "the sun",
         {"5772", ""},
         "Gegeben:\n"
         "  T = 5772 K\n"
         "Gesucht:\n"
         "  λmax in nm\n"
         "Formel:\n"
         "  λmax = b / T\n"
         "  b = 2,897771955 · 10⁻³ m·K\n"
         "Rechnung:\n"
         "  λmax = (2,897771955 · 10⁻³ m·K) / 5772 K\n"
         "  = 5,02039 · 10⁻⁷ m = 502,039 nm\n"
         "Ergebnis:\n"
         "  λmax = 502,039 nm\n"},
        {"wien",
         "a temperature from the wavelength",
         {"", "500"},
         "Gegeben:\n"
         "  λmax = 500 nm\n"
         "Gesucht:\n"
         "  T in K\n"
         "Formel:\n"
         "  T = b / λmax\n"
         "  b = 2,897771955 · 10⁻³ m·K\n"
         "Rechnung:\n"
         "  λmax = 500 nm = 5 · 10⁻⁷ m\n"
         "  T = (2,897771955 · 10⁻³ m·K) / (5 · 10⁻⁷ m)\n"
         "  = 5795,54 K\n"
         "Ergebnis:\n"
         "  T = 5795,54 K\n"},
        {"wien", "nothing given", {"", ""}, "Nichts berechnet: Gib T oder λmax an.\n"},
        {"wien",
         "zero kelvins",
         {"0", ""},
         "Gegeben:\n"
         "  T = 0 K\n"
         "Gesucht:\n"
         "  λmax in nm\n"
         "Formel:\n"
         "  λmax = b / T\n"
         "  b = 2,897771955 · 10⁻³ m·K\n"
         "Rechnung:\n"
         "  λmax = (2,897771955 · 10⁻³ m·K) / 0 K\n"
         "Abbruch: Division durch null: λmax = (2,897771955 · 10⁻³ m·K) / 0 K\n"},
    });
}

// "Stefan-Boltzmann": L, R, T

TEST(StefanBoltzmannPage, ComputesTheThirdOfTheFirstGivenTwo) {
    // When all three are given, R and T win and L is overwritten: 5 becomes 0,999998. That figure
    // is not exactly 1 because L is computed from σ and R☉ and then divided by the separately
    // fixed L☉. Going the other way, the fourth root shrinks this deviation so far that T shows as
    // 5772. In the last case R and T decide, so the unreadable "x" in L is not reported, and the
    // failure names R, the first field of that pair.
    ExpectCases({
        WithLabels("stefan-boltzmann", "nothing given", {"", "", ""}, {"", "", ""}, {kSbTooLittle}),
        WithLabels("stefan-boltzmann", "one value is too little", {"1", "", ""}, {"1", "", ""},
                   {kSbTooLittle}),
        WithLabels("stefan-boltzmann", "the sun's luminosity", {"", "1", "5772"},
                   {"0,999998", "1", "5772"}, {""}),
        WithLabels("stefan-boltzmann", "Beteigeuze's radius", {"100000", "", "3600"},
                   {"100000", "812,921", "3600"}, {""}),
        WithLabels("stefan-boltzmann", "the sun's temperature", {"1", "1", ""}, {"1", "1", "5772"},
                   {""}),
        WithLabels("stefan-boltzmann", "all three given: L from R and T", {"5", "1", "5772"},
                   {"0,999998", "1", "5772"}, {""}),
        Failing("stefan-boltzmann", "a negative luminosity under the root", {"-1", "", "5772"},
                kInvalidOperation),
        Failing("stefan-boltzmann", "a negative luminosity under the fourth root", {"-1", "1", ""},
                kInvalidOperation),
        Failing("stefan-boltzmann", "a radius of zero", {"1", "0", ""}, kZeroDivide),
        Failing("stefan-boltzmann", "a temperature of zero", {"1", "", "0"}, kZeroDivide),
        Failing("stefan-boltzmann", "a huge star overflows", {"", "1E300", "1E300"}, kOverflow),
        Failing("stefan-boltzmann", "the first field of the deciding pair is read first",
                {"x", "y", "5772"}, NoNumber("y", "SbRadius")),
    });
}

// Covers a direct product, a root and a failure under the root, since each takes a different path
// through the steps.
TEST(StefanBoltzmannPage, WorkedSolutions) {
    // Steps show rounded numbers but continue with the unrounded ones: 3,82799 / 3,828 would give
    // 0,999997, while the expected line says 0,999998. A negative value is put in brackets when it
    // is a factor, as in (−1) · (…). For L = −1 the radicand of −4,84 · 10¹⁷ m² is still shown
    // before the text breaks off, so the reader sees why the root is undefined.
    ExpectSolutions({
        {"stefan-boltzmann",
         "the sun's luminosity",
         {"", "1", "5772"},
         "Gegeben:\n"
         "  R = 1 R☉\n"
         "  T = 5772 K\n"
         "Gesucht:\n"
         "  L in L☉\n"
         "Formel:\n"
         "  L = 4π · R² · σ · T⁴  (L in W, R in m)\n"
         "  L / L☉ = (R / R☉)² · (T / T☉)⁴\n"
         "  σ = 5,670374419 · 10⁻⁸ W·m⁻²·K⁻⁴\n"
         "  R☉ = 6,957 · 10⁸ m\n"
         "  L☉ = 3,828 · 10²⁶ W\n"
         "  T☉ = 5772 K\n"
         "Rechnung:\n"
         "  R = 1 · (6,957 · 10⁸ m) = 6,957 · 10⁸ m\n"
         "  L = 4π · (6,957 · 10⁸ m)² · (5,670374419 · 10⁻⁸ W·m⁻²·K⁻⁴) · (5772 K)⁴\n"
         "  = 3,82799 · 10²⁶ W\n"
         "  L = 3,82799 · 10²⁶ W / (3,828 · 10²⁶ W) = 0,999998 L☉\n"
         "Ergebnis:\n"
         "  L = 0,999998 L☉\n"},
        {"stefan-boltzmann",
         "Beteigeuze's radius",
         {"100000", "", "3600"},
         "Gegeben:\n"
         "  L = 100000 L☉\n"
         "  T = 3600 K\n"
         "Gesucht:\n"
         "  R in R☉\n"
         "Formel:\n"
         "  L = 4π · R² · σ · T⁴  (L in W, R in m)\n"
         "  R = √(L / (4π · σ · T⁴))\n"
         "  L / L☉ = (R / R☉)² · (T / T☉)⁴\n"
         "  σ = 5,670374419 · 10⁻⁸ W·m⁻²·K⁻⁴\n"
         "  R☉ = 6,957 · 10⁸ m\n"
         "  L☉ = 3,828 · 10²⁶ W\n"
         "  T☉ = 5772 K\n"
         "Rechnung:\n"
         "  L = 100000 · (3,828 · 10²⁶ W) = 3,828 · 10³¹ W\n"
         "  R = √(3,828 · 10³¹ W / (4π · (5,670374419 · 10⁻⁸ W·m⁻²·K⁻⁴) · (3600 K)⁴))\n"
         "  = √(3,19846 · 10²³ m²)\n"
         "  = 5,65549 · 10¹¹ m\n"
         "  R = 5,65549 · 10¹¹ m / (6,957 · 10⁸ m) = 812,921 R☉\n"
         "Ergebnis:\n"
         "  R = 812,921 R☉\n"},
        {"stefan-boltzmann",
         "a negative luminosity under the root",
         {"-1", "", "5772"},
         "Gegeben:\n"
         "  L = −1 L☉\n"
         "  T = 5772 K\n"
         "Gesucht:\n"
         "  R in R☉\n"
         "Formel:\n"
         "  L = 4π · R² · σ · T⁴  (L in W, R in m)\n"
         "  R = √(L / (4π · σ · T⁴))\n"
         "  L / L☉ = (R / R☉)² · (T / T☉)⁴\n"
         "  σ = 5,670374419 · 10⁻⁸ W·m⁻²·K⁻⁴\n"
         "  R☉ = 6,957 · 10⁸ m\n"
         "  L☉ = 3,828 · 10²⁶ W\n"
         "  T☉ = 5772 K\n"
         "Rechnung:\n"
         "  L = (−1) · (3,828 · 10²⁶ W) = −3,828 · 10²⁶ W\n"
         "  R = √(−3,828 · 10²⁶ W / (4π · (5,670374419 · 10⁻⁸ W·m⁻²·K⁻⁴) · (5772 K)⁴))\n"
         "  = √(−4,84 · 10¹⁷ m²)\n"
         "Abbruch: nicht definierte Rechnung: √ einer negativen Zahl\n"},
    });
}

// "Leuchtkraft": M, L, t

TEST(MassLuminosityPage, ComputesTheOtherTwoFromTheFirstGiven) {
    // The three rows around two solar masses form a round trip: 2^3,5 = 11,3137 and 1E10 · 2 /
    // 11,3137 = 1,76777E9, and each of these results typed alone leads back to 2. With all three
    // given, M = 1 replaces both fives by 1 and 1E10. A mass of zero is expected to fail as a
    // division by zero, although the power itself would be 0, and a failing press leaves the other
    // two fields as they were.
    ExpectCases({
        WithLabels("leuchtkraft", "nothing given", {"", "", ""}, {"", "", ""}, {kMlTooLittle}),
        WithLabels("leuchtkraft", "two solar masses", {"2", "", ""}, {"2", "11,3137", "1,76777E9"},
                   {""}),
        WithLabels("leuchtkraft", "from the luminosity", {"", "11,3137", ""},
                   {"2", "11,3137", "1,76777E9"}, {""}),
        WithLabels("leuchtkraft", "from the lifetime", {"", "", "1,76777E9"},
                   {"2", "11,3137", "1,76777E9"}, {""}),
        WithLabels("leuchtkraft", "the sun", {"", "", "1E10"}, {"1", "1", "1E10"}, {""}),
        WithLabels("leuchtkraft", "all given: the mass decides", {"1", "5", "5"},
                   {"1", "1", "1E10"}, {""}),
        Failing("leuchtkraft", "a mass of zero: the logarithm of zero", {"0", "", ""}, kZeroDivide),
        Failing("leuchtkraft", "a negative mass", {"-1", "", ""}, kInvalidOperation),
        Failing("leuchtkraft", "a luminosity of zero", {"", "0", ""}, kZeroDivide),
        Failing("leuchtkraft", "a lifetime of zero", {"", "", "0"}, kZeroDivide),
    });
}

// Also pins the wording of the unit, which depends on the computed number.
TEST(MassLuminosityPage, WorkedSolutions) {
    // The mass of 10000 is chosen to give a lifetime of exactly one year: L = 10000^3,5 = 10¹⁴, so
    // t = 10¹⁰ · 10⁴ / 10¹⁴ = 1, which must read "1 Jahr" and not "1 Jahre". The heading "t in
    // Jahren" does not depend on the value.
    ExpectSolutions({
        {"leuchtkraft",
         "two solar masses",
         {"2", "", ""},
         "Gegeben:\n"
         "  M = 2 M☉\n"
         "Gesucht:\n"
         "  L in L☉\n"
         "  t in Jahren\n"
         "Formel:\n"
         "  L = M^(3,5)  (M in M☉, L in L☉)\n"
         "  t = t☉ · M / L\n"
         "  t☉ = 1 · 10¹⁰ Jahre\n"
         "Rechnung:\n"
         "  L = 2^(3,5) = 11,3137 L☉\n"
         "  t = (1 · 10¹⁰ Jahre) · 2 / 11,3137 = 1,76777 · 10⁹ Jahre\n"
         "Ergebnis:\n"
         "  L = 11,3137 L☉\n"
         "  t = 1,76777 · 10⁹ Jahre\n"},
        {"leuchtkraft",
         "a lifetime of one year takes the singular",
         {"10000", "", ""},
         "Gegeben:\n"
         "  M = 10000 M☉\n"
         "Gesucht:\n"
         "  L in L☉\n"
         "  t in Jahren\n"
         "Formel:\n"
         "  L = M^(3,5)  (M in M☉, L in L☉)\n"
         "  t = t☉ · M / L\n"
         "  t☉ = 1 · 10¹⁰ Jahre\n"
         "Rechnung:\n"
         "  L = 10000^(3,5) = 1 · 10¹⁴ L☉\n"
         "  t = (1 · 10¹⁰ Jahre) · 10000 / (1 · 10¹⁴) = 1 Jahr\n"
         "Ergebnis:\n"
         "  L = 1 · 10¹⁴ L☉\n"
         "  t = 1 Jahr\n"},
        {"leuchtkraft", "nothing given", {"", "", ""}, "Nichts berechnet: Gib M, L oder t an.\n"},
    });
}

// "Hubble": z, v, d in Mpc, d in millions of light years, H₀; the labels HubbleZeit and
// HubbleMeldung.

TEST(HubblePage, ComputesTheOtherThreeFromTheFirstGiven) {
    // For z = 0,0043 the chain is v = 299792,458 · 0,0043 = 1289,11, d = v / 70 = 18,4158 Mpc and
    // 18,4158 · 3,261564 = 60,0644 million light years. Starting from a rounded v or d shifts the
    // last digit of the others, hence 0,00430001 and 0,00429999. An H₀ of zero leaves v empty
    // although v does not need H₀, so results appear only once the distance has been computed as
    // well. With z = 0 too, 0 / 0 counts as an invalid operation and not as a division by zero.
    ExpectCases({
        WithLabels("hubble", "nothing given: H₀ stays empty", {"", "", "", "", ""},
                   {"", "", "", "", ""}, {"alt", kHubbleTooLittle}),
        WithLabels("hubble", "H₀ alone is too little", {"", "", "", "", "70"},
                   {"", "", "", "", "70"}, {"alt", kHubbleTooLittle}),
        WithLabels("hubble", "the Virgo cluster, H₀ taken as 70", {"0,0043", "", "", "", ""},
                   {"0,0043", "1289,11", "18,4158", "60,0644", "70"}, {"13,9685", ""}),
        WithLabels("hubble", "from the velocity", {"", "1289,11", "", "", "70"},
                   {"0,00430001", "1289,11", "18,4159", "60,0645", "70"}, {"13,9685", ""}),
        WithLabels("hubble", "from the megaparsecs", {"", "", "18,4158", "", ""},
                   {"0,00429999", "1289,11", "18,4158", "60,0643", "70"}, {"13,9685", ""}),
        WithLabels("hubble", "from the light years, another H₀", {"", "", "", "100", "67,4"},
                   {"0,00689308", "2066,49", "30,6601", "100", "67,4"}, {"14,5073", ""}),
        WithLabels("hubble", "all four given: z decides", {"0,0043", "1", "2", "3", "73"},
                   {"0,0043", "1289,11", "17,659", "57,596", "73"}, {"13,3944", ""}),
        Failing("hubble", "H₀ of zero divides by zero", {"0,0043", "", "", "", "0"}, kZeroDivide),
        Failing("hubble", "zero by zero", {"0", "", "", "", "0"}, kInvalidOperation),
        Failing("hubble", "H₀ is read after the given value", {"0,0043", "", "", "", "x"},
                NoNumber("x", "HubbleKonstante")),
    });
}

// The default has to be in the field before any value is read, so it stays there even when the
// reading then fails.
TEST(HubblePage, WritesTheUsualConstantIntoAnEmptyFieldBeforeReading) {
    // An unreadable z still counts as given; otherwise the press would end with the message and H₀
    // would stay empty.
    const PageOutcome outcome = StartOn("hubble", {"x", "", "", "", ""});
    // Both writes come before the failure, and no result follows them.
    EXPECT_EQ(outcome.writes,
              (std::vector<Write>{{"HubbleMeldung", ""}, {"HubbleKonstante", "70"}}));
    // Has to stop the test here, because the next line dereferences the optional.
    ASSERT_TRUE(outcome.failure.has_value());
    // The failure names z, not H₀: the 70 was filled in and caused no error of its own.
    EXPECT_EQ(outcome.failure->field, "HubbleRotverschiebung");
    // On success the results follow in page order and the label HubbleZeit comes last, so the last
    // write on this page is the age and not a distance.
    EXPECT_EQ(StartOn("hubble", {"0,0043", "", "", "", ""}).writes,
              (std::vector<Write>{{"HubbleMeldung", ""},
                                  {"HubbleKonstante", "70"},
                                  {"HubbleGeschwindigkeit", "1289,11"},
                                  {"HubbleEntfernungMpc", "18,4158"},
                                  {"HubbleEntfernungLj", "60,0644"},
                                  {"HubbleZeit", "13,9685"}}));
}

// Checks the whole text for a large z and then the limit from which the note is added.
TEST(HubblePage, WorkedSolutions) {
    // The "70" in "Gegeben" was not typed: H₀ was empty, and the default is listed like an entered
    // value. The age divides the kilometres of one megaparsec by H₀, which gives 4,40811 · 10¹⁷ s,
    // and then by the seconds of a year of 365,25 days, 3,15576 · 10⁷.
    ExpectSolutions({
        {"hubble",
         "a quasar: v = c · z only for small z",
         {"0,158", "", "", "", ""},
         "Gegeben:\n"
         "  z = 0,158\n"
         "  H₀ = 70 km/(s·Mpc)\n"
         "Gesucht:\n"
         "  v in km/s\n"
         "  d in Mpc\n"
         "  d in Mio. Lj\n"
         "Formel:\n"
         "  v = c · z\n"
         "  d = v / H₀\n"
         "  c = 299792,458 km/s\n"
         "  1 Mpc = 3,261564 Mio. Lj\n"
         "  1 Mpc = 3,085677581 · 10¹⁹ km\n"
         "  1 Jahr = 365,25 Tage\n"
         "Rechnung:\n"
         "  v = 299792,458 km/s · 0,158 = 47367,2 km/s\n"
         "  d = 47367,2 km/s / 70 km/(s·Mpc) = 676,674 Mpc\n"
         "  d = 676,674 Mpc · 3,261564 Mio. Lj/Mpc = 2207,02 Mio. Lj\n"
         "  1/H₀ = 3,085677581 · 10¹⁹ km / 70 km/s = 4,40811 · 10¹⁷ s\n"
         "  = 4,40811 · 10¹⁷ s / (3,15576 · 10⁷ s/Jahr) = 1,39685 · 10¹⁰ Jahre = 13,9685 Mrd. "
         "Jahre\n"
         "Ergebnis:\n"
         "  v = 47367,2 km/s\n"
         "  d = 676,674 Mpc\n"
         "  d = 2207,02 Mio. Lj\n"
         "  1/H₀ = 13,9685 Mrd. Jahre\n"
         "Hinweis: v = c · z gilt nur für kleine z (z ≪ 1); bei z = 0,158 gibt erst die "
         "relativistische Rechnung v und d genau.\n"},
    });
    // Up to z = 0,1 no such note.
    EXPECT_EQ(StartOn("hubble", {"0,1", "", "", "", ""}).solution.note, "");
    // The note depends on the computed z and not on which field was filled: 30000 / 299792,458 is
    // about 0,10007, just above the limit.
    EXPECT_NE(StartOn("hubble", {"", "30000", "", "", ""}).solution.note, "");
}

// "Kreisbahn": M, r, then v, v_F, T, r_s

TEST(OrbitPage, ComputesEveryResultFromMassAndRadius) {
    // Too little input keeps the old results 1 to 4 in place; they are neither emptied nor
    // recomputed. Results are written one after the other as they are found: with M = 0 both v and
    // v_F are 0 and already stand in their fields when T = 2π · r / v divides by zero, so T and
    // r_s stay empty. With r = 0 the first result already fails and nothing is written into the
    // fields.
    ExpectCases({
        WithLabels("kreisbahn", "nothing given", {"", "", "", "", "", ""}, {"", "", "", "", "", ""},
                   {kOrbitTooLittle}),
        WithLabels("kreisbahn", "the mass alone is too little; old results stay",
                   {"5,972E24", "", "1", "2", "3", "4"}, {"5,972E24", "", "1", "2", "3", "4"},
                   {kOrbitTooLittle}),
        WithLabels("kreisbahn", "the ISS about the earth", {"5,972E24", "6771", "", "", "", ""},
                   {"5,972E24", "6771", "7,67151", "10,8491", "0,0641857", "8,86753E-6"}, {""}),
        WithLabels("kreisbahn", "the earth about the sun", {"1,989E30", "1,496E8", "", "", "", ""},
                   {"1,989E30", "1,496E8", "29,7851", "42,1225", "365,257", "2,95337"}, {""}),
        Failing("kreisbahn", "a negative mass under the root", {"-1", "6771", "", "", "", ""},
                kInvalidOperation),
        Failing("kreisbahn", "a radius of zero", {"5,972E24", "0", "", "", "", ""}, kZeroDivide),
        {"kreisbahn",
         "a mass of zero: the velocities are written, the period divides by zero",
         {"0", "6771", "", "", "", ""},
         {"0", "6771", "0", "0", "", ""},
         1,
         kZeroDivide,
         -1,
         {""}},
    });
}

// One solution that runs to the end and one that stops at its first root.
TEST(OrbitPage, WorkedSolutions) {
    // M is in kg and r in km, so G is restated in km³/(kg·s²) and G · M = 398487 km³/s² serves
    // both v and r_s. The period comes out in seconds and is divided by 86400: 5545,64 s =
    // 0,0641857 days. Small results are written as powers of ten here, while the field shows
    // 8,86753E-6. With r = 0 the givens, the formulas and G · M are still listed before the text
    // breaks off.
    ExpectSolutions({
        {"kreisbahn",
         "the ISS about the earth",
         {"5,972E24", "6771", "", "", "", ""},
         "Gegeben:\n"
         "  M = 5,972 · 10²⁴ kg\n"
         "  r = 6771 km\n"
         "Gesucht:\n"
         "  v in km/s\n"
         "  v_F in km/s\n"
         "  T in Tagen\n"
         "  r_s in km\n"
         "Formel:\n"
         "  v = √(G · M / r)\n"
         "  v_F = √2 · v\n"
         "  T = 2π · r / v\n"
         "  r_s = 2 · G · M / c²\n"
         "  G = 6,67259 · 10⁻¹⁷ N·km²/kg² = 6,67259 · 10⁻²⁰ km³/(kg·s²)\n"
         "  c = 299792,458 km/s\n"
         "Rechnung:\n"
         "  G · M = 6,67259 · 10⁻²⁰ km³/(kg·s²) · (5,972 · 10²⁴) kg = 398487 km³/s²\n"
         "  v = √(398487 km³/s² / 6771 km) = √(58,852 km²/s²)\n"
         "  = 7,67151 km/s\n"
         "  v_F = 1,41421 · 7,67151 km/s = 10,8491 km/s\n"
         "  T = 2π · 6771 km / 7,67151 km/s = 5545,64 s = 0,0641857 Tage\n"
         "  r_s = 2 · 398487 km³/s² / (299792,458 km/s)² = 8,86753 · 10⁻⁶ km\n"
         "Ergebnis:\n"
         "  v = 7,67151 km/s\n"
         "  v_F = 10,8491 km/s\n"
         "  T = 0,0641857 Tage\n"
         "  r_s = 8,86753 · 10⁻⁶ km\n"},
        {"kreisbahn",
         "a radius of zero",
         {"5,972E24", "0", "", "", "", ""},
         "Gegeben:\n"
         "  M = 5,972 · 10²⁴ kg\n"
         "  r = 0 km\n"
         "Gesucht:\n"
         "  v in km/s\n"
         "  v_F in km/s\n"
         "  T in Tagen\n"
         "  r_s in km\n"
         "Formel:\n"
         "  v = √(G · M / r)\n"
         "  v_F = √2 · v\n"
         "  T = 2π · r / v\n"
         "  r_s = 2 · G · M / c²\n"
         "  G = 6,67259 · 10⁻¹⁷ N·km²/kg² = 6,67259 · 10⁻²⁰ km³/(kg·s²)\n"
         "  c = 299792,458 km/s\n"
         "Rechnung:\n"
         "  G · M = 6,67259 · 10⁻²⁰ km³/(kg·s²) · (5,972 · 10²⁴) kg = 398487 km³/s²\n"
         "Abbruch: Division durch null: v = √(398487 km³/s² / 0 km)\n"},
    });
}

// "Orientierung": φ, δ, then h_o, h_u, the visibility, the day arc and both azimuths.

TEST(OrientationPage, CulminationsVisibilityDayArcAndAzimuths) {
    // Fields: φ, δ, h_o, h_u, 2t₀, A_auf, A_unter; labels: the visibility, the message line.
    ExpectCases({
        WithLabels("orientierung", "nothing given", {"", ""}, {"", "", "", "", "", "", ""},
                   {"alt", kOrientationTooLittle}),
        WithLabels("orientierung", "the latitude alone is too little", {"52,52", ""},
                   {"52,52", "", "", "", "", "", ""}, {"alt", kOrientationTooLittle}),
        WithLabels("orientierung", "Wega in Berlin is circumpolar", {"52,52", "38,78"},
                   {"52,52", "38,78", "76,26", "1,3", "24", "", ""}, {"zirkumpolar", ""}),
        WithLabels("orientierung", "Sirius in Berlin rises and sets", {"52,52", "-16,72"},
                   {"52,52", "-16,72", "20,76", "-54,2", "8,92475", "118,217", "241,783"},
                   {"geht auf und unter", ""}),
        WithLabels("orientierung", "Alpha Centauri never rises in Berlin", {"52,52", "-60,83"},
                   {"52,52", "-60,83", "-23,35", "-81,69", "0", "", ""}, {"nie sichtbar", ""}),
        WithLabels("orientierung", "in Cape Town Alpha Centauri is circumpolar",
                   {"-33,92", "-60,83"}, {"-33,92", "-60,83", "63,09", "4,75", "24", "", ""},
                   {"zirkumpolar", ""}),
        WithLabels("orientierung", "old azimuths are emptied for a circumpolar star",
                   {"52,52", "38,78", "1", "2", "3", "4", "5"},
                   {"52,52", "38,78", "76,26", "1,3", "24", "", ""}, {"zirkumpolar", ""}),
        WithLabels("orientierung", "on the equator every star is up for twelve hours", {"0", "0"},
                   {"0", "0", "90", "-90", "12", "90", "270"}, {"geht auf und unter", ""}),
        WithLabels("orientierung", "the lower culmination touching the horizon", {"60", "30"},
                   {"60", "30", "60", "0", "24", "0", "360"}, {"geht auf und unter", ""}),
        WithLabels("orientierung", "the limits themselves: the pole", {"90", "0"},
                   {"90", "0", "0", "0", "12", "90", "270"}, {"geht auf und unter", ""}),
        WithLabels("orientierung", "the limits themselves: the south pole", {"-90", "-90"},
                   {"-90", "-90", "90", "90", "24", "", ""}, {"zirkumpolar", ""}),
        WithLabels("orientierung", "a latitude beyond 90°", {"90,1", "0"},
                   {"90,1", "0", "", "", "", "", ""}, {"alt", kOrientationLimits}),
        WithLabels("orientierung", "a declination beyond −90°", {"52,52", "-90,5"},
                   {"52,52", "-90,5", "", "", "", "", ""}, {"alt", kOrientationLimits}),
        WithLabels("orientierung", "beyond the limits, old results stay",
                   {"100", "0", "1", "2", "3", "4", "5"}, {"100", "0", "1", "2", "3", "4", "5"},
                   {"alt", kOrientationLimits}),
        Failing("orientierung", "the latitude is read first", {"x", "y", "", "", "", "", ""},
                NoNumber("x", "OrBreite")),
    });
}

// A star that rises and sets is used because it needs every step, the azimuths included.
TEST(OrientationPage, WorkedSolutions) {
    // The culminations are 90 − 69,24 = 20,76 and 35,8 − 90 = −54,2, so the star crosses the
    // horizon and the day arc can be computed. The step 2 · 4,46237 h = 8,92475 h looks off by one
    // in the last digit because the doubling uses the unrounded t₀. Both input lists hold two
    // texts although the page has seven fields; the result fields then start empty. A latitude of
    // 91 gives one line without any of the sections.
    ExpectSolutions({
        {"orientierung",
         "Sirius in Berlin",
         {"52,52", "-16,72"},
         "Gegeben:\n"
         "  φ = 52,52 °\n"
         "  δ = −16,72 °\n"
         "Gesucht:\n"
         "  h_o in °\n"
         "  h_u in °\n"
         "  Sichtbarkeit\n"
         "  2t₀ in h\n"
         "  A_auf in °\n"
         "  A_unter in °\n"
         "Formel:\n"
         "  h_o = 90° − |φ − δ|\n"
         "  h_u = |φ + δ| − 90°\n"
         "  zirkumpolar, wenn h_u > 0°; nie sichtbar, wenn h_o < 0°\n"
         "  cos t₀ = −tan φ · tan δ, Tagbogen 2t₀ (15° = 1 h)\n"
         "  cos A = sin δ / cos φ, A_auf = A, A_unter = 360° − A (von Nord über Ost)\n"
         "Rechnung:\n"
         "  h_o = 90° − |52,52° − (−16,72)°| = 20,76 °\n"
         "  h_u = |52,52° + (−16,72)°| − 90° = −54,2 °\n"
         "  h_o ≥ 0° und h_u ≤ 0°: der Stern geht auf und unter\n"
         "  cos t₀ = −tan 52,52° · tan (−16,72)° = 0,391765\n"
         "  t₀ = 66,9356° / 15 °/h = 4,46237 h\n"
         "  2t₀ = 2 · 4,46237 h = 8,92475 h\n"
         "  cos A = sin (−16,72)° / cos 52,52° = −0,472806\n"
         "  A_auf = A = 118,217 °\n"
         "  A_unter = 360° − 118,217° = 241,783 °\n"
         "Ergebnis:\n"
         "  h_o = 20,76 °\n"
         "  h_u = −54,2 °\n"
         "  Sichtbarkeit = geht auf und unter\n"
         "  2t₀ = 8,92475 h\n"
         "  A_auf = 118,217 °\n"
         "  A_unter = 241,783 °\n"
         "Ohne Refraktion gerechnet: die Lichtbrechung der Luft hebt Sterne am Horizont etwas "
         "an, sie gehen früher auf und später unter.\n"},
        {"orientierung",
         "beyond the limits",
         {"91", "0"},
         "Nichts berechnet: φ und δ liegen zwischen −90° und 90°.\n"},
    });
}

// Every page of these rules: too little given writes the message line and nothing else, and
// "Leeren" empties every field and label.
TEST(PagesWithAMessageLine, TooLittleWritesOnlyTheMessageAndClearingEmptiesEverything) {
    // The keys are listed by hand, so a new page with a message line has to be added here to be
    // covered.
    for (const char* key :
         {"wien", "stefan-boltzmann", "leuchtkraft", "hubble", "kreisbahn", "orientierung"}) {
        // Names the page in the output of a failed check, as the checks are the same for each key.
        SCOPED_TRACE(key);
        // Bound by reference, so the controls compared below are those of the page's own
        // description.
        const PageDescription& page = PageByKey(key);
        // One empty text per field, taken from the description, so the test keeps working when a
        // page gains a field.
        const PageOutcome outcome = StartOn(key, std::vector<std::string>(page.fields.size()));
        // Must be an assertion that ends the test, since the following lines index the first
        // write. It also means that the pages after a failing one are not checked.
        ASSERT_EQ(outcome.writes.size(), 1U);
        EXPECT_NE(outcome.writes[0].text, "");
        // Relies on the message line being the last label of its page. On the Hubble page, for
        // example, HubbleZeit comes before HubbleMeldung.
        EXPECT_EQ(outcome.writes[0].control, page.labels.back().name);
        EXPECT_EQ(page.labels.back().role, ControlRole::Message);
        // Too little input is an ordinary outcome and not a failure.
        EXPECT_FALSE(outcome.failure.has_value());
        EXPECT_TRUE(outcome.solution.results.empty());

        // The expected writes are derived from the description: an empty text for each control,
        // fields first and labels after them. The comparison is between vectors, so the order
        // counts as well.
        std::vector<Write> emptied;
        // Walks over pointers to the two lists, which avoids copying them.
        for (const auto* controls : {&page.fields, &page.labels}) {
            for (const PageControl& control : *controls) {
                emptied.push_back({std::string(control.name), ""});
            }
        }
        // Clearing needs only the description and not the current texts, so controls that are
        // already empty are written too.
        EXPECT_EQ(Clear(page), emptied);
    }
}

// The laws in closed form, against the pages over random positive inputs.

TEST(StarPhysicsPages, AgreeWithTheLawsInClosedForm) {
    // The generator starts from a fixed seed, so each run draws the same values and a failure can
    // be repeated. Adding or reordering draws changes the numbers that follow.
    RandomValues random;
    // The constants are written out again here instead of being taken from the pages, so a wrong
    // constant in a page shows up as a difference.
    constexpr long double b = 2.897771955e-3L, sigma = 5.670374419e-8L;
    constexpr long double sunRadius = 6.957e8L, sunLuminosity = 3.828e26L;
    // In km³, which lets the radius go in as kilometres and gives v directly in km/s.
    constexpr long double gravitation = 6.67259e-20L; // km³/(kg·s²)
    for (int round = 0; round < 200; ++round) {
        // The arguments are powers of ten: T lies between 1000 and 100000 K, R between 0,01 and
        // 1000 solar radii, L between 0,001 and a million solar luminosities.
        const std::string t = random.Next(3, 5), r = random.Next(-2, 3), l = random.Next(-3, 6);
        SCOPED_TRACE(t + " " + r + " " + l);
        // The numbers are read back from the typed texts, so the laws see the same rounded inputs
        // as the page.
        const long double T = Value(t), R = Value(r), L = Value(l);
        // b / T is in metres; the factor 10⁹ turns it into the nanometres that the page shows.
        ExpectShows(ResultOf("wien", {t, ""}), b / T * 1e9L);
        // R is in solar radii, so the square of R☉ enters the product, and the division by L☉
        // gives the result in solar luminosities.
        ExpectShows(ResultOf("stefan-boltzmann", {"", r, t}), 4 * kPi * R * R * sunRadius *
                                                                  sunRadius * sigma * T * T * T *
                                                                  T / sunLuminosity);
        // The same law solved for R: L goes in as watts, and the root in metres is divided by R☉.
        ExpectShows(ResultOf("stefan-boltzmann", {l, "", t}),
                    std::sqrt(L * sunLuminosity / (4 * kPi * sigma * T * T * T * T)) / sunRadius);
        // The last write is the lifetime, so this checks t and not M. The mass L^(1/3,5) is put
        // into t = 10¹⁰ · M / L; L = 11,3137 gives M = 2 and t = 1,77 · 10⁹ years.
        ExpectShows(ResultOf("leuchtkraft", {"", l, ""}), 1e10L * std::pow(L, 1 / 3.5L) / L);

        // Masses run from 10²⁰ to 10³¹ kg and radii from 1000 to 10⁹ km, which takes in both the
        // earth and the sun as central bodies.
        const std::string m = random.Next(20, 31), radius = random.Next(3, 9);
        const long double M = Value(m), orbit = Value(radius);
        // This page writes several results, and the last write alone would give just one of them,
        // so the fields are read by index afterwards.
        const PageTexts after = AfterStart("kreisbahn", {m, radius, "", "", "", ""});
        const long double v = std::sqrt(gravitation * M / orbit);
        // Index 2 is v, after the inputs M and r.
        ExpectShows(after.Fields()[2], v);
        // Index 4 is T, shown in days, hence the division by the 86400 seconds of a day.
        ExpectShows(after.Fields()[4], 2 * kPi * orbit / v / 86400);
    }
}

TEST(OrientationPage, DayArcAndAzimuthsAgreeWithTheClosedForm) {
    // Whole degrees in steps of five, from −85 to 85. The poles are left out, where cos φ is zero
    // and the tangent has no finite value.
    for (int latitude = -85; latitude <= 85; latitude += 5) {
        for (int declination = -85; declination <= 85; declination += 5) {
            // Only stars that rise and set have both azimuths. From a sum of 90° on, the star
            // stays on one side of the horizon or just touches it: for 60° and 30° the product of
            // the tangents is 1, the edge of what acos accepts, where rounding alone could push
            // the argument outside.
            if (std::abs(latitude) + std::abs(declination) >= 90) {
                continue;
            }
            SCOPED_TRACE(std::to_string(latitude) + " " + std::to_string(declination));
            // The multiplication by kPi comes first, so the division by 180 is done in long double
            // and not between integers.
            const long double phi = latitude * kPi / 180, delta = declination * kPi / 180;
            // Whole degrees contain no decimal separator, so the output of std::to_string can be
            // typed in as it is.
            const PageTexts after =
                AfterStart("orientierung", {std::to_string(latitude), std::to_string(declination)});
            // The arc cosine gives half the day arc in radians; it is doubled, turned into degrees
            // and divided by 15° per hour. On the equator acos(0) = 90°, so the result is 180 / 15
            // = 12 hours.
            const long double hours =
                2 * std::acos(-std::tan(phi) * std::tan(delta)) * 180 / kPi / 15;
            // The fields are φ, δ, h_o, h_u and then the day arc, so it has index 4.
            ExpectShows(after.Fields()[4], hours);
            // Counted from north: a star with δ = 0 has the azimuth 90° at every latitude of the
            // grid, so it rises due east.
            const long double azimuth = std::acos(std::sin(delta) / std::cos(phi)) * 180 / kPi;
            ExpectShows(after.Fields()[5], azimuth);
            // Setting mirrors rising about the meridian, so the two azimuths add up to 360°, for
            // example 118,217° and 241,783°.
            ExpectShows(after.Fields()[6], 360 - azimuth);
        }
    }
}

} // namespace
