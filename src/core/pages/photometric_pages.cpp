// "fotometrisch": seven small calculators between the distance r, the apparent magnitude m, the
// absolute magnitude M and the distance modulus m − M = 5 · lg r − 5 (r in parsecs). Distances
// are shown in parsecs and light years; every result is written with fifteen digits.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numeric/numbers.h"
#include "numeric/textbook_numbers.h"
#include "pages/distance_units.h"
#include "pages/page_groups.h"
#include "pages/page_run.h"
#include "pages/photometric_pages.h"

using namespace photometric_page;

namespace {

constexpr Extended kFive = 5;
constexpr Extended kOneFifth = 0.2L;

constexpr const char* kModulusFormula = "m − M = 5 · lg r − 5  (r in pc)";

// r = 10^((m − M + 5) · 0.2), a line of "Formel:".
std::string DistanceFormula(const PageRun& run) {
    return "r = 10^((m − M + 5) · " + run.Number(kOneFifth) + ")  (r in pc)";
}

// A value held as a double; when it lies beyond the doubles, the overflow names the equation.
double Held(PageRun& run, std::string equation, Extended value) {
    run.Risk(std::move(equation));
    return HoldAsDouble(value);
}

void Formulas(PageRun& run, std::initializer_list<std::string> formulas) {
    run.Solution().formulas.insert(run.Solution().formulas.end(), formulas);
}

void Calculate(PageRun& run, std::string line) {
    run.Solution().calculation.push_back(std::move(line));
}

// m − M = 5 · ln r / ln 10 − 5, r in parsecs: the product, the quotient and the difference in
// this order, ln 10 taken at run time.
double ModulusOfDistance(PageRun& run, double parsecs) {
    const std::string distance = run.NumberOperand(parsecs);
    Calculate(run, "m − M = 5 · ln " + distance + " / ln 10 − 5");
    run.Risk("ln r mit r = " + run.Number(parsecs) + " pc");
    const Extended logarithm = NaturalLog(parsecs);
    const Extended logOfTen = NaturalLogOfTen();
    Calculate(run, "= 5 · " + run.NumberOperand(logarithm) + " / " + run.Number(logOfTen) + " − 5");
    const Extended quotient = Divide(Multiply(kFive, logarithm), logOfTen);
    Calculate(run, "= " + run.Number(quotient) + " − 5");
    const Extended modulus = Subtract(quotient, kFive);
    Calculate(run, "= " + run.Number(modulus));
    return Held(run, "m − M = " + run.Number(modulus), modulus);
}

// "10³", "10⁻¹", "10^(0,424)": ten to an intermediate value, as a superscript where the value
// shows as a whole number.
std::string TenTo(const PageRun& run, Extended exponent) {
    const std::string whole =
        FormatGeneral(static_cast<double>(exponent), kSolutionDigits, run.Separator());
    if (whole.find_first_not_of("-0123456789") == std::string::npos) {
        return PowerOfTen(whole);
    }
    return "10^(" + run.Number(exponent) + ")";
}

// r = e^(ln 10 · ((m − M + 5) · 0.2)) in parsecs: ten to the power through the exponential.
double DistanceOfModulus(PageRun& run, double modulus, const std::string& modulusText) {
    Calculate(run, "r = 10^((" + modulusText + " + 5) · " + run.Number(kOneFifth) + ") pc");
    const Extended exponent = Multiply(Add(modulus, kFive), kOneFifth);
    const std::string power = TenTo(run, exponent);
    Calculate(run, "= " + power + " pc");
    run.Risk("r = " + power + " pc");
    const Extended parsecs = Exponential(Multiply(NaturalLogOfTen(), exponent));
    Calculate(run, "= " + run.Number(parsecs) + " pc");
    return HoldAsDouble(parsecs);
}

// "M = 10 − 5 = 5": a magnitude as the sum or difference of two, held.
double Combined(PageRun& run, const std::string& symbol, double first, const std::string& firstText,
                bool minus, double second, const std::string& secondText) {
    const Extended value = minus ? Subtract(first, second) : Add(first, second);
    const std::string equation = symbol + " = " + run.Number(value);
    Calculate(run, symbol + " = " + firstText + (minus ? " − " : " + ") + secondText + " = " +
                       run.Number(value));
    return Held(run, equation, value);
}

// The derived distance and its light years: the parsecs, then the light years from them.
void WriteDistance(PageRun& run, std::size_t parsecField, std::size_t lightYearField,
                   double parsecs) {
    run.WriteGeneral(parsecField, parsecs, kFifteenDigits);
    run.Result(parsecField);
    const Extended lightYears =
        InUnits(run, lightYearField, kLightYearsPerParsec, parsecs, run.NumberOperand(parsecs));
    run.Risk(run.Equation(lightYearField, lightYears));
    run.WriteGeneral(lightYearField, lightYears, kFifteenDigits);
    run.Result(lightYearField);
}

// The distance of the sub-pages with a parsec and a light-year field. A light-year value that is
// not zero decides and gives the parsecs; otherwise the parsec value, zero included, gives the
// light years. The given value's field keeps the pupil's text.
class DistancePair {
public:
    DistancePair(PageRun& run, std::size_t parsecField, std::size_t lightYearField)
        : parsecs_(run.Read(parsecField)), lightYears_(run.Read(lightYearField)),
          fromLightYears_(lightYears_ != 0), given_(fromLightYears_ ? lightYearField : parsecField),
          derived_(fromLightYears_ ? parsecField : lightYearField) {}

