// Tasks of "Entfernungen": the stars of the example file, their parallaxes, distances and
// magnitudes, and the distance between two of them.
#include <string>
#include <vector>

#include "pages/photometric_pages.h"
#include "pages/star_to_star_page.h"
#include "pages/trigonometric_page.h"
#include "worksheets/task_kinds.h"
#include "worksheets/task_text.h"
#include "worksheets/textbook_data.h"

namespace {

// Makes a string of the name, so that the questions can be built from it with "+".
std::string Nominative(const TableStar& star) {
    return std::string(star.nominative);
}
// Returns the possessive without an ending, which the questions add to suit the noun: "e" before
// "Entfernung", "en" before "Entfernungsmodul". The star's data must therefore hold a bare stem
// such as "sein" or "ihr".
std::string His(const TableStar& star) {
    return std::string(star.possessive);
}

// "trigonometrisch"

// The star's distance in light years as the trigonometric page gives it, to three digits.
std::string LightYearsOf(const TableStar& star) {
    // The page itself does the conversion, so a given distance agrees with what the program
    // calculates. For 10 pc it comes to about 32.62 light years, which three digits cut to 32.6.
    return Significant(ResultOf(TrigonometricPage(),
                                {{trigonometric_page::kParsecs, std::string(star.parsecs)}},
                                trigonometric_page::kLightYears),
                       3);
}

TaskDraft TrigonometricDraft(const TableStar& star, std::string question,
                             trigonometric_page::Field given, std::string_view value) {
    // Fills just one field, the one named by `given`; the three tasks below differ only in that
    // field, its value and their wording.
    return DraftFor(TrigonometricPage(), std::move(question), {{given, std::string(value)}},
                    Body(star.nominative));
}

TaskDraft ParallaxTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    // The parallax is taken straight from the star's data, with no calculation before the question
    // is put.
    return TrigonometricDraft(star,
                              "Die jährliche Parallaxe von " + std::string(star.dative) +
                                  " beträgt " + Shown(star.parallax) + "″. Berechne " + His(star) +
                                  "e Entfernung in Parsec, in Lichtjahren und in Metern.",
                              trigonometric_page::kParallax, star.parallax);
}

TaskDraft ParsecTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    // "His" appears twice because the question asks for two things, the parallax and the distance
    // in other units, and both nouns take the ending "e".
    return TrigonometricDraft(star,
                              Nominative(star) + " ist " + Shown(star.parsecs) +
                                  " pc von uns entfernt. Berechne " + His(star) +
                                  "e Parallaxe und " + His(star) +
                                  "e Entfernung in Lichtjahren und in Metern.",
                              trigonometric_page::kParsecs, star.parsecs);
}

TaskDraft LightYearTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    // Calculated once and used for both the question and the field. The solution thus starts from
    // the rounded figure the reader sees, and its parsecs may differ slightly from the star's own.
    const std::string lightYears = LightYearsOf(star);
    return TrigonometricDraft(star,
                              Nominative(star) + " ist " + Shown(lightYears) +
                                  " Lichtjahre von uns entfernt. Rechne die Entfernung in Parsec "
                                  "und in Meter um und berechne " +
                                  His(star) + "e Parallaxe.",
                              trigonometric_page::kLightYears, lightYears);
}

// "fotometrisch"

using namespace photometric_page;

// The star's distance in parsecs or in light years, as the coin falls: the text for the
// question and the two fields' texts.
struct GivenDistance {
    // The number together with its unit, ready for the sentence.
    std::string shown;
    // Exactly one of this and `lightYears` is set by EitherDistance; the other is an empty text.
    std::string parsecs;
    std::string lightYears;
};

GivenDistance EitherDistance(SheetRandom& random, const TableStar& star) {
    // For a star at 10 pc, one side of the coin gives a text in "Lichtjahre" with `parsecs` empty,
    // the other gives "10 pc" with `lightYears` empty. Only the first needs the trigonometric
    // page, since the star's data hold parsecs.
    if (random.Coin()) {
        const std::string lightYears = LightYearsOf(star);
        return {Shown(lightYears) + " Lichtjahre", "", lightYears};
    }
    return {Shown(star.parsecs) + " pc", std::string(star.parsecs), ""};
}

