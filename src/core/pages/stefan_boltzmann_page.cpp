// "Stefan-Boltzmann": L = 4π · R² · σ · T⁴, the luminosity in solar luminosities, the radius in
// solar radii (in metres in the law) and the temperature in kelvins. Any two give the third;
// with all three given, L is computed from R and T.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "pages/page_groups.h"
#include "pages/page_run.h"
#include "pages/star_constants.h"
#include "pages/stefan_boltzmann_page.h"

using namespace stefan_boltzmann_page;

namespace {

constexpr Extended kFour = 4;

// The law's three ways, in the order the entries are tried.
enum Entry : std::size_t {
    // The values are the positions of the pairs that Start hands to FirstGiven, so the two lists
    // must change together.
    kFromRadiusAndTemperature,
    kFromLuminosityAndRadius,
    kFromLuminosityAndTemperature
};

// Carries out one way through the law. Each public method reads its two fields, describes the
// task, brings a given radius into metres and a given luminosity into watts, computes in extended
// precision and writes the third field. The steps are appended to the run's solution as they are
// computed, so the order of the statements is the order of the lines, and a second call on the
// same run would add a second solution.
class Law {
public:
    explicit Law(PageRun& run) : run_(run) {}

    // The law already stands solved for L, so Describe gets no further formula. A radius of 2 and
    // a temperature of 5772 give about 1.531e27 W, which divided by 3.828e26 W is about 4 solar
    // luminosities.
    void Luminosity() {
        const double radius = run_.Read(kRadius);
        const double temperature = run_.Read(kTemperature);
        Describe({kRadius, kTemperature}, kLuminosity, {});
        const Extended metres = RadiusInMetres(radius);
        Line("L = 4π · " + Squared(metres) + " · " + Operand(kStefanBoltzmann) + " · (" +
             run_.Typed(kTemperature) + " K)⁴");
        const Extended watts = Multiply(Multiply(FourPi(), Multiply(metres, metres)),
                                        Multiply(kStefanBoltzmann.value, FourthPower(temperature)));
        Line("= " + run_.Number(watts) + " W");
        const Extended luminosity = Divide(watts, kSolarLuminosity.value);
        Line("L = " + run_.Number(watts) + " W / " + Operand(kSolarLuminosity) + " = " +
             run_.WithUnit(run_.Number(luminosity), kLuminosity));
        Write(kLuminosity, luminosity);
    }

    // Solves for T⁴ and takes the root last. With L = 16 and R = 1 the quotient is about 1.776e16
    // K⁴, 16 times the sun's, and T is about 11544 K, twice the sun's.
    void Temperature() {
        const double luminosity = run_.Read(kLuminosity);
        const double radius = run_.Read(kRadius);
        Describe({kLuminosity, kRadius}, kTemperature, "T = ⁴√(L / (4π · σ · R²))");
        const Extended watts = LuminosityInWatts(luminosity);
        const Extended metres = RadiusInMetres(radius);
        const Extended divisor =
            Multiply(Multiply(FourPi(), kStefanBoltzmann.value), Multiply(metres, metres));
        const std::string quotient = "T = ⁴√(" + run_.Number(watts) + " W / (4π · " +
                                     Operand(kStefanBoltzmann) + " · " + Squared(metres) + "))";
        Line(quotient);
        // Handed over before the division, because a radius of 0 makes the divisor 0.
        run_.Risk(quotient);
        const Extended fourthPower = Divide(watts, divisor);
        Line("= ⁴√(" + run_.Number(fourthPower) + " K⁴)");
        // R enters the divisor squared, so the quotient is negative only for a negative
        // luminosity, and then it has no real root.
        if (fourthPower < 0) {
            run_.Risk("⁴√ einer negativen Zahl");
        }
        // The fourth root is two square roots in a row: 1.776e16 gives about 1.333e8, and that
        // about 11544.
        const Extended kelvins = SquareRoot(SquareRoot(fourthPower));
        Line("= " + run_.WithUnit(run_.Number(kelvins), kTemperature));
        Write(kTemperature, kelvins);
    }

