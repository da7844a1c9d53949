#include "charts/record_values.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "numeric/failures.h"
#include "numeric/numbers.h"

namespace {

using State = RecordValue::State;

constexpr std::string_view Blanks = " \t";
constexpr double MinutesPerUnit = 60.0;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// A plain decimal number, trimmed; the separator is the comma when the text holds one, else the
// point.
std::optional<double> DecimalNumber(std::string_view text) {
    // Texts with blanks, letters or unit marks are no decimals: spared a failed reading.
    if (text.find_first_not_of("0123456789+-.,eE") != std::string_view::npos) {
        return std::nullopt;
    }
    const char separator = text.find(',') != std::string_view::npos ? ',' : '.';
    if (separator == ',' && text.find('.') != std::string_view::npos) {
        return std::nullopt;
    }
    try {
        const auto value = static_cast<double>(ParseNumber(text, separator));
        if (std::isfinite(value)) {
            return value;
        }
    } catch (const Failure&) {
    }
    return std::nullopt;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text) {
    for (const char c : text) {
        if (!IsDigit(c)) {
            return false;
        }
    }
    return !text.empty();
}

// The unit markers of the three parts: hours, minutes, seconds or degrees, minutes, seconds.
using Markers = std::array<std::array<std::string_view, 2>, 3>;
constexpr Markers TimeMarkers = {{{"h", "H"}, {"m", "M"}, {"s", "S"}}};
constexpr Markers AngleMarkers = {{{"\xC2\xB0", "\xC2\xB0"}, {"'", "'"}, {"\"", "\""}}};

bool TakeMarker(std::string_view& rest, const std::array<std::string_view, 2>& markers) {
    for (const std::string_view marker : markers) {
        if (rest.starts_with(marker)) {
            rest.remove_prefix(marker.size());
            return true;
        }
    }
    return false;
}

void SkipBlanks(std::string_view& rest) {
    const auto first = rest.find_first_not_of(Blanks);
    rest.remove_prefix(first == std::string_view::npos ? rest.size() : first);
}

// Up to three parts in order, each followed by its own marker, a colon or blanks: whole
// numbers but for the last, which may have decimals; minutes and seconds below 60. The value
// in the unit of the first part, without sign; none when the text has another form.
std::optional<double> SexagesimalValue(std::string_view rest, const Markers& markers) {
    std::array<std::string_view, 3> parts{};
    std::size_t count = 0;
    bool marked = false;
    SkipBlanks(rest);
    while (!rest.empty()) {
        if (count == parts.size()) {
            return std::nullopt;
        }
        std::size_t length = 0;
        while (length < rest.size() &&
               (IsDigit(rest[length]) || rest[length] == ',' || rest[length] == '.')) {
            ++length;
        }
        if (length == 0) {
            return std::nullopt;
        }
        parts[count] = rest.substr(0, length);
        rest.remove_prefix(length);
        SkipBlanks(rest);
        if (TakeMarker(rest, markers[count])) {
            marked = true;
        } else if (!rest.empty() && rest.front() == ':') {
            rest.remove_prefix(1);
            SkipBlanks(rest);
            if (rest.empty()) {
                return std::nullopt;
            }
        }
        SkipBlanks(rest);
        ++count;
    }
    // A single number without its marker is a decimal, read elsewhere.
    if (count == 0 || (count == 1 && !marked)) {
        return std::nullopt;
    }
    double value = 0.0;
    double scale = 1.0;
    for (std::size_t part = 0; part < count; ++part) {
        const bool last = part + 1 == count;
        if (!last && !AllDigits(parts[part])) {
            return std::nullopt;
        }
        const std::optional<double> number = DecimalNumber(parts[part]);
        if (!number || (part > 0 && *number >= MinutesPerUnit)) {
            return std::nullopt;
        }
        value += *number / scale;
        scale *= MinutesPerUnit;
    }
    return value;
}

RecordValue Read(double value) {
    return {State::Read, value};
}

// A decimal or sexagesimal angle; the sign, where allowed, stands before the first part.
RecordValue ReadAngle(std::string_view text, const Markers& markers, bool signAllowed) {
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty()) {
        return {State::Missing};
    }
    if (const std::optional<double> decimal = DecimalNumber(trimmed)) {
        return Read(*decimal);
    }
    std::string_view unsignedPart = trimmed;
    bool negative = false;
    if (signAllowed && (trimmed.front() == '-' || trimmed.front() == '+')) {
        negative = trimmed.front() == '-';
        unsignedPart.remove_prefix(1);
    }
    if (const std::optional<double> value = SexagesimalValue(unsignedPart, markers)) {
        return Read(negative ? -*value : *value);
    }
    return {State::Unreadable};
}

} // namespace

RecordValue ReadRecordNumber(std::string_view text) {
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty()) {
        return {State::Missing};
    }
    if (const std::optional<double> number = DecimalNumber(trimmed)) {
        return Read(*number);
    }
    return {State::Unreadable};
}

RecordValue ReadRightAscension(std::string_view text) {
    RecordValue hours = ReadAngle(text, TimeMarkers, false);
    if (hours.IsRead() && !(hours.value >= 0.0 && hours.value < 24.0)) {
        hours.state = State::OutOfRange;
    }
    return hours;
}

RecordValue ReadDeclination(std::string_view text) {
    RecordValue degrees = ReadAngle(text, AngleMarkers, true);
    if (degrees.IsRead() && !(degrees.value >= -90.0 && degrees.value <= 90.0)) {
        degrees.state = State::OutOfRange;
    }
    return degrees;
}
