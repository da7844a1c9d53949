// Tasks of "Umrechnungen": temperatures, angles, spans of time and the equation of time.
#include <array>
#include <string>

#include "worksheets/task_kinds.h"
#include "worksheets/task_text.h"
#include "worksheets/textbook_data.h"

namespace {

// "Temperaturen": the radio group's items in order, each with what the task asks.
struct TemperatureDirection {
    const char* caption;
    const char* from; // the unit of the given value
    const char* task;
};

constexpr std::array<TemperatureDirection, 6> kDirections = {{
    {"°C in °F", "°C", "Rechne die Temperatur in Grad Fahrenheit um."},
    {"°C in K", "°C", "Gib die Temperatur in Kelvin an."},
    {"°C in °R", "°C", "Rechne die Temperatur in Grad Rankine um."},
    {"°F in °C", "°F", "Rechne die Temperatur in Grad Celsius um."},
    {"K in °C", "K", "Gib die Temperatur in Grad Celsius an."},
    {"°R in °C", "°R", "Rechne die Temperatur in Grad Celsius um."},
}};

template <int Choice> TaskDraft TemperatureTask(SheetRandom& random) {
    const TemperatureDirection& direction = kDirections[Choice];
    const bool kelvin = std::string(direction.from) == "K";
    const TemperatureFact& fact =
        PickWhere(random, Textbook().temperatures,
                  [&](const TemperatureFact& f) { return f.kelvin == kelvin; });
    std::string value(fact.value);
    std::string sentence = Filled(fact.sentence, Shown(value) + " " + direction.from);
    if (std::string(direction.from) == "°F" || std::string(direction.from) == "°R") {
        value = direction.from == std::string("°F") ? fact.fahrenheit : fact.rankine;
        sentence = "In einem amerikanischen Lehrbuch steht: „" +
                   Filled(fact.sentence, Shown(value) + " " + direction.from) + "“";
    }
    return {sentence + " " + direction.task, {value}, Choice, std::string(fact.body)};
}

// "Winkel"

constexpr std::size_t kAngleFields = 9;
enum AngleField : std::size_t {
    kDegrees,
    kMinutes,
    kSeconds,
    kAngle,
    kArcMinutes,
    kArcSeconds,
    kSine,
    kCosine,
    kTangent
};

TaskDraft LatitudeTask(SheetRandom& random) {
    const Town& town = random.Pick(Textbook().towns);
    TaskDraft draft{std::string(town.name) + " liegt auf " + std::string(town.latitudeDegrees) +
                        "° " + std::string(town.latitudeMinutes) + "′ " +
                        std::string(town.latitudeSeconds) +
                        "″ nördlicher Breite. Gib die Breite in Grad, in Bogenminuten und in "
                        "Bogensekunden an und berechne Sinus, Kosinus und Tangens des Winkels.",
                    EmptyFields(kAngleFields)};
    draft.about = town.name;
    draft.texts[kDegrees] = town.latitudeDegrees;
    draft.texts[kMinutes] = town.latitudeMinutes;
    draft.texts[kSeconds] = town.latitudeSeconds;
    return draft;
}

TaskDraft DeclinationTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    TaskDraft draft{"Die Deklination von " + std::string(star.dative) + " beträgt " +
                        Shown(star.declination) +
                        "°. Rechne sie in Grad, Bogenminuten und Bogensekunden um.",
                    EmptyFields(kAngleFields)};
    draft.texts[kAngle] = star.declination;
    draft.about = Body(star.nominative);
    return draft;
}

template <AngleField Field> TaskDraft AngleFactTask(SheetRandom& random) {
    const bool minutes = Field == kArcMinutes;
    const AngleFact& fact = random.Pick(minutes ? Textbook().arcMinutes : Textbook().arcSeconds);
    TaskDraft draft{Filled(fact.sentence, Shown(fact.value) + (minutes ? "′" : "″")) +
                        (minutes ? " Gib den Winkel in Grad und in Bogensekunden an."
                                 : " Gib den Winkel in Bogenminuten und in Grad an."),
                    EmptyFields(kAngleFields)};
    draft.texts[Field] = fact.value;
    draft.about = fact.body;
    return draft;
}

// "0,35": hundredths from 0,05 to 0,95.
std::string Hundredths(SheetRandom& random) {
    const int hundredths = random.Between(5, 95);
    return "0," + std::string(hundredths < 10 ? "0" : "") + std::to_string(hundredths);
}