// The star's distance modulus as the page "nur  r" gives it, to two decimals.
std::string ModulusOf(const TableStar& star) {
    // The modulus is 5 lg r − 5 with r in parsecs: 10 pc gives 0 and 100 pc gives 5.
    return WithDecimals(
        ResultOf(OnlyDistancePage(), {{kOnlyParsecs, std::string(star.parsecs)}}, kOnlyModulus), 2);
}

// The star's absolute magnitude as the page "r, m" gives it, to two decimals.
std::string AbsoluteOf(const TableStar& star) {
    // Enters distance and apparent magnitude and reads back the magnitude sought. At 100 pc, where
    // the modulus is 5, an apparent magnitude of 1 gives an absolute one of −4.
    return WithDecimals(ResultOf(DistanceAndApparentPage(),
                                 {{kPairParsecs, std::string(star.parsecs)},
                                  {kMagnitudeGiven, std::string(star.magnitude)}},
                                 kMagnitudeSought),
                        2);
}

TaskDraft OnlyDistanceTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    const GivenDistance distance = EitherDistance(random, star);
    // Both distance fields are listed, because which of them was given depends on the coin; the
    // one not given receives an empty text.
    return DraftFor(OnlyDistancePage(),
                    Nominative(star) + " ist " + distance.shown + " von uns entfernt. Berechne " +
                        His(star) + "en Entfernungsmodul m − M.",
                    {{kOnlyParsecs, distance.parsecs}, {kOnlyLightYears, distance.lightYears}},
                    Body(star.nominative));
}

TaskDraft OnlyModulusTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    // The rounded modulus stands in the question and in the field alike, so the page solves the
    // very task that is printed, even if its distance is not exactly the star's parsecs.
    const std::string modulus = ModulusOf(star);
    return DraftFor(OnlyModulusPage(),
                    "Der Entfernungsmodul von " + std::string(star.dative) +
                        " beträgt m − M = " + Shown(modulus) + ". Berechne " + His(star) +
                        "e Entfernung in Parsec und in Lichtjahren.",
                    {{kModulusGiven, modulus}}, Body(star.nominative));
}

TaskDraft BothMagnitudesTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    const std::string absolute = AbsoluteOf(star);
    // On this page the first given value is m and the second M. The draft is put together
    // directly: DraftFor gets an empty question and supplies only the field texts.
    return {Nominative(star) + " hat die scheinbare Helligkeit m = " + Shown(star.magnitude) +
                " und die absolute Helligkeit M = " + Shown(absolute) +
                ". Berechne den Entfernungsmodul und " + His(star) + "e Entfernung.",
            DraftFor(BothMagnitudesPage(), {},
                     {{kFirstGiven, std::string(star.magnitude)}, {kSecondGiven, absolute}})
                .texts,
            -1, Body(star.nominative)};
}

TaskDraft ApparentAndModulusTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    const std::string modulus = ModulusOf(star);
    // The same two field names as in BothMagnitudesTask, but on this page the second one takes the
    // modulus, not M.
    return {Nominative(star) + " hat die scheinbare Helligkeit m = " + Shown(star.magnitude) +
                " und den Entfernungsmodul m − M = " + Shown(modulus) + ". Berechne " + His(star) +
                "e absolute Helligkeit und " + His(star) + "e Entfernung.",
            DraftFor(ApparentAndModulusPage(), {},
                     {{kFirstGiven, std::string(star.magnitude)}, {kSecondGiven, modulus}})
                .texts,
            -1, Body(star.nominative)};
}