    // Names the deciding distance among the given values and the other among the sought.
    void Describe(PageRun& run) const {
        run.Given(given_);
        run.Sought(derived_);
    }

    // "1 Lj = 0,30661 pc" or "1 pc = 3,2615 Lj".
    std::string Formula(const PageRun& run) const { return FactorFormula(run, Factor()); }

    // Computes and holds the derived distance.
    void Derive(PageRun& run) {
        const Extended value = InUnits(
            run, derived_, Factor(), fromLightYears_ ? lightYears_ : parsecs_, run.Operand(given_));
        (fromLightYears_ ? parsecs_ : lightYears_) =
            Held(run, run.Equation(derived_, value), value);
    }

    void WriteDerived(PageRun& run) const {
        run.WriteGeneral(derived_, fromLightYears_ ? parsecs_ : lightYears_, kFifteenDigits);
        run.Result(derived_);
    }

    double Parsecs() const { return parsecs_; }

private:
    const LengthFactor& Factor() const {
        return fromLightYears_ ? kParsecsPerLightYear : kLightYearsPerParsec;
    }

    double parsecs_;
    double lightYears_;
    bool fromLightYears_;
    std::size_t given_;
    std::size_t derived_;
};

// The symbols of the sub-pages' quantities.
constexpr const char* kApparent = "m";
constexpr const char* kAbsolute = "M";
constexpr const char* kModulus = "m − M";

PageControl Parsecs(std::string_view name) {
    return {name, "r", "pc", "Entfernung r in Parsec"};
}
PageControl LightYears(std::string_view name) {
    return {name, "r", "Lj", "Entfernung r in Lichtjahren"};
}
PageControl Apparent(std::string_view name) {
    return {name, kApparent, "", "scheinbare Helligkeit m in Größenklassen"};
}
PageControl Absolute(std::string_view name) {
    return {name, kAbsolute, "", "absolute Helligkeit M in Größenklassen"};
}
PageControl Modulus(std::string_view name) {
    return {name, kModulus, "", "Entfernungsmodul m − M in Größenklassen"};
}

PageDescription SubPage(std::string_view key, std::string_view title,
                        std::vector<PageControl> fields, std::string_view startButton,
                        std::string_view clearButton, void (*start)(PageRun&)) {
    PageDescription page{
        .key = key,
        .group = kDistancesGroup,
        .within = {"fotometrisch", "fotometrisch"},
        .title = title,
        .fields = std::move(fields),
        .labels = {},
        .choice = {},
        .startButton = startButton,
        .clearButton = clearButton,
        .start = start,
        .clearWrites = {},
    };
    page.clearWrites = ZeroInto(page.fields);
    return page;
}

} // namespace

// "nur  r": the distance gives the modulus. The derived distance is written before the modulus
// is computed.

namespace {

void StartOnlyDistance(PageRun& run) {
    if (!run.Open(2, 2)) {
        return;
    }
    DistancePair distance(run, kOnlyParsecs, kOnlyLightYears);
    distance.Describe(run);
    run.Sought(kOnlyModulus);
    Formulas(run, {distance.Formula(run), kModulusFormula});
    distance.Derive(run);
    distance.WriteDerived(run);
    run.WriteGeneral(kOnlyModulus, ModulusOfDistance(run, distance.Parsecs()), kFifteenDigits);
    run.Result(kOnlyModulus);
}

} // namespace

