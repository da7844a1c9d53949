#include "pages/conversions.h"

// "Temperaturen"

#include <iterator>

#include "numeric/numbers.h"

namespace {

// Degrees Fahrenheit or Rankine per kelvin, and the zero points of the three scales in their
// own degrees at 0 °C. Rankine is 1.8 x 273.15, so that its zero agrees with the Kelvin zero.
constexpr Extended kDegreesPerKelvin = 1.8L;
constexpr Extended kFahrenheitAtZeroCelsius = 32;
constexpr Extended kKelvinAtZeroCelsius = 273.15L;
constexpr Extended kRankineAtZeroCelsius = 491.67L;

// The result is written with four significant digits.
constexpr int kTemperaturePrecision = 4;

// One item of the radio group: the formula, the unit that ends the sentence and the scale of
// the input.
struct TemperatureDirection {
    Extended (*convert)(Extended temperature);
    const char* suffix;
    const char* inputScale;
};

// In the order of the radio group's items.
const TemperatureDirection kTemperatureDirections[] = {
    {[](Extended x) { return Add(Multiply(x, kDegreesPerKelvin), kFahrenheitAtZeroCelsius); },
     " °F.", "T in °C"},
    {[](Extended x) { return Add(x, kKelvinAtZeroCelsius); }, " K.", "T in °C"},
    {[](Extended x) { return Add(Multiply(x, kDegreesPerKelvin), kRankineAtZeroCelsius); }, " °R.",
     "T in °C"},
    {[](Extended x) { return Divide(Subtract(x, kFahrenheitAtZeroCelsius), kDegreesPerKelvin); },
     " °C.", "T in °F"},
    {[](Extended x) { return Subtract(x, kKelvinAtZeroCelsius); }, " °C.", "T in K"},
    {[](Extended x) { return Divide(Subtract(x, kRankineAtZeroCelsius), kDegreesPerKelvin); },
     " °C.", "T in °R"},
};

} // namespace

void TemperaturePage::Button21Click(char separator) {
    const int index = Auswahl.ItemIndex();
    if (index < 0 || index >= static_cast<int>(std::size(kTemperatureDirections))) {
        return;
    }
    const TemperatureDirection& direction = kTemperatureDirections[index];
    // No empty-to-zero rule here: an empty field is no number.
    const double temperature = ReadField(Edit54, separator);
    const double result = HoldAsDouble(direction.convert(temperature));
    Label102.SetText("Das entspricht " + FormatGeneral(result, kTemperaturePrecision, separator) +
                     direction.suffix);
    Label101.SetText(direction.inputScale);
}

// "Winkel"

namespace {

constexpr Extended kMinutesPerDegree = 60; // and seconds per minute
constexpr Extended kSecondsPerDegree = 3600;
constexpr Extended kDegreesPerHalfTurn = 180;
constexpr Extended kRightAngle = 90;

// Every value is written with six significant digits; the decimals vary from step to step.
constexpr int kAnglePrecision = 6;

// What the tangent field shows when the cosine is zero.
constexpr const char* kInfiniteTangent = "unendlich";

// One run of "Start": the nine values as held while it runs, and the seven steps, each of
// which runs when its value is not zero and derives the others from it. The steps always all
// run, in order, each on the values the earlier ones left.
class AngleRun {
public:
    AngleRun(AnglePage& page, char separator) : page_(page), separator_(separator) {}

    void Read() {
        G = ReadField(page_.Edit45, separator_);
        M = ReadField(page_.Edit46, separator_);
        S = ReadField(page_.Edit47, separator_);
        A = ReadField(page_.Edit48, separator_);
        AM = ReadField(page_.Edit49, separator_);
        AS = ReadField(page_.Edit50, separator_);
        s = ReadField(page_.Edit51, separator_);
        c = ReadField(page_.Edit52, separator_);
        t = ReadField(page_.Edit53, separator_);
    }

    void RunSteps() {
        if (G != 0 || M != 0 || S != 0) {
            FromDegreesMinutesSeconds();
        }
        if (A != 0) {
            FromDecimalDegrees();
        }
        if (AM != 0) {
            FromArcMinutes();
        }
        if (AS != 0) {
            FromArcSeconds();
        }
        if (s != 0) {
            FromSine();
        }
        if (c != 0) {
            FromCosine();
        }
        if (t != 0) {
            FromTangent();
        }
    }

private:
    void FromDegreesMinutesSeconds() {
        A = Write(page_.Edit48,
                  Add(Add(Divide(M, kMinutesPerDegree), G), Divide(S, kSecondsPerDegree)), 4);
        AM = Write(page_.Edit49, Multiply(A, kMinutesPerDegree), 4);
        AS = Write(page_.Edit50, Multiply(AM, kMinutesPerDegree), 4);
        TrigonometryFromA();
    }

