// "trigonometrisch": one distance in parsecs, light years or metres, or the annual parallax in
// arcseconds, converted into the other three. The parallax is the reciprocal of the distance in
// parsecs.
#include <array>
#include <string>

#include "pages/distance_units.h"
#include "pages/page_groups.h"
#include "pages/page_run.h"
#include "pages/trigonometric_page.h"

using namespace trigonometric_page;

namespace {

// How a step gets its result from its source value.
enum class Operation {
    Times,     // factor · source
    Over,      // source / factor
    Reciprocal // 1 / source
};

struct Step {
    Field result;
    Field source;
    Operation operation;
    const LengthFactor* factor;
};

// A row of the first given value: its three results, each computed from the given value or an
// earlier result, held and written before the next is computed.
struct Row {
    Field given;
    std::array<Step, 3> steps;
};

constexpr Step kParsecsFromLightYears{kParsecs, kLightYears, Operation::Times,
                                      &kParsecsPerLightYear};
constexpr Step kLightYearsFromParsecs{kLightYears, kParsecs, Operation::Times,
                                      &kLightYearsPerParsec};
constexpr Step kMetresFromLightYears{kMetres, kLightYears, Operation::Times, &kMetresPerLightYear};
constexpr Step kLightYearsFromMetres{kLightYears, kMetres, Operation::Over, &kMetresPerLightYear};
constexpr Step kParallaxFromParsecs{kParallax, kParsecs, Operation::Reciprocal, nullptr};
constexpr Step kParsecsFromParallax{kParsecs, kParallax, Operation::Reciprocal, nullptr};

// In the order they are tested: light years decide before parsecs, although the parsec field
// stands first on the page.
constexpr std::array<Row, 4> kRows = {{
    {kLightYears, {kParsecsFromLightYears, kMetresFromLightYears, kParallaxFromParsecs}},
    {kParsecs, {kLightYearsFromParsecs, kMetresFromLightYears, kParallaxFromParsecs}},
    {kMetres, {kLightYearsFromMetres, kParsecsFromLightYears, kParallaxFromParsecs}},
    {kParallax, {kParsecsFromParallax, kLightYearsFromParsecs, kMetresFromLightYears}},
}};

// One is the parallax of a parsec in arcseconds.
constexpr Extended kOne = 1;

std::string Formula(const PageRun& run, const Step& step) {
    if (step.operation != Operation::Reciprocal) {
        return FactorFormula(run, *step.factor);
    }
    return step.result == kParallax ? "p = 1 / r  (p in ″, r in pc)"
                                    : "r = 1 / p  (r in pc, p in ″)";
}

// The step's result as an extended value, with its line of the calculation.
Extended Computed(PageRun& run, const Step& step, double source, const std::string& sourceText) {
    switch (step.operation) {
    case Operation::Times:
        return InUnits(run, step.result, *step.factor, source, sourceText);
    case Operation::Over:
        return InUnit(run, step.result, *step.factor, source, sourceText);
    case Operation::Reciprocal:
        break;
    }
    run.Risk(run.Equation(step.source, source));
    const Extended value = Divide(kOne, source);
    run.Solution().calculation.push_back(std::string(run.Page().fields[step.result].symbol) +
                                         " = 1 / " + sourceText + " = " +
                                         run.WithUnit(run.Number(value), step.result));
    return value;
}

void Convert(PageRun& run, const Row& row, std::array<double, 4>& held) {
    run.Given(row.given);
    for (const Step& step : row.steps) {
        run.Sought(step.result);
        run.Solution().formulas.push_back(Formula(run, step));
    }
    for (const Step& step : row.steps) {
        const std::string sourceText = step.source == row.given
                                           ? run.Operand(step.source)
                                           : run.NumberOperand(held[step.source]);
        const Extended value = Computed(run, step, held[step.source], sourceText);
        run.Risk(run.Equation(step.result, value));
        held[step.result] = run.WriteFixed(step.result, value, kSixDigitsFourDecimals);
        run.Result(step.result);
    }
}

void Start(PageRun& run) {
    if (!run.Open()) {
        return;
    }
    std::array<double, 4> held{};
    for (Field field : {kParsecs, kLightYears, kMetres, kParallax}) {
        held[field] = run.Read(field);
    }
    for (const Row& row : kRows) {
        if (held[row.given] != 0) {
            Convert(run, row, held);
            return;
        }
    }
    run.Solution().note = "Nichts berechnet: Gib einen der vier Werte an (nicht 0).";
}

PageDescription Describe() {
    PageDescription page{
        .key = "trigonometrisch",
        .group = kDistancesGroup,
        .title = "trigonometrisch",
        .fields = {{"Edit32", "r", "pc", "Entfernung r in Parsec"},
                   {"Edit33", "r", "Lj", "Entfernung r in Lichtjahren"},
                   {"Edit34", "r", "m", "Entfernung r in Metern"},
                   {"Edit35", "p", "″", "Parallaxe p in Bogensekunden"}},
        .labels = {},
        .choice = {},
        .startButton = "Button16",
        .clearButton = "Button15",
        .start = Start,
        .clearWrites = {},
    };
    page.clearWrites = ZeroInto(page.fields);
    return page;
}

} // namespace

const PageDescription& TrigonometricPage() {
    static const PageDescription page = Describe();
    return page;
}
