// Tasks of "Umrechnungen": temperatures, angles, spans of time and the equation of time.
#include <algorithm>
#include <array>
#include <string>

#include "pages/angle_page.h"
#include "pages/equation_of_time_page.h"
#include "pages/temperature_page.h"
#include "pages/time_measures_page.h"
#include "worksheets/task_kinds.h"
#include "worksheets/task_text.h"
#include "worksheets/textbook_data.h"

namespace {

// "Temperaturen": the radio group's items in order, each with what the task asks.
struct TemperatureDirection {
    // Also names the kind of task in TemperatureTasks.
    const char* caption;
    const char* from; // the unit of the given value
    // Appended to the fact's sentence as the last sentence of the question.
    const char* task;
};

// A row's index is also the template argument of TemperatureTask and the choice handed to
// DraftFor. A row that is moved or added therefore has to be matched in kDraws and in the page's
// radio group.
constexpr std::array<TemperatureDirection, 6> kDirections = {{
    {"°C in °F", "°C", "Rechne die Temperatur in Grad Fahrenheit um."},
    {"°C in K", "°C", "Gib die Temperatur in Kelvin an."},
    {"°C in °R", "°C", "Rechne die Temperatur in Grad Rankine um."},
    {"°F in °C", "°F", "Rechne die Temperatur in Grad Celsius um."},
    {"K in °C", "K", "Gib die Temperatur in Grad Celsius an."},
    {"°R in °C", "°R", "Rechne die Temperatur in Grad Celsius um."},
}};

// Draws a fact, states its temperature in the unit the direction starts from and fills the page's
// one temperature field with the same value. Choice selects both the row of kDirections and the
// radio item of the page.
template <int Choice> TaskDraft TemperatureTask(SheetRandom& random) {
    const TemperatureDirection& direction = kDirections[Choice];
    // The unit is a `const char*`; without the std::string the comparison would be one of
    // addresses, not of characters. Only "K in °C" makes this true, so facts marked as kelvin
    // serve that direction alone and the other five share the rest.
    const bool kelvin = std::string(direction.from) == "K";
    const TemperatureFact& fact =
        PickWhere(random, Textbook().temperatures,
                  [&](const TemperatureFact& f) { return f.kelvin == kelvin; });
    // The plain text goes into the page's field, while the question gets it by way of Shown.
    std::string value(fact.value);
    std::string sentence = Filled(fact.sentence, Shown(value) + " " + direction.from);
    // Up to here the sentence joins the fact's Celsius value to "°F" or "°R". Both value and
    // sentence are replaced together, so that the question and the field agree on the converted
    // figure.
    if (std::string(direction.from) == "°F" || std::string(direction.from) == "°R") {
        value = direction.from == std::string("°F") ? fact.fahrenheit : fact.rankine;
        sentence = "In einem amerikanischen Lehrbuch steht: „" +
                   Filled(fact.sentence, Shown(value) + " " + direction.from) + "“";
    }
    // Choice sets the direction on the page; without it the value would not be tied to the unit
    // the question names.
    return DraftFor(TemperaturePage(), sentence + " " + direction.task,
                    {{temperature_page::kTemperature, value}}, std::string(fact.body), Choice);
}

// "Winkel"

using namespace angle_page;

// The latitude is given in three parts, each in its own field. AngleTasks leaves just these three
// out of what is asked, so the two lists have to change together.
TaskDraft LatitudeTask(SheetRandom& random) {
    const Town& town = random.Pick(Textbook().towns);
    return DraftFor(AnglePage(),
                    std::string(town.name) + " liegt auf " + std::string(town.latitudeDegrees) +
                        "° " + std::string(town.latitudeMinutes) + "′ " +
                        std::string(town.latitudeSeconds) +
                        "″ nördlicher Breite. Gib die Breite in Grad, in Bogenminuten und in "
                        "Bogensekunden an und berechne Sinus, Kosinus und Tangens des Winkels.",
                    {{kDegrees, std::string(town.latitudeDegrees)},
                     {kMinutes, std::string(town.latitudeMinutes)},
                     {kSeconds, std::string(town.latitudeSeconds)}},
                    std::string(town.name));
}

// Here the angle is one decimal number in a single field. The star's name is needed in two cases:
// the dative after "von" in the question, the nominative for the body.
TaskDraft DeclinationTask(SheetRandom& random) {
    const TableStar& star = random.Pick(Textbook().stars);
    return DraftFor(AnglePage(),
                    "Die Deklination von " + std::string(star.dative) + " beträgt " +
                        Shown(star.declination) +
                        "°. Rechne sie in Grad, Bogenminuten und Bogensekunden um.",
                    {{kAngle, std::string(star.declination)}}, Body(star.nominative));
}

// One template for two kinds of task. Given chooses the list of facts, the unit sign, the closing
// request and the field to fill. Every value other than kArcMinutes is treated as arc seconds, so
// only kArcMinutes and kArcSeconds make sense here.
template <Field Given> TaskDraft AngleFactTask(SheetRandom& random) {
    const bool minutes = Given == kArcMinutes;
    const AngleFact& fact = random.Pick(minutes ? Textbook().arcMinutes : Textbook().arcSeconds);
    return DraftFor(AnglePage(),
                    Filled(fact.sentence, Shown(fact.value) + (minutes ? "′" : "″")) +
                        (minutes ? " Gib den Winkel in Grad und in Bogensekunden an."
                                 : " Gib den Winkel in Bogenminuten und in Grad an."),
                    {{Given, std::string(fact.value)}}, std::string(fact.body));
}

// "0,35": hundredths from 0,05 to 0,95.
std::string Hundredths(SheetRandom& random) {
    // Staying between 0 and 1 gives every sine or cosine an acute angle, as the question promises.
    const int hundredths = random.Between(5, 95);
    // The padding keeps two decimals: 5 becomes "0,05" and 35 becomes "0,35". The std::string is
    // needed because two string literals cannot be joined with "+".
    return "0," + std::string(hundredths < 10 ? "0" : "") + std::to_string(hundredths);
}

// "2,4": tenths from 0,1 to 5,0.
std::string Tenths(SheetRandom& random) {
    const int tenths = random.Between(1, 50);
    // The quotient is the whole part and the remainder the decimal: 24 gives "2,4", 50 gives "5,0"
    // and 1 gives "0,1".
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

// The value is made up at random instead of being taken from the textbook data, so the draft names
// no body.
template <Field Given> TaskDraft FunctionTask(SheetRandom& random) {
    static const char* const kNames[] = {"sin", "cos", "tan"};
    // The index is the distance from kSine, which requires kSine, kCosine and kTangent to follow
    // one another in this order.
    const char* name = kNames[Given - kSine];
    // A tangent may exceed 1, so it has a range of its own, up to 5,0.
    const std::string value = Given == kTangent ? Tenths(random) : Hundredths(random);
    return DraftFor(AnglePage(),
                    "Für einen spitzen Winkel α gilt " + std::string(name) + " α = " + value +
                        ". Berechne α in Grad, Bogenminuten und Bogensekunden und die beiden "
                        "anderen Winkelfunktionen.",
                    {{Given, value}});
}

// "Zeitmaße"

TaskDraft TimeTask(std::string question, time_measures_page::Measure field, std::string_view value,
                   std::string_view about) {
    // The common end of the four tasks on time: each fills exactly one field, and the name in
    // `about` becomes the draft's body.
    return DraftFor(TimeMeasuresPage(), std::move(question), {{field, std::string(value)}},
                    Body(about));
}

TaskDraft YearsTask(SheetRandom& random) {
    const Planet& planet = random.Pick(Textbook().planets);
    // The singular is chosen by comparing texts, so only a period written exactly "1" reads "1
    // Jahr"; every other one takes "Jahre".
    const std::string years = planet.period == "1" ? "1 Jahr" : Shown(planet.period) + " Jahre";
    return TimeTask(std::string(planet.body.nominative) +
                        " braucht für einen Umlauf um die Sonne " + years +
                        ". Gib diese Zeit in Monaten, Tagen, Stunden und Sekunden an.",
                    time_measures_page::kYears, planet.period, planet.body.nominative);
}

TaskDraft DaysTask(SheetRandom& random) {
    const Moon& moon = random.Pick(Textbook().moons);
    // The planet follows "umläuft" and so stands in the accusative; it is looked up from the moon.
    // The body of the task is the moon, not the planet.
    return TimeTask(std::string(moon.body.nominative) + " umläuft " +
                        std::string(PlanetOf(moon).body.accusative) + " in " + Shown(moon.period) +
                        " Tagen. Gib die Umlaufzeit in Stunden, Minuten und Sekunden an.",
                    time_measures_page::kDays, moon.period, moon.body.nominative);
}

TaskDraft HoursTask(SheetRandom& random) {
    const Planet& planet = random.Pick(Textbook().planets);
    // The planet's rotation is used as a number of hours, both in the sentence and in the field.
    return TimeTask(std::string(planet.body.nominative) + " dreht sich in " +
                        Shown(planet.rotation) +
                        " Stunden einmal um sich selbst. Gib diese Zeit in Tagen, Sterntagen und "
                        "Minuten an.",
                    time_measures_page::kHours, planet.rotation, planet.body.nominative);
}

TaskDraft LightTimeTask(SheetRandom& random) {
    const Planet& planet = random.Pick(Textbook().planets);
    // "zu" merges with the article, so the article is cut off the dative and "zur" or "zum" put in
    // its place: "der Venus" becomes "zur Venus", "dem Mars" becomes "zum Mars". The cut takes
    // four characters, so the dative has to begin with a three-letter article and a blank.
    return TimeTask("Das Licht der Sonne braucht " + Shown(planet.lightTime) + " Sekunden bis " +
                        (planet.body.dative.starts_with("der ") ? "zur " : "zum ") +
                        std::string(planet.body.dative.substr(4)) +
                        ". Gib diese Zeit in Minuten und Stunden an.",
                    time_measures_page::kSeconds, planet.lightTime, planet.body.nominative);
}

// "Zeitgleichung"

constexpr std::array<const char*, 12> kMonthNames = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

TaskDraft LocalTimeTask(SheetRandom& random) {
    const Town& town = random.Pick(Textbook().towns);
    const int month = random.Between(1, 12);
    // Every month has a 28th, so no day drawn can be missing from its month, whatever the year.
    const int day = random.Between(1, 28);
    const int hour = random.Between(6, 22);
    // Full quarters of an hour only: 0, 15, 30 or 45.
    const int minute = 15 * random.Between(0, 3);
    // Only the minute is padded: 6 and 0 give "6:00".
    const std::string clock =
        std::to_string(hour) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute);
    // DraftFor is called with an empty question and only its field texts are kept; question and
    // body are set directly in the draft. The question states the longitude as degrees east, but
    // the page's field takes east as negative: "10,0" is entered as "-10,0". The month is written
    // as a name in the question and as a number in the field.
    return {"In " + std::string(town.name) + " (" + Shown(town.longitudeEast) +
                "° östlicher Länge) zeigt die Uhr am " + std::to_string(day) + ". " +
                kMonthNames[month - 1] + " " + clock +
                " Uhr MEZ. Berechne die Zeitgleichung, die mittlere und die wahre Ortszeit und "
                "die Sternzeit.",
            DraftFor(EquationOfTimePage(), {},
                     {{equation_of_time_page::kDay, std::to_string(day)},
                      {equation_of_time_page::kMonth, std::to_string(month)},
                      {equation_of_time_page::kHour, std::to_string(hour)},
                      {equation_of_time_page::kMinute, std::to_string(minute)},
                      {equation_of_time_page::kLongitude, "-" + std::string(town.longitudeEast)}})
                .texts,
            -1, std::string(town.name)};
}

std::vector<TaskKind> TemperatureTasks() {
    std::vector<TaskKind> kinds;
    // A template argument has to be a constant, so the loop below cannot form TemperatureTask of
    // its counter; the six instances are listed instead, in the order of kDirections.
    constexpr TaskDraft (*kDraws[])(SheetRandom&) = {TemperatureTask<0>, TemperatureTask<1>,
                                                     TemperatureTask<2>, TemperatureTask<3>,
                                                     TemperatureTask<4>, TemperatureTask<5>};
    // The loop runs over kDirections but also indexes kDraws, so kDraws needs at least as many
    // entries or it is read past its end.
    for (std::size_t direction = 0; direction < kDirections.size(); ++direction) {
        // The answer asked for is a label, the page's sentence, not a field.
        kinds.push_back({TemperaturePage,
                         kDirections[direction].caption,
                         {AskedLabel(temperature_page::kSentence)},
                         kDraws[direction]});
    }
    return kinds;
}

std::vector<TaskKind> AngleTasks() {
    // Each asks for every part of the angle it is not given.
    const auto allBut = [](std::initializer_list<Field> given) {
        std::vector<AskedControl> asked;
        // Goes through the fields by number, which relies on kDegrees being the first part of the
        // angle, kTangent the last and nothing else lying between them.
        for (std::size_t field = kDegrees; field <= kTangent; ++field) {
            // A given field is skipped, as its value already stands in the question. For kSine,
            // every part but the sine is asked.
            if (std::find(given.begin(), given.end(), field) == given.end()) {
                asked.push_back(AskedField(field));
            }
        }
        return asked;
    };
    // Each entry ties together a page, a caption, the controls asked for and the function that
    // draws the task. The fields passed to allBut have to be those the drawing function fills, or
    // a value the question gives away would be asked for.
    return {{AnglePage, "aus Grad, Minuten und Sekunden", allBut({kDegrees, kMinutes, kSeconds}),
             LatitudeTask},
            {AnglePage, "aus Grad", allBut({kAngle}), DeclinationTask},
            {AnglePage, "aus Bogenminuten", allBut({kArcMinutes}), AngleFactTask<kArcMinutes>},
            {AnglePage, "aus Bogensekunden", allBut({kArcSeconds}), AngleFactTask<kArcSeconds>},
            {AnglePage, "aus dem Sinus", allBut({kSine}), FunctionTask<kSine>},
            {AnglePage, "aus dem Kosinus", allBut({kCosine}), FunctionTask<kCosine>},
            {AnglePage, "aus dem Tangens", allBut({kTangent}), FunctionTask<kTangent>}};
}

std::vector<TaskKind> TimeMeasureTasks() {
    namespace time = time_measures_page;
    // The fields asked are listed by hand, because each question names only some of the units: the
    // one from years leaves out minutes, the one from seconds asks for minutes and hours alone. A
    // change to a question's wording needs the same change here.
    return {{TimeMeasuresPage,
             "aus Jahren",
             {AskedField(time::kMonths), AskedField(time::kDays), AskedField(time::kHours),
              AskedField(time::kSeconds)},
             YearsTask},
            {TimeMeasuresPage,
             "aus Tagen",
             {AskedField(time::kHours), AskedField(time::kMinutes), AskedField(time::kSeconds)},
             DaysTask},
            {TimeMeasuresPage,
             "aus Stunden",
             {AskedField(time::kDays), AskedField(time::kSiderealDays), AskedField(time::kMinutes)},
             HoursTask},
            {TimeMeasuresPage,
             "aus Sekunden",
             {AskedField(time::kMinutes), AskedField(time::kHours)},
             LightTimeTask}};
}

std::vector<TaskKind> EquationOfTimeTasks() {
    using namespace equation_of_time_page;
    // All four results are labels of the page, hence AskedLabel throughout. They stand in the
    // order in which the question names them: equation of time, mean and true local time, sidereal
    // time.
    return {{EquationOfTimePage,
             "Orts- und Sternzeit",
             {AskedLabel(kEquationLabel), AskedLabel(kMeanLocalLabel), AskedLabel(kTrueLocalLabel),
              AskedLabel(kSiderealLabel)},
             LocalTimeTask}};
}

} // namespace

// Hands over the four functions themselves, not their lists, so calling them is left to Joined.
std::vector<TaskKind> ConversionTasks() {
    return Joined({TemperatureTasks, AngleTasks, TimeMeasureTasks, EquationOfTimeTasks});
}