    void FromDecimalDegrees() {
        PartsFromA();
        AM = Write(page_.Edit49, Multiply(A, kMinutesPerDegree), 2);
        AS = Write(page_.Edit50, Multiply(AM, kMinutesPerDegree), 1);
        TrigonometryFromA();
    }

    // The degrees are the integer part of the extended quotient, before A is held.
    void FromArcMinutes() {
        G = Write(page_.Edit45, IntegerPart(Divide(AM, kMinutesPerDegree)), 0);
        A = Write(page_.Edit48, Divide(AM, kMinutesPerDegree), 4);
        MinutesAndSecondsFromA();
        AS = Write(page_.Edit50, Multiply(AM, kMinutesPerDegree), 1);
        TrigonometryFromA();
    }

    void FromArcSeconds() {
        AM = Write(page_.Edit49, Divide(AS, kMinutesPerDegree), 2);
        A = Write(page_.Edit48, Divide(AM, kMinutesPerDegree), 4);
        PartsFromA();
        TrigonometryFromA();
    }

    // A sine of 1 has no tangent: the angle is a right one, and c stays 0 so that the cosine
    // step does not run.
    void FromSine() {
        c = Write(page_.Edit52, RootOfOneMinusSquare(s), 6);
        if (c == 0) {
            page_.Edit53.SetText(kInfiniteTangent);
            A = Write(page_.Edit48, kRightAngle, 4);
            G = Write(page_.Edit45, kRightAngle, 0);
            return;
        }
        t = Write(page_.Edit53, Divide(s, c), 6);
        AngleFromT();
    }

    void FromCosine() {
        s = Write(page_.Edit51, RootOfOneMinusSquare(c), 6);
        t = Write(page_.Edit53, Divide(s, c), 6);
        AngleFromT();
    }

    // Leaves the tangent field as it stands, "unendlich" included.
    void FromTangent() {
        AngleFromT();
        s = Write(page_.Edit51, Sine(Radians()), 6);
        c = Write(page_.Edit52, RootOfOneMinusSquare(s), 6);
    }

    // Whole degrees, whole minutes and whole seconds (shown with two zero decimals), each
    // truncated toward zero.
    void PartsFromA() {
        G = Write(page_.Edit45, IntegerPart(A), 0);
        MinutesAndSecondsFromA();
    }

    void MinutesAndSecondsFromA() {
        M = Write(page_.Edit46, IntegerPart(Multiply(Subtract(A, G), kMinutesPerDegree)), 0);
        const Extended secondsPart =
            Multiply(Subtract(Subtract(A, G), Divide(M, kMinutesPerDegree)), kSecondsPerDegree);
        S = Write(page_.Edit47, IntegerPart(secondsPart), 2);
    }

    void TrigonometryFromA() {
        const Extended radians = Radians();
        s = Write(page_.Edit51, Sine(radians), 6);
        c = Write(page_.Edit52, Cosine(radians), 6);
        t = Write(page_.Edit53, Divide(s, c), 6);
    }

    // arctan(t) / pi x 180: divides first.
    void AngleFromT() {
        A = Write(page_.Edit48, Multiply(Divide(ArcTangent(t), Pi), kDegreesPerHalfTurn), 4);
        AM = Write(page_.Edit49, Multiply(A, kMinutesPerDegree), 2);
        AS = Write(page_.Edit50, Multiply(AM, kMinutesPerDegree), 4);
        PartsFromA();
    }

    // pi x A / 180: multiplies first.
    Extended Radians() const { return Divide(Multiply(Pi, A), kDegreesPerHalfTurn); }

    static Extended RootOfOneMinusSquare(double value) {
        return SquareRoot(Subtract(1, Multiply(value, value)));
    }

    double Write(Field& field, Extended value, int decimals) const {
        return WriteFixed(field, value, kAnglePrecision, decimals, separator_);
    }

    AnglePage& page_;
    char separator_;
    // Degrees, minutes, seconds; decimal degrees, arc minutes, arc seconds; sine, cosine,
    // tangent.
    double G = 0, M = 0, S = 0, A = 0, AM = 0, AS = 0, s = 0, c = 0, t = 0;
};

} // namespace

void AnglePage::Button19Click(char separator) {
    const auto fields = Fields();
    if (!AnyFieldFilled(fields)) {
        return;
    }
    EmptyToZero(fields);
    AngleRun run(*this, separator);
    run.Read();
    run.RunSteps();
}

void AnglePage::Button20Click() {
    ClearToZero(Fields());
}

// "Zeitmaße"

// "Zeitgleichung"
