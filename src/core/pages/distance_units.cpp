/*
 * Converts lengths by a fixed factor, multiplying one way and dividing the other, and adds each
 * conversion to the run's calculation as a line of text, in the order of the calls.
 */
#include "pages/distance_units.h"

#include "pages/page_run.h"

namespace {

// "0,30661 pc/Lj"
std::string FactorText(const PageRun& run, const LengthFactor& factor) {
    return run.Number(factor.factor) + " " + std::string(factor.inUnits) + "/" +
           std::string(factor.unit);
}

// `result` indexes the page's fields, not its labels, so it must be below their count.
void AddLine(PageRun& run, std::size_t result, const std::string& expression, Extended value) {
    run.Solution().calculation.push_back(std::string(run.Page().fields[result].symbol) + " = " +
                                         expression + " = " +
                                         run.WithUnit(run.Number(value), result));
}

} // namespace

std::string FactorFormula(const PageRun& run, const LengthFactor& factor) {
    return "1 " + std::string(factor.unit) + " = " + run.Number(factor.factor) + " " +
           std::string(factor.inUnits);
}

Extended InUnits(PageRun& run, std::size_t result, const LengthFactor& factor, double length,
                 const std::string& lengthText) {
    const Extended value = Multiply(factor.factor, length);
    AddLine(run, result,
            lengthText + " " + std::string(factor.unit) + " · " + FactorText(run, factor), value);
    return value;
}

Extended InUnit(PageRun& run, std::size_t result, const LengthFactor& factor, double length,
                const std::string& lengthText) {
    // Reverses InUnits for the same factor, which must not be zero: 6.523 Lj / 3.2615 gives 2 pc.
    const Extended value = Divide(length, factor.factor);
    // The brackets keep the factor's whole unit in the divisor, so m / (m/Lj) leaves Lj.
    AddLine(run, result,
            lengthText + " " + std::string(factor.inUnits) + " / (" + FactorText(run, factor) + ")",
            value);
    return value;
}
