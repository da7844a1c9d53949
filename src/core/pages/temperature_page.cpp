// "Temperaturen": one temperature converted from or to Celsius in the direction chosen in the
// radio group, answered with a German sentence.
#include <cmath>
#include <iterator>
#include <string>

#include "numeric/numbers.h"
#include "numeric/textbook_numbers.h"
#include "pages/page_groups.h"
#include "pages/page_run.h"
#include "pages/temperature_page.h"

using namespace temperature_page;

namespace {

// Degrees Fahrenheit or Rankine per kelvin, and the zero points of the three scales in their
// own degrees at 0 °C. Rankine is 1.8 x 273.15, so that its zero agrees with the Kelvin zero.
constexpr Extended kDegreesPerKelvin = 1.8L;
constexpr Extended kFahrenheitAtZeroCelsius = 32;
constexpr Extended kKelvinAtZeroCelsius = 273.15L;
constexpr Extended kRankineAtZeroCelsius = 491.67L;

// The result is written with six significant digits.
constexpr int kTemperaturePrecision = 6;

// A result this small beside the typed value is what is left of it and a zero point that cancel
// (273,15 K held as a double less 273.15 held in extended): it is written as 0.
constexpr double kCancellation = 1e-9;

double WithoutCancellationNoise(double result, double typed) {
    return std::fabs(result) < kCancellation * std::fabs(typed) ? 0.0 : result;
}

// The four shapes of the formulas, with x the temperature typed and z the other scale's zero
// point.
enum class Shape {
    ScaledPlusZero,  // x · 1.8 + z
    PlusZero,        // x + z
    MinusZero,       // x − z
    MinusZeroScaled, // (x − z) / 1.8
};

// One item of the radio group: its formula and the units of both scales.
struct Direction {
    Shape shape;
    Extended zero;
    const char* from;
    const char* to;
};

// In the order of the radio group's items.
constexpr Direction kDirections[] = {
    {Shape::ScaledPlusZero, kFahrenheitAtZeroCelsius, "°C", "°F"},
    {Shape::PlusZero, kKelvinAtZeroCelsius, "°C", "K"},
    {Shape::ScaledPlusZero, kRankineAtZeroCelsius, "°C", "°R"},
    {Shape::MinusZeroScaled, kFahrenheitAtZeroCelsius, "°F", "°C"},
    {Shape::MinusZero, kKelvinAtZeroCelsius, "K", "°C"},
    {Shape::MinusZeroScaled, kRankineAtZeroCelsius, "°R", "°C"},
};

// The formula's right side with `x` for the temperature.
std::string Expression(const Direction& direction, const std::string& x, const PageRun& run) {
    const std::string zero = SolutionConstant(direction.zero, run.Separator());
    const std::string factor = SolutionConstant(kDegreesPerKelvin, run.Separator());
    switch (direction.shape) {
    case Shape::ScaledPlusZero:
        return x + " · " + factor + " + " + zero;
    case Shape::PlusZero:
        return x + " + " + zero;
    case Shape::MinusZero:
        return x + " − " + zero;
    case Shape::MinusZeroScaled:
        return "(" + x + " − " + zero + ") / " + factor;
    }
    return {};
}

// The converted temperature, each intermediate result as a line of the calculation.
Extended Convert(const Direction& direction, double x, PageRun& run,
                 std::vector<std::string>& lines) {
    switch (direction.shape) {
    case Shape::ScaledPlusZero: {
        const Extended scaled = Multiply(x, kDegreesPerKelvin);
        lines.push_back("= " + run.Number(scaled) + " + " +
                        SolutionConstant(direction.zero, run.Separator()));
        return Add(scaled, direction.zero);
    }
    case Shape::PlusZero:
        return Add(x, direction.zero);
    case Shape::MinusZero:
        return Subtract(x, direction.zero);
    case Shape::MinusZeroScaled: {
        const Extended difference = Subtract(x, direction.zero);
        lines.push_back("= " + run.NumberOperand(difference) + " / " +
                        SolutionConstant(kDegreesPerKelvin, run.Separator()));
        return Divide(difference, kDegreesPerKelvin);
    }
    }
    return 0;
}

// No any-field test and no empty-to-zero rule: an empty field is no number.
void Start(PageRun& run) {
    const int choice = run.Choice();
    if (choice < 0 || choice >= static_cast<int>(std::size(kDirections))) {
        return;
    }
    const Direction& direction = kDirections[choice];
    const double temperature = run.Read(kTemperature);

    WorkedSolution& solution = run.Solution();
    const std::string from = "T(" + std::string(direction.from) + ")";
    const std::string to = "T(" + std::string(direction.to) + ")";
    solution.given.push_back("T = " + run.Typed(kTemperature) + " " + direction.from);
    solution.sought.push_back(std::string("T in ") + direction.to);
    solution.formulas.push_back(to + " = " + Expression(direction, from, run));
    solution.calculation.push_back(to + " = " +
                                   Expression(direction, run.Operand(kTemperature), run));
    const Extended converted = Convert(direction, temperature, run, solution.calculation);
    solution.calculation.push_back("= " + run.Number(converted));

    run.Risk(to + " = " + run.Number(converted));
    const double held = WithoutCancellationNoise(HoldAsDouble(converted), temperature);
    const auto sentence = [&direction](const std::string& number) {
        return "Das entspricht " + number + " " + direction.to + ".";
    };
    const std::string number = FormatGeneral(held, kTemperaturePrecision, run.Separator());
    run.WriteLabel(kSentence, sentence(number));
    run.WriteLabel(kInputScale, std::string("T in ") + direction.from);
    solution.results.push_back(sentence(TextbookNumber(number, run.Separator())));
}

PageDescription Describe() {
    return PageDescription{
        .key = "temperatur",
        .group = kConversionsGroup,
        .title = "Temperaturen",
        .fields = {{"Edit54", "T", "", "Temperatur T in der unter Auswahl gewählten Skala"}},
        .labels = {{"Label101", "Skala", "", "Skala der eingegebenen Temperatur"},
                   {"Label102", "Ergebnis", "", "umgerechnete Temperatur als Satz"}},
        .choice = "Auswahl",
        .startButton = "Button21",
        .clearButton = {},
        .start = Start,
        .clearWrites = {},
    };
}

} // namespace

const PageDescription& TemperaturePage() {
    static const PageDescription page = Describe();
    return page;
}
