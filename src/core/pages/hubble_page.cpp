// "Hubble": v = c · z and d = v / H₀; the first of z, v, d in Mpc and d in millions of light
// years given gives the other three, with H₀ as given or, empty, 70 km/(s·Mpc), which is then
// written into its field. Everything is computed before the first result is written; the label
// shows the Hubble time 1 / H₀.
#include <array>
#include <string>

#include "pages/day_parts.h"
#include "pages/hubble_page.h"
#include "pages/page_groups.h"
#include "pages/page_run.h"
#include "pages/star_constants.h"

using namespace hubble_page;

namespace {

// Above this redshift v = c · z is no longer a good approximation; a double, as the redshift
// is held, so that a redshift of 0,1 is not above it.
constexpr double kLargestSmallRedshift = 0.1;

constexpr Extended kKilometresPerMegaparsec = kParsecInKilometres.value * kMillion;

class Law {
public:
    explicit Law(PageRun& run) : run_(run) {}

    void Solve(Field given) {
        if (run_.Text(kHubbleConstant).empty()) {
            run_.WriteGeneral(kHubbleConstant, kUsualHubbleConstant.value, kSixDigits);
        }
        value_[given] = run_.Read(given);
        hubble_ = run_.Read(kHubbleConstant);
        run_.Given({given, kHubbleConstant});
        for (Field field : kLinkedValues) {
            if (field != given) {
                run_.Sought(field);
            }
        }
        Formulas();
        switch (given) {
        case kRedshift:
            VelocityFromRedshift();
            DistanceFromVelocity();
            break;
        case kVelocity:
            RedshiftFromVelocity();
            DistanceFromVelocity();
            break;
        case kMegaparsecs:
            VelocityFromDistance();
            RedshiftFromVelocity();
            LightYearsFromMegaparsecs();
            break;
        default:
            MegaparsecsFromLightYears();
            VelocityFromDistance();
            RedshiftFromVelocity();
            break;
        }
        // Everything is held before the first result is written.
        const double time = HubbleTime();
        for (Field field : kLinkedValues) {
            if (field != given) {
                run_.WriteGeneral(field, value_[field], kSixDigits);
                run_.Result(field);
            }
        }
        run_.WriteLabelGeneral(kHubbleTime, time, kSixDigits);
        run_.LabelResult(kHubbleTime);
        if (value_[kRedshift] > kLargestSmallRedshift) {
            run_.Solution().note = "Hinweis: v = c · z gilt nur für kleine z (z ≪ 1); bei z = " +
                                   run_.Number(value_[kRedshift]) +
                                   " gibt erst die relativistische Rechnung v und d genau.";
        }
    }

private:
    // z, v and the two distances: any one of them gives the other three.
    static constexpr std::array<Field, 4> kLinkedValues = {kRedshift, kVelocity, kMegaparsecs,
                                                           kMillionLightYears};

    void Formulas() {
        std::vector<std::string>& formulas = run_.Solution().formulas;
        formulas = {"v = c · z",
                    "d = v / H₀",
                    ConstantFormula(run_, kSpeedOfLight),
                    "1 Mpc = " + run_.Constant(kParsecInLightYears.value) + " Mio. Lj",
                    "1 Mpc = " + run_.Constant(kKilometresPerMegaparsec) + " km",
                    "1 Jahr = " + run_.Constant(kDaysPerJulianYear) + " Tage"};
    }

    void VelocityFromRedshift() {
        Set(kVelocity, "v = " + ConstantOperand(run_, kSpeedOfLight) + " · " + Shown(kRedshift),
            [&] { return Multiply(kSpeedOfLight.value, value_[kRedshift]); });
    }

    void RedshiftFromVelocity() {
        Set(kRedshift,
            "z = " + Shown(kVelocity) + " km/s / " + ConstantOperand(run_, kSpeedOfLight),
            [&] { return Divide(value_[kVelocity], kSpeedOfLight.value); });
    }

    void DistanceFromVelocity() {
        Set(kMegaparsecs, "d = " + Shown(kVelocity) + " km/s / " + Hubble(),
            [&] { return Divide(value_[kVelocity], hubble_); });
        LightYearsFromMegaparsecs();
    }

    void VelocityFromDistance() {
        Set(kVelocity, "v = " + Hubble() + " · " + QuantityOperand(Shown(kMegaparsecs), "Mpc"),
            [&] { return Multiply(hubble_, value_[kMegaparsecs]); });
    }

    void LightYearsFromMegaparsecs() {
        Set(kMillionLightYears,
            "d = " + Shown(kMegaparsecs) + " Mpc · " + run_.Constant(kParsecInLightYears.value) +
                " Mio. Lj/Mpc",
            [&] { return Multiply(value_[kMegaparsecs], kParsecInLightYears.value); });
    }

