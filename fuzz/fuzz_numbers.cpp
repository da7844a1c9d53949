// Random texts through ParseNumber, random doubles through both formats and back.
//
// The first byte chooses: an even byte reads the rest as a field's text, an odd byte takes the
// next eight bytes as a double and the two after them as precision and digits.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "numeric/extended.h"
#include "numeric/failures.h"
#include "numeric/numbers.h"

namespace {

void Require(bool condition, const char* what, const std::string& text, double value) {
    if (!condition) {
        std::fprintf(stderr, "%s: \"%s\" for %a\n", what, text.c_str(), value);
        std::abort();
    }
}

void ReadText(std::string_view text, char separator) {
    try {
        const long double value = ParseNumber(text, separator);
        Require(!std::isnan(value) && !std::isinf(value), "ParseNumber gave no finite value",
                std::string(text), 0);
        HoldAsDouble(value);
    } catch (const InvalidNumberFailure& failure) {
        // what() is a C string, so a quoted text ends at its first NUL.
        const std::string message = failure.what();
        const std::string_view quoted = text.substr(0, text.find('\0'));
        Require(message.compare(1, quoted.size(), quoted) == 0, "message does not quote the text",
                std::string(text), 0);
    } catch (const OverflowFailure&) {
    }
}

// One unit of the last digit a text writes, 10^(exponent - decimals); where the precision
// ended the digits and zeros fill the places behind, one unit of the last significant digit.
long double UnitOfLastDigit(const std::string& text, char separator, int precision) {
    const std::size_t e = text.find('E');
    const std::string mantissa = text.substr(0, e);
    const long exponent = e == std::string::npos ? 0 : std::stol(text.substr(e + 1));
    std::size_t point = mantissa.find(separator);
    const long decimals =
        point == std::string::npos ? 0 : static_cast<long>(mantissa.size() - point - 1);
    if (point == std::string::npos) {
        point = mantissa.size();
    }
    long lastDigit = exponent - decimals;
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first != std::string::npos) {
        const long leadingDigit = exponent + (first < point ? static_cast<long>(point - first) - 1
                                                            : static_cast<long>(point - first));
        const long lastSignificant = leadingDigit - precision + 1;
        lastDigit = lastDigit > lastSignificant ? lastDigit : lastSignificant;
    }
    return std::pow(10.0L, static_cast<long double>(lastDigit));
}

void WriteAndReadBack(const std::string& text, double value, char separator, int precision) {
    if (!std::isfinite(value)) {
        return;
    }
    long double back = 0;
    try {
        back = ParseNumber(text, separator);
    } catch (const Failure&) {
        Require(false, "written text not accepted", text, value);
    }
    const long double unit = UnitOfLastDigit(text, separator, precision);
    const long double error = std::fabs(back - static_cast<long double>(value));
    Require(error <= unit * (1 + 1e-15L), "read back beyond one unit of the last digit", text,
            value);
}

void FormatDouble(double value, int precision, int digits) {
    const int kept = precision < 2 ? 2 : (precision > 18 ? 18 : precision);
    for (char separator : {',', '.'}) {
        WriteAndReadBack(FormatFixed(value, precision, digits, separator), value, separator, kept);
        WriteAndReadBack(FormatGeneral(value, precision, separator), value, separator, kept);
        WriteAndReadBack(FormatGeneral(value, separator), value, separator, 15);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    if (data[0] % 2 == 0) {
        const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
        ReadText(text, ',');
        ReadText(text, '.');
        return 0;
    }
    double value = 0;
    if (size < 1 + sizeof value) {
        return 0;
    }
    std::memcpy(&value, data + 1, sizeof value);
    // Precision and digits range a little beyond their clamps on both sides.
    const int precision = size > 9 ? static_cast<int>(data[9] % 24) - 2 : 6;
    const int digits = size > 10 ? static_cast<int>(data[10] % 24) - 2 : 4;
    FormatDouble(value, precision, digits);
    return 0;
}
