// "Wien": λmax = b / T, or T = b / λmax; the first of T and λmax given decides.
#include "pages/wien_page.h"
#include "pages/page_groups.h"
#include "pages/page_run.h"
#include "pages/star_constants.h"

using namespace wien_page;

namespace {

void Start(PageRun& run) {
    // The entry is the position in this list of what was given; with neither value given it is
    // empty, and the run ends before anything is read or written.
    const auto entry = run.FirstGiven({{kTemperature}, {kWavelength}}, "Gib T oder λmax an.");
    if (!entry) {
        return;
    }
    // Position 0 is the temperature, so this test depends on the order of the list above.
    const bool fromTemperature = *entry == 0;
    const Field given = fromTemperature ? kTemperature : kWavelength;
    const Field sought = fromTemperature ? kWavelength : kTemperature;
    const double value = run.Read(given);
    run.Given(given);
    run.Sought(sought);
    WorkedSolution& solution = run.Solution();
    solution.formulas = {fromTemperature ? "λmax = b / T" : "T = b / λmax",
                         ConstantFormula(run, kWien)};
    const std::string b = ConstantOperand(run, kWien);
    if (fromTemperature) {
        const std::string quotient = "λmax = " + b + " / " + run.Operand(kTemperature) + " K";
        solution.calculation.push_back(quotient);
        // The quotient is announced before the division it describes, because a run that stops
        // there has to be able to name the step it reached.
        run.Risk(quotient);
        // The constant is in metre kelvins, so the quotient is in metres and needs converting for
        // the field: 5800 K gives about 4.99616 · 10⁻⁷ m, shown as 499.616 nm.
        const Extended metres = Divide(kWien.value, value);
        const Extended nanometres = Multiply(metres, kNanometresPerMetre);
        solution.calculation.push_back("= " + run.Number(metres) +
                                       " m = " + run.WithUnit(run.Number(nanometres), kWavelength));
        run.WriteGeneral(kWavelength, nanometres, kSixDigits);
    } else {
        // Here the conversion comes first, as the constant needs metres: 500 nm becomes 5 · 10⁻⁷
        // m, which gives about 5795.54 K. The division below takes this extended value itself, not
        // the number printed in the quotient.
        const Extended metres = Divide(value, kNanometresPerMetre);
        const std::string quotient = "T = " + b + " / " + QuantityOperand(run.Number(metres), "m");
        solution.calculation = {
            "λmax = " + run.Typed(kWavelength) + " nm = " + run.Number(metres) + " m", quotient};
        run.Risk(quotient);
        const Extended kelvins = Divide(kWien.value, metres);
        solution.calculation.push_back("= " + run.WithUnit(run.Number(kelvins), kTemperature));
        run.WriteGeneral(kTemperature, kelvins, kSixDigits);
    }
    // Comes after both branches have written the sought field, since the result is reported from
    // that field.
    run.Result(sought);
}

PageDescription Describe() {
    PageDescription page{
        .key = "wien",
        .group = kStarPhysicsGroup,
        .title = "Wien",
        .fields = {{"WienTemperatur", "T", "K", "Oberflächentemperatur T in Kelvin"},
                   {"WienWellenlaenge", "λmax", "nm",
                    "Wellenlänge λmax der stärksten Strahlung in Nanometern"}},
        .labels = {{"WienMeldung", "", "", "Meldung", ControlRole::Message}},
        .startButton = "WienStart",
        .clearButton = "WienLeeren",
        .start = Start,
        .clearWrites = {},
        .heading = "Wiensches Verschiebungsgesetz: λmax = b / T",
    };
    // Filled in last because it is derived from the finished page, its fields and labels included.
    page.clearWrites = EmptyAll(page);
    return page;
}

} // namespace

const PageDescription& WienPage() {
    static const PageDescription page = Describe();
    return page;
}
