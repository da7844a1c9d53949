// Tasks of "Sternphysik": the light of the stars (Wien, Stefan–Boltzmann), their mass and life
// on the main sequence, the galaxies' flight (Hubble) and orbits about the bodies of the solar
// system. Values a task takes from another of its page's results are rounded as a textbook
// gives them.
#include <string>
#include <vector>

#include "numeric/numbers.h"
#include "pages/hubble_page.h"
#include "pages/mass_luminosity_page.h"
#include "pages/orbit_page.h"
#include "pages/star_constants.h"
#include "pages/stefan_boltzmann_page.h"
#include "pages/wien_page.h"
#include "worksheets/task_kinds.h"
#include "worksheets/task_text.h"
#include "worksheets/textbook_data.h"

namespace {

// The decimal comma of the textbook's numbers. Parsing and formatting must both use it, since the
// texts made here are given to the pages next to texts taken straight from the textbook.
constexpr char kSeparator = ',';

namespace wien = wien_page;
namespace sb = stefan_boltzmann_page;
namespace ml = mass_luminosity_page;
namespace hubble = hubble_page;
namespace orbit = orbit_page;

// A star of a task: the sun, with its values by definition and its temperature as the pages
// hold it, or a star of the textbook.
struct TaskStar {
    std::string subject; // "Der Stern Sirius A", "Die Sonne"
    std::string pronoun; // "er", "sie"
    // In kelvin, while radius, luminosity and mass are multiples of the sun's. All are kept as
    // text with a decimal comma, ready to be given to a page; the questions pass them through
    // Shown first.
    std::string temperature;
    std::string radius;
    std::string luminosity;
    std::string mass;  // empty for a star off the main sequence
    std::string about; // what a sheet asks about once: "Sonne", "Sirius A"
};

TaskStar SunAsStar() {
    // The temperature is formatted from the constant instead of being typed again, so the question
    // cannot drift from the value the pages use.
    return {
        "Die Sonne",      "sie", FormatGeneral(kSolarTemperature.value, kSeparator), "1", "1", "1",
        Body("Die Sonne")};
}

// A star of the textbook, on the main sequence where asked.
TaskStar AnyStar(SheetRandom& random, bool onTheMainSequence) {
    const PhysicalStar& star =
        PickWhere(random, Textbook().physicalStars, [&](const PhysicalStar& candidate) {
            // Without the condition each star passes; with it, just those whose mass is filled in,
            // since an empty mass marks a star off the main sequence. At least one star must have
            // a mass, or the main sequence tasks have nothing to pick.
            return !onTheMainSequence || !candidate.mass.empty();
        });
    // The subject is always "Der Stern" plus the name, so the pronoun is "er" whatever the name's
    // own gender. The last entry uses the bare name.
    return {"Der Stern " + std::string(star.name),
            "er",
            std::string(star.temperature),
            std::string(star.radius),
            std::string(star.luminosity),
            std::string(star.mass),
            Body(star.name)};
}

// The same or the sun, which is as likely as any other star: for the tasks that do not measure
// it in its own units.
TaskStar AnyStarOrTheSun(SheetRandom& random) {
    // One number more than there are stars, and 0 stands for the sun. With 9 stars the sun has a
    // chance of 1/10, and each star 9/10 · 1/9 = 1/10 as well, given an even pick in AnyStar.
    if (random.Below(Textbook().physicalStars.size() + 1) == 0) {
        return SunAsStar();
    }
    return AnyStar(random, false);
}

// "Die Sonne hat" as it stands after a comma: "die Sonne hat".
std::string InSentence(const std::string& subject) {
    std::string text = subject;
    // Lowers the first letter without looking at it, so the subject must not be empty and must
    // begin with an ASCII capital. Those made by SunAsStar and AnyStar do: "Die Sonne" and "Der
    // Stern ...".
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

// "Wien"

TaskDraft WavelengthTask(SheetRandom& random) {
    const TaskStar star = AnyStarOrTheSun(random);
    return DraftFor(WienPage(),
                    star.subject + " hat eine Oberflächentemperatur von " +
                        Shown(star.temperature) + " K. Bei welcher Wellenlänge strahlt " +
                        star.pronoun + " am stärksten?",
                    {{wien::kTemperature, star.temperature}}, star.about);
}

TaskDraft SurfaceTemperatureTask(SheetRandom& random) {
    const TaskStar star = AnyStarOrTheSun(random);
    // The page is run forwards to get a wavelength, which is rounded and then given back as the
    // known value. By Wien's law 10 000 K gives 289,8 nm, printed as 290 nm, which leads back to
    // about 9992 K. The answer thus fits the printed wavelength, not exactly the star's tabulated
    // temperature.
    const std::string wavelength = Significant(
        ResultOf(WienPage(), {{wien::kTemperature, star.temperature}}, wien::kWavelength), 3);
    return DraftFor(WienPage(),
                    "Das Spektrum zeigt: " + InSentence(star.subject) +
                        " strahlt am stärksten bei der Wellenlänge " + Shown(wavelength) +
                        " nm. Berechne die Temperatur " +
                        (star.pronoun == "er" ? "seiner" : "ihrer") + " Oberfläche.",
                    {{wien::kWavelength, wavelength}}, star.about);
}

// "Stefan-Boltzmann"

std::string His(const TaskStar& star) {
    // Just the stem; callers add the ending the noun needs, as in "seine Leuchtkraft" or "ihren
    // Radius".
    return star.pronoun == "er" ? "sein" : "ihr";
}

TaskDraft LuminosityTask(SheetRandom& random) {
    // The sun is left out of the three tasks of this law because radius and luminosity are given
    // in its units, where its own values are 1. In these units L = R² · (T/T☉)⁴: twice the radius
    // and twice the temperature give 4 · 16 = 64 times the luminosity.
    const TaskStar star = AnyStar(random, false);
    return DraftFor(StefanBoltzmannPage(),
                    star.subject + " hat den " + Shown(star.radius) +
                        "-fachen Radius der Sonne und eine Oberflächentemperatur von " +
                        Shown(star.temperature) + " K. Berechne " + His(star) +
                        "e Leuchtkraft in Sonnenleuchtkräften.",
                    {{sb::kRadius, star.radius}, {sb::kTemperature, star.temperature}}, star.about);
}

TaskDraft StarRadiusTask(SheetRandom& random) {
    const TaskStar star = AnyStar(random, false);
    // The same law solved for the radius, R = √L / (T/T☉)²: a luminosity of 64 at twice the solar
    // temperature gives 8 / 4 = 2 solar radii.
    return DraftFor(StefanBoltzmannPage(),
                    star.subject + " strahlt " + Shown(star.luminosity) +
                        "-mal so viel Energie ab wie die Sonne; " + His(star) +
                        "e Oberfläche ist " + Shown(star.temperature) + " K heiß. Berechne " +
                        His(star) + "en Radius in Sonnenradien.",
                    {{sb::kLuminosity, star.luminosity}, {sb::kTemperature, star.temperature}},
                    star.about);
}

TaskDraft StarTemperatureTask(SheetRandom& random) {
    const TaskStar star = AnyStar(random, false);
    // Solved for the temperature, T = T☉ · (L/R²)^¼: 64 / 4 = 16, whose fourth root makes the star
    // twice as hot as the sun. The textbook's temperature is not passed on, so rounding in its
    // table can make the page's answer differ from it.
    return DraftFor(StefanBoltzmannPage(),
                    star.subject + " hat die " + Shown(star.luminosity) +
                        "-fache Leuchtkraft und den " + Shown(star.radius) +
                        "-fachen Radius der Sonne. Berechne " + His(star) +
                        "e Oberflächentemperatur.",
                    {{sb::kLuminosity, star.luminosity}, {sb::kRadius, star.radius}}, star.about);
}

// "Leuchtkraft"

TaskDraft LifeFromMassTask(SheetRandom& random) {
    // The condition is needed twice over: the relation is one for main sequence stars, and a star
    // off it has an empty mass, which would leave a gap in the question and no value for the page.
    const TaskStar star = AnyStar(random, true);
    return DraftFor(MassLuminosityPage(),
                    star.subject + " steht auf der Hauptreihe und hat die " + Shown(star.mass) +
                        "-fache Masse der Sonne. Schätze mit der Masse-Leuchtkraft-Beziehung " +
                        His(star) + "e Leuchtkraft und " + His(star) +
                        "e Lebensdauer auf der Hauptreihe ab.",
                    {{ml::kMass, star.mass}}, star.about);
}

TaskDraft MassFromLuminosityTask(SheetRandom& random) {
    // A main sequence star is needed here too, although the mass is not printed: the question says
    // the star is on it, and the mass estimate rests on that. The estimate need not equal the
    // textbook's mass.
    const TaskStar star = AnyStar(random, true);
    return DraftFor(MassLuminosityPage(),
                    star.subject + " steht auf der Hauptreihe und strahlt " +
                        Shown(star.luminosity) + "-mal so hell wie die Sonne. Schätze " +
                        His(star) + "e Masse und " + His(star) +
                        "e Lebensdauer auf der Hauptreihe ab.",
                    {{ml::kLuminosity, star.luminosity}}, star.about);
}

TaskDraft MassFromLifetimeTask(SheetRandom& random) {
    const TaskStar star = AnyStar(random, true);
    // The textbook star supplies just its mass; the lifetime is the page's own estimate from it.
    // Two digits can shift it by up to about 5 %, so the mass found from the printed lifetime is
    // close to the star's mass but need not equal it.
    const std::string lifetime =
        Significant(ResultOf(MassLuminosityPage(), {{ml::kMass, star.mass}}, ml::kLifetime), 2);
    return DraftFor(MassLuminosityPage(),
                    star.subject + " bleibt etwa " + Shown(lifetime) +
                        " Jahre auf der Hauptreihe. Schätze " + His(star) + "e Masse und " +
                        His(star) + "e Leuchtkraft ab.",
                    {{ml::kLifetime, lifetime}}, star.about);
}

// "Hubble"

// The Hubble constant of a task: the page's own 70 (the field left empty), or a measured value.
struct HubbleChoice {
    std::string typed; // empty for the page's own
    std::string sentence;
};

HubbleChoice AnyHubbleConstant(SheetRandom& random) {
    static const char* const kMeasured[] = {"67,4", "73"};
    // 0 and 1 index the measured values and 2 means the page's own, so each of the three is
    // equally likely. A further measured value needs both the 3 and the 2 raised by one.
    const std::uint64_t choice = random.Below(3);
    // Must come before the array is read, because kMeasured has no element 2. The page's field
    // stays empty in this case, yet the sentence still tells the pupil the constant, taken from
    // the same value the page's side defines.
    if (choice == 2) {
        return {"", " Rechne mit H₀ = " + FormatGeneral(kUsualHubbleConstant.value, kSeparator) +
                        " km/(s·Mpc)."};
    }
    const std::string measured = kMeasured[choice];
    // The text shown to the pupil and the text typed into the page come from one string, so they
    // cannot differ.
    return {measured, " Rechne mit H₀ = " + Shown(measured) + " km/(s·Mpc)."};
}

// "er" for "Der Virgo-Haufen", "sie" for "Die Sombrero-Galaxie M 104".
std::string Pronoun(const Galaxy& galaxy) {
    // The article alone decides: whatever does not begin with "Die " counts as masculine.
    // RecessionTask also derives "seine" or "ihre" from this result.
    return galaxy.nominative.starts_with("Die ") ? "sie" : "er";
}

TaskDraft RecessionTask(SheetRandom& random) {
    const Galaxy& galaxy = random.Pick(Textbook().galaxies);
    const HubbleChoice constant = AnyHubbleConstant(random);
    // The constant's text is passed on even when it is empty, which is how the page's own value is
    // chosen. The velocity follows from the redshift alone; the constant affects the distance in
    // both units.
    return DraftFor(HubblePage(),
                    "Die Spektrallinien " + std::string(galaxy.genitive) +
                        " sind um z = " + Shown(galaxy.redshift) +
                        " ins Rote verschoben. Berechne die Geschwindigkeit, mit der " +
                        Pronoun(galaxy) + " sich von uns entfernt, und " +
                        (Pronoun(galaxy) == "er" ? "seine" : "ihre") +
                        " Entfernung in Mpc und in Lichtjahren." + constant.sentence,
                    {{hubble::kRedshift, std::string(galaxy.redshift)},
                     {hubble::kHubbleConstant, constant.typed}},
                    Body(galaxy.nominative));
}

// The galaxy's velocity as the page gives it from its redshift, to three digits.
std::string VelocityOf(const Galaxy& galaxy) {
    // No Hubble constant is given, as a redshift leads to a velocity without one. The result is
    // therefore the same whichever constant the calling task has drawn.
    return Significant(ResultOf(HubblePage(), {{hubble::kRedshift, std::string(galaxy.redshift)}},
                                hubble::kVelocity),
                       3);
}

TaskDraft DistanceOfGalaxyTask(SheetRandom& random) {
    const Galaxy& galaxy = random.Pick(Textbook().galaxies);
    const HubbleChoice constant = AnyHubbleConstant(random);
    const std::string velocity = VelocityOf(galaxy);
    // The distance is v/H₀, so the drawn constant changes the answer: 1400 km/s gives 20 Mpc with
    // 70, about 19,2 Mpc with 73 and about 20,8 Mpc with 67,4. That is why the sentence with the
    // constant belongs to the question.
    return DraftFor(HubblePage(),
                    std::string(galaxy.nominative) + " entfernt sich mit " + Shown(velocity) +
                        " km/s von uns. Wie weit ist " + Pronoun(galaxy) +
                        " nach dem Hubble-Gesetz entfernt?" + constant.sentence,
                    {{hubble::kVelocity, velocity}, {hubble::kHubbleConstant, constant.typed}},
                    Body(galaxy.nominative));
}

TaskDraft RedshiftOfDistanceTask(SheetRandom& random) {
    const Galaxy& galaxy = random.Pick(Textbook().galaxies);
    // This distance is computed with the page's own constant, since none is given. The question
    // below therefore names that constant and the draft leaves its field empty as well. A drawn
    // constant would have to go into all three places, or the redshift would no longer fit the
    // galaxy.
    const std::string lightYears =
        Significant(ResultOf(HubblePage(), {{hubble::kRedshift, std::string(galaxy.redshift)}},
                             hubble::kMillionLightYears),
                    2);
    // The age asked for is 1/H₀, about 14 thousand million years for 70 km/(s·Mpc), and does not
    // depend on the galaxy. Velocity and redshift follow from the rounded distance, so they may
    // differ a little from the galaxy's tabulated redshift.
    return DraftFor(HubblePage(),
                    std::string(galaxy.nominative) + " ist etwa " + Shown(lightYears) +
                        " Millionen Lichtjahre von uns entfernt. Welche Fluchtgeschwindigkeit "
                        "und welche Rotverschiebung sagt das Hubble-Gesetz mit H₀ = " +
                        FormatGeneral(kUsualHubbleConstant.value, kSeparator) +
                        " km/(s·Mpc) voraus? Wie alt wäre ein Weltall, das immer gleich schnell "
                        "expandiert ist?",
                    {{hubble::kMillionLightYears, lightYears}}, Body(galaxy.nominative));
}

// "Kreisbahn"

// "die Erde (M = 5,97 · 10²⁴ kg, R = 6378 km)"
std::string WithMassAndRadius(std::string_view name, const SolarBody& body) {
    return std::string(name) + " (M = " + Shown(body.mass) + " kg, R = " + Shown(body.radius) +
           " km)";
}

// The body's radius plus the height, as a pupil adds them: r = R + h.
std::string OrbitRadius(const SolarBody& body, std::string_view height) {
    // Both lengths are in km and are added as numbers, then written with a comma again: 6378 and
    // 400 give "6778".
    return FormatGeneral(static_cast<double>(ParseNumber(body.radius, kSeparator)) +
                             static_cast<double>(ParseNumber(height, kSeparator)),
                         kSeparator);
}

// A spacecraft, a moon or a planet on its orbit: the question's beginning and the page's two
// values.
struct Orbit {
    std::string sentence;
    const SolarBody& centre;
    // In km and measured from the middle of the central body, never the height above its surface,
    // whichever kind of orbit was drawn.
    std::string radius;
    std::string about; // the body on the orbit
};

Orbit AnyOrbit(SheetRandom& random) {
    const std::size_t spacecraft = Textbook().spacecraft.size();
    const std::size_t moons = Textbook().moons.size();
    // One draw over three lists laid end to end: spacecraft, then moons, then planets. With 4
    // spacecraft and 6 moons, 0 to 3 are spacecraft, 4 to 9 moons, and 10 is the first planet. The
    // tests below must keep this order, as each subtraction relies on the earlier lists being
    // ruled out; the indices are unsigned and would wrap round.
    const std::size_t index =
        static_cast<std::size_t>(random.Below(spacecraft + moons + Textbook().planets.size()));
    if (index < spacecraft) {
        const Spacecraft& craft = Textbook().spacecraft[index];
        const SolarBody& centre = BodyNamed(craft.centre);
        // The question gives the body's radius and the height and leaves the addition to the
        // pupil, while the page receives the finished sum.
        return {std::string(craft.nominative) + " umkreist " +
                    WithMassAndRadius(centre.accusative, centre) + " in " + Shown(craft.height) +
                    " km Höhe (Bahnradius r = R + h).",
                centre, OrbitRadius(centre, craft.height), Body(craft.nominative)};
    }
    if (index < spacecraft + moons) {
        const Moon& moon = Textbook().moons[index - spacecraft];
        const SolarBody& centre = PlanetOf(moon).body;
        // The distance of a moon already runs from centre to centre, so the planet's radius is not
        // mentioned; a pupil might otherwise add it. The planets' orbits about the sun below are
        // worded without a radius for the same reason.
        return {std::string(moon.body.nominative) + " umkreist " + std::string(centre.accusative) +
                    " (M = " + Shown(centre.mass) + " kg) im Abstand von " + Shown(moon.orbitKm) +
                    " km.",
                centre, std::string(moon.orbitKm), Body(moon.body.nominative)};
    }
    const Planet& planet = Textbook().planets[index - spacecraft - moons];
    return {std::string(planet.body.nominative) + " umkreist die Sonne (M = " + Shown(Sun().mass) +
                " kg) im mittleren Abstand von " + Shown(planet.orbitKm) + " km.",
            Sun(), std::string(planet.orbitKm), Body(planet.body.nominative)};
}

TaskDraft OrbitalVelocityTask(SheetRandom& random) {
    const Orbit path = AnyOrbit(random);
    // The mass is the central body's; the body on the orbit does not enter. At 6778 km about the
    // earth, with 5,97 · 10²⁴ kg, the speed is √(G·M/r), about 7,67 km/s, and the period about
    // 0,064 days.
    return DraftFor(OrbitPage(),
                    path.sentence + " Berechne die Bahngeschwindigkeit auf einer Kreisbahn und die "
                                    "Umlaufzeit in Tagen.",
                    {{orbit::kMass, std::string(path.centre.mass)}, {orbit::kRadius, path.radius}},
                    path.about);
}

TaskDraft EscapeVelocityTask(SheetRandom& random) {
    const SolarBody& body = AnySolarBody(random);
    // The page's radius field holds the body's own radius here, not that of an orbit, because the
    // rocket starts at the surface. From v = √(2·G·M/R) the earth's 5,97 · 10²⁴ kg and 6378 km
    // give about 11,2 km/s.
    return DraftFor(
        OrbitPage(),
        WithMassAndRadius(body.nominative, body) +
            ": Mit welcher Geschwindigkeit muss eine Rakete von " + std::string(body.possessive) +
            "er Oberfläche starten, um " + std::string(body.accusative) +
            " für immer zu verlassen?",
        {{orbit::kMass, std::string(body.mass)}, {orbit::kRadius, std::string(body.radius)}},
        Body(body.nominative));
}

TaskDraft SchwarzschildTask(SheetRandom& random) {
    const SolarBody& body = AnySolarBody(random);
    // The result 2·G·M/c² depends on the mass alone, about 8,9 mm for the earth; the present
    // radius serves as a comparison. The pronoun is derived from the possessive: "ihr" goes with
    // "sie", anything else with "er".
    return DraftFor(
        OrbitPage(),
        WithMassAndRadius(body.nominative, body) + ": Auf welchen Radius müsste man " +
            std::string(body.accusative) + " zusammenpressen, damit " +
            (body.possessive == std::string("ihr") ? "sie" : "er") +
            " ein Schwarzes Loch wird (Schwarzschildradius)?",
        {{orbit::kMass, std::string(body.mass)}, {orbit::kRadius, std::string(body.radius)}},
        Body(body.nominative));
}

std::vector<TaskKind> WienTasks() {
    return {
        {WienPage, "Wellenlänge gesucht", {AskedField(wien::kWavelength)}, WavelengthTask},
        {WienPage, "Temperatur gesucht", {AskedField(wien::kTemperature)}, SurfaceTemperatureTask}};
}

std::vector<TaskKind> StefanBoltzmannTasks() {
    return {
        {StefanBoltzmannPage, "Leuchtkraft gesucht", {AskedField(sb::kLuminosity)}, LuminosityTask},
        {StefanBoltzmannPage, "Radius gesucht", {AskedField(sb::kRadius)}, StarRadiusTask},
        {StefanBoltzmannPage,
         "Temperatur gesucht",
         {AskedField(sb::kTemperature)},
         StarTemperatureTask}};
}

std::vector<TaskKind> MassLuminosityTasks() {
    // In each of the three kinds one quantity of mass, luminosity and lifetime is given and the
    // other two are asked, so the asked fields must be exactly those its task leaves empty.
    return {{MassLuminosityPage,
             "Leuchtkraft und Lebensdauer gesucht",
             {AskedField(ml::kLuminosity), AskedField(ml::kLifetime)},
             LifeFromMassTask},
            {MassLuminosityPage,
             "Masse aus der Leuchtkraft",
             {AskedField(ml::kMass), AskedField(ml::kLifetime)},
             MassFromLuminosityTask},
            {MassLuminosityPage,
             "Masse aus der Lebensdauer",
             {AskedField(ml::kMass), AskedField(ml::kLuminosity)},
             MassFromLifetimeTask}};
}

std::vector<TaskKind> HubbleTasks() {
    return {{HubblePage,
             "Geschwindigkeit und Entfernung gesucht",
             {AskedField(hubble::kVelocity), AskedField(hubble::kMegaparsecs),
              AskedField(hubble::kMillionLightYears)},
             RecessionTask},
            {HubblePage,
             "Entfernung gesucht",
             {AskedField(hubble::kMegaparsecs), AskedField(hubble::kMillionLightYears)},
             DistanceOfGalaxyTask},
            {HubblePage,
             "Rotverschiebung und Hubble-Zeit gesucht",
             {AskedField(hubble::kRedshift), AskedField(hubble::kVelocity),
              AskedLabel(hubble::kHubbleTime)},
             RedshiftOfDistanceTask}};
}

std::vector<TaskKind> OrbitTasks() {
    // All three kinds give the page a mass and a radius; they differ in which of its results is
    // asked and in whether the radius is that of an orbit or of the body itself.
    return {{OrbitPage,
             "Bahngeschwindigkeit und Umlaufzeit gesucht",
             {AskedField(orbit::kOrbitalVelocity), AskedField(orbit::kPeriod)},
             OrbitalVelocityTask},
            {OrbitPage,
             "Fluchtgeschwindigkeit gesucht",
             {AskedField(orbit::kEscapeVelocity)},
             EscapeVelocityTask},
            {OrbitPage,
             "Schwarzschildradius gesucht",
             {AskedField(orbit::kSchwarzschildRadius)},
             SchwarzschildTask}};
}

} // namespace

std::vector<TaskKind> StarPhysicsTasks() {
    // Gathers the five lists in the order of the sections above. The functions are handed over
    // uncalled, and Joined makes one list of them.
    return Joined({WienTasks, StefanBoltzmannTasks, MassLuminosityTasks, HubbleTasks, OrbitTasks});
}