const PageDescription& OnlyDistancePage() {
    static const PageDescription page =
        SubPage("fotometrisch-entfernung", "nur  r",
                {Parsecs("Edit29"), LightYears("Edit30"), Modulus("Edit31")}, "Button14",
                "Button13", StartOnlyDistance);
    return page;
}

// "nur m-M": the modulus gives the distance. No any-field test: an empty modulus counts as 0.

namespace {

void StartOnlyModulus(PageRun& run) {
    run.EmptyToZero(1);
    const double modulus = run.Read(kModulusGiven);
    run.Given(kModulusGiven);
    run.Sought(kModulusParsecs);
    run.Sought(kModulusLightYears);
    Formulas(run, {DistanceFormula(run), FactorFormula(run, kLightYearsPerParsec)});
    WriteDistance(run, kModulusParsecs, kModulusLightYears,
                  DistanceOfModulus(run, modulus, run.Operand(kModulusGiven)));
}

} // namespace

const PageDescription& OnlyModulusPage() {
    static const PageDescription page =
        SubPage("fotometrisch-modul", "nur m-M",
                {Modulus("Edit26"), Parsecs("Edit27"), LightYears("Edit28")}, "Button12",
                "Button11", StartOnlyModulus);
    return page;
}

// "m und M", "m, m-M" and "M, m-M": two of m, M and m − M give the third and the distance.

namespace {

// The order of a sub-page's two computations, as its results are held before the first is
// written.
enum class Steps {
    ModulusFirst,   // m − M from the magnitudes, then the distance from it
    DistanceFirst,  // the distance from the given modulus, then M
    MagnitudeFirst, // m, then the distance from the given modulus
};

// The third value as the sum or difference of the two given, in the order they stand.
struct Third {
    const char* symbol;
    const char* formula; // none where the third is the modulus itself
    bool minus;
    Steps steps;
};

void StartTwoGiven(PageRun& run, const Third& third) {
    if (!run.Open(2, 2)) {
        return;
    }
    const double first = run.Read(kFirstGiven);
    const double second = run.Read(kSecondGiven);
    run.Given({kFirstGiven, kSecondGiven});
    for (std::size_t result : {kThird, kThirdParsecs, kThirdLightYears}) {
        run.Sought(result);
    }
    WorkedSolution& solution = run.Solution();
    solution.formulas.push_back(DistanceFormula(run));
    if (third.formula != nullptr) {
        const auto at = third.steps == Steps::MagnitudeFirst ? solution.formulas.begin()
                                                             : solution.formulas.end();
        solution.formulas.insert(at, third.formula);
    }
    solution.formulas.push_back(FactorFormula(run, kLightYearsPerParsec));

    const auto combined = [&] {
        return Combined(run, third.symbol, first, run.Operand(kFirstGiven), third.minus, second,
                        run.Operand(kSecondGiven));
    };
    double value = 0;
    double parsecs = 0;
    switch (third.steps) {
    case Steps::ModulusFirst:
        value = combined();
        parsecs = DistanceOfModulus(run, value, run.NumberOperand(value));
        break;
    case Steps::DistanceFirst:
        parsecs = DistanceOfModulus(run, second, run.Operand(kSecondGiven));
        value = combined();
        break;
    case Steps::MagnitudeFirst:
        value = combined();
        parsecs = DistanceOfModulus(run, second, run.Operand(kSecondGiven));
        break;
    }
    run.WriteGeneral(kThird, value, kFifteenDigits);
    run.Result(kThird);
    WriteDistance(run, kThirdParsecs, kThirdLightYears, parsecs);
}

// "m und M": both magnitudes give the modulus and the distance.
void StartBothMagnitudes(PageRun& run) {
    StartTwoGiven(run, {kModulus, nullptr, true, Steps::ModulusFirst});
}

// "m, m-M": the apparent magnitude and the modulus give M and the distance.
void StartApparentAndModulus(PageRun& run) {
    StartTwoGiven(run, {kAbsolute, "M = m − (m − M)", true, Steps::DistanceFirst});
}

// "M, m-M": the absolute magnitude and the modulus give m and the distance.
void StartAbsoluteAndModulus(PageRun& run) {
    StartTwoGiven(run, {kApparent, "m = M + (m − M)", false, Steps::MagnitudeFirst});
}

} // namespace

