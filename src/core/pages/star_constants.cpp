/*
 * Turns a named constant into solution text through the run's number format: with its symbol for a
 * formula, without it for a calculation.
 */
#include "pages/star_constants.h"

#include "pages/page_run.h"

std::string ConstantFormula(const PageRun& run, const NamedConstant& constant) {
    return std::string(constant.symbol) + " = " +
           NumberAndUnit(run.Constant(constant.value), constant.unit);
}

std::string ConstantOperand(const PageRun& run, const NamedConstant& constant) {
    return QuantityOperand(run.Constant(constant.value), constant.unit);
}
