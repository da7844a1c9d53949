#include "pages/star_constants.h"

#include "pages/page_run.h"

namespace {

std::string WithUnit(std::string number, std::string_view unit) {
    if (!unit.empty()) {
        number += ' ';
        number += unit;
    }
    return number;
}

} // namespace

std::string ConstantFormula(const PageRun& run, const NamedConstant& constant) {
    return std::string(constant.symbol) + " = " +
           WithUnit(run.Constant(constant.value), constant.unit);
}

std::string ConstantOperand(const PageRun& run, const NamedConstant& constant) {
    return WithUnit(run.Constant(constant.value), constant.unit);
}
