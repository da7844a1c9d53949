// "3.Kepl.Gesetz": two periods and two orbit radii about one central body, T1² / T2² =
// r1³ / r2³; three given values give the fourth.
#include <array>
#include <string>

#include "pages/kepler_page.h"

#include "pages/page_groups.h"
#include "pages/page_run.h"
#include "pages/powers.h"
#include "pages/unit_words.h"

using namespace kepler_page;

namespace {

// The nearest extended value to one third lies slightly above it.
constexpr Extended kCubeRoot = 1.0L / 3;
// One half is exact in binary, so unlike the cube root's exponent this one carries no rounding.
constexpr Extended kSquareRoot = 0.5L;

// One way through the law: result = root(period² · radius³ / divisor^power), the cube root for
// a radius, the square root for a period.
struct Branch {
    // In the first branch r1 = ∛(T1² · r2³ / T2²): T1 is the period, r2 the radius and T2 the
    // divisor.
    Field result;
    Field period;
    Field radius;
    // The other value of the result's pair's counterpart: a period when a radius is sought, a
    // radius when a period is sought.
    Field divisor;
    // 2 for a period as divisor, 3 for a radius; it selects both the printed sign and the number
    // of factors in the denominator.
    int divisorPower;
};

// In the order the entries are tried: the first whose three values are all given runs.
constexpr std::array<Branch, 4> kBranches = {{
    {kRadius1, kPeriod1, kRadius2, kPeriod2, 2},
    {kRadius2, kPeriod2, kRadius1, kPeriod1, 2},
    {kPeriod2, kPeriod1, kRadius2, kRadius1, 3},
    {kPeriod1, kPeriod2, kRadius1, kRadius2, 3},
}};

bool IsRadius(Field field) {
    return field == kRadius1 || field == kRadius2;
}

// Tells apart just the two powers used in the table; any value other than 2 is shown as a cube.
const char* PowerSign(int power) {
    return power == 2 ? "²" : "³";
}

// The three given fields of a branch, in page order.
std::array<Field, 3> GivenFields(const Branch& branch) {
    // Has room for exactly three fields, so the branch's result must be one of the four listed
    // below.
    std::array<Field, 3> given{};
    std::size_t next = 0;
    for (Field field : {kPeriod1, kPeriod2, kRadius1, kRadius2}) {
        if (field != branch.result) {
            given[next++] = field;
        }
    }
    return given;
}

// Expects the three given values to be nonzero, which Start checks, because one of them is the
// divisor.
void Solve(PageRun& run, const Branch& branch, const std::array<double, 4>& held) {
    WorkedSolution& solution = run.Solution();
    const auto symbol = [&run](Field field) {
        return std::string(run.Page().fields[field].symbol);
    };
    // Decides both the root sign in the text and the exponent used for the result, which keeps the
    // two in step.
    const bool radius = IsRadius(branch.result);
    const std::string root = radius ? "∛" : "√";
    const std::string unit = " " + std::string(run.Page().fields[branch.result].unit);
    const char* divisorPower = PowerSign(branch.divisorPower);

    for (Field field : GivenFields(branch)) {
        run.Given(field);
    }
    run.Sought(branch.result);
    // Assigning replaces the whole list of formulas, whereas the lines of calculation are appended
    // one by one.
    solution.formulas = {"T1² / T2² = r1³ / r2³", symbol(branch.result) + " = " + root + "(" +
                                                      symbol(branch.period) + "² · " +
                                                      symbol(branch.radius) + "³ / " +
                                                      symbol(branch.divisor) + divisorPower + ")"};
    solution.calculation.push_back(symbol(branch.result) + " = " + root + "(" +
                                   run.Operand(branch.period) + "² · " +
                                   run.Operand(branch.radius) + "³ / " +
                                   run.Operand(branch.divisor) + divisorPower + ")" + unit);

    const double period = held[branch.period];
    const double radiusValue = held[branch.radius];
    const double divisor = held[branch.divisor];
    // With T1 = 8, T2 = 1 and r2 = 1 the numerator is 8² · 1³ = 64 and the denominator 1² = 1, so
    // r1 = ∛64 = 4 AE.
    const Extended numerator = Product({period, period, radiusValue, radiusValue, radiusValue});
    const Extended denominator = branch.divisorPower == 2 ? Product({divisor, divisor})
                                                          : Product({divisor, divisor, divisor});
    const Extended quotient = Divide(numerator, denominator);
    solution.calculation.push_back("= " + root + "(" + run.Number(numerator) + " / " +
                                   run.NumberOperand(denominator) + ")" + unit);
    // "√1 Jahr": the root of 1 is one year, the unit's number follows the number shown.
    const std::string shownQuotient = run.NumberOperand(quotient);
    solution.calculation.push_back(
        "= " + root + shownQuotient + " " +
        std::string(UnitAfter(shownQuotient, run.Page().fields[branch.result].unit)));
    // The periods enter squared, so their signs cannot cause this. It happens when the one given
    // radius is negative, or, if a period is sought, when exactly one of the two radii is.
    if (quotient < 0) {
        run.Risk(root + " einer negativen Zahl");
    }
    run.WriteFixed(branch.result, RaisedTo(quotient, radius ? kCubeRoot : kSquareRoot),
                   kSixDigitsFourDecimals);
    run.Result(branch.result);
}

// Tries r1, r2, T2 and T1 in turn and solves for the first whose other three values are nonzero.
// With all four entered, r1 is therefore computed anew.
void Start(PageRun& run) {
    if (!run.Open()) {
        return;
    }
    // Indexed by field number, so the four fields must be numbered from 0 to 3.
    std::array<double, 4> held{};
    for (Field field : {kPeriod1, kPeriod2, kRadius1, kRadius2}) {
        held[field] = run.Read(field);
    }
    for (const Branch& branch : kBranches) {
        const std::array<Field, 3> given = GivenFields(branch);
        // Zero means not given; the entry of the sought field itself is not looked at.
        if (held[given[0]] != 0 && held[given[1]] != 0 && held[given[2]] != 0) {
            Solve(run, branch, held);
            return;
        }
    }
    // Reached when at least two of the four values are zero, since each branch then lacks one it
    // needs.
    run.Solution().note = "Nichts berechnet: Gib drei der vier Werte an (nicht 0).";
}

// Fields are read and written by number, so their order here has to agree with the page's Field
// values.
PageDescription Describe() {
    PageDescription page{
        .key = "kepler",
        .group = kLawsGroup,
        .title = "3.Kepl.Gesetz",
        .fields = {{"Edit60", "T1", "Jahre", "Umlaufzeit T1 des ersten Körpers"},
                   {"Edit61", "T2", "Jahre", "Umlaufzeit T2 des zweiten Körpers"},
                   {"Edit62", "r1", "AE", "Bahnradius r1 des ersten Körpers"},
                   {"Edit63", "r2", "AE", "Bahnradius r2 des zweiten Körpers"}},
        .labels = {},
        .choice = {},
        .startButton = "Button24",
        .clearButton = "Button25",
        .start = Start,
        .clearWrites = {},
    };
    // Needs the completed fields, hence the assignment after the page is set up.
    page.clearWrites = ZeroInto(page.fields);
    return page;
}

} // namespace

// Built once, on the first call; later calls return the same object.
const PageDescription& KeplerPage() {
    static const PageDescription page = Describe();
    return page;
}