    // Goes through R² in square metres and R in metres before it returns to solar radii: L = 4 and
    // T = 5772 give about 1.936e18 m², then 1.391e9 m, then 2.
    void Radius() {
        const double luminosity = run_.Read(kLuminosity);
        const double temperature = run_.Read(kTemperature);
        Describe({kLuminosity, kTemperature}, kRadius, "R = √(L / (4π · σ · T⁴))");
        const Extended watts = LuminosityInWatts(luminosity);
        const Extended divisor =
            Multiply(Multiply(FourPi(), kStefanBoltzmann.value), FourthPower(temperature));
        const std::string quotient = "R = √(" + run_.Number(watts) + " W / (4π · " +
                                     Operand(kStefanBoltzmann) + " · (" + run_.Typed(kTemperature) +
                                     " K)⁴))";
        Line(quotient);
        // Here a temperature of 0 makes the divisor 0, so the text again goes ahead of the
        // division.
        run_.Risk(quotient);
        const Extended squared = Divide(watts, divisor);
        Line("= √(" + run_.Number(squared) + " m²)");
        // T counts only by its fourth power, so the sign of the quotient is that of L.
        if (squared < 0) {
            run_.Risk("√ einer negativen Zahl");
        }
        const Extended metres = SquareRoot(squared);
        const Extended radius = Divide(metres, kSolarRadius.value);
        Line("= " + run_.Number(metres) + " m");
        Line("R = " + run_.Number(metres) + " m / " + Operand(kSolarRadius) + " = " +
             run_.WithUnit(run_.Number(radius), kRadius));
        Write(kRadius, radius);
    }

private:
    // Gegeben, Gesucht and the formulas of one way through the law.
    void Describe(std::initializer_list<std::size_t> given, Field sought, std::string_view solved) {
        run_.Given(given);
        run_.Sought(sought);
        std::vector<std::string>& formulas = run_.Solution().formulas;
        formulas.push_back("L = 4π · R² · σ · T⁴  (L in W, R in m)");
        if (!solved.empty()) {
            formulas.emplace_back(solved);
        }
        // The same law in solar units, as the HR diagram's lines of equal radius follow it.
        formulas.push_back("L / L☉ = (R / R☉)² · (T / T☉)⁴");
        // The sun's temperature is listed for the formula in solar units alone; the calculations
        // do not use it.
        for (const NamedConstant* constant :
             {&kStefanBoltzmann, &kSolarRadius, &kSolarLuminosity, &kSolarTemperature}) {
            formulas.push_back(ConstantFormula(run_, *constant));
        }
    }

    // The argument supplies the number and the field supplies the text, so `radius` must be the
    // value read from kRadius, or the line would not match its result.
    Extended RadiusInMetres(double radius) {
        const Extended metres = Multiply(radius, kSolarRadius.value);
        Line("R = " + run_.Operand(kRadius) + " · " + Operand(kSolarRadius) + " = " +
             run_.Number(metres) + " m");
        return metres;
    }

    // Bound to kLuminosity in the same way as RadiusInMetres is to kRadius.
    Extended LuminosityInWatts(double luminosity) {
        const Extended watts = Multiply(luminosity, kSolarLuminosity.value);
        Line("L = " + run_.Operand(kLuminosity) + " · " + Operand(kSolarLuminosity) + " = " +
             run_.Number(watts) + " W");
        return watts;
    }

    static Extended FourPi() { return Multiply(kFour, Pi); }

    // Squares twice, which drops the sign: 10 and −10 both give 100, then 10000.
    static Extended FourthPower(double value) {
        const Extended squared = Multiply(value, value);
        return Multiply(squared, squared);
    }

    std::string Squared(Extended metres) const { return "(" + run_.Number(metres) + " m)²"; }

    std::string Operand(const NamedConstant& constant) const {
        return ConstantOperand(run_, constant);
    }

    void Line(std::string line) { run_.Solution().calculation.push_back(std::move(line)); }

    // Six digits apply to the field only; the calculation lines are formatted from the extended
    // value.
    void Write(Field field, Extended value) {
        run_.WriteGeneral(field, value, kSixDigits);
        run_.Result(field);
    }

    // Held by reference: a Law must not outlive its run, which is why Start keeps it as a local.
    PageRun& run_;
};

// The pair R and T stands first, so it wins when all three fields are filled, and L is computed
// anew.
void Start(PageRun& run) {
    const auto entry = run.FirstGiven(
        {{kRadius, kTemperature}, {kLuminosity, kRadius}, {kLuminosity, kTemperature}},
        "Gib zwei der drei Werte L, R und T an.");
    if (!entry) {
        return;
    }
    Law law(run);
    switch (*entry) {
    case kFromRadiusAndTemperature:
        law.Luminosity();
        break;
    case kFromLuminosityAndRadius:
        law.Temperature();
        break;
    // Takes kFromLuminosityAndTemperature, the one entry left.
    default:
        law.Radius();
        break;
    }
}

PageDescription Describe() {
    PageDescription page{
        .key = "stefan-boltzmann",
        .group = kStarPhysicsGroup,
        .title = "Stefan-Boltzmann",
        .fields = {{"SbLeuchtkraft", "L", "L☉", "Leuchtkraft L in Sonnenleuchtkräften"},
                   {"SbRadius", "R", "R☉", "Sternradius R in Sonnenradien"},
                   {"SbTemperatur", "T", "K", "Oberflächentemperatur T in Kelvin"}},
        .labels = {{"SbMeldung", "", "", "Meldung", ControlRole::Message}},
        .startButton = "SbStart",
        .clearButton = "SbLeeren",
        .start = Start,
        .clearWrites = {},
        .heading = "Stefan-Boltzmann-Gesetz: L = 4π · R² · σ · T⁴",
    };
    // Set last, because EmptyAll derives the writes from the page with its fields already in
    // place.
    page.clearWrites = EmptyAll(page);
    return page;
}

} // namespace

const PageDescription& StefanBoltzmannPage() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const PageDescription page = Describe();
    return page;
}
