/*
 * Carries numbers between text fields and calculations; values pass through HoldAsDouble in both
 * directions, and the list helpers test or reset whole groups of fields.
 */
#include "window/fields.h"

#include "numeric/failures.h"
#include "numeric/numbers.h"

namespace {

// The text that the empty-to-zero rule and clear to zero write.
std::string ZeroText() {
    return FormatGeneral(0.0, '.');
}

} // namespace

bool AnyFieldFilled(FieldList fields) {
    for (const Field* field : fields) {
        if (!field->Text().empty()) {
            return true;
        }
    }
    return false;
}

void EmptyToZero(FieldList fields) {
    for (Field* field : fields) {
        if (field->Text().empty()) {
            field->SetText(ZeroText());
        }
    }
}

void ClearToZero(FieldList fields) {
    for (Field* field : fields) {
        field->SetText(ZeroText());
    }
}

double ReadField(const Field& field, char separator) {
    try {
        return HoldAsDouble(ParseNumber(field.Text(), separator));
    } catch (Failure& failure) {
        // Caught by reference, so the bare throw passes on the same failure, now with the field's
        // name.
        failure.SetFieldName(field.Name());
        throw;
    }
}

// Zero counts as not given: {{0, 5}, {2, 3}} gives 1. An entry without values counts as given.
std::optional<std::size_t>
FirstGivenValue(std::initializer_list<std::initializer_list<double>> entries) {
    std::size_t index = 0;
    for (const auto& entry : entries) {
        bool allGiven = true;
        for (double value : entry) {
            allGiven = allGiven && value != 0;
        }
        if (allGiven) {
            return index;
        }
        ++index;
    }
    return std::nullopt;
}

// Returns the held value, not the one shown, so further calculations don't take on the rounding of
// the text.
double WriteFixed(Field& field, Extended value, int precision, int digits, char separator) {
    const double held = HoldAsDouble(value);
    field.SetText(FormatFixed(held, precision, digits, separator));
    return held;
}

double WriteGeneral(Field& field, Extended value, int precision, char separator) {
    const double held = HoldAsDouble(value);
    field.SetText(FormatGeneral(held, precision, separator));
    return held;
}