const PageDescription& BothMagnitudesPage() {
    static const PageDescription page =
        SubPage("fotometrisch-helligkeiten", "m und M",
                {Apparent("Edit14"), Absolute("Edit15"), Modulus("Edit16"), Parsecs("Edit17"),
                 LightYears("Edit18")},
                "Button8", "Button7", StartBothMagnitudes);
    return page;
}

const PageDescription& ApparentAndModulusPage() {
    static const PageDescription page =
        SubPage("fotometrisch-scheinbar-modul", "m, m-M",
                {Apparent("Edit9"), Modulus("Edit10"), Absolute("Edit11"), Parsecs("Edit12"),
                 LightYears("Edit13")},
                "Button6", "Button5", StartApparentAndModulus);
    return page;
}

const PageDescription& AbsoluteAndModulusPage() {
    static const PageDescription page =
        SubPage("fotometrisch-absolut-modul", "M, m-M",
                {Absolute("Edit19"), Modulus("Edit20"), Apparent("Edit21"), Parsecs("Edit22"),
                 LightYears("Edit23")},
                "Button10", "Button9", StartAbsoluteAndModulus);
    return page;
}

// "r, m" and "r, M": the distance and one magnitude give the other magnitude and the modulus.
// Every result is held before the first is written, so a failing logarithm leaves all their
// fields as they were.

namespace {

// The one magnitude the sub-page is given and the other it computes.
struct Magnitudes {
    const char* sought;
    const char* formula;
    bool soughtIsApparent; // M + (m − M) gives m; m − (m − M) gives M
};

void StartDistanceAndMagnitude(PageRun& run, const Magnitudes& magnitudes) {
    if (!run.Open(2, 3)) {
        return;
    }
    DistancePair distance(run, kPairParsecs, kPairLightYears);
    const double given = run.Read(kMagnitudeGiven);
    distance.Describe(run);
    run.Given(kMagnitudeGiven);
    run.Sought(kMagnitudeSought);
    run.Sought(kPairModulus);
    Formulas(run, {distance.Formula(run), kModulusFormula, magnitudes.formula});
    distance.Derive(run);
    const double modulus = ModulusOfDistance(run, distance.Parsecs());
    // m = (m − M) + M, or M = m − (m − M); then m − M again from the two magnitudes.
    const double sought =
        magnitudes.soughtIsApparent
            ? Combined(run, magnitudes.sought, modulus, run.NumberOperand(modulus), false, given,
                       run.Operand(kMagnitudeGiven))
            : Combined(run, magnitudes.sought, given, run.Operand(kMagnitudeGiven), true, modulus,
                       run.NumberOperand(modulus));
    const double apparent = magnitudes.soughtIsApparent ? sought : given;
    const double absolute = magnitudes.soughtIsApparent ? given : sought;
    const double recomputed = Combined(run, kModulus, apparent, run.NumberOperand(apparent), true,
                                       absolute, run.NumberOperand(absolute));
    distance.WriteDerived(run);
    run.WriteGeneral(kMagnitudeSought, sought, kFifteenDigits);
    run.Result(kMagnitudeSought);
    run.WriteGeneral(kPairModulus, recomputed, kFifteenDigits);
    run.Result(kPairModulus);
}

void StartDistanceAndApparent(PageRun& run) {
    StartDistanceAndMagnitude(run, {kAbsolute, "M = m − (m − M)", false});
}

void StartDistanceAndAbsolute(PageRun& run) {
    StartDistanceAndMagnitude(run, {kApparent, "m = (m − M) + M", true});
}

} // namespace

const PageDescription& DistanceAndApparentPage() {
    static const PageDescription page =
        SubPage("fotometrisch-entfernung-scheinbar", "r, m",
                {Parsecs("Edit5"), LightYears("Edit6"), Apparent("Edit7"), Absolute("Edit8"),
                 Modulus("Edit24")},
                "Button4", "Button3", StartDistanceAndApparent);
    return page;
}

const PageDescription& DistanceAndAbsolutePage() {
    static const PageDescription page =
        SubPage("fotometrisch-entfernung-absolut", "r, M",
                {Parsecs("Edit1"), LightYears("Edit2"), Absolute("Edit3"), Apparent("Edit4"),
                 Modulus("Edit25")},
                "Rechnung", "Button2", StartDistanceAndAbsolute);
    return page;
}
