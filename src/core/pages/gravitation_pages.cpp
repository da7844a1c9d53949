// "Gravitationsgesetz" and "Fallbeschleunigung": the law of gravitation F = G · masses / r² in
// newtons (or m/s²), kilograms and kilometres, for two masses and the force between them, and for
// one body and the acceleration at its surface. All values but one given give the one.
#include <string>
#include <vector>

#include "numeric/utf8_text.h"
#include "pages/gravitation_pages.h"
#include "pages/gravitational_constant.h"
#include "pages/page_groups.h"
#include "pages/page_run.h"
#include "pages/powers.h"

using namespace gravitation_page;
using namespace acceleration_page;

namespace {

// The law over a page's fields, by their place in the page.
struct Law {
    // Field numbers, which index both the page's fields and the values read from them. With one
    // mass the same formula gives N/kg, which is m/s², so the acceleration takes the place of the
    // force.
    std::size_t force; // the force, or the acceleration
    // One or two field numbers, in the order in which they are multiplied and printed.
    std::vector<std::size_t> masses;
    std::size_t distance;
    const char* nothingGiven; // the note when no entry qualifies
};

// Which value a branch computes.
enum class Unknown { Force, Distance, Mass };

// The result is a field number. For a mass it also tells which of the law's masses is sought,
// which the kind alone leaves open.
struct Branch {
    Unknown unknown;
    std::size_t result;
};

// In the order the entries are tried: the force, the distance, then each mass from the last.
std::vector<Branch> Branches(const Law& law) {
    // For the law of gravitation this gives Fg, r, m2, m1. With all four values entered the first
    // branch qualifies, so Fg is computed anew from the other three.
    std::vector<Branch> branches{{Unknown::Force, law.force}, {Unknown::Distance, law.distance}};
    for (auto mass = law.masses.rbegin(); mass != law.masses.rend(); ++mass) {
        branches.push_back({Unknown::Mass, *mass});
    }
    return branches;
}

// G · m1 · m2 ..., multiplied out from left to right.
Extended GravitationalConstantTimes(const std::vector<double>& masses) {
    // The product stays in extended precision and is rounded at each step, so the order of the
    // factors can affect the last digits.
    Extended product = GravitationalConstant();
    for (double mass : masses) {
        product = Multiply(product, mass);
    }
    return product;
}

// Writes one branch's formulas, its calculation with the pupil's numbers, and its result.
class Solver {
public:
    // Run, law and values are kept by reference and must outlive the solver. The values need one
    // entry per page field, with none zero except possibly the one sought, because the branches
    // divide by them without checking.
    Solver(PageRun& run, const Law& law, const std::vector<double>& held)
        : run_(run), law_(law), held_(held) {}

    void Solve(const Branch& branch) {
        // Set before a branch method runs, since Calculate takes the unit of its lines from this
        // field.
        result_ = branch.result;
        for (std::size_t field = 0; field < held_.size(); ++field) {
            if (field != branch.result) {
                run_.Given(field);
            }
        }
        run_.Sought(branch.result);
        // The law in its basic form comes first; Distance and Mass then add their rearranged form,
        // while Force needs none.
        run_.Solution().formulas.push_back(Symbol(law_.force) + " = G · " + Symbols(law_.masses) +
                                           " / " + Symbol(law_.distance) + "²");
        // The chosen method also writes its formulas and lines of calculation, so these stand in
        // the solution before the result is written to its field.
        const Extended value = branch.unknown == Unknown::Force      ? Force()
                               : branch.unknown == Unknown::Distance ? Distance()
                                                                     : Mass(branch.result);
        run_.Risk(run_.Equation(branch.result, value));
        run_.WriteFixed(branch.result, value, kSixDigitsFourDecimals);
        run_.Result(branch.result);
    }

private:
    // Fg = G · m1 · m2 / r / r
    Extended Force() {
        AddConstant();
        // With m1 = 6 · 10^24, m2 = 1000 and r = 6378 the numerator is 4.003554 · 10^11. Dividing
        // by r gives about 6.2771 · 10^7, and dividing again gives about 9842 N.
        const Extended numerator = GravitationalConstantTimes(Masses());
        Calculate(Symbol(law_.force) + " = " + ConstantText() + " · " + Operands(law_.masses) +
                  " / " + Operand(law_.distance) + "²");
        Calculate("= " + run_.Number(numerator) + " / " + Operand(law_.distance) + "²");
        const double distance = held_[law_.distance];
        // Divides by r twice instead of forming r² first; the printed lines still show the usual
        // r².
        return Divide(Divide(numerator, distance), distance);
    }