    void MegaparsecsFromLightYears() {
        Set(kMegaparsecs,
            "d = " + Shown(kMillionLightYears) + " Mio. Lj / (" +
                run_.Constant(kParsecInLightYears.value) + " Mio. Lj/Mpc)",
            [&] { return Divide(value_[kMillionLightYears], kParsecInLightYears.value); });
    }

    // 1 / H₀ = (the kilometres of a megaparsec / H₀) seconds, in milliards of years, held.
    double HubbleTime() {
        const Extended kilometres = kKilometresPerMegaparsec;
        const std::string quotient = "1/H₀ = " + run_.Constant(kilometres) + " km / " +
                                     QuantityOperand(run_.Typed(kHubbleConstant), "km/s");
        run_.Risk(quotient);
        const Extended seconds = Divide(kilometres, hubble_);
        run_.Solution().calculation.push_back(quotient + " = " + run_.Number(seconds) + " s");
        const Extended secondsPerYear = Multiply(kDaysPerJulianYear, kSecondsPerDay);
        const Extended years = Divide(seconds, secondsPerYear);
        const Extended milliards = Divide(years, kMilliard);
        run_.Solution().calculation.push_back(
            "= " + run_.Number(seconds) + " s / " +
            QuantityOperand(run_.Number(secondsPerYear), "s/Jahr") + " = " + run_.Number(years) +
            " Jahre = " + run_.Number(milliards) + " Mrd. Jahre");
        run_.Risk("1/H₀ = " + run_.Number(milliards) + " Mrd. Jahre");
        return HoldAsDouble(milliards);
    }

    // The value computed, held as a double, with its line of "Rechnung:"; a failure names the
    // expression.
    template <class Compute> void Set(Field field, const std::string& expression, Compute compute) {
        run_.Risk(expression);
        const Extended value = compute();
        const std::string equation = expression + " = " + run_.WithUnit(run_.Number(value), field);
        run_.Solution().calculation.push_back(equation);
        run_.Risk(equation);
        value_[field] = HoldAsDouble(value);
        computed_[field] = true;
    }

    // A value in a formula: as typed where it was given, else as computed; in parentheses where
    // no unit follows it and it has a sign or an exponent.
    std::string Shown(Field field) const {
        if (run_.Page().fields[field].unit.empty()) {
            return computed_[field] ? run_.NumberOperand(value_[field]) : run_.Operand(field);
        }
        return computed_[field] ? run_.Number(value_[field]) : run_.Typed(field);
    }

    std::string Hubble() const { return run_.OperandWithUnit(kHubbleConstant); }

    PageRun& run_;
    std::array<double, 4> value_{};
    std::array<bool, 4> computed_{};
    double hubble_ = 0;
};

void Start(PageRun& run) {
    const auto entry = run.FirstGiven(
        {{kRedshift}, {kVelocity}, {kMegaparsecs}, {kMillionLightYears}}, "Gib z, v oder d an.");
    if (entry) {
        // Each entry is one field, in page order.
        Law(run).Solve(static_cast<Field>(*entry));
    }
}

PageDescription Describe() {
    PageDescription page{
        .key = "hubble",
        .group = kStarPhysicsGroup,
        .title = "Hubble",
        .fields = {{"HubbleRotverschiebung", "z", "", "Rotverschiebung z"},
                   {"HubbleGeschwindigkeit", "v", "km/s",
                    "Radialgeschwindigkeit v der Galaxie in Kilometern pro Sekunde"},
                   {"HubbleEntfernungMpc", "d", "Mpc", "Entfernung d in Megaparsec"},
                   {"HubbleEntfernungLj", "d", "Mio. Lj", "Entfernung d in Millionen Lichtjahren"},
                   {"HubbleKonstante", "H₀", "km/(s·Mpc)",
                    "Hubble-Konstante H₀ in Kilometern pro Sekunde und Megaparsec"}},
        .labels = {{"HubbleZeit", "1/H₀", "Mrd. Jahre", "Hubble-Zeit 1/H₀ in Milliarden Jahren",
                    ControlRole::Result},
                   {"HubbleMeldung", "", "", "Meldung", ControlRole::Message}},
        .startButton = "HubbleStart",
        .clearButton = "HubbleLeeren",
        .start = Start,
        .clearWrites = {},
        .heading = "Hubble-Gesetz: v = c · z = H₀ · d",
    };
    page.clearWrites = EmptyAll(page);
    return page;
}

} // namespace

const PageDescription& HubblePage() {
    static const PageDescription page = Describe();
    return page;
}
