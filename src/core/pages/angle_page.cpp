// "Winkel": an angle in degrees, minutes and seconds, decimal degrees, arc minutes or arc
// seconds, with its sine, cosine and tangent, or the angle from one of those. Seven steps run in
// turn, each when its value is not zero, each deriving the others from it.
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "numeric/numbers.h"
#include "numeric/sexagesimal.h"
#include "numeric/textbook_numbers.h"
#include "pages/angle_page.h"
#include "pages/chain_run.h"
#include "pages/page_groups.h"
#include "pages/page_run.h"

using namespace angle_page;

namespace {

constexpr Extended kRightAngle = 90;

// Every value is written with six significant digits; the decimals vary from step to step.
constexpr FixedFormat WithDecimals(int digits) {
    return {6, digits};
}

// What the tangent field shows when the cosine is zero.
constexpr const char* kInfiniteTangent = "unendlich";

// An angle's magnitude counts in hundredths of a second, the finest part the seconds field
// shows: 360000 to the degree, 6000 to the minute, 100 to the second.
constexpr Extended kHundredthsPerDegree = 360000;
constexpr Extended kHundredthsPerMinute = 6000;
constexpr Extended kHundredthsPerSecond = 100;

struct AngleParts {
    Extended hundredths; // the magnitude in whole hundredths of a second
    Extended degrees;
    Extended minutes;
    Extended seconds;
};

// The whole degrees, whole minutes and seconds of an angle in degrees: its magnitude is rounded
// to whole hundredths of a second (halves away from zero) and split, and each part carries the
// angle's sign. So 59.999999 is 60° 0' 0,00" and the sine 0.43 gives 25° 28' 3,22". The
// remainder below a degree is exact, also for angles whose hundredths no longer fit the
// mantissa.
AngleParts PartsOf(double angle) {
    const Extended hundredths = std::round(Multiply(std::fabs(angle), kHundredthsPerDegree));
    const Extended ofLastDegree = std::fmod(hundredths, kHundredthsPerDegree);
    const Extended minutes = std::floor(Divide(ofLastDegree, kHundredthsPerMinute));
    AngleParts parts{hundredths, Divide(Subtract(hundredths, ofLastDegree), kHundredthsPerDegree),
                     minutes,
                     Divide(Subtract(ofLastDegree, Multiply(minutes, kHundredthsPerMinute)),
                            kHundredthsPerSecond)};
    if (std::signbit(angle)) {
        parts = {hundredths, -parts.degrees, -parts.minutes, -parts.seconds};
    }
    return parts;
}

// The seven steps over the values held while "Start" runs. The steps always all run, in
// order, each on the values the earlier ones left, and each when its value is not zero.
class AngleSteps {
public:
    explicit AngleSteps(ChainRun& chain) : chain_(chain) {}

    // Whether any step ran.
    bool RunAll() {
        bool ran = false;
        if (chain_.Held(kDegrees) != 0 || chain_.Held(kMinutes) != 0 ||
            chain_.Held(kSeconds) != 0) {
            ran = Step(1, {kDegrees, kMinutes, kSeconds}, &AngleSteps::FromDegreesMinutesSeconds);
        }
        ran = RunIfGiven(2, kAngle, &AngleSteps::FromDecimalDegrees, ran);
        ran = RunIfGiven(3, kArcMinutes, &AngleSteps::FromArcMinutes, ran);
        ran = RunIfGiven(4, kArcSeconds, &AngleSteps::FromArcSeconds, ran);
        ran = RunIfGiven(5, kSine, &AngleSteps::FromSine, ran);
        ran = RunIfGiven(6, kCosine, &AngleSteps::FromCosine, ran);
        ran = RunIfGiven(7, kTangent, &AngleSteps::FromTangent, ran);
        return ran;
    }

private:
    using StepBody = void (AngleSteps::*)();

    bool RunIfGiven(int number, Field field, StepBody body, bool ranBefore) {
        if (chain_.Held(field) == 0) {
            return ranBefore;
        }
        return Step(number, {field}, body, ranBefore);
    }

    // The first step that runs decides: every value but those it starts from is sought.
    bool Step(int number, std::initializer_list<std::size_t> from, StepBody body,
              bool ranBefore = false) {
        if (!ranBefore) {
            chain_.SoughtAllBut(from);
        }
        std::string heading = "Schritt " + std::to_string(number) + ": aus ";
        for (std::size_t field : from) {
            heading += (field == *from.begin() ? "" : ", ") + chain_.From(field);
        }
        chain_.Begin(std::move(heading));
        (this->*body)();
        chain_.End();
        return true;
    }

