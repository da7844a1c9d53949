// "Leuchtkraft": L = M^3,5 in solar units, and the time on the main sequence t = t☉ · M / L; the
// first of M, L and t given gives the other two. Powers and roots go through the logarithm, so
// that a mass or luminosity of zero or below fails as its logarithm does.
#include <string>

#include "pages/mass_luminosity_page.h"
#include "pages/page_groups.h"
#include "pages/page_run.h"
#include "pages/powers.h"
#include "pages/star_constants.h"

using namespace mass_luminosity_page;

namespace {

// Gives two of a main-sequence star's mass, luminosity and lifetime from the third and builds the
// worked solution beside them. Start picks the entry to begin from and calls the matching From
// method of Relation, which reads the field, records givens and formulas through Describe, and
// then passes through Luminosity, Lifetime or both. Each result is written as soon as it is known,
// and the next step goes on with the double that Write returns. The text of a step goes to the
// run's Risk before the step is computed, because a failure thrown there skips everything after
// it.
constexpr Extended kExponent = 3.5L;
// t = t☉ · M / M^3,5 = t☉ · M^-2,5, so M = (t☉ / t)^(1 / 2,5).
constexpr Extended kLifetimeExponent = 2.5L;

// Holds only a reference to the run, which must outlive it; Start creates one for a single press.
// Operand texts follow one rule: Operand for the field the pupil gave, NumberOperand for a value
// computed on the way.
class Relation {
public:
    explicit Relation(PageRun& run) : run_(run) {}

    // Luminosity must run first, since Lifetime divides by its result. M = 4 gives L = 4^3.5 = 128
    // and then t = t☉ · 4 / 128 = t☉ / 32.
    void FromMass() {
        const double mass = run_.Read(kMass);
        Describe(kMass, kLuminosity, kLifetime);
        const double luminosity = Luminosity(mass, run_.Operand(kMass));
        Lifetime(mass, run_.Operand(kMass), luminosity, run_.NumberOperand(luminosity));
    }

    // Inverts the power law for M, then takes the lifetime from the new mass and the luminosity as
    // given, which is not computed again. L = 128 gives M = 128^(1 / 3.5) = 4.
    void FromLuminosity() {
        const double luminosity = run_.Read(kLuminosity);
        Describe(kLuminosity, kMass, kLifetime, "M = L^(1 / " + run_.Number(kExponent) + ")");
        const std::string power =
            "M = " + run_.Operand(kLuminosity) + "^(1 / " + run_.Number(kExponent) + ")";
        run_.Risk(power);
        const Extended massValue = RaisedTo(luminosity, Divide(1, kExponent));
        Line(power + " = " + run_.WithUnit(run_.Number(massValue), kMass));
        const double mass = Write(kMass, massValue);
        Lifetime(mass, run_.NumberOperand(mass), luminosity, run_.Operand(kLuminosity));
    }

    // Solves for M in two steps, a quotient and a power, and then gets L from M. With t = t☉ / 32
    // the ratio is 32, M = 32^(1 / 2.5) = 4 and L = 128.
    void FromLifetime() {
        const double lifetime = run_.Read(kLifetime);
        Describe(kLifetime, kMass, kLuminosity,
                 "M = (t☉ / t)^(1 / " + run_.Number(kLifetimeExponent) + ")");
        const std::string quotient = "M = (" + ConstantOperand(run_, kSolarLifetime) + " / " +
                                     run_.OperandWithUnit(kLifetime) + ")^(1 / " +
                                     run_.Number(kLifetimeExponent) + ")";
        // Recorded before the division, so the solution still shows this line if the division
        // fails; the line added after the power starts with "=" and continues it.
        Line(quotient);
        run_.Risk(quotient);
        const Extended ratio = Divide(kSolarLifetime.value, lifetime);
        const std::string power =
            "= " + run_.NumberOperand(ratio) + "^(1 / " + run_.Number(kLifetimeExponent) + ")";
        // The division and the power can fail separately, so each has its own text: a lifetime of
        // zero concerns the quotient, a negative ratio the power.
        run_.Risk(power);
        const Extended massValue = RaisedTo(ratio, Divide(1, kLifetimeExponent));
        Line(power + " = " + run_.WithUnit(run_.Number(massValue), kMass));
        const double mass = Write(kMass, massValue);
        Luminosity(mass, run_.NumberOperand(mass));
    }

private:
    // Gegeben, Gesucht and the relation's two formulas.
    void Describe(Field given, Field first, Field second, std::string solved = {}) {
        run_.Given(given);
        run_.Sought(first);
        run_.Sought(second);
        Formula("L = M^(" + run_.Number(kExponent) + ")  (M in M☉, L in L☉)");
        Formula("t = t☉ · M / L");
        // Empty when the mass is given, because the two formulas above are already solved for L
        // and t.
        if (!solved.empty()) {
            Formula(std::move(solved));
        }
        Formula(ConstantFormula(run_, kSolarLifetime));
    }