TaskDraft AbsoluteAndModulusTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    const std::string absolute = AbsoluteOf(star);
    const std::string modulus = ModulusOf(star);
    // Here the first field takes M and the second the modulus. Both were rounded to two decimals
    // separately, each by up to 0.005, so their sum, the apparent magnitude sought, can differ
    // from the star's own by as much as 0.01.
    return {
        Nominative(star) + " hat die absolute Helligkeit M = " + Shown(absolute) +
            " und den Entfernungsmodul m − M = " + Shown(modulus) + ". Berechne " + His(star) +
            "e scheinbare Helligkeit und " + His(star) + "e Entfernung.",
        DraftFor(AbsoluteAndModulusPage(), {}, {{kFirstGiven, absolute}, {kSecondGiven, modulus}})
            .texts,
        -1, Body(star.nominative)};
}

TaskDraft DistanceAndApparentTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    const GivenDistance distance = EitherDistance(random, star);
    // Three fields are listed, of which one distance field stays empty. kMagnitudeGiven holds the
    // apparent magnitude on this page, and the absolute one is sought.
    return {Nominative(star) + " ist " + distance.shown +
                " von uns entfernt und hat die scheinbare Helligkeit m = " + Shown(star.magnitude) +
                ". Berechne " + His(star) + "e absolute Helligkeit und den Entfernungsmodul.",
            DraftFor(DistanceAndApparentPage(), {},
                     {{kPairParsecs, distance.parsecs},
                      {kPairLightYears, distance.lightYears},
                      {kMagnitudeGiven, std::string(star.magnitude)}})
                .texts,
            -1, Body(star.nominative)};
}

TaskDraft DistanceAndAbsoluteTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    const GivenDistance distance = EitherDistance(random, star);
    // AbsoluteOf always starts from the star's parsecs, even where the question gives light years.
    // The rounding of the light years therefore does not enter the absolute magnitude.
    const std::string absolute = AbsoluteOf(star);
    // The mirror image of DistanceAndApparentTask: kMagnitudeGiven now holds M, and
    // kMagnitudeSought is the apparent magnitude.
    return {Nominative(star) + " ist " + distance.shown +
                " von uns entfernt und hat die absolute Helligkeit M = " + Shown(absolute) +
                ". Berechne " + His(star) + "e scheinbare Helligkeit und den Entfernungsmodul.",
            DraftFor(DistanceAndAbsolutePage(), {},
                     {{kPairParsecs, distance.parsecs},
                      {kPairLightYears, distance.lightYears},
                      {kMagnitudeGiven, absolute}})
                .texts,
            -1, Body(star.nominative)};
}

// "Stern - Stern"

// A part of a negative angle after the first is printed without its sign: "−16° 43,2′".
std::string Unsigned(std::string_view part) {
    // "-43,2" loses its sign and "43,2" passes unchanged. This is for the printed text alone; the
    // page's fields get the arc minutes with their sign.
    return Shown(part.starts_with('-') ? part.substr(1) : part);
}

std::string Place(const TableStar& star) {
    // With degrees "-16" and arc minutes "-43,2" the declination reads −16° 43,2′: the sign
    // appears once, in front of the degrees.
    return Nominative(star) + ": r = " + Shown(star.parsecs) + " pc, α = " + Shown(star.hours) +
           " h " + Shown(star.minutes) + " min, δ = " + Shown(star.degrees) + "° " +
           Unsigned(star.arcMinutes) + "′";
}