    void FromDegreesMinutesSeconds() {
        Compute(kAngle, "M / 60 + G + S / 3600",
                Op(kMinutes) + " / " + Constant(kMinutesPerUnit) + " + " + Op(kDegrees) + " + " +
                    Op(kSeconds) + " / " + Constant(kSecondsPerUnit),
                SexagesimalSum(Held(kDegrees), Held(kMinutes), Held(kSeconds)), 4);
        ArcMinutesFromA(4);
        ArcSecondsFromAM(4);
        TrigonometryFromA();
    }

    void FromDecimalDegrees() {
        PartsFromA();
        ArcMinutesFromA(2);
        ArcSecondsFromAM(1);
        TrigonometryFromA();
    }

    // The parts are those of A = AM / 60 as held; the degrees are written before A.
    void FromArcMinutes() {
        const Extended degrees = Divide(Held(kArcMinutes), kMinutesPerUnit);
        const AngleParts parts = PartsOf(HoldAsDouble(degrees));
        chain_.Write(kDegrees, parts.degrees, WithDecimals(0));
        Compute(kAngle, "AM / 60", Op(kArcMinutes) + " / " + Constant(kMinutesPerUnit), degrees, 4);
        MinutesAndSecondsFrom(parts);
        ArcSecondsFromAM(1);
        TrigonometryFromA();
    }

    void FromArcSeconds() {
        Compute(kArcMinutes, "AS / 60", Op(kArcSeconds) + " / " + Constant(kMinutesPerUnit),
                Divide(Held(kArcSeconds), kMinutesPerUnit), 2);
        Compute(kAngle, "AM / 60", Op(kArcMinutes) + " / " + Constant(kMinutesPerUnit),
                Divide(Held(kArcMinutes), kMinutesPerUnit), 4);
        PartsFromA();
        TrigonometryFromA();
    }

    // A sine of 1 has no tangent: the angle is a right one, and c stays 0 so that the cosine
    // step does not run.
    void FromSine() {
        RootOfOneMinusSquare(kCosine, kSine);
        if (Held(kCosine) == 0) {
            chain_.WriteText(kTangent, kInfiniteTangent);
            chain_.Write(kAngle, kRightAngle, WithDecimals(4));
            chain_.Write(kDegrees, kRightAngle, WithDecimals(0));
            chain_.Line("c = 0: " + chain_.AsWritten(kTangent) + ", " + chain_.AsWritten(kAngle) +
                        ", " + chain_.AsWritten(kDegrees));
            return;
        }
        TangentFromSineAndCosine();
        AngleFromT();
    }

    void FromCosine() {
        RootOfOneMinusSquare(kSine, kCosine);
        TangentFromSineAndCosine();
        AngleFromT();
    }

    // Leaves the tangent field as it stands, "unendlich" included.
    void FromTangent() {
        AngleFromT();
        const Extended radians = Radians();
        Compute(kSine, "sin(x)", "sin(" + Number(radians) + ")", Sine(radians), 6);
        RootOfOneMinusSquare(kCosine, kSine);
    }

    // Whole degrees, whole minutes and seconds to hundredths of A.
    void PartsFromA() {
        const AngleParts parts = PartsOf(Held(kAngle));
        chain_.Write(kDegrees, parts.degrees, WithDecimals(0));
        MinutesAndSecondsFrom(parts);
    }

    void MinutesAndSecondsFrom(const AngleParts& parts) {
        chain_.Write(kMinutes, parts.minutes, WithDecimals(0));
        chain_.Write(kSeconds, parts.seconds, WithDecimals(2));
        chain_.Formula("G, M, S: Grad, Minuten, Sekunden von A, auf Hundertstelsekunden gerundet");
        chain_.Line("|A| · " + Constant(kSecondsPerUnit) + " = " +
                    InHundredths(Divide(parts.hundredths, kHundredthsPerSecond)) +
                    " ″ (auf Hundertstelsekunden gerundet)");
        chain_.Line(chain_.AsWritten(kDegrees) + ", " + chain_.AsWritten(kMinutes) + ", " +
                    chain_.AsWritten(kSeconds));
    }

    void ArcMinutesFromA(int decimals) {
        Compute(kArcMinutes, "A · 60", Op(kAngle) + " · " + Constant(kMinutesPerUnit),
                Multiply(Held(kAngle), kMinutesPerUnit), decimals);
    }

    void ArcSecondsFromAM(int decimals) {
        Compute(kArcSeconds, "AM · 60", Op(kArcMinutes) + " · " + Constant(kMinutesPerUnit),
                Multiply(Held(kArcMinutes), kMinutesPerUnit), decimals);
    }

