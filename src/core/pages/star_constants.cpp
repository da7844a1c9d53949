#include "pages/star_constants.h"

#include "pages/page_run.h"

std::string ConstantFormula(const PageRun& run, const NamedConstant& constant) {
    return std::string(constant.symbol) + " = " + ConstantOperand(run, constant);
}

std::string ConstantOperand(const PageRun& run, const NamedConstant& constant) {
    return NumberAndUnit(run.Constant(constant.value), constant.unit);
}
