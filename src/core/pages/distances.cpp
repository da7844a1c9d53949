#include "pages/distances.h"

#include <cstddef>

#include "numeric/sexagesimal.h"

namespace {

// The two parsec factors of every distance page are separate constants, not reciprocals of
// each other: parsecs are always light years times 0.30661, light years parsecs times 3.2615.
constexpr Extended kParsecsPerLightYear = 0.30661L;
constexpr Extended kLightYearsPerParsec = 3.2615L;
constexpr Extended kMetresPerLightYear = 9.461e15L;
constexpr Extended kOne = 1;

// Every trigonometric result is written with six significant digits and four decimals.
constexpr int kPrecision = 6;
constexpr int kDecimals = 4;

// The rows of the first given value, in the order they are tested: light years decide before
// parsecs, although the parsec field stands first on the page.
enum class GivenDistance { LightYears, Parsecs, Metres, Parallax };

} // namespace

void TrigonometricPage::Button16Click(char separator) {
    const auto fields = Fields();
    if (!AnyFieldFilled(fields)) {
        return;
    }
    EmptyToZero(fields);
    double parsecs = ReadField(Edit32, separator);
    double lightYears = ReadField(Edit33, separator);
    const double metres = ReadField(Edit34, separator);
    const double parallax = ReadField(Edit35, separator);

    const auto given = FirstGivenValue({{lightYears}, {parsecs}, {metres}, {parallax}});
    if (!given) {
        return;
    }
    auto write = [separator](Field& field, Extended value) {
        return WriteFixed(field, value, kPrecision, kDecimals, separator);
    };
    switch (static_cast<GivenDistance>(*given)) {
    case GivenDistance::LightYears:
        parsecs = write(Edit32, Multiply(kParsecsPerLightYear, lightYears));
        write(Edit34, Multiply(kMetresPerLightYear, lightYears));
        write(Edit35, Divide(kOne, parsecs));
        break;
    case GivenDistance::Parsecs:
        lightYears = write(Edit33, Multiply(kLightYearsPerParsec, parsecs));
        write(Edit34, Multiply(kMetresPerLightYear, lightYears));
        write(Edit35, Divide(kOne, parsecs));
        break;
    case GivenDistance::Metres:
        lightYears = write(Edit33, Divide(metres, kMetresPerLightYear));
        parsecs = write(Edit32, Multiply(kParsecsPerLightYear, lightYears));
        write(Edit35, Divide(kOne, parsecs));
        break;
    case GivenDistance::Parallax:
        parsecs = write(Edit32, Divide(kOne, parallax));
        lightYears = write(Edit33, Multiply(kLightYearsPerParsec, parsecs));
        write(Edit34, Multiply(kMetresPerLightYear, lightYears));
        break;
    }
}

void TrigonometricPage::Button15Click() {
    ClearToZero(Fields());
}

namespace {

// Photometric and star-to-star results are written with FormatGeneral's 15 digits.
constexpr int kGeneralPrecision = 15;

double WriteResult(Field& field, Extended value, char separator) {
    return WriteGeneral(field, value, kGeneralPrecision, separator);
}

// The empty-to-zero rule over the inputs, then each read in the same order.
template <std::size_t N>
std::array<double, N> ZeroAndRead(const std::array<Field*, N>& inputs, char separator) {
    EmptyToZero(inputs);
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        values[i] = ReadField(*inputs[i], separator);
    }
    return values;
}

constexpr Extended kFive = 5;
constexpr Extended kOneFifth = 0.2L;

double LightYearsFromParsecs(double parsecs) {
    return HoldAsDouble(Multiply(kLightYearsPerParsec, parsecs));
}

// m - M = 5 ln r / ln 10 - 5, r in parsecs.
double ModulusFromDistance(double parsecs) {
    return HoldAsDouble(
        Subtract(Divide(Multiply(kFive, NaturalLog(parsecs)), NaturalLogOfTen()), kFive));
}

// r = exp(ln 10 * (m - M + 5) * 0.2) in parsecs: ten to the power through the exponential.
double DistanceFromModulus(double modulus) {
    return HoldAsDouble(
        Exponential(Multiply(NaturalLogOfTen(), Multiply(Add(modulus, kFive), kOneFifth))));
}

// The distance of the pages with a parsec and a light-year field. A light-year value that is
// not zero decides and gives the parsecs; otherwise the parsec value, zero included, gives the
// light years. The given value's field keeps the user's text.
struct DistancePair {
    double parsecs;
    double lightYears;
    bool parsecsDerived;

