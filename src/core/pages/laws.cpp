#include "pages/laws.h"

#include <initializer_list>

#include "pages/powers.h"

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

} // namespace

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
