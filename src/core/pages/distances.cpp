#include "pages/distances.h"

namespace {

// The two parsec factors are separate constants, not reciprocals of each other.
constexpr Extended kParsecsPerLightYear = 0.30661L;
constexpr Extended kLightYearsPerParsec = 3.2615L;
constexpr Extended kMetresPerLightYear = 9.461e15L;
constexpr Extended kOne = 1;

// Every result is written with six significant digits and four decimals.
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
