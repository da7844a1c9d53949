// Tasks of "Entfernungen": the stars of the example file, their parallaxes, distances and
// magnitudes, and the distance between two of them.
#include <string>
#include <vector>

#include "worksheets/task_kinds.h"
#include "worksheets/task_text.h"
#include "worksheets/textbook_data.h"

namespace {

std::string Nominative(const TableStar& star) {
    return std::string(star.nominative);
}
std::string His(const TableStar& star) {
    return std::string(star.possessive);
}

// "trigonometrisch"

enum TrigonometricField : std::size_t { kParsecs, kLightYears, kMetres, kParallax };

// The star's distance in light years as the trigonometric page gives it, to three digits.
std::string LightYearsOf(const TableStar& star) {
    return Significant(
        PageResult("trigonometric", {std::string(star.parsecs), "", "", ""}, kLightYears), 3);
}

TaskDraft TrigonometricDraft(const TableStar& star, std::string question, TrigonometricField given,
                             std::string_view value) {
    TaskDraft draft{std::move(question), EmptyFields(4)};
    draft.texts[given] = value;
    draft.about = Body(star.nominative);
    return draft;
}

TaskDraft ParallaxTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    return TrigonometricDraft(star,
                              "Die jährliche Parallaxe von " + std::string(star.dative) +
                                  " beträgt " + Shown(star.parallax) + "″. Berechne " + His(star) +
                                  "e Entfernung in Parsec, in Lichtjahren und in Metern.",
                              kParallax, star.parallax);
}

TaskDraft ParsecTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    return TrigonometricDraft(star,
                              Nominative(star) + " ist " + Shown(star.parsecs) +
                                  " pc von uns entfernt. Berechne " + His(star) +
                                  "e Parallaxe und " + His(star) +
                                  "e Entfernung in Lichtjahren und in Metern.",
                              kParsecs, star.parsecs);
}

TaskDraft LightYearTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    const std::string lightYears = LightYearsOf(star);
    return TrigonometricDraft(star,
                              Nominative(star) + " ist " + Shown(lightYears) +
                                  " Lichtjahre von uns entfernt. Rechne die Entfernung in Parsec "
                                  "und in Meter um und berechne " +
                                  His(star) + "e Parallaxe.",
                              kLightYears, lightYears);
}

// "fotometrisch"

// The star's distance in parsecs or in light years, as the coin falls: the text for the
// question and the two fields' texts.
struct GivenDistance {
    std::string shown;
    std::string parsecs;
    std::string lightYears;
};

GivenDistance EitherDistance(SheetRandom& random, const TableStar& star) {
    if (random.Coin()) {
        const std::string lightYears = LightYearsOf(star);
        return {Shown(lightYears) + " Lichtjahre", "", lightYears};
    }
    return {Shown(star.parsecs) + " pc", std::string(star.parsecs), ""};
}

// The star's distance modulus as the page "nur  r" gives it, to two decimals.
std::string ModulusOf(const TableStar& star) {
    return WithDecimals(PageResult("photometric-distance", {std::string(star.parsecs), "", ""}, 2),
                        2);
}

// The star's absolute magnitude as the page "r, m" gives it, to two decimals.
std::string AbsoluteOf(const TableStar& star) {
    return WithDecimals(
        PageResult("photometric-distance-apparent",
                   {std::string(star.parsecs), "", std::string(star.magnitude), "", ""}, 3),
        2);
}

TaskDraft OnlyDistanceTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    const GivenDistance distance = EitherDistance(random, star);
    return {Nominative(star) + " ist " + distance.shown + " von uns entfernt. Berechne " +
                His(star) + "en Entfernungsmodul m − M.",
            {distance.parsecs, distance.lightYears, ""},
            -1,
            Body(star.nominative)};
}

TaskDraft OnlyModulusTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    const std::string modulus = ModulusOf(star);
    return {"Der Entfernungsmodul von " + std::string(star.dative) +
                " beträgt m − M = " + Shown(modulus) + ". Berechne " + His(star) +
                "e Entfernung in Parsec und in Lichtjahren.",
            {modulus, "", ""},
            -1,
            Body(star.nominative)};
}

TaskDraft BothMagnitudesTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    const std::string absolute = AbsoluteOf(star);
    return {Nominative(star) + " hat die scheinbare Helligkeit m = " + Shown(star.magnitude) +
                " und die absolute Helligkeit M = " + Shown(absolute) +
                ". Berechne den Entfernungsmodul und " + His(star) + "e Entfernung.",
            {std::string(star.magnitude), absolute, "", "", ""},
            -1,
            Body(star.nominative)};
}