TaskDraft StarToStarTask(SheetRandom& random) {
    const TableStar& first = random.Pick(Textbook().stars);
    // The second star must be another one, or the distance sought would be 0. The two are told
    // apart by address, which relies on both being references into the same list, not copies.
    const TableStar& second =
        PickWhere(random, Textbook().stars, [&](const TableStar& star) { return &star != &first; });
    // A string_view does not turn into a std::string by itself, so each value in the list below
    // has to be converted explicitly.
    const auto text = [](std::string_view value) { return std::string(value); };
    using namespace star_to_star_page;
    // The star's data give right ascension to minutes and declination to arc minutes, so the four
    // fields for seconds are filled with "0". The body names both stars.
    return DraftFor(StarToStarPage(),
                    "Berechne den Abstand zwischen " + std::string(first.dative) + " und " +
                        std::string(second.dative) + " in Parsec. " + Place(first) + "; " +
                        Place(second) + ".",
                    {{kDistance1, text(first.parsecs)},
                     {kDistance2, text(second.parsecs)},
                     {kHours1, text(first.hours)},
                     {kMinutes1, text(first.minutes)},
                     {kSeconds1, "0"},
                     {kHours2, text(second.hours)},
                     {kMinutes2, text(second.minutes)},
                     {kSeconds2, "0"},
                     {kDegrees1, text(first.degrees)},
                     {kArcminutes1, text(first.arcMinutes)},
                     {kArcseconds1, "0"},
                     {kDegrees2, text(second.degrees)},
                     {kArcminutes2, text(second.arcMinutes)},
                     {kArcseconds2, "0"}},
                    Pair(first.nominative, second.nominative));
}

std::vector<TaskKind> TrigonometricTasks() {
    using namespace trigonometric_page;
    // Each kind asks for the three fields it does not give, in the order in which its question
    // names them. That is why the parallax comes last in the third kind and first in the second.
    return {{TrigonometricPage,
             "aus der Parallaxe",
             {AskedField(kParsecs), AskedField(kLightYears), AskedField(kMetres)},
             ParallaxTask},
            {TrigonometricPage,
             "aus der Entfernung in Parsec",
             {AskedField(kParallax), AskedField(kLightYears), AskedField(kMetres)},
             ParsecTask},
            {TrigonometricPage,
             "aus der Entfernung in Lichtjahren",
             {AskedField(kParsecs), AskedField(kMetres), AskedField(kParallax)},
             LightYearTask}};
}

std::vector<TaskKind> PhotometricTasks() {
    // One kind for each of the seven pages. Where the distance is given, in the first kind and the
    // last two, neither of its fields is asked for: the coin decides which unit the question
    // states, so a fixed entry would at times ask for the given value. The three kinds with two
    // given magnitudes or moduli share kThird and its two distance fields.
    return {{OnlyDistancePage,
             "nur r: Entfernungsmodul aus der Entfernung",
             {AskedField(kOnlyModulus)},
             OnlyDistanceTask},
            {OnlyModulusPage,
             "nur m-M: Entfernung aus dem Modul",
             {AskedField(kModulusParsecs), AskedField(kModulusLightYears)},
             OnlyModulusTask},
            {BothMagnitudesPage,
             "m und M: Modul und Entfernung",
             {AskedField(kThird), AskedField(kThirdParsecs), AskedField(kThirdLightYears)},
             BothMagnitudesTask},
            {ApparentAndModulusPage,
             "m, m-M: M und Entfernung",
             {AskedField(kThird), AskedField(kThirdParsecs), AskedField(kThirdLightYears)},
             ApparentAndModulusTask},
            {AbsoluteAndModulusPage,
             "M, m-M: m und Entfernung",
             {AskedField(kThird), AskedField(kThirdParsecs), AskedField(kThirdLightYears)},
             AbsoluteAndModulusTask},
            {DistanceAndApparentPage,
             "r, m: M und Modul",
             {AskedField(kMagnitudeSought), AskedField(kPairModulus)},
             DistanceAndApparentTask},
            {DistanceAndAbsolutePage,
             "r, M: m und Modul",
             {AskedField(kMagnitudeSought), AskedField(kPairModulus)},
             DistanceAndAbsoluteTask}};
}

std::vector<TaskKind> StarToStarTasks() {
    // The fields' names are qualified here because only StarToStarTask opens that namespace, and
    // only within its own body.
    return {{StarToStarPage,
             "Abstand zweier Sterne",
             {AskedField(star_to_star_page::kResult)},
             StarToStarTask}};
}

} // namespace

std::vector<TaskKind> DistanceTasks() {
    // The three groups are passed as functions and keep the order of the sections above.
    return Joined({TrigonometricTasks, PhotometricTasks, StarToStarTasks});
}