    static DistancePair FromFields(double parsecs, double lightYears) {
        if (lightYears != 0) {
            return {HoldAsDouble(Multiply(kParsecsPerLightYear, lightYears)), lightYears, true};
        }
        return {parsecs, LightYearsFromParsecs(parsecs), false};
    }

    void WriteDerived(Field& parsecField, Field& lightYearField, char separator) const {
        if (parsecsDerived) {
            WriteResult(parsecField, parsecs, separator);
        } else {
            WriteResult(lightYearField, lightYears, separator);
        }
    }
};

// Writes a derived distance: the parsecs, then the light years computed from them.
void WriteDistance(double parsecs, Field& parsecField, Field& lightYearField, char separator) {
    WriteResult(parsecField, parsecs, separator);
    WriteResult(lightYearField, LightYearsFromParsecs(parsecs), separator);
}

} // namespace

void OnlyDistancePage::Button14Click(char separator) {
    if (!AnyFieldFilled({&Edit29, &Edit30})) {
        return;
    }
    const auto [parsecs, lightYears] = ZeroAndRead<2>({&Edit29, &Edit30}, separator);
    const auto distance = DistancePair::FromFields(parsecs, lightYears);
    distance.WriteDerived(Edit29, Edit30, separator);
    WriteResult(Edit31, ModulusFromDistance(distance.parsecs), separator);
}

void OnlyDistancePage::Button13Click() {
    ClearToZero({&Edit29, &Edit30, &Edit31});
}

void OnlyModulusPage::Button12Click(char separator) {
    const auto [modulus] = ZeroAndRead<1>({&Edit26}, separator);
    WriteDistance(DistanceFromModulus(modulus), Edit27, Edit28, separator);
}

void OnlyModulusPage::Button11Click() {
    ClearToZero({&Edit26, &Edit27, &Edit28});
}

void BothMagnitudesPage::Button8Click(char separator) {
    if (!AnyFieldFilled({&Edit14, &Edit15})) {
        return;
    }
    const auto [apparent, absolute] = ZeroAndRead<2>({&Edit14, &Edit15}, separator);
    const double modulus = HoldAsDouble(Subtract(apparent, absolute));
    const double parsecs = DistanceFromModulus(modulus);
    WriteResult(Edit16, modulus, separator);
    WriteDistance(parsecs, Edit17, Edit18, separator);
}

void BothMagnitudesPage::Button7Click() {
    ClearToZero({&Edit14, &Edit15, &Edit16, &Edit17, &Edit18});
}

void ApparentAndModulusPage::Button6Click(char separator) {
    if (!AnyFieldFilled({&Edit9, &Edit10})) {
        return;
    }
    const auto [apparent, modulus] = ZeroAndRead<2>({&Edit9, &Edit10}, separator);
    const double parsecs = DistanceFromModulus(modulus);
    const double absolute = HoldAsDouble(Subtract(apparent, modulus));
    WriteResult(Edit11, absolute, separator);
    WriteDistance(parsecs, Edit12, Edit13, separator);
}

void ApparentAndModulusPage::Button5Click() {
    ClearToZero({&Edit9, &Edit10, &Edit11, &Edit12, &Edit13});
}

void AbsoluteAndModulusPage::Button10Click(char separator) {
    if (!AnyFieldFilled({&Edit19, &Edit20})) {
        return;
    }
    const auto [absolute, modulus] = ZeroAndRead<2>({&Edit19, &Edit20}, separator);
    const double apparent = HoldAsDouble(Add(absolute, modulus));
    const double parsecs = DistanceFromModulus(modulus);
    WriteResult(Edit21, apparent, separator);
    WriteDistance(parsecs, Edit22, Edit23, separator);
}

void AbsoluteAndModulusPage::Button9Click() {
    ClearToZero({&Edit19, &Edit20, &Edit21, &Edit22, &Edit23});
}

// On the two pages with a distance and a magnitude every result is held before the first is
// written, so a failing logarithm leaves all their fields as they were.

void DistanceAndApparentPage::Button4Click(char separator) {
    if (!AnyFieldFilled({&Edit5, &Edit6})) {
        return;
    }
    const auto [parsecs, lightYears, apparent] =
        ZeroAndRead<3>({&Edit5, &Edit6, &Edit7}, separator);
    const auto distance = DistancePair::FromFields(parsecs, lightYears);
    const double absolute = HoldAsDouble(Subtract(apparent, ModulusFromDistance(distance.parsecs)));
    const double modulus = HoldAsDouble(Subtract(apparent, absolute));
    distance.WriteDerived(Edit5, Edit6, separator);
    WriteResult(Edit8, absolute, separator);
    WriteResult(Edit24, modulus, separator);
}

