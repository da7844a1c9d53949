// "Temperaturen" and "Winkel" through their page functions: the sentences and scales of the six
// directions, the angle chain from each of its fields, failures with the texts they leave, the
// writes in order, and the worked solutions.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "numeric/numbers.h"
#include "page_cases.h"

namespace {

// "Temperaturen": Edit54; the labels Label101 (the input's scale) and Label102 (the sentence).

// A conversion that succeeds: the field keeps its text, both labels are written.
PageCase Temperature(const char* description, int item, const char* typed, const char* scale,
                     const char* sentence) {
    // The typed text stands twice, before and after, because this page does not write its input
    // field; the 1 is the number of Starts. The labels are expected in the page's order, scale
    // before sentence, although the page writes them the other way round.
    return {"temperatur", description, {typed}, {typed}, 1, std::nullopt, item, {scale, sentence}};
}

// A conversion that fails: nothing on the page changes.
PageCase TemperatureFailure(const char* description, int item, const char* typed,
                            ExpectedFailure failure) {
    // "alt" is the text both labels hold before Start. Finding it again afterwards shows that the
    // failure came before the first write.
    return {"temperatur", description, {typed}, {typed}, 1, failure, item, {"alt", "alt"}};
}

TEST(TemperaturePage, WritesTheSentenceAndTheInputScale) {
    // Items 0 to 2 lead from Celsius to Fahrenheit, Kelvin and Rankine, items 3 to 5 back in the
    // same order. 37 °C gives 37 · 1,8 + 32 = 98,6. Results keep six significant digits, so 20000
    // + 273,15 = 20273,15 is shown as 20273,2. The row with 273,15000028 lies just above the cut
    // to 0: its result 2,8E-7 exceeds a billionth of the typed value, about 2,73E-7.
    ExpectCases({
        Temperature("boiling water in Fahrenheit", 0, "100", "T in °C", "Das entspricht 212 °F."),
        Temperature("body temperature", 0, "37", "T in °C", "Das entspricht 98,6 °F."),
        Temperature("where Celsius and Fahrenheit meet", 0, "-40", "T in °C",
                    "Das entspricht -40 °F."),
        Temperature("and back", 3, "-40", "T in °F", "Das entspricht -40 °C."),
        Temperature("Fahrenheit to Celsius", 3, "212", "T in °F", "Das entspricht 100 °C."),
        Temperature("Celsius to Kelvin", 1, "0", "T in °C", "Das entspricht 273,15 K."),
        Temperature("boiling water in Kelvin", 1, "100", "T in °C", "Das entspricht 373,15 K."),
        Temperature("boiling water in Fahrenheit to Celsius", 3, "100", "T in °F",
                    "Das entspricht 37,7778 °C."),
        Temperature("five integer digits keep six significant ones", 1, "20000", "T in °C",
                    "Das entspricht 20273,2 K."),
        Temperature("Kelvin zero point", 4, "0", "T in K", "Das entspricht -273,15 °C."),
        // 273,15 held as a double less 273.15 held in extended leaves about -2.3E-14: noise
        // far below a billionth of the typed value, written as 0.
        Temperature("a typed 273,15 K is 0 °C", 4, "273,15", "T in K", "Das entspricht 0 °C."),
        Temperature("a result a billionth of the typed value stays", 4, "273,15000028", "T in K",
                    "Das entspricht 2,8E-7 °C."),
        Temperature("large values in Kelvin", 4, "1E308", "T in K", "Das entspricht 1E308 °C."),
        Temperature("Fahrenheit cannot overflow", 3, "1E308", "T in °F",
                    "Das entspricht 5,55556E307 °C."),
        Temperature("tiny values", 0, "1E-400", "T in °C", "Das entspricht 32 °F."),
        Temperature("blanks around the number", 2, "  10  ", "T in °C",
                    "Das entspricht 509,67 °R."),
        // Rankine is 1.8 x 273.15: both scales agree about the zero points.
        Temperature("0 °C in Rankine", 2, "0", "T in °C", "Das entspricht 491,67 °R."),
        Temperature("Rankine zero point is the Kelvin one", 5, "0", "T in °R",
                    "Das entspricht -273,15 °C."),
        Temperature("absolute zero in Rankine", 2, "-273,15", "T in °C", "Das entspricht 0 °R."),
        Temperature("a typed 491,67 °R is 0 °C", 5, "491,67", "T in °R", "Das entspricht 0 °C."),
        Temperature("Rankine to Celsius", 5, "671,67", "T in °R", "Das entspricht 100 °C."),
        // No item chosen, which the page itself never brings about: nothing happens, not even
        // the reading of the field.
        {"temperatur", "no item chosen", {"x"}, {"x"}, 1, std::nullopt, -1, {"alt", "alt"}},
        {"temperatur", "an item beyond the six", {"x"}, {"x"}, 1, std::nullopt, 6, {"alt", "alt"}},
    });
}

TEST(TemperaturePage, FailuresLeaveBothLabelsAsTheyWere) {
    // Unlike on the Kepler and angle pages, an empty field is not taken as 0 but rejected. The two
    // overflows in the calculation lie close to the limit: 1E308 · 1,8 is 1,8E308, just above the
    // largest double of about 1,7977E308. The result has to be held as a double before a label is
    // written, or a failure would leave a label from the new run beside one from the old.
    ExpectCases({
        TemperatureFailure("an empty field is no number", 0, "", NoNumber("", "Edit54")),
        TemperatureFailure("the other decimal point", 1, "1.5", NoNumber("1.5", "Edit54")),
        TemperatureFailure("a unit", 3, "5 °F", NoNumber("5 °F", "Edit54")),
        TemperatureFailure("beyond the doubles when read", 4, "1E400",
                           {FailureKind::Overflow, "Gleitkommaüberlauf", "Edit54"}),
        TemperatureFailure("Fahrenheit beyond the doubles", 0, "1E308", kOverflow),
        TemperatureFailure("Rankine beyond the doubles", 2, "-1E308", kOverflow),
        TemperatureFailure("zero times a power beyond the range", 0, "0E4999",
                           NoNumber("0E4999", "Edit54")),
    });
}

TEST(TemperaturePage, WritesTheSentenceBeforeTheScale) {
    // Looks at the list of writes because the final label texts are the same in either order.
    EXPECT_EQ(
        StartOn("temperatur", {"100"}, 0).writes,
        (std::vector<Write>{{"Label102", "Das entspricht 212 °F."}, {"Label101", "T in °C"}}));
}

TEST(TemperaturePage, AnotherItemTakesEffectAtTheNextStart) {
    const PageDescription& page = PageByKey("temperatur");
    // Carries the texts from one Start to the next, so the second run below begins with what the
    // first one left.
    PageTexts texts(page, {"100"});
    texts.Apply(Start(page, texts.Input(0, ',')).writes);
    EXPECT_EQ(texts.Labels(), (std::vector<std::string>{"T in °C", "Das entspricht 212 °F."}));
    // Only the item changes. The field still holds 100, now read as Kelvin: 100 - 273,15 =
    // -173,15. Both labels have to follow, or the scale shown would belong to the earlier
    // direction.
    texts.Apply(Start(page, texts.Input(4, ',')).writes);
    EXPECT_EQ(texts.Labels(), (std::vector<std::string>{"T in K", "Das entspricht -173,15 °C."}));
}

TEST(TemperaturePage, HasNoClearingButton) {
    const PageDescription& page = PageByKey("temperatur");
    // An empty caption stands for a page without the button. Clear then gives no writes, even
    // though the page has a field that could be set to 0.
    EXPECT_TRUE(page.clearButton.empty());
    EXPECT_TRUE(Clear(page).empty());
    EXPECT_EQ(page.choice, "Auswahl");
}

// "Winkel": Edit45 to Edit53, G, M, S, A, AM, AS, sin, cos, tan.

TEST(AnglePage, RunsTheChainFromTheFirstGivenValue) {
    // The first value other than 0 starts the chain, and G, M and S count as one angle: 12 and 30
    // give 12 + 30 / 60 = 12,5. The angle is finally taken back from the tangent, so 120 returns
    // as 60 and 200 as 20. G, M and S come from A rounded to hundredths of a second: 59,999999° is
    // 215999,9964″, which becomes 216000,00″ and so 60, 0 and 0,00 instead of 59, 59 and 60,00. A
    // given sine of 1 ends the chain early, which leaves AM and AS at 0.
    ExpectCases({
        {"winkel",
         "all empty: nothing changes",
         {"", "", "", "", "", "", "", "", ""},
         {"", "", "", "", "", "", "", "", ""}},
        {"winkel",
         "all zero: nothing written",
         {"0", "0", "0", "0", "0", "0", "0", "0", "0"},
         {"0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {"winkel",
         "45 degrees",
         {"45", "", "", "", "", "", "", "", ""},
         {"45", "0", "0,00", "45,0000", "2700,00", "162000,0000", "0,707107", "0,707107",
          "1,000000"}},
        {"winkel",
         "degrees and minutes",
         {"12", "30", "", "", "", "", "", "", ""},
         {"12", "30", "0,00", "12,5000", "750,00", "45000,0000", "0,216440", "0,976296",
          "0,221695"}},
        // The sine held as a double lies just below the root of 3 / 2, so the angle comes back
        // a hair below 60: the parts round it to hundredths of a second like the decimal fields.
        {"winkel",
         "60 degrees come back a hair below, and the parts show 60",
         {"60", "", "", "", "", "", "", "", ""},
         {"60", "0", "0,00", "60,0000", "3600,00", "216000,0000", "0,866025", "0,500000",
          "1,732050"}},
        {"winkel",
         "a negative angle comes back positive",
         {"-30", "", "", "", "", "", "", "", ""},
         {"30", "0", "0,00", "30,0000", "1800,00", "108000,0000", "0,500000", "0,866025",
          "0,577350"}},
        {"winkel",
         "120 degrees come back as 60",
         {"120", "", "", "", "", "", "", "", ""},
         {"60", "0", "0,00", "60,0000", "3600,00", "216000,0000", "0,866025", "0,500000",
          "1,732050"}},
        {"winkel",
         "200 degrees come back as 20",
         {"", "", "", "200", "", "", "", "", ""},
         {"20", "0", "0,00", "20,0000", "1200,00", "72000,0000", "0,342020", "0,939693",
          "0,363970"}},
        {"winkel",
         "half a degree in minutes: small angles lose digits",
         {"", "30", "", "", "", "", "", "", ""},
         {"0", "30", "0,00", "0,5000", "30,00", "1800,0000", "0,008727", "0,999962", "0,008727"}},
        {"winkel",
         "the obliquity of the ecliptic",
         {"23", "26", "21", "", "", "", "", "", ""},
         {"23", "26", "21,00", "23,4392", "1406,35", "84381,0000", "0,397775", "0,917483",
          "0,433550"}},
        // The parts are those of A rounded to hundredths of a second.
        {"winkel",
         "seconds with hundredths",
         {"23", "26", "21,4", "", "", "", "", "", ""},
         {"23", "26", "21,40", "23,4393", "1406,36", "84381,4000", "0,397777", "0,917482",
          "0,433553"}},
        {"winkel",
         "a sine gives seconds with hundredths",
         {"", "", "", "", "", "", "0,43", "", ""},
         {"25", "28", "3,22", "25,4676", "1528,05", "91683,2000", "0,430000", "0,902829",
          "0,476281"}},
        {"winkel",
         "seconds alone keep their tenth",
         {"", "", "50,1", "", "", "", "", "", ""},
         {"0", "0", "50,10", "0,0139", "0,83", "50,1000", "0,000243", "1,000000", "0,000243"}},
        {"winkel",
         "a hair below whole minutes",
         {"", "", "", "59,999999", "", "", "", "", ""},
         {"60", "0", "0,00", "60,0000", "3600,00", "216000,0000", "0,866025", "0,500000",
          "1,732050"}},
        {"winkel",
         "half a degree less a trillionth",
         {"", "", "", "0,499999999999", "", "", "", "", ""},
         {"0", "30", "0,00", "0,5000", "30,00", "1800,0000", "0,008727", "0,999962", "0,008727"}},
        {"winkel",
         "a negative tangent: every part carries the sign",
         {"", "", "", "", "", "", "", "", "-0,18533904"},
         {"-10", "-30", "0,00", "-10,5000", "-630,00", "-37800,0000", "-0,182236", "0,983255",
          "-0,18533904"}},
        {"winkel",
         "arc minutes",
         {"", "", "", "", "90", "", "", "", ""},
         {"1", "30", "0,00", "1,5000", "90,00", "5400,0000", "0,026177", "0,999657", "0,026186"}},
        {"winkel",
         "arc seconds",
         {"", "", "", "", "", "5400", "", "", ""},
         {"1", "30", "0,00", "1,5000", "90,00", "5400,0000", "0,026177", "0,999657", "0,026186"}},
        {"winkel",
         "sine of 30 degrees",
         {"", "", "", "", "", "", "0,5", "", ""},
         {"30", "0", "0,00", "30,0000", "1800,00", "108000,0000", "0,500000", "0,866025",
          "0,577350"}},
        {"winkel",
         "a sine of 1 has no tangent",
         {"", "", "", "", "", "", "1", "", ""},
         {"90", "0", "0", "90,0000", "0", "0", "1", "0,000000", "unendlich"}},
        // The cosine of pi / 2 held is a tiny negative number: the tangent step takes the angle
        // from the huge negative tangent of the first steps, and "unendlich" stays.
        {"winkel",
         "90 degrees: unendlich stays after the tangent step",
         {"90", "", "", "", "", "", "", "", ""},
         {"-90", "0", "0,00", "-90,0000", "-5400,00", "-324000,0000", "-1,000000", "0,000000",
          "unendlich"}},
        {"winkel",
         "a negative cosine gives a negative angle",
         {"", "", "", "", "", "", "", "-0,5", ""},
         {"-60", "0", "0,00", "-60,0000", "-3600,00", "-216000,0000", "-0,866025", "0,500000",
          "-1,732050"}},
        {"winkel",
         "a tangent alone",
         {"", "", "", "", "", "", "", "", "1"},
         {"45", "0", "0,00", "45,0000", "2700,00", "162000,0000", "0,707107", "0,707107", "1"}},
        {"winkel",
         "a later field is overwritten by the first given one",
         {"45", "", "", "10", "", "", "", "", ""},
         {"45", "0", "0,00", "45,0000", "2700,00", "162000,0000", "0,707107", "0,707107",
          "1,000000"}},
    });
}

TEST(AnglePage, FailuresStopAtTheFailingStepKeepingWhatItWrote) {
    // Nothing is rolled back, so the expected texts show how far a run got. Faulty input and a
    // sine of 2 fail after the zeros for the empty fields but before any result. With A = 1E305
    // the arc minutes 6E306 still fit, while 3600 · 1E305 = 3,6E308 exceeds the doubles: AS and
    // the three functions keep their 0. With 1E21 the run gets as far as sine and cosine, and only
    // the tangent is missing.
    ExpectCases({
        {"winkel",
         "unendlich left by the last run is no number",
         {"", "", "", "", "", "", "1", "", "unendlich"},
         {"0", "0", "0", "0", "0", "0", "1", "0", "unendlich"},
         1,
         NoNumber("unendlich", "Edit53")},
        {"winkel",
         "the first faulty field in reading order is reported",
         {"", "x", "", "", "", "1.5", "", "", ""},
         {"0", "x", "0", "0", "0", "1.5", "0", "0", "0"},
         1,
         NoNumber("x", "Edit46")},
        {"winkel",
         "a typed value beyond the doubles",
         {"", "", "", "1E400", "", "", "", "", ""},
         {"0", "0", "0", "1E400", "0", "0", "0", "0", "0"},
         1,
         ExpectedFailure{FailureKind::Overflow, "Gleitkommaüberlauf", "Edit48"}},
        {"winkel",
         "a sine above 1",
         {"", "", "", "", "", "", "2", "", ""},
         {"0", "0", "0", "0", "0", "0", "2", "0", "0"},
         1,
         kInvalidOperation},
        {"winkel",
         "a cosine below -1",
         {"", "", "", "", "", "", "", "-1,5", ""},
         {"0", "0", "0", "0", "0", "0", "0", "-1,5", "0"},
         1,
         kInvalidOperation},
        // pi x A / 180 beyond 2^63: sine and cosine are 0, and so is their quotient's
        // numerator.
        {"winkel",
         "an angle too large for sine and cosine",
         {"", "", "", "1E21", "", "", "", "", ""},
         {"1E21", "0", "0,00", "1E21", "6E22", "3,6E24", "0,000000", "0,000000", "0"},
         1,
         kInvalidOperation},
        {"winkel",
         "arc seconds beyond the doubles",
         {"", "", "", "1E305", "", "", "", "", ""},
         {"1E305", "0", "0,00", "1E305", "6E306", "0", "0", "0", "0"},
         1,
         kOverflow},
    });
}

TEST(AnglePage, WritesTheEmptyFieldsZeroFirstThenEachStepInTurn) {
    // Edit51 holds the typed sine and gets no write. The other eight fields receive their 0 first,
    // then cosine, tangent, A and whole degrees follow. Minutes and seconds are not written again,
    // which is why the table above expects a plain 0 there and not 0,00.
    EXPECT_EQ(StartOn("winkel", {"", "", "", "", "", "", "1", "", ""}).writes,
              (std::vector<Write>{{"Edit45", "0"},
                                  {"Edit46", "0"},
                                  {"Edit47", "0"},
                                  {"Edit48", "0"},
                                  {"Edit49", "0"},
                                  {"Edit50", "0"},
                                  {"Edit52", "0"},
                                  {"Edit53", "0"},
                                  {"Edit52", "0,000000"},
                                  {"Edit53", "unendlich"},
                                  {"Edit48", "90,0000"},
                                  {"Edit45", "90"}}));
    // The arc minutes step writes the whole degrees before the decimal degrees.
    const std::vector<Write> fromArcMinutes =
        StartOn("winkel", {"0", "0", "0", "0", "90", "0", "0", "0", "0"}).writes;
    // Fewer than three writes would put begin() + 3 past the end of the vector, so the test has to
    // stop here.
    ASSERT_GE(fromArcMinutes.size(), 3U);
    // The other fields were typed as 0 and not left empty, so no filling zeros come first and the
    // list opens with the step itself. 90 arc minutes are 90 / 60 = 1,5 degrees: G is 1, A is
    // 1,5000 and M is 30. The writes after these three are left open.
    EXPECT_EQ(std::vector<Write>(fromArcMinutes.begin(), fromArcMinutes.begin() + 3),
              (std::vector<Write>{{"Edit45", "1"}, {"Edit48", "1,5000"}, {"Edit46", "30"}}));
}

TEST(AnglePage, RepeatedStartKeepsTheDegreesMinutesSecondsDeciding) {
    const PageDescription& page = PageByKey("winkel");
    PageTexts texts(page, {"45", "", "", "", "", "", "", "", ""});
    // The page has no selection, hence the choice -1. This run fills all nine fields, so from now
    // on every later Start finds several given values.
    texts.Apply(Start(page, texts.Input(-1, ',')).writes);
    // Index 3 is A. G still holds 45 from the first run and comes earlier in the reading order, so
    // the new 10 is not used as the start of the chain.
    texts.Type(3, "10");
    texts.Apply(Start(page, texts.Input(-1, ',')).writes);
    // The 10 is not merely ignored but overwritten by the A calculated from G.
    EXPECT_EQ(texts.Fields()[3], "45,0000");
    EXPECT_EQ(texts.Fields()[0], "45");
}

TEST(AnglePage, ClearWritesZeroIntoAllNineFieldsUnendlichIncluded) {
    const PageDescription& page = PageByKey("winkel");
    PageTexts texts = AfterStart("winkel", {"", "", "", "", "", "", "1", "", ""});
    // Makes sure the state under test is really there. "unendlich" is no number, so another Start
    // would fail on this field; Clear has to replace it without reading it.
    ASSERT_EQ(texts.Fields()[8], "unendlich");
    texts.Apply(Clear(page));
    EXPECT_EQ(texts.Fields(), std::vector<std::string>(9, "0"));
    // Compares the writes themselves, because the final texts would not show a field written
    // twice. Clear depends on the description alone, so calling it again gives the same list.
    EXPECT_EQ(Clear(page), ZeroInto(page.fields));
}

// Random angles typed into each of the six angle fields come back between 0 and 90 degrees
// with the magnitude of their sine, computed here directly.
TEST(AnglePage, TheChainEndsBetweenZeroAndNinetyDegreesWithTheSineOfTheGivenAngle) {
    // One of the six angle fields by its index, with the number of its units in one degree.
    struct Unit {
        std::size_t field;
        long double perDegree;
    };
    // G, M, S and then A, AM, AS. Ten degrees, for example, are typed as 36000 into field 2 or
    // field 5, since 10 · 3600 = 36000.
    const Unit units[] = {{0, 1}, {1, 60}, {2, 3600}, {3, 1}, {4, 60}, {5, 3600}};
    // The fixed seed gives the same engine sequence on every run, so a failing trial can be
    // repeated. One generator serves all loops, which keeps the trials from reusing the same
    // angles.
    std::mt19937_64 random(20261216);
    // Two full turns in each direction, so that both signs, all quadrants and angles beyond 360
    // degrees can occur.
    std::uniform_real_distribution<double> degrees(-720, 720);
    constexpr long double kRadiansPerDegree = 3.14159265358979323846264338327950288L / 180;
    for (char separator : {',', '.'}) {
        for (const Unit& unit : units) {
            for (int trial = 0; trial < 200; ++trial) {
                // Scales the drawn degrees to the unit of the field. The text may hold fewer
                // digits than the double, so from here on the text is the input and the drawn
                // number is no longer used.
                const std::string typed =
                    FormatGeneral(degrees(random) * static_cast<double>(unit.perDegree), separator);
                // Reads the typed text back and narrows it to a double, as typed values are held,
                // before dividing in extended precision. Taking the drawn angle instead would add
                // the rounding of the text to the difference measured below.
                const long double given =
                    static_cast<double>(ParseNumber(typed, separator)) / unit.perDegree;
                // Removes whole turns before the multiplication with the rounded factor, so that
                // its error does not grow with them. std::fmod keeps the sign, and std::fabs then
                // drops the sign of the sine: -560 becomes -200, whose sine has the magnitude
                // 0,342020, the same as for 20 degrees.
                const long double expectedSine =
                    std::fabs(std::sin(std::fmod(given, 360.0L) * kRadiansPerDegree));
                SCOPED_TRACE(typed + " in field " + std::to_string(unit.field));

                // Nine empty texts, of which one is filled. Any other value would compete with it,
                // because the first one given decides.
                std::vector<std::string> texts(9);
                texts[unit.field] = typed;
                // The separator goes to the page as well, so the results come back written with it
                // and have to be parsed with the same one below.
                const std::vector<std::string> after =
                    AfterStart("winkel", texts, separator).Fields();
                const long double angle = ParseNumber(after[3], separator);
                // Both ends belong to the range, because A is rounded to four decimals: 89,99996
                // would be shown as 90,0000. Exactly 90 typed as degrees is the exception in the
                // table above, where it comes back as -90,0000.
                EXPECT_GE(angle, 0);
                EXPECT_LE(angle, 90);
                // A is shown with four decimals; the sine with six.
                EXPECT_NEAR(std::sin(angle * kRadiansPerDegree), expectedSine, 1e-6L);
                // Six decimals are off by at most 5E-7, and the bound leaves a little room above
                // that. The bound for the angle follows in the same way: four decimals are off by
                // at most 0,00005 degrees, which is about 8,7E-7 in radians, and the sine changes
                // by no more than its angle does.
                EXPECT_NEAR(ParseNumber(after[6], separator), expectedSine, 6e-7L);
            }
        }
    }
}

} // namespace