    void TrigonometryFromA() {
        const Extended radians = Radians();
        Compute(kSine, "sin(x)", "sin(" + Number(radians) + ")", Sine(radians), 6);
        Compute(kCosine, "cos(x)", "cos(" + Number(radians) + ")", Cosine(radians), 6);
        TangentFromSineAndCosine();
    }

    void TangentFromSineAndCosine() {
        const std::string numbers = Op(kSine) + " / " + Op(kCosine);
        chain_.Formula("t = s / c");
        chain_.Run().Risk("t = " + numbers);
        Compute(kTangent, "s / c", numbers, Divide(Held(kSine), Held(kCosine)), 6);
    }

    // arctan(t) / pi x 180: divides first.
    void AngleFromT() {
        const Extended arc = ArcTangent(Held(kTangent));
        Compute(kAngle, "arctan(t) / π · 180",
                "arctan(" + chain_.Shown(kTangent) + ") / π · " + Constant(kDegreesPerHalfTurn) +
                    " = " + chain_.NumberOperand(arc) + " / π · " + Constant(kDegreesPerHalfTurn),
                Multiply(Divide(arc, Pi), kDegreesPerHalfTurn), 4);
        ArcMinutesFromA(2);
        ArcSecondsFromAM(4);
        PartsFromA();
    }

    // pi x A / 180, the angle in radians: multiplies first.
    Extended Radians() {
        const Extended radians = Divide(Multiply(Pi, Held(kAngle)), kDegreesPerHalfTurn);
        chain_.Formula("x = π · A / 180 (A im Bogenmaß)");
        chain_.Line("x = π · " + Op(kAngle) + " / " + Constant(kDegreesPerHalfTurn) + " = " +
                    Number(radians));
        return radians;
    }

    // √(1 − value²) into the field: the cosine from the sine or the sine from the cosine.
    void RootOfOneMinusSquare(Field result, Field from) {
        const std::string formula = "√(1 − " + chain_.Symbol(from) + "²)";
        chain_.Formula(chain_.Symbol(result) + " = " + formula);
        const Extended radicand = Subtract(1, Multiply(Held(from), Held(from)));
        const std::string numbers = "√(1 − " + Op(from) + "²)";
        if (radicand < 0) {
            chain_.Run().Risk("√ einer negativen Zahl: " + chain_.Symbol(result) + " = " + numbers +
                              " = √" + chain_.NumberOperand(radicand));
        }
        Compute(result, formula, numbers + " = √" + chain_.NumberOperand(radicand),
                SquareRoot(radicand), 6);
    }

    void Compute(Field field, std::string_view formula, const std::string& numbers, Extended value,
                 int decimals) {
        chain_.Compute(field, formula, numbers, value, WithDecimals(decimals));
    }

    // Seconds with their two decimals, up to fifteen digits.
    std::string InHundredths(Extended seconds) const {
        constexpr int kAllDigits = 15;
        const char separator = chain_.Run().Separator();
        return TextbookNumber(FormatFixed(static_cast<double>(seconds), kAllDigits, 2, separator),
                              separator);
    }

    double Held(Field field) const { return chain_.Held(field); }
    std::string Op(Field field) const { return chain_.Operand(field); }
    std::string Number(Extended value) const { return chain_.Number(value); }
    std::string Constant(Extended value) const { return chain_.Constant(value); }

    ChainRun& chain_;
};

void Start(PageRun& run) {
    StartChain<AngleSteps>(run, "Nichts berechnet: Gib einen Winkel, seinen Sinus, Kosinus oder "
                                "Tangens an (nicht 0).");
}

PageDescription Describe() {
    PageDescription page{
        .key = "winkel",
        .group = kConversionsGroup,
        .title = "Winkel",
        .fields = {{"Edit45", "G", "°", "ganze Grad G des Winkels"},
                   {"Edit46", "M", "′", "ganze Bogenminuten M des Winkels"},
                   {"Edit47", "S", "″", "Bogensekunden S des Winkels"},
                   {"Edit48", "A", "°", "Winkel A in Grad"},
                   {"Edit49", "AM", "′", "Winkel AM in Bogenminuten"},
                   {"Edit50", "AS", "″", "Winkel AS in Bogensekunden"},
                   {"Edit51", "s", "", "Sinus s des Winkels"},
                   {"Edit52", "c", "", "Kosinus c des Winkels"},
                   {"Edit53", "t", "", "Tangens t des Winkels"}},
        .labels = {},
        .choice = {},
        .startButton = "Button19",
        .clearButton = "Button20",
        .start = Start,
        .clearWrites = {},
    };
    page.clearWrites = ZeroInto(page.fields);
    return page;
}

} // namespace

const PageDescription& AnglePage() {
    static const PageDescription page = Describe();
    return page;
}