// "2,4": tenths from 0,1 to 5,0.
std::string Tenths(SheetRandom& random) {
    const int tenths = random.Between(1, 50);
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

template <AngleField Field> TaskDraft FunctionTask(SheetRandom& random) {
    static const char* const kNames[] = {"sin", "cos", "tan"};
    const char* name = kNames[Field - kSine];
    const std::string value = Field == kTangent ? Tenths(random) : Hundredths(random);
    TaskDraft draft{"Für einen spitzen Winkel α gilt " + std::string(name) + " α = " + value +
                        ". Berechne α in Grad, Bogenminuten und Bogensekunden und die beiden "
                        "anderen Winkelfunktionen.",
                    EmptyFields(kAngleFields)};
    draft.texts[Field] = value;
    return draft;
}

// "Zeitmaße"

constexpr std::size_t kTimeFields = 9;
enum TimeField : std::size_t { kYears = 0, kDays = 4, kHours = 6, kSecondsOfTime = 8 };

TaskDraft TimeTask(std::string question, TimeField field, std::string_view value,
                   std::string_view about) {
    TaskDraft draft{std::move(question), EmptyFields(kTimeFields)};
    draft.texts[field] = value;
    draft.about = Body(about);
    return draft;
}

TaskDraft YearsTask(SheetRandom& random) {
    const Planet& planet = random.Pick(Textbook().planets);
    const std::string years = planet.period == "1" ? "1 Jahr" : Shown(planet.period) + " Jahre";
    return TimeTask(std::string(planet.body.nominative) +
                        " braucht für einen Umlauf um die Sonne " + years +
                        ". Gib diese Zeit in Monaten, Tagen, Stunden und Sekunden an.",
                    kYears, planet.period, planet.body.nominative);
}

TaskDraft DaysTask(SheetRandom& random) {
    const Moon& moon = random.Pick(Textbook().moons);
    return TimeTask(std::string(moon.body.nominative) + " umläuft " +
                        std::string(PlanetOf(moon).body.accusative) + " in " + Shown(moon.period) +
                        " Tagen. Gib die Umlaufzeit in Stunden, Minuten und Sekunden an.",
                    kDays, moon.period, moon.body.nominative);
}

TaskDraft HoursTask(SheetRandom& random) {
    const Planet& planet = random.Pick(Textbook().planets);
    return TimeTask(std::string(planet.body.nominative) + " dreht sich in " +
                        Shown(planet.rotation) +
                        " Stunden einmal um sich selbst. Gib diese Zeit in Tagen, Sterntagen und "
                        "Minuten an.",
                    kHours, planet.rotation, planet.body.nominative);
}

TaskDraft LightTimeTask(SheetRandom& random) {
    const Planet& planet = random.Pick(Textbook().planets);
    return TimeTask("Das Licht der Sonne braucht " + Shown(planet.lightTime) + " Sekunden bis " +
                        (planet.body.dative.starts_with("der ") ? "zur " : "zum ") +
                        std::string(planet.body.dative.substr(4)) +
                        ". Gib diese Zeit in Minuten und Stunden an.",
                    kSecondsOfTime, planet.lightTime, planet.body.nominative);
}

// "Zeitgleichung"

constexpr std::array<const char*, 12> kMonthNames = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

TaskDraft LocalTimeTask(SheetRandom& random) {
    const Town& town = random.Pick(Textbook().towns);
    const int month = random.Between(1, 12);
    const int day = random.Between(1, 28);
    const int hour = random.Between(6, 22);
    const int minute = 15 * random.Between(0, 3);
    const std::string clock =
        std::to_string(hour) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute);
    return {"In " + std::string(town.name) + " (" + Shown(town.longitudeEast) +
                "° östlicher Länge) zeigt die Uhr am " + std::to_string(day) + ". " +
                kMonthNames[month - 1] + " " + clock +
                " Uhr MEZ. Berechne die Zeitgleichung, die mittlere und die wahre Ortszeit und "
                "die Sternzeit.",
            {std::to_string(day), std::to_string(month), std::to_string(hour),
             std::to_string(minute), "-" + std::string(town.longitudeEast)},
            -1,
            std::string(town.name)};
}

} // namespace

std::vector<TaskKind> TemperatureTasks() {
    return {{"temperatur", kDirections[0].caption, TemperatureTask<0>},
            {"temperatur", kDirections[1].caption, TemperatureTask<1>},
            {"temperatur", kDirections[2].caption, TemperatureTask<2>},
            {"temperatur", kDirections[3].caption, TemperatureTask<3>},
            {"temperatur", kDirections[4].caption, TemperatureTask<4>},
            {"temperatur", kDirections[5].caption, TemperatureTask<5>}};
}

std::vector<TaskKind> AngleTasks() {
    return {{"winkel", "aus Grad, Minuten und Sekunden", LatitudeTask},
            {"winkel", "aus Grad", DeclinationTask},
            {"winkel", "aus Bogenminuten", AngleFactTask<kArcMinutes>},
            {"winkel", "aus Bogensekunden", AngleFactTask<kArcSeconds>},
            {"winkel", "aus dem Sinus", FunctionTask<kSine>},
            {"winkel", "aus dem Kosinus", FunctionTask<kCosine>},
            {"winkel", "aus dem Tangens", FunctionTask<kTangent>}};
}

std::vector<TaskKind> TimeMeasureTasks() {
    return {{"zeitmasse", "aus Jahren", YearsTask},
            {"zeitmasse", "aus Tagen", DaysTask},
            {"zeitmasse", "aus Stunden", HoursTask},
            {"zeitmasse", "aus Sekunden", LightTimeTask}};
}

std::vector<TaskKind> EquationOfTimeTasks() {
    return {{"zeitgleichung", "Orts- und Sternzeit", LocalTimeTask}};
}