TaskDraft ApparentAndModulusTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    const std::string modulus = ModulusOf(star);
    return {Nominative(star) + " hat die scheinbare Helligkeit m = " + Shown(star.magnitude) +
                " und den Entfernungsmodul m − M = " + Shown(modulus) + ". Berechne " + His(star) +
                "e absolute Helligkeit und " + His(star) + "e Entfernung.",
            {std::string(star.magnitude), modulus, "", "", ""},
            -1,
            Body(star.nominative)};
}

TaskDraft AbsoluteAndModulusTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    const std::string absolute = AbsoluteOf(star);
    const std::string modulus = ModulusOf(star);
    return {Nominative(star) + " hat die absolute Helligkeit M = " + Shown(absolute) +
                " und den Entfernungsmodul m − M = " + Shown(modulus) + ". Berechne " + His(star) +
                "e scheinbare Helligkeit und " + His(star) + "e Entfernung.",
            {absolute, modulus, "", "", ""},
            -1,
            Body(star.nominative)};
}

TaskDraft DistanceAndApparentTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    const GivenDistance distance = EitherDistance(random, star);
    return {Nominative(star) + " ist " + distance.shown +
                " von uns entfernt und hat die scheinbare Helligkeit m = " + Shown(star.magnitude) +
                ". Berechne " + His(star) + "e absolute Helligkeit und den Entfernungsmodul.",
            {distance.parsecs, distance.lightYears, std::string(star.magnitude), "", ""},
            -1,
            Body(star.nominative)};
}

TaskDraft DistanceAndAbsoluteTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    const GivenDistance distance = EitherDistance(random, star);
    const std::string absolute = AbsoluteOf(star);
    return {Nominative(star) + " ist " + distance.shown +
                " von uns entfernt und hat die absolute Helligkeit M = " + Shown(absolute) +
                ". Berechne " + His(star) + "e scheinbare Helligkeit und den Entfernungsmodul.",
            {distance.parsecs, distance.lightYears, absolute, "", ""},
            -1,
            Body(star.nominative)};
}

// "Stern - Stern"

// A part of a negative angle after the first is printed without its sign: "−16° 43,2′".
std::string Unsigned(std::string_view part) {
    return Shown(part.starts_with('-') ? part.substr(1) : part);
}

std::string Place(const TableStar& star) {
    return Nominative(star) + ": r = " + Shown(star.parsecs) + " pc, α = " + Shown(star.hours) +
           " h " + Shown(star.minutes) + " min, δ = " + Shown(star.degrees) + "° " +
           Unsigned(star.arcMinutes) + "′";
}

TaskDraft StarToStarTask(SheetRandom& random) {
    const TableStar& first = random.Pick(Textbook().stars);
    const TableStar& second =
        PickWhere(random, Textbook().stars, [&](const TableStar& star) { return &star != &first; });
    const auto text = [](std::string_view value) { return std::string(value); };
    return {"Berechne den Abstand zwischen " + std::string(first.dative) + " und " +
                std::string(second.dative) + " in Parsec. " + Place(first) + "; " + Place(second) +
                ".",
            {text(first.parsecs), text(second.parsecs), text(first.hours), text(first.minutes), "0",
             text(second.hours), text(second.minutes), "0", text(first.degrees),
             text(first.arcMinutes), "0", text(second.degrees), text(second.arcMinutes), "0", ""},
            -1,
            Pair(first.nominative, second.nominative)};
}

} // namespace

std::vector<TaskKind> TrigonometricTasks() {
    return {{"trigonometric", "aus der Parallaxe", ParallaxTask},
            {"trigonometric", "aus der Entfernung in Parsec", ParsecTask},
            {"trigonometric", "aus der Entfernung in Lichtjahren", LightYearTask}};
}

std::vector<TaskKind> PhotometricTasks() {
    return {
        {"photometric-distance", "nur r: Entfernungsmodul aus der Entfernung", OnlyDistanceTask},
        {"photometric-modulus", "nur m-M: Entfernung aus dem Modul", OnlyModulusTask},
        {"photometric-magnitudes", "m und M: Modul und Entfernung", BothMagnitudesTask},
        {"photometric-apparent-modulus", "m, m-M: M und Entfernung", ApparentAndModulusTask},
        {"photometric-absolute-modulus", "M, m-M: m und Entfernung", AbsoluteAndModulusTask},
        {"photometric-distance-apparent", "r, m: M und Modul", DistanceAndApparentTask},
        {"photometric-distance-absolute", "r, M: m und Modul", DistanceAndAbsoluteTask}};
}

std::vector<TaskKind> StarToStarTasks() {
    return {{"star-to-star", "Abstand zweier Sterne", StarToStarTask}};
}
