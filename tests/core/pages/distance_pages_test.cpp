// The photometric sub-pages and the star-to-star page over plain-string fields: each table
// types texts, presses "Start" and expects every field afterwards, or the failure with the
// texts it leaves. Tables are written with the decimal comma and also run with ".".
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <random>
#include <string>

#include "numeric/failures.h"
#include "numeric/numbers.h"
#include "page_on_texts.h"
#include "pages/distances.h"
#include "separator_variants.h"

namespace {

// Drives eight page classes through their click handlers and compares whole sets of field texts,
// so a handler's partial writes count as much as its results. Each row of a table holds the fields
// before and after one click, in the order of the page's name list; that shared order is what
// gives an index its meaning. ExpectStart builds a new page for each row and separator, so rows
// cannot influence one another. Clearing has its own check, and the star-to-star page is also
// compared with an independent formula at random positions.
template <std::size_t N> struct StartRow {
    const char* description;
    Texts<N> typed;
    Texts<N> expected;             // every field after "Start"
    const char* failure = nullptr; // the failure's message, if "Start" fails
};

// N is deduced from the name list and from the table alike, so a table made for a different number
// of fields does not compile. The handler is passed as a member pointer, which lets pages with
// unrelated handler names share this loop.
template <class PageType, std::size_t N, std::size_t Rows>
void ExpectStart(const Names<N>& names, void (PageType::*start)(char),
                 const StartRow<N> (&rows)[Rows]) {
    for (char separator : {',', '.'}) {
        for (const StartRow<N>& row : rows) {
            // The trace lasts until the end of the row, so both expectations below report the
            // row's description and separator when they fail.
            SCOPED_TRACE(std::string(row.description) + " with the separator " + separator);
            PageOnTexts<PageType, N> page(names, WithSeparator(row.typed, separator));
            // Stays empty unless Start throws. A row without a failure expects "", so an
            // unexpected Failure is reported with its message instead of ending the table.
            std::string failure;
            try {
                (page.Handlers().*start)(separator);
            } catch (const Failure& caught) {
                failure = caught.what();
            }
            // The message goes through the same conversion as the fields because it can quote a
            // typed text, as in "'1.5' ist kein gültiger Gleitkommawert".
            EXPECT_EQ(failure, row.failure ? ::WithSeparator(row.failure, separator) : "");
            // Compared after a failure too: this is what pins which fields a handler had already
            // filled or written when it threw.
            EXPECT_EQ(page.TextsNow(), WithSeparator(row.expected, separator));
        }
    }
}

// Needs no separator, since the clear handlers take none. It covers input and result fields alike:
// all N must read "0" afterwards.
template <class PageType, std::size_t N>
void ExpectClearToZero(const Names<N>& names, void (PageType::*clear)()) {
    Texts<N> typed;
    // "x" is no number, so the expectation holds only if clearing overwrites the fields whatever
    // they contain.
    typed.fill("x");
    // One field starts empty, so a clear that skipped empty fields would be noticed.
    typed[0] = "";
    PageOnTexts<PageType, N> page(names, typed);
    (page.Handlers().*clear)();
    Texts<N> zeros;
    zeros.fill("0");
    // The first field's name tells which page failed, as one test calls this helper for all the
    // pages.
    EXPECT_EQ(page.TextsNow(), zeros) << names[0];
}

// These texts are compared character for character with Failure::what(), umlauts included, so a
// change of wording in the numeric code has to be repeated here.
constexpr const char* kZeroDivide = "Gleitkommadivision durch Null";
constexpr const char* kInvalidOperation = "Ungültige Gleitkommaoperation";
constexpr const char* kOverflow = "Gleitkommaüberlauf";

constexpr const char* kNotANumberAbc = "'abc' ist kein gültiger Gleitkommawert";

// "nur  r": pc, Lj, m - M.
const Names<3> kOnlyDistance = {"Edit29", "Edit30", "Edit31"};
// The two conversions are not exact inverses: 10 pc give 32,615 light years (factor 3,2615), but
// 326,15 light years give 326,15 · 0,30661 = 100,0008515 pc. Light years other than zero win and
// the parsecs are rewritten. The "old" in the last field shows whether the modulus was reached;
// "-0" turning into "0" shows that the light years were written before the logarithm failed.
const StartRow<3> kOnlyDistanceRows[] = {
    {"both distances empty: nothing changes", {"", "", "7"}, {"", "", "7"}},
    {"ten parsecs", {"10", "", ""}, {"10", "32,615", "0"}},
    {"the parsecs decide when the light years are zero", {"100", "", ""}, {"100", "326,15", "5"}},
    {"light years decide over parsecs",
     {"50", "326,15", ""},
     {"100,0008515", "326,15", "5,00001849000885"}},
    {"light years alone", {"", "3,2615", ""}, {"1,000008515", "3,2615", "-4,99998150999115"}},
    {"both zero: the light years are written, then the logarithm of zero",
     {"0", "-0", "old"},
     {"0", "0", "old"},
     kZeroDivide},
    {"negative parsecs: the light years are written, then the logarithm fails",
     {"-10", "", "old"},
     {"-10", "-32,615", "old"},
     kInvalidOperation},
    {"light years beyond the doubles from huge parsecs",
     {"1E308", "", "old"},
     {"1E308", "0", "old"},
     kOverflow},
    {"blanks are filled, but no number",
     {" ", "", ""},
     {" ", "0", ""},
     "' ' ist kein gültiger Gleitkommawert"},
    {"the first faulty field is reported",
     {"", "1.5", ""},
     {"0", "1.5", ""},
     "'1.5' ist kein gültiger Gleitkommawert"},
};
// The modulus is 5 · log10(pc) − 5: 10 pc give 0, 100 pc give 5. Zero and negative distances
// therefore fail in the logarithm, with two different messages.
TEST(OnlyDistanceStart, GivesTheModulusOfTheDistance) {
    ExpectStart(kOnlyDistance, &OnlyDistancePage::Button14Click, kOnlyDistanceRows);
}

// "nur m-M": m - M, pc, Lj.
const Names<3> kOnlyModulus = {"Edit26", "Edit27", "Edit28"};
// The distance is 10^((modulus + 5) / 5), so 5 gives 10² = 100 pc. The limits follow from that:
// 1540 asks for 10^309, beyond a double, while 1535 gives 10^308, which fits until it is
// multiplied by 3,2615. The letters "a" and "b" mark result fields that were not written.
const StartRow<3> kOnlyModulusRows[] = {
    {"empty: no any-field test, the modulus is zero", {"", "", ""}, {"0", "10", "32,615"}},
    {"modulus five", {"5", "", ""}, {"5", "100", "326,15"}},
    {"negative modulus", {"-5", "", ""}, {"-5", "1", "3,2615"}},
    {"a very negative modulus gives zero", {"-2000", "", ""}, {"-2000", "0", "0"}},
    {"parsecs beyond the doubles: nothing written",
     {"1540", "a", "b"},
     {"1540", "a", "b"},
     kOverflow},
    {"the parsecs fit, the light years do not",
     {"1535", "a", "b"},
     {"1535", "1E308", "b"},
     kOverflow},
    {"no number", {"abc", "a", "b"}, {"abc", "a", "b"}, kNotANumberAbc},
};
TEST(OnlyModulusStart, GivesTheDistanceOfTheModulus) {
    ExpectStart(kOnlyModulus, &OnlyModulusPage::Button12Click, kOnlyModulusRows);
}

// "m und M": m, M, m - M, pc, Lj.
const Names<5> kBothMagnitudes = {"Edit14", "Edit15", "Edit16", "Edit17", "Edit18"};
// Once one magnitude is filled, an empty other one becomes "0", and that "0" stays even if the
// calculation then fails. The first overflow row fails in the subtraction itself, 1E308 − (−1E308)
// = 2E308; the later ones fail in the parsecs and in the light years.
const StartRow<5> kBothMagnitudesRows[] = {
    {"both magnitudes empty: nothing changes", {"", "", "a", "b", "c"}, {"", "", "a", "b", "c"}},
    {"m ten, M five", {"10", "5", "", "", ""}, {"10", "5", "5", "100", "326,15"}},
    {"M empty counts as zero", {"10", "", "", "", ""}, {"10", "0", "10", "1000", "3261,5"}},
    {"negative magnitudes", {"-1,5", "-6,5", "", "", ""}, {"-1,5", "-6,5", "5", "100", "326,15"}},
    {"a modulus beyond the doubles: nothing written",
     {"1E308", "-1E308", "a", "b", "c"},
     {"1E308", "-1E308", "a", "b", "c"},
     kOverflow},
    {"parsecs beyond the doubles: nothing written",
     {"1540", "", "a", "b", "c"},
     {"1540", "0", "a", "b", "c"},
     kOverflow},
    {"the modulus and parsecs are written, the light years overflow",
     {"1535", "", "a", "b", "c"},
     {"1535", "0", "1535", "1E308", "c"},
     kOverflow},
    {"no number in M", {"10", "abc", "a", "b", "c"}, {"10", "abc", "a", "b", "c"}, kNotANumberAbc},
};
TEST(BothMagnitudesStart, GivesModulusAndDistance) {
    ExpectStart(kBothMagnitudes, &BothMagnitudesPage::Button8Click, kBothMagnitudesRows);
}

// "m, m-M": m, m - M, M, pc, Lj.
const Names<5> kApparentAndModulus = {"Edit9", "Edit10", "Edit11", "Edit12", "Edit13"};
// M is m minus the modulus, so an empty m with modulus 5 gives −5. With 1540 even M stays
// unwritten although it could be computed: the parsecs are worked out before the first result is
// written. The last row shows that empty inputs are filled before any text is parsed, as the
// modulus becomes "0" although m is faulty.
const StartRow<5> kApparentAndModulusRows[] = {
    {"both inputs empty: nothing changes", {"", "", "a", "b", "c"}, {"", "", "a", "b", "c"}},
    {"m ten, modulus five", {"10", "5", "", "", ""}, {"10", "5", "5", "100", "326,15"}},
    {"m empty counts as zero", {"", "5", "", "", ""}, {"0", "5", "-5", "100", "326,15"}},
    {"parsecs beyond the doubles: nothing written",
     {"0", "1540", "a", "b", "c"},
     {"0", "1540", "a", "b", "c"},
     kOverflow},
    {"M and the parsecs are written, the light years overflow",
     {"0", "1535", "a", "b", "c"},
     {"0", "1535", "-1535", "1E308", "c"},
     kOverflow},
    {"no number in m", {"abc", "", "a", "b", "c"}, {"abc", "0", "a", "b", "c"}, kNotANumberAbc},
};
TEST(ApparentAndModulusStart, GivesAbsoluteMagnitudeAndDistance) {
    ExpectStart(kApparentAndModulus, &ApparentAndModulusPage::Button6Click,
                kApparentAndModulusRows);
}

// "M, m-M": M, m - M, m, pc, Lj.
const Names<5> kAbsoluteAndModulus = {"Edit19", "Edit20", "Edit21", "Edit22", "Edit23"};
// Here m is M plus the modulus, 1 + 1535 = 1536 in the row whose light years overflow. "1E400" is
// well formed but too large, so it must give the overflow message and not the one for a text that
// is no number.
const StartRow<5> kAbsoluteAndModulusRows[] = {
    {"both inputs empty: nothing changes", {"", "", "a", "b", "c"}, {"", "", "a", "b", "c"}},
    {"M five, modulus five", {"5", "5", "", "", ""}, {"5", "5", "10", "100", "326,15"}},
    {"modulus empty counts as zero",
     {"4,83", "", "", "", ""},
     {"4,83", "0", "4,83", "10", "32,615"}},
    {"parsecs beyond the doubles: nothing written",
     {"0", "1540", "a", "b", "c"},
     {"0", "1540", "a", "b", "c"},
     kOverflow},
    {"m and the parsecs are written, the light years overflow",
     {"1", "1535", "a", "b", "c"},
     {"1", "1535", "1536", "1E308", "c"},
     kOverflow},
    {"a typed value beyond the doubles",
     {"1E400", "", "a", "b", "c"},
     {"1E400", "0", "a", "b", "c"},
     kOverflow},
};
TEST(AbsoluteAndModulusStart, GivesApparentMagnitudeAndDistance) {
    ExpectStart(kAbsoluteAndModulus, &AbsoluteAndModulusPage::Button10Click,
                kAbsoluteAndModulusRows);
}

// "r, m": pc, Lj, m, M, m - M. Every result is held before the first is written.
const Names<5> kDistanceAndApparent = {"Edit5", "Edit6", "Edit7", "Edit8", "Edit24"};
// Only the two distances decide whether anything happens; m alone leaves even the empty fields
// empty. Compare the failing rows with those of "nur  r": there −10 pc leave "-32,615" behind,
// here just the "0" that filled the empty field, and "-0" stays as typed.
const StartRow<5> kDistanceAndApparentRows[] = {
    {"only m filled: nothing changes", {"", "", "10", "a", "b"}, {"", "", "10", "a", "b"}},
    {"hundred parsecs, m ten", {"100", "", "10", "", ""}, {"100", "326,15", "10", "5", "5"}},
    {"m empty counts as zero", {"10", "", "", "", ""}, {"10", "32,615", "0", "0", "0"}},
    {"light years decide over parsecs",
     {"50", "326,15", "10", "", ""},
     {"100,0008515", "326,15", "10", "4,99998150999115", "5,00001849000885"}},
    {"both zero: nothing written, not even the light years",
     {"0", "-0", "10", "a", "b"},
     {"0", "-0", "10", "a", "b"},
     kZeroDivide},
    {"negative parsecs: the derived light years are not written",
     {"-10", "", "10", "a", "b"},
     {"-10", "0", "10", "a", "b"},
     kInvalidOperation},
    {"light years beyond the doubles from huge parsecs",
     {"1E308", "", "10", "a", "b"},
     {"1E308", "0", "10", "a", "b"},
     kOverflow},
    {"no number in m", {"100", "", "abc", "a", "b"}, {"100", "0", "abc", "a", "b"}, kNotANumberAbc},
};
TEST(DistanceAndApparentStart, GivesAbsoluteMagnitudeAndModulus) {
    ExpectStart(kDistanceAndApparent, &DistanceAndApparentPage::Button4Click,
                kDistanceAndApparentRows);
}

// "r, M": pc, Lj, M, m, m - M. Every result is held before the first is written.
const Names<5> kDistanceAndAbsolute = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit25"};
// The light-year row has small digits that are easy to break: 32,615 · 0,30661 = 10,00008515 pc,
// whose modulus is about 1,849E-5. It appears once added to M = 1 and once alone, where the text
// switches to exponent form.
const StartRow<5> kDistanceAndAbsoluteRows[] = {
    {"only M filled: nothing changes", {"", "", "5", "a", "b"}, {"", "", "5", "a", "b"}},
    {"hundred parsecs, M zero", {"100", "", "0", "", ""}, {"100", "326,15", "0", "5", "5"}},
    {"M empty counts as zero", {"100", "", "", "", ""}, {"100", "326,15", "0", "5", "5"}},
    {"light years alone",
     {"", "32,615", "1", "", ""},
     {"10,00008515", "32,615", "1", "1,00001849000885", "1,84900088460171E-5"}},
    {"both zero, as Löschen leaves them: nothing written",
     {"0", "0", "3", "a", "b"},
     {"0", "0", "3", "a", "b"},
     kZeroDivide},
    {"negative light years: the derived parsecs are not written",
     {"1", "-1", "3", "a", "b"},
     {"1", "-1", "3", "a", "b"},
     kInvalidOperation},
    {"no number in the light years",
     {"", "abc", "", "a", "b"},
     {"0", "abc", "0", "a", "b"},
     kNotANumberAbc},
};
TEST(DistanceAndAbsoluteStart, GivesApparentMagnitudeAndModulus) {
    ExpectStart(kDistanceAndAbsolute, &DistanceAndAbsolutePage::RechnungClick,
                kDistanceAndAbsoluteRows);
}

// "Stern - Stern", fields in the order of clearing: Ra1, Ra2, Rek1a, Rek1b, Rek1c, Rek2a,
// Rek2b, Rek2c, Dek1a, DEk1b, Dek1c, Dek2a, Dek2b, Dek2c, Ausgabe.
const Names<15> kStarToStar = {"Ra1",   "Ra2",   "Rek1a", "Rek1b", "Rek1c",
                               "Rek2a", "Rek2b", "Rek2c", "Dek1a", "DEk1b",
                               "Dek1c", "Dek2a", "Dek2b", "Dek2c", "Ausgabe"};
// The expected values can be checked by hand. Parts of an angle are added with their own signs:
// −10 and −30 minutes make −10,5°, a distance of 2 · sin(5,25°) = 0,183; −10 and +30 make −9,5°
// and 0,1656. Ninety minutes equal 1,5 hours or 22,5°, so both rows give √(5 − 4 · cos 22,5°) =
// 1,142. In the last row the distances have opposite signs in the same direction, so the result
// would be 2E308.
const StartRow<15> kStarToStarRows[] = {
    {"both distances empty: nothing changes",
     {"", "", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "old"},
     {"", "", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "old"}},
    {"only the first distance",
     {"10", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
     {"10", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "10"}},
    {"same direction",
     {"10", "4", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", ""},
     {"10", "4", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "6"}},
    {"opposite directions",
     {"1", "1", "", "", "", "12", "", "", "", "", "", "", "", "", ""},
     {"1", "1", "0", "0", "0", "12", "0", "0", "0", "0", "0", "0", "0", "0", "2"}},
    {"pole and equator",
     {"1", "1", "", "", "", "", "", "", "90", "", "", "", "", "", ""},
     {"1", "1", "0", "0", "0", "0", "0", "0", "90", "0", "0", "0", "0", "0", "1,41421356237309"}},
    {"southern declination with the sign on every part",
     {"1", "1", "", "", "", "", "", "", "-10", "-30", "0", "", "", "", ""},
     {"1", "1", "0", "0", "0", "0", "0", "0", "-10", "-30", "0", "0", "0", "0",
      "0,183003237326805"}},
    {"a minus on the degrees alone",
     {"1", "1", "", "", "", "", "", "", "-10", "30", "0", "", "", "", ""},
     {"1", "1", "0", "0", "0", "0", "0", "0", "-10", "30", "0", "0", "0", "0",
      "0,165616415024409"}},
    {"ninety minutes",
     {"1", "2", "0", "90", "", "", "", "", "", "", "", "", "", "", ""},
     {"1", "2", "0", "90", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1,14213916400536"}},
    {"one and a half hours",
     {"1", "2", "1,5", "0", "", "", "", "", "", "", "", "", "", "", ""},
     {"1", "2", "1,5", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1,14213916400536"}},
    {"seconds of both angles",
     {"3", "5", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-10", "-11", "-12", ""},
     {"3", "5", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-10", "-11", "-12",
      "3,77087742595633"}},
    {"all zero, as Löschen leaves them",
     {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
     {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    {"star 1's declination is read before star 2's right ascension",
     {"1", "", "", "", "", "x", "", "", "y", "", "", "", "", "", "old"},
     {"1", "0", "0", "0", "0", "x", "0", "0", "y", "0", "0", "0", "0", "0", "old"},
     "'y' ist kein gültiger Gleitkommawert"},
    {"a distance beyond the doubles",
     {"1E308", "-1E308", "", "", "", "", "", "", "", "", "", "", "", "", "old"},
     {"1E308", "-1E308", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "old"},
     kOverflow},
};
TEST(StarToStarStart, GivesTheDistanceInSpace) {
    ExpectStart(kStarToStar, &StarToStarPage::RechneClick, kStarToStarRows);
}

// The zeros matter for a later Start: "0" counts as filled, so after clearing, the pages that take
// a logarithm of the distance report a division by zero instead of doing nothing.
TEST(DistancePagesClear, WritesZeroIntoEveryFieldOfThePage) {
    ExpectClearToZero(kOnlyDistance, &OnlyDistancePage::Button13Click);
    ExpectClearToZero(kOnlyModulus, &OnlyModulusPage::Button11Click);
    ExpectClearToZero(kBothMagnitudes, &BothMagnitudesPage::Button7Click);
    ExpectClearToZero(kApparentAndModulus, &ApparentAndModulusPage::Button5Click);
    ExpectClearToZero(kAbsoluteAndModulus, &AbsoluteAndModulusPage::Button9Click);
    ExpectClearToZero(kDistanceAndApparent, &DistanceAndApparentPage::Button3Click);
    ExpectClearToZero(kDistanceAndAbsolute, &DistanceAndAbsolutePage::Button2Click);
    ExpectClearToZero(kStarToStar, &StarToStarPage::Button1Click);
}

// Distances from a few units to a few thousand, angles on the whole sphere, each typed as a
// whole number with two decimals.
struct StarPosition {
    // Each number is held in hundredths, so 150 stands for 1,50. Integers let the typed text and
    // the reference value come from the same exact number.
    int distance;
    int hours, minutes, seconds;
    int degrees, arcminutes, arcseconds; // all with the same sign
};

// Builds the text from integers, so no floating-point formatting can disturb the input: 105
// becomes "1,05".
std::string Hundredths(int value, char separator) {
    // The sign is kept apart because integer division would lose it for small values: −5 / 100 is
    // 0, yet the text must be "-0,05".
    const std::string sign = value < 0 ? "-" : "";
    const int magnitude = std::abs(value);
    const std::string decimals = std::to_string(magnitude % 100);
    return sign + std::to_string(magnitude / 100) + separator + (decimals.size() < 2 ? "0" : "") +
           decimals;
}

// Gives distances from 0,01 to 5000,00, with minutes and seconds up to 59,99.
StarPosition RandomPosition(std::mt19937& random) {
    auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Drawn once and applied to all three parts of the declination, because the page adds the
    // parts with their own signs; mixed signs would describe a different angle.
    const int south = between(0, 1) == 1 ? -1 : 1;
    // The members of a braced list are evaluated from left to right, so the draws happen in a
    // fixed order. Reordering them changes the positions that a seed produces.
    return {between(1, 500000),      between(0, 2300),         between(0, 5999),
            between(0, 5999),        south * between(0, 8900), south * between(0, 5999),
            south * between(0, 5999)};
}

long double HundredthsValue(int value) {
    // The long double divisor prevents an integer division, which would drop the decimals.
    return value / 100.0L;
}

// A full circle is 24 hours, hence π / 12 per hour: 1 hour 30 minutes become 1,5 · π / 12, which
// is 22,5°.
long double RightAscension(const StarPosition& star) {
    return (HundredthsValue(star.hours) + HundredthsValue(star.minutes) / 60 +
            HundredthsValue(star.seconds) / 3600) *
           (Pi / 12);
}

// Adding the parts without looking at the sign is correct only because they share one: −10° −30′
// gives −10,5°.
long double Declination(const StarPosition& star) {
    return (HundredthsValue(star.degrees) + HundredthsValue(star.arcminutes) / 60 +
            HundredthsValue(star.arcseconds) / 3600) *
           (Pi / 180);
}

// The law of cosines on the sphere: d² = r1² + r2² − 2·r1·r2·cos θ.
long double LawOfCosines(const StarPosition& a, const StarPosition& b) {
    const long double r1 = HundredthsValue(a.distance), r2 = HundredthsValue(b.distance);
    // The cosine of the angle between the two directions; it is 1 for the same direction, which
    // reduces the distance to |r1 − r2|, and −1 for opposite ones, which gives r1 + r2.
    const long double cosTheta = std::sin(Declination(a)) * std::sin(Declination(b)) +
                                 std::cos(Declination(a)) * std::cos(Declination(b)) *
                                     std::cos(RightAscension(a) - RightAscension(b));
    return std::sqrt(r1 * r1 + r2 * r2 - 2 * r1 * r2 * cosTheta);
}

std::string StarDistanceText(const StarPosition& a, const StarPosition& b, char separator) {
    auto text = [separator](int value) { return Hundredths(value, separator); };
    // The order must match kStarToStar: both distances, both right ascensions, then both
    // declinations. Listing all of star a first would put its values into star b's fields without
    // any error.
    Texts<15> typed = {text(a.distance),   text(b.distance),   text(a.hours),
                       text(a.minutes),    text(a.seconds),    text(b.hours),
                       text(b.minutes),    text(b.seconds),    text(a.degrees),
                       text(a.arcminutes), text(a.arcseconds), text(b.degrees),
                       text(b.arcminutes), text(b.arcseconds), ""};
    PageOnTexts<StarToStarPage, 15> page(kStarToStar, typed);
    // Nothing is caught here, so a Failure on these valid inputs escapes and fails the test.
    page.Handlers().RechneClick(separator);
    // Index 14 is "Ausgabe", the last of the fifteen names.
    return page.TextsNow()[14];
}

TEST(StarToStarStart, AgreesWithTheLawOfCosinesAndIsSymmetric) {
    // The fixed seed repeats the same positions on every run with one standard library. The
    // distribution's algorithm is left to the library, so a trial number may mean other positions
    // elsewhere.
    std::mt19937 random(20261216);
    for (int trial = 0; trial < 300; ++trial) {
        const StarPosition a = RandomPosition(random);
        const StarPosition b = RandomPosition(random);
        for (char separator : {',', '.'}) {
            const std::string there = StarDistanceText(a, b, separator);
            const long double expected = LawOfCosines(a, b);
            // The law of cosines loses digits when the stars are close compared with their
            // distances; the tolerance follows the larger distance.
            const long double scale = std::max(a.distance, b.distance) / 100.0L;
            // The text is parsed with the separator it was written with. At a larger distance of
            // 5000 the allowed difference is 5000 · 1e-12 = 5e-9.
            EXPECT_NEAR(static_cast<double>(ParseNumber(there, separator)),
                        static_cast<double>(expected), static_cast<double>(scale * 1e-12L))
                << "trial " << trial;
            // Swapping the stars must give the identical text, not just a close value, so the
            // page's calculation has to round the same way in both orders.
            EXPECT_EQ(StarDistanceText(b, a, separator), there) << "trial " << trial;
        }
    }
}

} // namespace