    // r = √(G · m1 · m2 / Fg)
    Extended Distance() {
        run_.Solution().formulas.push_back(Symbol(law_.distance) + " = √(G · " +
                                           Symbols(law_.masses) + " / " + Symbol(law_.force) + ")");
        AddConstant();
        const Extended numerator = GravitationalConstantTimes(Masses());
        // With m1 = 6 · 10^24, m2 = 1 and Fg = 6.67259 the numerator is 4.003554 · 10^8 and the
        // quotient 6 · 10^7, whose root is about 7746 km.
        const Extended quotient = Divide(numerator, held_[law_.force]);
        Calculate(Symbol(law_.distance) + " = √(" + ConstantText() + " · " + Operands(law_.masses) +
                  " / " + Operand(law_.force) + ")");
        Calculate("= √(" + run_.Number(numerator) + " / " + Operand(law_.force) + ")");
        Calculate("= √" + run_.NumberOperand(quotient));
        // The quotient is negative when an odd number of force and masses is negative; two
        // negative entries cancel out. The wording is set before the root is taken, after the
        // lines leading to it are written.
        if (quotient < 0) {
            run_.Risk("√ einer negativen Zahl");
        }
        return SquareRoot(quotient);
    }

    // m2 = Fg · r² / (G · m1), as 10^17 · ((Fg · r · r) / (6.67259 · m1))
    Extended Mass(std::size_t result) {
        // The masses other than the sought one: one for the law of gravitation, none for the
        // acceleration, where the divisor is G alone and needs no parentheses in the formula.
        std::vector<std::size_t> others;
        for (std::size_t mass : law_.masses) {
            if (mass != result) {
                others.push_back(mass);
            }
        }
        const std::string divisor = others.empty() ? "G" : "(G · " + Symbols(others) + ")";
        run_.Solution().formulas.push_back(Symbol(result) + " = " + Symbol(law_.force) + " · " +
                                           Symbol(law_.distance) + "² / " + divisor);
        AddConstant();
        const double force = held_[law_.force];
        const double distance = held_[law_.distance];
        const Extended numerator = Product({force, distance, distance});
        // Starts from 6.67259 instead of G, which keeps the power of ten out of the division. It
        // is applied at the end as 10^17, positive because G is in the divisor.
        Extended mantissaTimesMasses = kGravitationMantissa;
        for (std::size_t mass : others) {
            mantissaTimesMasses = Multiply(mantissaTimesMasses, held_[mass]);
        }
        // With g = 9.81 and r = 6378 the numerator is about 3.9906 · 10^8. Divided by 6.67259 this
        // is about 5.9806 · 10^7, and times 10^17 about 5.98 · 10^24 kg.
        const Extended quotient = Divide(numerator, mantissaTimesMasses);
        const std::string constant =
            others.empty() ? ConstantText() : ConstantText() + " · " + Operands(others);
        Calculate(Symbol(result) + " = " + Operand(law_.force) + " · " + Operand(law_.distance) +
                  "² / (" + constant + ")");
        // The later lines carry this factor in front, matching the order of the computation: the
        // quotient first, then the power of ten.
        const std::string inverse = "10" + Superscript(kGravitationExponent) + " · ";
        Calculate("= " + inverse + run_.NumberOperand(numerator) + " / " +
                  run_.NumberOperand(mantissaTimesMasses));
        Calculate("= " + inverse + run_.NumberOperand(quotient));
        return Multiply(PowerOfTen(kGravitationExponent), quotient);
    }

    // Called after a branch has added its rearranged formula, so the constant comes last in the
    // list of formulas.
    void AddConstant() {
        run_.Solution().formulas.push_back("G = " + ConstantText() + " N·km²/kg²");
    }

    // The exponent is stored as positive 17, so its sign is turned here to show 10 to the power of
    // -17.
    std::string ConstantText() const {
        return run_.Number(kGravitationMantissa) + " · 10" + Superscript(-kGravitationExponent);
    }

    // A line of the calculation, ending in the unit of the branch's result.
    void Calculate(std::string line) {
        run_.Solution().calculation.push_back(run_.WithUnit(std::move(line), result_));
    }

    // Follows the law's order of masses, so the product is formed in the same order as the printed
    // factors.
    std::vector<double> Masses() const {
        std::vector<double> masses;
        for (std::size_t mass : law_.masses) {
            masses.push_back(held_[mass]);
        }
        return masses;
    }

    std::string Symbol(std::size_t field) const {
        return std::string(run_.Page().fields[field].symbol);
    }

    std::string Operand(std::size_t field) const { return run_.Operand(field); }

    std::string Symbols(const std::vector<std::size_t>& fields) const {
        return Joined(fields, [this](std::size_t field) { return Symbol(field); });
    }

    std::string Operands(const std::vector<std::size_t>& fields) const {
        return Joined(fields, [this](std::size_t field) { return Operand(field); });
    }