void DistanceAndApparentPage::Button3Click() {
    ClearToZero({&Edit5, &Edit6, &Edit7, &Edit8, &Edit24});
}

void DistanceAndAbsolutePage::RechnungClick(char separator) {
    if (!AnyFieldFilled({&Edit1, &Edit2})) {
        return;
    }
    const auto [parsecs, lightYears, absolute] =
        ZeroAndRead<3>({&Edit1, &Edit2, &Edit3}, separator);
    const auto distance = DistancePair::FromFields(parsecs, lightYears);
    const double apparent = HoldAsDouble(Add(ModulusFromDistance(distance.parsecs), absolute));
    const double modulus = HoldAsDouble(Subtract(apparent, absolute));
    distance.WriteDerived(Edit1, Edit2, separator);
    WriteResult(Edit4, apparent, separator);
    WriteResult(Edit25, modulus, separator);
}

void DistanceAndAbsolutePage::Button2Click() {
    ClearToZero({&Edit1, &Edit2, &Edit3, &Edit4, &Edit25});
}

namespace {

// An angle from its whole units, minutes and seconds, each with its own sign, in radians: the
// sum times pi divided by the units of half a turn.
double Radians(double whole, double minutes, double seconds, Extended unitsPerHalfTurn) {
    return HoldAsDouble(
        Divide(Multiply(SexagesimalSum(whole, minutes, seconds), Pi), unitsPerHalfTurn));
}

struct Star {
    double distance;
    double rightAscension; // radians
    double declination;    // radians
};

double CoordinateX(const Star& star) {
    return HoldAsDouble(
        Multiply(Multiply(Cosine(star.declination), star.distance), Cosine(star.rightAscension)));
}

double CoordinateY(const Star& star) {
    return HoldAsDouble(
        Multiply(Multiply(Cosine(star.declination), star.distance), Sine(star.rightAscension)));
}

double CoordinateZ(const Star& star) {
    return HoldAsDouble(Multiply(Sine(star.declination), star.distance));
}

Extended SquaredDifference(double a, double b) {
    const Extended difference = Subtract(a, b);
    return Multiply(difference, difference);
}

} // namespace

void StarToStarPage::RechneClick(char separator) {
    if (!AnyFieldFilled({&Ra1, &Ra2})) {
        return;
    }
    EmptyToZero({&Ra1, &Ra2, &Rek1a, &Rek1b, &Rek1c, &Rek2a, &Rek2b, &Rek2c, &Dek1a, &DEk1b, &Dek1c,
                 &Dek2a, &Dek2b, &Dek2c});
    // Star 1's angles are read before star 2's.
    const double r1 = ReadField(Ra1, separator);
    const double r2 = ReadField(Ra2, separator);
    const double h1 = ReadField(Rek1a, separator);
    const double min1 = ReadField(Rek1b, separator);
    const double s1 = ReadField(Rek1c, separator);
    const double deg1 = ReadField(Dek1a, separator);
    const double amin1 = ReadField(DEk1b, separator);
    const double asec1 = ReadField(Dek1c, separator);
    const double h2 = ReadField(Rek2a, separator);
    const double min2 = ReadField(Rek2b, separator);
    const double s2 = ReadField(Rek2c, separator);
    const double deg2 = ReadField(Dek2a, separator);
    const double amin2 = ReadField(Dek2b, separator);
    const double asec2 = ReadField(Dek2c, separator);

    Star star1{r1, 0, 0};
    Star star2{r2, 0, 0};
    star1.rightAscension = Radians(h1, min1, s1, kHoursPerHalfTurn);
    star2.rightAscension = Radians(h2, min2, s2, kHoursPerHalfTurn);
    star1.declination = Radians(deg1, amin1, asec1, kDegreesPerHalfTurn);
    star2.declination = Radians(deg2, amin2, asec2, kDegreesPerHalfTurn);

    const double x1 = CoordinateX(star1);
    const double x2 = CoordinateX(star2);
    const double y1 = CoordinateY(star1);
    const double y2 = CoordinateY(star2);
    const double z1 = CoordinateZ(star1);
    const double z2 = CoordinateZ(star2);

    const Extended sumOfSquares =
        Add(Add(SquaredDifference(x1, x2), SquaredDifference(y1, y2)), SquaredDifference(z1, z2));
    WriteResult(Ausgabe, SquareRoot(sumOfSquares), separator);
}

void StarToStarPage::Button1Click() {
    ClearToZero({&Ra1, &Ra2, &Rek1a, &Rek1b, &Rek1c, &Rek2a, &Rek2b, &Rek2c, &Dek1a, &DEk1b, &Dek1c,
                 &Dek2a, &Dek2b, &Dek2c, &Ausgabe});
}
