// Tasks of "Gesetze": Kepler's third law, the law of gravitation and the acceleration of free
// fall, about the sun, the planets and their moons.
#include <string>
#include <vector>

#include "pages/gravitation_pages.h"
#include "pages/kepler_page.h"
#include "worksheets/task_kinds.h"
#include "worksheets/task_text.h"
#include "worksheets/textbook_data.h"

namespace {

// "Die Erde" as it stands inside a sentence: "die Erde".
std::string InSentence(std::string_view nominative) {
    std::string text(nominative);
    // The blank at the end of both tests makes sure a whole article is matched: "Der Mond" becomes
    // "der Mond", while a name without an article, such as "Jupiter", keeps its capital. Both
    // articles begin with an ASCII letter, so changing one char is enough.
    if (text.starts_with("Die ") || text.starts_with("Der ")) {
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    }
    return text;
}

// "3. Kepl. Gesetz"

using namespace kepler_page;

// "in 1,88 Jahren", "in einem Jahr".
std::string InYears(std::string_view period) {
    // The period is compared as text, so the singular appears for exactly "1"; "1,0" would take
    // the plural branch. A period of one year must therefore be written "1" in the textbook data.
    return period == "1" ? "in einem Jahr" : "in " + Shown(period) + " Jahren";
}

// Two different planets: the one asked about and the one to compare with.
struct PlanetPair {
    // Both members refer to the textbook's own entries; the pair copies nothing and must not
    // outlive that data.
    const Planet& asked;
    const Planet& known;
};

PlanetPair TwoPlanets(SheetRandom& random) {
    // Each of the two draws stands in a statement of its own, which fixes their order. As
    // arguments of one call their order would be left open by C++, and one sheet number could give
    // different pairs.
    const Planet& asked = random.Pick(Textbook().planets);
    // The filter compares addresses, not names. That works because asked refers into the same list
    // that is searched here; were it a copy, the same planet could be drawn again as its own
    // comparison. The list needs at least two planets, or no candidate passes.
    const Planet& known = PickWhere(random, Textbook().planets,
                                    [&](const Planet& planet) { return &planet != &asked; });
    return {asked, known};
}

// Begins with a blank because both callers append it to a finished sentence. It tells the pupil
// the same two values of the known planet that KeplerDraft puts on the page.
std::string Comparison(const Planet& known) {
    return " Zum Vergleich: " + std::string(known.body.nominative) + " umläuft die Sonne " +
           InYears(known.period) + " im mittleren Abstand von " + Shown(known.orbitRadius) + " AE.";
}

// The known planet's values and the asked one's given value, the asked one first or second on
// the page as the coin falls.
TaskDraft KeplerDraft(SheetRandom& random, const PlanetPair& planets, std::string question,
                      bool radiusAsked) {
    const bool askedFirst = random.Coin();
    // The offset of each planet's fields. If the asked planet comes second, asked is 1 and known
    // is 0: the known values go to kPeriod1 and kRadius1, the asked one's to kPeriod1 + 1 or
    // kRadius1 + 1. This needs each second field to be numbered directly after its first.
    const std::size_t asked = askedFirst ? 0 : 1;
    const std::size_t known = 1 - asked;
    // Three of the four values are given and the fourth follows from T₁²/T₂² = a₁³/a₂³: with 1
    // year and 1 AE known, a period of 8 years belongs to 4 AE, as 64 = 64. radiusAsked picks the
    // value that is given for the asked planet, so the caller's question must ask for the other
    // one.
    return DraftFor(KeplerPage(), std::move(question),
                    {{kPeriod1 + known, std::string(planets.known.period)},
                     {kRadius1 + known, std::string(planets.known.orbitRadius)},
                     radiusAsked
                         ? GivenText{kPeriod1 + asked, std::string(planets.asked.period)}
                         : GivenText{kRadius1 + asked, std::string(planets.asked.orbitRadius)}},
                    Body(planets.asked.body.nominative));
}

TaskDraft OrbitRadiusTask(SheetRandom& random) {
    const PlanetPair planets = TwoPlanets(random);
    const SolarBody& body = planets.asked.body;
    // The possessive is a stem, "sein" or "ihr", to which each task adds the ending its noun
    // needs: "en" here for "Abstand", "e" in PeriodTask for "Umlaufzeit".
    return KeplerDraft(random, planets,
                       std::string(body.nominative) + " umläuft die Sonne " +
                           InYears(planets.asked.period) + ". Berechne " +
                           std::string(body.possessive) +
                           "en mittleren Abstand von der Sonne in AE." + Comparison(planets.known),
                       true);
}

TaskDraft PeriodTask(SheetRandom& random) {
    const PlanetPair planets = TwoPlanets(random);
    const SolarBody& body = planets.asked.body;
    return KeplerDraft(random, planets,
                       std::string(body.nominative) + " ist im Mittel " +
                           Shown(planets.asked.orbitRadius) +
                           " AE von der Sonne entfernt. Berechne " + std::string(body.possessive) +
                           "e Umlaufzeit in Jahren." + Comparison(planets.known),
                       false);
}

// "Gravitationsgesetz"

using namespace gravitation_page;

// A body and what circles it, at the mean distance of the orbit.
struct Couple {
    const SolarBody& centre;
    const SolarBody& satellite;
    std::string_view distance; // km
};

Couple AnyCouple(SheetRandom& random) {
    const std::size_t planets = Textbook().planets.size();
    // One draw runs over planets and moons together, so each couple is equally likely, not each
    // kind. The planets take the low numbers: with 8 planets, 7 would be the last planet about the
    // sun and 8 the first moon about its planet.
    const std::size_t index =
        static_cast<std::size_t>(random.Below(planets + Textbook().moons.size()));
    if (index < planets) {
        const Planet& planet = Textbook().planets[index];
        return {Sun(), planet.body, planet.orbitKm};
    }
    const Moon& moon = Textbook().moons[index - planets];
    return {PlanetOf(moon).body, moon.body, moon.orbitKm};
}

// "die Erde (m = 5,97 · 10²⁴ kg)"
std::string WithMass(const std::string& name, const SolarBody& body) {
    // The name is passed apart from the body because its case and first letter depend on the
    // sentence: dative after "zwischen" in ForceTask, nominative in the other tasks, lowered where
    // it does not open the sentence.
    return name + " (m = " + Shown(body.mass) + " kg)";
}

// The centre is the page's first mass and the satellite its second, whichever the question names
// first. ForceOf and the tasks share these helpers, so a force and the task built on it use the
// same fields.
GivenText Mass1(const Couple& couple) {
    return {kMass1, std::string(couple.centre.mass)};
}
GivenText Mass2(const Couple& couple) {
    return {kMass2, std::string(couple.satellite.mass)};
}
GivenText Distance(const Couple& couple) {
    return {kDistance, std::string(couple.distance)};
}

// Depends on the couple alone, so the force, distance and mass tasks mark the same couple with the
// same text, whatever they ask for.
std::string About(const Couple& couple) {
    return Pair(couple.centre.nominative, couple.satellite.nominative);
}

// The force between the two, as the page computes it, to three digits.
std::string ForceOf(const Couple& couple) {
    // The callers print this rounded text and also give it to the page, so pupil and page start
    // from the same number. Three digits change the force by at most 0.5 %. The mass found from it
    // shifts by as much, the distance by about half of that, because it goes with 1/√F; neither
    // need match the textbook's last digit.
    return Significant(
        ResultOf(GravitationPage(), {Mass1(couple), Mass2(couple), Distance(couple)}, kForce), 3);
}

TaskDraft ForceTask(SheetRandom& random) {
    const Couple couple = AnyCouple(random);
    return DraftFor(GravitationPage(),
                    "Berechne die Gravitationskraft zwischen " +
                        WithMass(std::string(couple.centre.dative), couple.centre) + " und " +
                        WithMass(std::string(couple.satellite.dative), couple.satellite) +
                        " in ihrem mittleren Abstand von " + Shown(couple.distance) + " km.",
                    {Mass1(couple), Mass2(couple), Distance(couple)}, About(couple));
}

TaskDraft DistanceTask(SheetRandom& random) {
    const Couple couple = AnyCouple(random);
    const std::string force = ForceOf(couple);
    return DraftFor(GravitationPage(),
                    WithMass(std::string(couple.centre.nominative), couple.centre) + " und " +
                        WithMass(InSentence(couple.satellite.nominative), couple.satellite) +
                        " ziehen sich mit einer Kraft von " + Shown(force) +
                        " N an. Berechne ihren Abstand in km.",
                    {{kForce, force}, Mass1(couple), Mass2(couple)}, About(couple));
}

TaskDraft MassTask(SheetRandom& random) {
    const Couple couple = AnyCouple(random);
    // Worked out from both masses before one of them is hidden, so that the force fits the mass to
    // be found.
    const std::string force = ForceOf(couple);
    const bool centreAsked = random.Coin();
    const SolarBody& asked = centreAsked ? couple.centre : couple.satellite;
    const SolarBody& known = centreAsked ? couple.satellite : couple.centre;
    // The known body is named with its mass, the asked one without. The mass given to the page
    // must be the known one's as well: Mass2 when the centre is asked, Mass1 otherwise.
    return DraftFor(
        GravitationPage(),
        WithMass(std::string(known.nominative), known) + " und " + InSentence(asked.nominative) +
            " ziehen sich im Abstand von " + Shown(couple.distance) + " km mit einer Kraft von " +
            Shown(force) + " N an. Berechne die Masse " + std::string(asked.genitive) + ".",
        {{kForce, force}, centreAsked ? Mass2(couple) : Mass1(couple), Distance(couple)},
        About(couple));
}

// "Fallbeschleunigung"

using namespace acceleration_page;

TaskDraft AccelerationTask(SheetRandom& random) {
    const SolarBody& body = AnySolarBody(random);
    // The question and the subject are put together here; DraftFor gets an empty question because
    // just its field texts are taken over. BodyMassTask and BodyRadiusTask do the same.
    return {std::string(body.nominative) + " hat die Masse " + Shown(body.mass) +
                " kg und den Radius " + Shown(body.radius) +
                " km. Berechne die Fallbeschleunigung an " + std::string(body.possessive) +
                "er Oberfläche.",
            DraftFor(GravitationalAccelerationPage(), {},
                     {{kMass, std::string(body.mass)}, {kRadius, std::string(body.radius)}})
                .texts,
            -1, Body(body.nominative)};
}

TaskDraft BodyMassTask(SheetRandom& random) {
    const SolarBody& body = AnySolarBody(random);
    // The mass follows from g = G·M/R², so it depends on how the textbook rounds g and R: 9,81
    // m/s² and 6378 km lead to about 5,98 · 10²⁴ kg, slightly off a tabulated 5,97 · 10²⁴ kg.
    return {
        "Die Fallbeschleunigung an der Oberfläche " + std::string(body.genitive) + " beträgt " +
            Shown(body.gravity) + " m/s², " + std::string(body.possessive) + " Radius " +
            Shown(body.radius) + " km. Berechne " + std::string(body.possessive) + "e Masse.",
        DraftFor(GravitationalAccelerationPage(), {},
                 {{kAcceleration, std::string(body.gravity)}, {kRadius, std::string(body.radius)}})
            .texts,
        -1, Body(body.nominative)};
}

TaskDraft BodyRadiusTask(SheetRandom& random) {
    const SolarBody& body = AnySolarBody(random);
    return {std::string(body.nominative) + " hat die Masse " + Shown(body.mass) +
                " kg; die Fallbeschleunigung an " + std::string(body.possessive) +
                "er Oberfläche beträgt " + Shown(body.gravity) + " m/s². Berechne " +
                std::string(body.possessive) + "en Radius in km.",
            DraftFor(GravitationalAccelerationPage(), {},
                     {{kAcceleration, std::string(body.gravity)}, {kMass, std::string(body.mass)}})
                .texts,
            -1, Body(body.nominative)};
}

std::vector<TaskKind> KeplerTasks() {
    // Both radius fields, and below both period fields, are listed as asked, because the coin in
    // KeplerDraft decides on each draft which of the two stays empty.
    return {{KeplerPage,
             "Bahnradius gesucht",
             {AskedField(kRadius1), AskedField(kRadius2)},
             OrbitRadiusTask},
            {KeplerPage,
             "Umlaufzeit gesucht",
             {AskedField(kPeriod1), AskedField(kPeriod2)},
             PeriodTask}};
}

std::vector<TaskKind> GravitationTasks() {
    return {{GravitationPage, "Kraft gesucht", {AskedField(kForce)}, ForceTask},
            {GravitationPage, "Abstand gesucht", {AskedField(kDistance)}, DistanceTask},
            {GravitationPage, "Masse gesucht", {AskedField(kMass1), AskedField(kMass2)}, MassTask}};
}

std::vector<TaskKind> AccelerationTasks() {
    return {
        {GravitationalAccelerationPage,
         "Fallbeschleunigung gesucht",
         {AskedField(kAcceleration)},
         AccelerationTask},
        {GravitationalAccelerationPage, "Masse gesucht", {AskedField(kMass)}, BodyMassTask},
        {GravitationalAccelerationPage, "Radius gesucht", {AskedField(kRadius)}, BodyRadiusTask}};
}

} // namespace

std::vector<TaskKind> LawTasks() {
    // The one function of these tasks visible outside. Joined receives the list functions
    // themselves, in the order law of Kepler, gravitation, free fall.
    return Joined({KeplerTasks, GravitationTasks, AccelerationTasks});
}