    // Text maps a field number to a std::string; a plain character pointer would not compile in
    // the concatenation below. The separator goes in only once something has been joined, so two
    // masses give "m1 · m2" and an empty list gives an empty string.
    template <class Text>
    static std::string Joined(const std::vector<std::size_t>& fields, Text text) {
        std::string joined;
        for (std::size_t field : fields) {
            joined += (joined.empty() ? "" : " · ") + text(field);
        }
        return joined;
    }

    PageRun& run_;
    const Law& law_;
    const std::vector<double>& held_;
    std::size_t result_ = 0;
};

// Runs at most one branch: the first whose fields other than the result are all nonzero. If
// exactly one value is zero, that one is computed; with two or more zeros no branch qualifies and
// the note is set.
void Solve(PageRun& run, const Law& law) {
    const std::size_t fieldCount = run.Page().fields.size();
    if (!run.Open()) {
        return;
    }
    // Holds all entries before a branch writes its result, at the index of their field.
    std::vector<double> held;
    for (std::size_t field = 0; field < fieldCount; ++field) {
        held.push_back(run.Read(field));
    }
    for (const Branch& branch : Branches(law)) {
        bool allGiven = true;
        for (std::size_t field = 0; field < fieldCount; ++field) {
            // The result's own entry is left out of the test, so an old value there does not block
            // the branch. A zero counts as not given, which also keeps zero divisors out of the
            // solver.
            allGiven = allGiven && (field == branch.result || held[field] != 0);
        }
        if (allGiven) {
            Solver(run, law, held).Solve(branch);
            return;
        }
    }
    run.Solution().note = law.nothingGiven;
}

} // namespace

// Defined outside the unnamed namespace because the shared header declares it for other pages too.
Extended GravitationalConstant() {
    return Multiply(PowerOfTen(-kGravitationExponent), kGravitationMantissa);
}

// "Gravitationsgesetz": Fg, m1, m2, r.

namespace {

// The note speaks of three values out of four, so it has to change along with the fields listed
// here.
const Law kGravitation{
    kForce, {kMass1, kMass2}, kDistance, "Nichts berechnet: Gib drei der vier Werte an (nicht 0)."};

// A page's start function receives just the run, so this one binds the law to it.
void StartGravitation(PageRun& run) {
    Solve(run, kGravitation);
}

// The order of the fields must match GravitationField, as the law reads and writes them by number.
PageDescription DescribeGravitation() {
    PageDescription page{
        .key = "gravitation",
        .group = kLawsGroup,
        .title = "Gravitationsgesetz",
        .fields = {{"Edit64", "Fg", "N", "Gravitationskraft Fg in Newton"},
                   {"Edit65", "m1", "kg", "Masse m1 des ersten Körpers in Kilogramm"},
                   {"Edit66", "m2", "kg", "Masse m2 des zweiten Körpers in Kilogramm"},
                   {"Edit67", "r", "km", "Abstand r der beiden Körper in Kilometern"}},
        .labels = {},
        .choice = {},
        .startButton = "Button26",
        .clearButton = "Button27",
        .start = StartGravitation,
        .clearWrites = {},
    };
    // Filled in afterwards because it is derived from the finished list of fields.
    page.clearWrites = ZeroInto(page.fields);
    return page;
}

} // namespace

// The description is built on the first call and then kept, so the returned reference stays valid
// for callers that hold it.
const PageDescription& GravitationPage() {
    static const PageDescription page = DescribeGravitation();
    return page;
}

// "Fallbeschleunigung": g, m, r.

namespace {

// A single mass makes the general formula read g = G · m / r², and leaves the branches g, r and m,
// tried in that order.
const Law kAccelerationLaw{
    kAcceleration, {kMass}, kRadius, "Nichts berechnet: Gib zwei der drei Werte an (nicht 0)."};

void StartAcceleration(PageRun& run) {
    Solve(run, kAccelerationLaw);
}

// Here the field order must match AccelerationField. The radius is in kilometres, as the constant
// requires, although g comes out in m/s².
PageDescription DescribeAcceleration() {
    PageDescription page{
        .key = "fallbeschleunigung",
        .group = kLawsGroup,
        .title = "Fallbeschleunigung",
        .fields = {{"Edit68", "g", "m/s²",
                    "Fallbeschleunigung g in Metern pro Sekunde zum Quadrat"},
                   {"Edit69", "m", "kg", "Masse m des Himmelskörpers in Kilogramm"},
                   {"Edit70", "r", "km", "Radius r des Himmelskörpers in Kilometern"}},
        .labels = {},
        .choice = {},
        .startButton = "Button28",
        .clearButton = "Button29",
        .start = StartAcceleration,
        .clearWrites = {},
    };
    page.clearWrites = ZeroInto(page.fields);
    return page;
}

} // namespace

const PageDescription& GravitationalAccelerationPage() {
    static const PageDescription page = DescribeAcceleration();
    return page;
}
