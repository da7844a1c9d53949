// ParseNumber, FormatFixed and both FormatGeneral forms against an exact oracle (GNU MPFR): the
// value a text denotes or the whole failure message it earns, and the exact texts a double is
// written as, for texts built from the grammar as well as raw bytes.
//
// The first byte chooses: 0 reads the rest as raw text, 1 builds a text from the grammar's
// pieces, 2 and 3 take the next eight bytes as a double and the two after them as precision and
// digits.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <mpfr.h>

#include "numeric/extended.h"
#include "numeric/failures.h"
#include "numeric/numbers.h"

namespace {

// Ends the run by abort, which the fuzzer records as a crash for the current input. The text is
// printed by length because a string_view need not end in a NUL. Since Fail never returns and
// throws nothing, the catch blocks around its callers don't see it.
[[noreturn]] void Fail(const char* what, std::string_view text, const std::string& expected,
                       const std::string& actual) {
    std::fprintf(stderr, "%s for \"%.*s\"\n  expected: %s\n  actual:   %s\n", what,
                 static_cast<int>(text.size()), text.data(), expected.c_str(), actual.c_str());
    std::abort();
}

// Hexadecimal floating point shows every bit of the significand, so two values that differ only in
// the last bit print differently. A double passed in widens without change.
std::string Hex(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

// One MPFR number at the extended format's precision, freed on leaving.
struct MpfrNumber {
    // 64 bits is the default here. Code that needs a double's 53 bits calls mpfr_set_prec before
    // it stores a value, because that call discards the old one.
    MpfrNumber() { mpfr_init2(value, 64); }
    ~MpfrNumber() { mpfr_clear(value); }
    // mpfr_t points to allocated memory, so a copied object would free the same memory twice.
    MpfrNumber(const MpfrNumber&) = delete;
    MpfrNumber& operator=(const MpfrNumber&) = delete;
    mpfr_t value;
};

// The exponent range of a binary format with subnormals, as MPFR counts it (0.1b x 2^e).
struct ExponentRange {
    mpfr_exp_t lowest;
    mpfr_exp_t highest;
};
// With a significand in [0.5, 1), the smallest subnormal 2^-16445 is 0.5 x 2^-16444, and every
// finite value lies below 2^16384.
constexpr ExponentRange kExtendedRange{-16444, 16384};
// Likewise the smallest subnormal double, 2^-1074, is 0.5 x 2^-1073.
constexpr ExponentRange kDoubleRange{-1073, 1024};

// Rounds `number` (already rounded to the format's precision) into the format's exponent range.
void FitIntoRange(mpfr_t number, int ternary, ExponentRange range) {
    // The exponent limits are MPFR's own global state, not part of the number. They are put back
    // at the end, or later conversions would run in the narrowed range.
    const mpfr_exp_t oldLowest = mpfr_get_emin();
    const mpfr_exp_t oldHighest = mpfr_get_emax();
    mpfr_set_emin(range.lowest);
    mpfr_set_emax(range.highest);
    // The range check comes first because mpfr_subnormalize expects a number already inside the
    // range. `ternary` tells on which side of the exact value the first rounding landed; passing
    // it on keeps the second rounding from going wrong on an apparent tie.
    ternary = mpfr_check_range(number, ternary, MPFR_RNDN);
    mpfr_subnormalize(number, ternary, MPFR_RNDN);
    mpfr_set_emin(oldLowest);
    mpfr_set_emax(oldHighest);
}

// --- Reading ----------------------------------------------------------------------------------

// What the written rules expect of a text: a value, or the invalid-number failure.
struct ExpectedReading {
    bool accepted = false;
    long double value = 0;
};

// Compares with the ASCII digits directly, so neither the locale nor a negative char from a byte
// above 127 matters.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads in one pass: spaces, sign, mantissa, exponent, spaces, end of text. The separator is
// dropped and only the digits after it are counted, so "12,5E3" gives digits "125" and power 3 - 1
// = 2, that is 125e2 = 12500.
ExpectedReading ExpectedParse(std::string_view text, char separator) {
    std::size_t at = 0;
    // A text may itself contain a NUL, so the '\0' returned here does not prove the end; each use
    // is paired with atEnd().
    const auto next = [&] { return at < text.size() ? text[at] : '\0'; };
    const auto atEnd = [&] { return at == text.size(); };
    // Only the space character is skipped. A tab stays in place and makes the text invalid.
    while (!atEnd() && next() == ' ') {
        ++at;
    }
    bool negative = false;
    if (!atEnd() && (next() == '+' || next() == '-')) {
        negative = next() == '-';
        ++at;
    }
    std::string digits;
    long fractionDigits = 0;
    bool tookMantissa = false;
    while (!atEnd() && IsDigit(next())) {
        digits += text[at++];
        tookMantissa = true;
    }
    if (!atEnd() && next() == separator) {
        ++at;
        // The separator alone counts as a mantissa, so "," is accepted and, having no digits,
        // reads as zero.
        tookMantissa = true;
        while (!atEnd() && IsDigit(next())) {
            digits += text[at++];
            ++fractionDigits;
        }
    }
    // Rejects the empty text, spaces alone, a lone sign and an exponent without a mantissa such as
    // "E5".
    if (!tookMantissa) {
        return {};
    }
    long exponent = 0;
    if (!atEnd() && (next() == 'E' || next() == 'e')) {
        // Digits after the E are optional: "1E" and "1E-" read with exponent 0.
        ++at;
        bool exponentNegative = false;
        if (!atEnd() && (next() == '+' || next() == '-')) {
            exponentNegative = next() == '-';
            ++at;
        }
        // Stops taking digits once the exponent reaches 500, which also keeps it from overflowing.
        // "4999" is read whole, since 499 is still below the limit, but "5000" stops at 500 and
        // the left-over "0" makes the text invalid. Leading zeros don't count toward the limit.
        while (!atEnd() && IsDigit(next()) && exponent < 500) {
            exponent = exponent * 10 + (text[at++] - '0');
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    while (!atEnd() && next() == ' ') {
        ++at;
    }
    if (!atEnd()) {
        return {};
    }
    const long power = exponent - fractionDigits;
    // The test is on the power, not the written exponent: "0E4933" is invalid, while "0,0E4933"
    // has power 4932 and is zero. An empty digit string also lands here.
    if (digits.find_first_not_of('0') == std::string::npos) {
        // Zero times 10^power, where 10^power beyond the extended range (10^4933 and up) makes
        // the product an invalid operation.
        if (power >= 4933) {
            return {};
        }
        // The sign of zero is kept, because CheckParse compares bytes and would notice the
        // difference.
        return {true, negative ? -0.0L : 0.0L};
    }
    MpfrNumber number;
    // The sign is left out and applied to the result. Rounding to nearest is symmetric, so this
    // gives the same value.
    const std::string decimal = digits + "e" + std::to_string(power);
    const int ternary = mpfr_strtofr(number.value, decimal.c_str(), nullptr, 10, MPFR_RNDN);
    FitIntoRange(number.value, ternary, kExtendedRange);
    // A value too large for the extended format counts as an invalid number, not as an overflow.
    // One that is too small becomes zero or a subnormal and is accepted.
    if (mpfr_inf_p(number.value)) {
        return {};
    }
    const long double magnitude = mpfr_get_ld(number.value, MPFR_RNDN);
    return {true, negative ? -magnitude : magnitude};
}

std::string InvalidMessage(std::string_view text) {
    return "'" + std::string(text) + "' ist kein gültiger Gleitkommawert";
}

// The value held as a double, or nothing-but-overflow, computed by the oracle.
void CheckHeld(long double value, std::string_view text) {
    MpfrNumber number;
    mpfr_set_prec(number.value, 53);
    const int ternary = mpfr_set_ld(number.value, value, MPFR_RNDN);
    FitIntoRange(number.value, ternary, kDoubleRange);
    // Overflow is decided after rounding to 53 bits, so a value slightly above the largest double
    // that still rounds down to it must be held, not refused.
    const bool overflows = mpfr_inf_p(number.value) != 0;
    try {
        const double held = HoldAsDouble(value);
        const double expected = mpfr_get_d(number.value, MPFR_RNDN);
        // When the oracle overflows, any returned value is wrong. Otherwise the bytes are
        // compared, which also tells -0 from +0.
        if (overflows || std::memcmp(&held, &expected, sizeof held) != 0) {
            Fail("HoldAsDouble", text, overflows ? "overflow" : Hex(expected), Hex(held));
        }
    } catch (const OverflowFailure&) {
        if (!overflows) {
            Fail("HoldAsDouble", text, "a value", "overflow");
        }
    }
}

// Both outcomes are checked: an accepted text must give the exact value, which then goes on to
// CheckHeld, and a rejected one must give the expected message.
void CheckParse(std::string_view text, char separator) {
    const ExpectedReading expected = ExpectedParse(text, separator);
    try {
        const long double value = ParseNumber(text, separator);
        if (!expected.accepted) {
            Fail("ParseNumber accepted", text, InvalidMessage(text), Hex(value));
        }
        // An x87 extended value fills ten bytes; the rest of the long double is padding with
        // unspecified content, so comparing sizeof bytes could report false differences.
        if (std::memcmp(&value, &expected.value, 10) != 0) {
            Fail("ParseNumber value", text, Hex(expected.value), Hex(value));
        }
        CheckHeld(value, text);
    } catch (const InvalidNumberFailure& failure) {
        // what() is a C string: it ends at a NUL inside the text.
        const std::string message = InvalidMessage(text);
        // Without a NUL, find returns npos and substr keeps the whole message.
        const std::string upToNul = message.substr(0, message.find('\0'));
        if (expected.accepted || upToNul != failure.what()) {
            Fail("ParseNumber rejected", text, expected.accepted ? Hex(expected.value) : upToNul,
                 failure.what());
        }
    }
}

// Builds a text from the grammar's pieces, one piece a byte, with some bytes that are no part
// of it.
std::string GrammarText(const std::uint8_t* data, std::size_t size) {
    // Repeated entries are picked more often than single ones. The NUL piece needs its explicit
    // length, because a plain literal would end at the NUL and give an empty view.
    static constexpr std::string_view kPieces[] = {"0",
                                                   "1",
                                                   "2",
                                                   "3",
                                                   "4",
                                                   "5",
                                                   "6",
                                                   "7",
                                                   "8",
                                                   "9",
                                                   "0",
                                                   "9",
                                                   "5",
                                                   "00",
                                                   "99",
                                                   ",",
                                                   ".",
                                                   ",",
                                                   ".",
                                                   "E",
                                                   "e",
                                                   "E",
                                                   "+",
                                                   "-",
                                                   "+",
                                                   "-",
                                                   " ",
                                                   " ",
                                                   "  ",
                                                   "\t",
                                                   "x",
                                                   "\xE2\x82\xAC",
                                                   "4999",
                                                   "4932",
                                                   "4933",
                                                   "500",
                                                   "308",
                                                   "309",
                                                   "1E",
                                                   "E-",
                                                   "0,",
                                                   "e+",
                                                   std::string_view("\0", 1),
                                                   "999999999",
                                                   "1",
                                                   "5"};
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += kPieces[data[i] % std::size(kPieces)];
    }
    return text;
}

// --- Writing ----------------------------------------------------------------------------------

// A sign flag, at most 18 digits without trailing zeros, and E: the value is 0.d1d2... x 10^E.
struct DigitString {
    bool negative = false;
    // Empty digits stand for zero. 12.5 is "125" with exponent 2, and 0.05 is "5" with exponent
    // -1.
    std::string digits;
    long exponent = 0;
};

DigitString EighteenDigits(double value) {
    DigitString result;
    // Negative zero also matches, so its sign is dropped and it is written like plain zero.
    if (value == 0) {
        return result;
    }
    MpfrNumber number;
    mpfr_set_prec(number.value, 53);
    mpfr_set_d(number.value, value, MPFR_RNDN);
    mpfr_exp_t exponent = 0;
    // MPFR allocates the string, which holds an optional '-' and the digits without a point; it
    // must be copied before mpfr_free_str. For 0.1 the digits are "100000000000000006" with
    // exponent 0.
    char* digits = mpfr_get_str(nullptr, &exponent, 10, 18, number.value, MPFR_RNDN);
    result.digits = digits[0] == '-' ? digits + 1 : digits;
    mpfr_free_str(digits);
    result.negative = value < 0;
    result.exponent = exponent;
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    return result;
}

// Keeps n = min(E + decimals, precision) digits, rounding half-up on the decimal digits.
DigitString KeepDigits(DigitString number, int precision, long decimals) {
    // Digits up to the last wanted decimal place: 12.625 has exponent 2, so two decimals keep 4
    // digits, "1262", and the following '5' rounds them up to "1263".
    long keep = number.exponent + decimals;
    // Below zero, even the first digit lies beyond the place that decides the rounding, so the
    // result is zero. With keep at exactly 0 the first digit still decides: at two decimals, 0.006
    // becomes 0.01.
    if (number.digits.empty() || keep < 0) {
        return {};
    }
    if (keep > precision) {
        keep = precision;
    }
    if (keep < static_cast<long>(number.digits.size())) {
        const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
        number.digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            // Carries through trailing nines. 9.96875 at one decimal keeps "99", both turn to
            // zero, and the number becomes "1" with exponent 2, that is 10.
            long i = keep - 1;
            while (i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9') {
                number.digits[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            if (i < 0) {
                number.digits = "1";
                ++number.exponent;
            } else {
                ++number.digits[static_cast<std::size_t>(i)];
            }
        }
    }
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    // Returning a fresh value also clears the sign, so a negative number rounded away gives no
    // "-0".
    if (number.digits.empty()) {
        return {};
    }
    return number;
}

// Positions before the first digit or after the last stand for zeros, so callers can index by
// place without checking bounds.
char DigitOrZero(const std::string& digits, long index) {
    return index >= 0 && index < static_cast<long>(digits.size())
               ? digits[static_cast<std::size_t>(index)]
               : '0';
}

std::string General(const DigitString& number, int precision, char separator) {
    if (number.digits.empty()) {
        return "0";
    }
    std::string text = number.negative ? "-" : "";
    const long e = number.exponent;
    // 0.0001 has exponent -3 and is still written plainly; 0.00001 has -4 and becomes "1E-5". The
    // written exponent is one less because the point moves behind the first digit.
    if (e > precision || e < -3) {
        text += number.digits[0];
        if (number.digits.size() > 1) {
            text += separator;
            text += number.digits.substr(1);
        }
        return text + "E" + std::to_string(e - 1);
    }
    if (e <= 0) {
        return text + "0" + separator + std::string(static_cast<std::size_t>(-e), '0') +
               number.digits;
    }
    // Fills up whole numbers whose trailing zeros were trimmed: "12" with exponent 4 gives "1200".
    for (long i = 0; i < e; ++i) {
        text += DigitOrZero(number.digits, i);
    }
    if (static_cast<long>(number.digits.size()) > e) {
        text += separator;
        text += number.digits.substr(static_cast<std::size_t>(e));
    }
    return text;
}

std::string Fixed(const DigitString& number, int precision, int decimals, char separator) {
    // The exponent is the one after rounding. 99.96875 with precision 2 and one decimal carries to
    // "1" with exponent 3, no longer fits, and is written "1E2".
    if (number.exponent > precision) {
        return General(number, precision, separator);
    }
    std::string text = number.negative ? "-" : "";
    const long e = number.exponent;
    if (e <= 0) {
        text += '0';
    }
    for (long i = 0; i < e; ++i) {
        text += DigitOrZero(number.digits, i);
    }
    if (decimals > 0) {
        text += separator;
        // For 0.05 with two decimals the exponent is -1: place 1 asks for index -1 and gets '0',
        // place 2 asks for index 0 and gets '5'.
        for (long place = 1; place <= decimals; ++place) {
            // The digit at this place after the point is digit number E + place (from 1).
            text += DigitOrZero(number.digits, e + place - 1);
        }
    }
    return text;
}

int Clamp(int value, int lowest, int highest) {
    return value < lowest ? lowest : (value > highest ? highest : value);
}

void CheckFormats(double value, int precision, int digits) {
    // Only the oracle uses the clamped values. The functions under test get the raw ones, so they
    // must apply the same limits themselves.
    const int p = Clamp(precision, 2, 18);
    // Negative digits count as none.
    const int k = Clamp(digits, 0, 18);
    const DigitString exact = EighteenDigits(value);
    const std::string what =
        Hex(value) + " (" + std::to_string(precision) + ", " + std::to_string(digits) + ")";
    for (const char separator : {',', '.'}) {
        const std::string fixed = Fixed(KeepDigits(exact, p, k), p, k, separator);
        // 1 << 20 decimals outweighs even the lowest double exponent, -323, so precision alone
        // limits the digits kept.
        const std::string general = General(KeepDigits(exact, p, 1 << 20), p, separator);
        const std::string general15 = General(KeepDigits(exact, 15, 1 << 20), 15, separator);
        const std::string actualFixed = FormatFixed(value, precision, digits, separator);
        if (actualFixed != fixed) {
            Fail("FormatFixed", what, fixed, actualFixed);
        }
        const std::string actualGeneral = FormatGeneral(value, precision, separator);
        if (actualGeneral != general) {
            Fail("FormatGeneral with precision", what, general, actualGeneral);
        }
        const std::string actualGeneral15 = FormatGeneral(value, separator);
        if (actualGeneral15 != general15) {
            Fail("FormatGeneral", what, general15, actualGeneral15);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The remainder lets every first byte choose a case; 4 acts like 0.
    switch (data[0] % 4) {
    case 0: {
        const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
        // The same text is read with both separators, since it can be valid with one only: "2,5"
        // is a number with ',' but leaves ",5" unread with '.'.
        CheckParse(text, ',');
        CheckParse(text, '.');
        return 0;
    }
    case 1: {
        const std::string text = GrammarText(data + 1, size - 1);
        CheckParse(text, ',');
        CheckParse(text, '.');
        return 0;
    }
    default:
        break;
    }
    double value = 0;
    if (size < 1 + sizeof value) {
        return 0;
    }
    // Copied bytewise because data + 1 need not be aligned for a double.
    std::memcpy(&value, data + 1, sizeof value);
    // NaN differs from itself, and infinity minus infinity is NaN, which compares unequal to 0.
    if (value != value || value - value != 0) {
        return 0; // Not a number and infinities never reach a field.
    }
    // Precision and digits range a little beyond their clamps on both sides.
    const int precision = size > 9 ? static_cast<int>(data[9] % 24) - 2 : 6;
    // An input that ends before this byte still runs, with 4 digits.
    const int digits = size > 10 ? static_cast<int>(data[10] % 24) - 2 : 4;
    CheckFormats(value, precision, digits);
    return 0;
}
