#include "pages/laws.h"

#include <initializer_list>

namespace {

// Every result is written with six significant digits and four decimals.
constexpr int kPrecision = 6;
constexpr int kDecimals = 4;

// The any-field test, then the empty-to-zero rule; false when every field is empty and nothing
// may change.
bool OpenCalculation(FieldList fields) {
    if (!AnyFieldFilled(fields)) {
        return false;
    }
    EmptyToZero(fields);
    return true;
}

void WriteResult(Field& field, Extended value, char separator) {
    WriteFixed(field, value, kPrecision, kDecimals, separator);
}

// The factors multiplied out from left to right.
Extended Product(std::initializer_list<double> factors) {
    Extended product = *factors.begin();
    for (auto factor = factors.begin() + 1; factor != factors.end(); ++factor) {
        product = Multiply(product, *factor);
    }
    return product;
}

// Powers of ten and roots go through the logarithm and the exponential: x^power = e^(power ·
// ln x), ln 10 taken at run time like every other logarithm.
Extended RaisedTo(Extended base, Extended power) {
    return Exponential(Multiply(power, NaturalLog(base)));
}

Extended PowerOfTen(Extended exponent) {
    return Exponential(Multiply(exponent, NaturalLogOfTen()));
}

} // namespace

// "3.Kepl.Gesetz"

namespace {

// The nearest extended value to one third lies slightly above it.
constexpr Extended kCubeRoot = 1.0L / 3;
constexpr Extended kSquareRoot = 0.5L;

enum class KeplerResult { R1, R2, T2, T1 };

} // namespace

void KeplerPage::Button24Click(char separator) {
    if (!OpenCalculation(Fields())) {
        return;
    }
    const double t1 = ReadField(Edit60, separator);
    const double t2 = ReadField(Edit61, separator);
    const double r1 = ReadField(Edit62, separator);
    const double r2 = ReadField(Edit63, separator);

    const auto given = FirstGivenValue({{t1, t2, r2}, {t1, t2, r1}, {t1, r1, r2}, {t2, r1, r2}});
    if (!given) {
        return;
    }
    switch (static_cast<KeplerResult>(*given)) {
    case KeplerResult::R1:
        WriteResult(Edit62,
                    RaisedTo(Divide(Product({t1, t1, r2, r2, r2}), Product({t2, t2})), kCubeRoot),
                    separator);
        break;
    case KeplerResult::R2:
        WriteResult(Edit63,
                    RaisedTo(Divide(Product({t2, t2, r1, r1, r1}), Product({t1, t1})), kCubeRoot),
                    separator);
        break;
    case KeplerResult::T2:
        WriteResult(
            Edit61,
            RaisedTo(Divide(Product({t1, t1, r2, r2, r2}), Product({r1, r1, r1})), kSquareRoot),
            separator);
        break;
    case KeplerResult::T1:
        WriteResult(
            Edit60,
            RaisedTo(Divide(Product({t2, t2, r1, r1, r1}), Product({r2, r2, r2})), kSquareRoot),
            separator);
        break;
    }
}

void KeplerPage::Button25Click() {
    ClearToZero(Fields());
}

// The gravitational constant of both gravitation pages, 6.67259 · 10^-17 N·km²/kg², in the
// two forms the formulas use: G = 10^-17 · 6.67259 as a factor, and dividing by it as
// 10^17 · (x / (6.67259 · ...)). The powers of ten are computed afresh each time.

namespace {

constexpr Extended kGravitationMantissa = 6.67259L;
constexpr Extended kGravitationExponent = 17;

// G · m1 · m2 ..., multiplied out from left to right.
Extended GravitationalConstantTimes(std::initializer_list<double> masses) {
    Extended product = Multiply(PowerOfTen(-kGravitationExponent), kGravitationMantissa);
    for (double mass : masses) {
        product = Multiply(product, mass);
    }
    return product;
}

// numerator / (G · mass), as 10^17 · (numerator / (6.67259 · mass)).
Extended OverGravitationalConstant(Extended numerator, Extended mantissaTimesMass) {
    return Multiply(PowerOfTen(kGravitationExponent), Divide(numerator, mantissaTimesMass));
}

// x / r / r
Extended OverSquare(Extended x, double r) {
    return Divide(Divide(x, r), r);
}

} // namespace

// "Gravitationsgesetz"

namespace {

enum class GravitationResult { Force, Distance, SecondMass, FirstMass };

} // namespace

void GravitationPage::Button26Click(char separator) {
    if (!OpenCalculation(Fields())) {
        return;
    }
    const double force = ReadField(Edit64, separator);
    const double m1 = ReadField(Edit65, separator);
    const double m2 = ReadField(Edit66, separator);
    const double r = ReadField(Edit67, separator);

    const auto given =
        FirstGivenValue({{m1, m2, r}, {m1, m2, force}, {force, m1, r}, {force, m2, r}});
    if (!given) {
        return;
    }
    switch (static_cast<GravitationResult>(*given)) {
    case GravitationResult::Force:
        WriteResult(Edit64, OverSquare(GravitationalConstantTimes({m1, m2}), r), separator);
        break;
    case GravitationResult::Distance:
        WriteResult(Edit67, SquareRoot(Divide(GravitationalConstantTimes({m1, m2}), force)),
                    separator);
        break;
    case GravitationResult::SecondMass:
        WriteResult(
            Edit66,
            OverGravitationalConstant(Product({force, r, r}), Multiply(kGravitationMantissa, m1)),
            separator);
        break;
    case GravitationResult::FirstMass:
        WriteResult(
            Edit65,
            OverGravitationalConstant(Product({force, r, r}), Multiply(kGravitationMantissa, m2)),
            separator);
        break;
    }
}

void GravitationPage::Button27Click() {
    ClearToZero(Fields());
}

// "Fallbeschleunigung"

namespace {

enum class AccelerationResult { Acceleration, Radius, Mass };

} // namespace

void GravitationalAccelerationPage::Button28Click(char separator) {
    if (!OpenCalculation(Fields())) {
        return;
    }
    const double g = ReadField(Edit68, separator);
    const double m = ReadField(Edit69, separator);
    const double r = ReadField(Edit70, separator);

    const auto given = FirstGivenValue({{m, r}, {m, g}, {g, r}});
    if (!given) {
        return;
    }
    switch (static_cast<AccelerationResult>(*given)) {
    case AccelerationResult::Acceleration:
        WriteResult(Edit68, OverSquare(GravitationalConstantTimes({m}), r), separator);
        break;
    case AccelerationResult::Radius:
        WriteResult(Edit70, SquareRoot(Divide(GravitationalConstantTimes({m}), g)), separator);
        break;
    case AccelerationResult::Mass:
        WriteResult(Edit69, OverGravitationalConstant(Product({g, r, r}), kGravitationMantissa),
                    separator);
        break;
    }
}

void GravitationalAccelerationPage::Button29Click() {
    ClearToZero(Fields());
}