    // L = M^3,5, written.
    double Luminosity(double mass, const std::string& massText) {
        const std::string power = "L = " + massText + "^(" + run_.Number(kExponent) + ")";
        run_.Risk(power);
        const Extended luminosity = RaisedTo(mass, kExponent);
        Line(power + " = " + run_.WithUnit(run_.Number(luminosity), kLuminosity));
        // FromMass needs the returned double as the divisor of the lifetime; FromLifetime ignores
        // it.
        return Write(kLuminosity, luminosity);
    }

    // t = t☉ · M / L, written.
    void Lifetime(double mass, const std::string& massText, double luminosity,
                  const std::string& luminosityText) {
        const std::string quotient = "t = " + ConstantOperand(run_, kSolarLifetime) + " · " +
                                     massText + " / " + luminosityText;
        run_.Risk(quotient);
        // The product t☉ · M is formed first and then divided, in the order the line shows.
        const Extended lifetime = Divide(Multiply(kSolarLifetime.value, mass), luminosity);
        Line(quotient + " = " + run_.WithUnit(run_.Number(lifetime), kLifetime));
        Write(kLifetime, lifetime);
    }

    double Write(Field field, Extended value) {
        const double held = run_.WriteGeneral(field, value, kSixDigits);
        run_.Result(field);
        return held;
    }

    void Formula(std::string formula) { run_.Solution().formulas.push_back(std::move(formula)); }
    void Line(std::string line) { run_.Solution().calculation.push_back(std::move(line)); }

    PageRun& run_;
};

void Start(PageRun& run) {
    // The order of the entries is the order of precedence: when both M and L are filled in, M is
    // used and L is overwritten by the computed value.
    const auto entry = run.FirstGiven({{kMass}, {kLuminosity}, {kLifetime}}, "Gib M, L oder t an.");
    if (!entry) {
        return;
    }
    Relation relation(run);
    // Each entry is one field, in page order.
    switch (static_cast<Field>(*entry)) {
    case kMass:
        relation.FromMass();
        break;
    case kLuminosity:
        relation.FromLuminosity();
        break;
    // Stands for kLifetime, the last of the three entries, so any index returned leads to a
    // calculation.
    default:
        relation.FromLifetime();
        break;
    }
}

PageDescription Describe() {
    PageDescription page{
        .key = "leuchtkraft",
        .group = kStarPhysicsGroup,
        .title = "Leuchtkraft",
        .fields = {{"MlMasse", "M", "M☉", "Sternmasse M in Sonnenmassen"},
                   {"MlLeuchtkraft", "L", "L☉", "Leuchtkraft L in Sonnenleuchtkräften"},
                   {"MlLebensdauer", "t", "Jahre", "Lebensdauer t auf der Hauptreihe in Jahren"}},
        .labels = {{"MlMeldung", "", "", "Meldung", ControlRole::Message}},
        .startButton = "MlStart",
        .clearButton = "MlLeeren",
        .start = Start,
        .clearWrites = {},
        .heading = "Hauptreihe: L = M^3,5 und t = 10¹⁰ Jahre · M / L",
    };
    // Filled in afterwards because EmptyAll goes through the fields and labels, which must already
    // be in place.
    page.clearWrites = EmptyAll(page);
    return page;
}

} // namespace

const PageDescription& MassLuminosityPage() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const PageDescription page = Describe();
    return page;
}
