// The C library's conversions against the big-integer ones they replace, on random inputs.
// ZENITOR_COMPARISON_COUNT sets the number of inputs of each kind (default 2000).
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <random>
#include <string>

#include "numeric/decimal_digits.h"
#include "numeric/failures.h"
#include "numeric/numbers.h"
#include "numeric/old_conversions.h"

namespace {

// The tests scale this count by their own factor, for example 10 for doubles and short texts. atoi
// gives 0 for text that does not start with a number, and with 0 the loops make no passes.
int CountOfEachKind() {
    const char* count = std::getenv("ZENITOR_COMPARISON_COUNT");
    return count != nullptr ? std::atoi(count) : 2000;
}

// A default Outcome stands for a rejected text, and its value then has no meaning.
struct Outcome {
    bool accepted = false;
    long double value = 0;
};

// Turns a rejection into a value, so that both parsers can be compared on acceptance as well as on
// the result. Only InvalidNumberFailure counts as a rejection; another exception passes through
// and fails the test. Both parsers get the comma as decimal separator.
template <class Parse> Outcome Read(Parse parse, const std::string& text) {
    try {
        return {true, parse(text, ',')};
    } catch (const InvalidNumberFailure&) {
        return {};
    }
}

bool Same(const Outcome& a, const Outcome& b) {
    if (a.accepted != b.accepted) {
        return false;
    }
    // Two rejections are the same whatever their values. The sign bits are compared as well
    // because -0 == 0 holds, so a lost minus sign on a zero would otherwise go unnoticed.
    return !a.accepted || (a.value == b.value && std::signbit(a.value) == std::signbit(b.value));
}

// Zero digits times a power of ten from 10^4933 on: rejected now, read as zero before.
bool IsZeroTimesInfinity(const std::string& text) {
    // Without an exponent, e is npos and the mantissa is the whole text.
    const std::size_t e = text.find_first_of("Ee");
    const std::string mantissa = text.substr(0, e);
    if (mantissa.find_first_of("123456789") != std::string::npos) {
        return false;
    }
    const std::size_t comma = mantissa.find(',');
    // Counts the digits after the comma. With no digit after it the difference is negative: "00,"
    // gives 2 - 3 = -1, and a lone "," gives 0 - 1, because npos + 1 wraps to 0. The return line
    // treats both as 0.
    const long fraction = comma == std::string::npos
                              ? 0
                              : static_cast<long>(mantissa.find_last_of("0123456789") + 1) -
                                    static_cast<long>(comma + 1);
    const long exponent =
        e == std::string::npos ? 0 : std::strtol(text.c_str() + e + 1, nullptr, 10);
    // Each digit after the comma lowers the power of ten by one: "0,00E4935" gives 4935 - 2 = 4933
    // and is true, while "0,000E4935" gives 4932 and is false.
    return exponent - (fraction > 0 ? fraction : 0) >= 4933;
}

// Counts what the two implementations do with the same inputs. googletest builds a new fixture for
// each test, so counters and generator start afresh and the inputs of one test do not depend on
// which others ran.
class Comparison : public testing::Test {
protected:
    void CompareText(const std::string& text) {
        ++compared_;
        const Outcome now = Read(ParseNumber, text);
        const Outcome before = Read(ParseNumberByBigIntegers, text);
        // Counts acceptance by the big-integer parser, so Report can show how many of the texts
        // were valid numbers at all.
        accepted_ += before.accepted ? 1 : 0;
        if (Same(now, before)) {
            return;
        }
        // The one tolerated change has a direction: rejected now and zero before. The reverse, or
        // a nonzero value before, still counts as a difference.
        if (!now.accepted && before.accepted && before.value == 0 && IsZeroTimesInfinity(text)) {
            ++zeroTimesInfinity_;
            return;
        }
        ++differences_;
        // Only the first 20 differences are printed, but all are counted, so Report still fails
        // with the full number.
        if (differences_ <= 20) {
            // Generated texts can have thousands of characters, hence the cut and the length. The
            // values are shown as doubles, so two that differ only in the lowest extended bits may
            // look alike here.
            ADD_FAILURE() << "\"" << text.substr(0, 200) << "\" (" << text.size()
                          << " characters): now " << (now.accepted ? "" : "rejected ")
                          << static_cast<double>(now.value) << " before "
                          << (before.accepted ? "" : "rejected ")
                          << static_cast<double>(before.value);
        }
    }

    void CompareDouble(double value) {
        ++compared_;
        const DecimalDigits now = EighteenDigitsOf(value);
        const DecimalDigits before = EighteenDigitsByBigIntegers(value);
        if (now.negative != before.negative || now.digits != before.digits ||
            now.exponent != before.exponent) {
            ++differences_;
            if (differences_ <= 20) {
                // The hexadecimal form shows the double exactly, so a failing input can be copied
                // from the message.
                ADD_FAILURE() << "digits of " << std::hexfloat << value << ": now " << now.digits
                              << "E" << now.exponent << " before " << before.digits << "E"
                              << before.exponent;
            }
        }
    }

    // Must come last in a test, since it judges the counters gathered until then.
    void Report(const char* kind) {
        std::cout << kind << ": " << compared_ << " inputs compared (" << accepted_
                  << " texts accepted), " << differences_ << " differences, " << zeroTimesInfinity_
                  << " zero times a power beyond the range (rejected now, zero before)\n";
        RecordProperty("compared", static_cast<int>(compared_));
        EXPECT_EQ(differences_, 0);
    }

    // Leading zeros are possible, and a count of 0 gives an empty text.
    std::string Digits(int count) {
        std::string text;
        std::uniform_int_distribution<int> digit(0, 9);
        for (int i = 0; i < count; ++i) {
            text += static_cast<char>('0' + digit(random_));
        }
        return text;
    }

    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    // Digits with a comma somewhere (or none), a sign and an exponent.
    std::string Number(const std::string& digits, int exponent) {
        std::string text = digits;
        // -1 means no comma, 0 puts it before the first digit and digits.size() after the last, so
        // "123" can become ",123" or "123,".
        const int comma = Uniform(-1, static_cast<int>(digits.size()));
        if (comma >= 0) {
            text.insert(static_cast<std::size_t>(comma), ",");
        }
        const int sign = Uniform(0, 2);
        text.insert(0, sign == 0 ? "" : sign == 1 ? "-" : "+");
        // A nonzero exponent is always written, since leaving it out would change the intended
        // size. A zero exponent is written about half the time, which also covers "E0".
        if (exponent != 0 || Uniform(0, 1) == 0) {
            text += (Uniform(0, 1) == 0 ? "E" : "e") + std::to_string(exponent);
        }
        return text;
    }

    // The fixed seed makes a failing input come back on the next run with the same count.
    std::mt19937_64 random_{20261216};
    long compared_ = 0;
    long accepted_ = 0;
    long differences_ = 0;
    long zeroTimesInfinity_ = 0;
};

// Copying the bytes reinterprets the bits without breaking the aliasing rules.
double DoubleFromBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST_F(Comparison, EighteenDigitsOfDoubles) {
    const int count = CountOfEachKind();
    for (int i = 0; i < count * 10; ++i) {
        const double value = DoubleFromBits(random_());
        // Random bits can also form an infinity or a NaN, which have no digits to compare.
        if (std::isfinite(value)) {
            CompareDouble(value);
        }
    }
    // Exact ties at the 18th digit: 53-bit integers over small powers of two, and integers of
    // 19 and 20 digits.
    for (int i = 0; i < count * 10; ++i) {
        // Shifting by at least 11 leaves at most 53 bits, so the conversion to double is exact and
        // ldexp then only moves the binary point.
        const auto mantissa = static_cast<double>(random_() >> Uniform(11, 40));
        CompareDouble(std::ldexp(mantissa, Uniform(-8, 14)));
        CompareDouble(-std::ldexp(mantissa, Uniform(-8, 14)));
    }
    Report("eighteen digits of doubles");
}

TEST_F(Comparison, ShortTexts) {
    const int count = CountOfEachKind();
    for (int i = 0; i < count * 10; ++i) {
        const int exponent = Uniform(0, 3) == 0 ? Uniform(-30, 30) : Uniform(-4999, 4999);
        // A length of 0 gives texts without digits, such as "," or "-E7", on which both parsers
        // must agree about acceptance.
        CompareText(Number(Digits(Uniform(0, 19)), exponent));
    }
    Report("short texts");
}

TEST_F(Comparison, LongDigitStrings) {
    const int count = CountOfEachKind();
    for (int i = 0; i < count; ++i) {
        // Half of the strings have up to 100 digits, the others up to 6000, more than the extended
        // range has decimal places before the point.
        const int length = Uniform(0, 1) == 0 ? Uniform(20, 100) : Uniform(100, 6000);
        CompareText(Number(Digits(length), Uniform(-4999, 4999)));
    }
    Report("long digit strings");
}

// Leading digits near the ends of the extended range: about 10^4932 and 10^-4951.
TEST_F(Comparison, EdgesOfTheExtendedRange) {
    const int count = CountOfEachKind();
    for (int i = 0; i < count * 5; ++i) {
        std::string digits = "1" + Digits(Uniform(0, 40));
        // The first digit becomes 1 to 9, because a leading zero would move the number away from
        // the chosen power of ten.
        digits[0] = static_cast<char>('1' + Uniform(0, 8));
        const int lead = Uniform(0, 1) == 0 ? Uniform(4925, 4935) : Uniform(-4960, -4940);
        // Makes lead the power of the first digit: "123" with lead 4930 gets 4930 - 3 + 1 = 4928,
        // and 123E4928 is 1,23E4930.
        const int exponent = lead - static_cast<int>(digits.size()) + 1;
        // A long string at the low end can fall outside: 41 digits with lead -4960 give -5000,
        // which is skipped.
        if (exponent >= -4999 && exponent <= 4999) {
            CompareText(digits + "E" + std::to_string(exponent));
        }
    }
    Report("edges of the extended range");
}

TEST_F(Comparison, ZeroDigits) {
    const int count = CountOfEachKind();
    for (int i = 0; i < count; ++i) {
        // Up to 12 zeros after the comma shift the limit of 4933, so the exponents from 4900 to
        // 4999 fall on both sides of it.
        CompareText(Number(std::string(static_cast<std::size_t>(Uniform(0, 12)), '0'),
                           Uniform(4900, 4999)));
    }
    Report("zero digits");
}

// A random extended value (normal or denormal), positive and not zero.
long double RandomExtended(std::mt19937_64& random) {
    for (;;) {
        std::uint64_t mantissa = random();
        auto exponent = static_cast<std::uint16_t>(random() % 0x7FFF);
        // About half of the values get an exponent within 300 of the bias 16383, from 2^-300 to
        // just below 2^300; a uniform draw would seldom give such ordinary sizes.
        if (random() % 2 == 0) {
            exponent = static_cast<std::uint16_t>(16383 - 300 + random() % 600);
        }
        // This format stores the leading mantissa bit. It must be 0 in a denormal and 1 in a
        // normal value, or the bytes are no valid number.
        if (exponent == 0) {
            mantissa &= ~(std::uint64_t{1} << 63);
        } else {
            mantissa |= std::uint64_t{1} << 63;
        }
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &mantissa, 8);
        std::memcpy(bytes + 8, &exponent, 2);
        long double value = 0;
        std::memcpy(&value, bytes, sizeof value);
        // LDBL_MAX is left out so that the next value above, which Midpoint needs, is still
        // finite.
        if (value != 0 && value < LDBL_MAX) {
            return value;
        }
    }
}

// The first snprintf only measures; the second needs one more byte for the terminating zero, which
// the resize then drops.
std::string Plain(long double value, int decimals) {
    const int size = std::snprintf(nullptr, 0, "%.*Lf", decimals, value);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*Lf", decimals, value);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

// The exact decimal half way between an extended value and the next one above, as
// "integer,fraction".
std::string Midpoint(long double value) {
    // The exponent of the last mantissa bit, for example -63 for 1.0. A multiple of 2^-k has at
    // most k decimals, so with that many both neighbours are written in full and their sum is
    // exact.
    const int unitExponent = std::fpclassify(value) == FP_SUBNORMAL ? -16445 : ilogbl(value) - 63;
    const int decimals = unitExponent < 0 ? -unitExponent : 0;
    std::string low = Plain(value, decimals);
    std::string high = Plain(std::nextafter(value, HUGE_VALL), decimals);
    // Finds the point as the first character that is no digit, so it does not depend on which one
    // the locale writes. Without decimals there is nothing to erase.
    const auto dropPoint = [](std::string& text) {
        const std::size_t point = text.find_first_not_of("0123456789");
        if (point != std::string::npos) {
            text.erase(point, 1);
        }
    };
    dropPoint(low);
    dropPoint(high);
    // One column more than the longer text leaves room for the carry. Both texts have the same
    // number of decimals, so padding on the left lines up their digits.
    const std::size_t length = std::max(low.size(), high.size()) + 1;
    low.insert(0, length - low.size(), '0');
    high.insert(0, length - high.size(), '0');
    std::string sum(length, '0');
    int carry = 0;
    for (std::size_t i = length; i-- > 0;) {
        const int digit = (low[i] - '0') + (high[i] - '0') + carry;
        sum[i] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    std::string half(length, '0');
    int remainder = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // Long division by two from the left. For 1.0 and 1.5 with one decimal the sum is "025",
        // giving "012" with remainder 1; the 5 appended below makes "0125" with two decimals, so
        // "01,25".
        const int current = remainder * 10 + (sum[i] - '0');
        half[i] = static_cast<char>('0' + current / 2);
        remainder = current % 2;
    }
    std::size_t fraction = static_cast<std::size_t>(decimals);
    if (remainder != 0) {
        half += '5';
        ++fraction;
    }
    // Without decimals the comma ends up behind the last digit.
    half.insert(half.size() - fraction, ",");
    return half;
}

TEST_F(Comparison, NearHalfWayBetweenExtendedValues) {
    const int count = CountOfEachKind();
    for (int i = 0; i < count; ++i) {
        const std::string midpoint = Midpoint(RandomExtended(random_));
        const std::string sign = Uniform(0, 1) == 0 ? "" : "-";
        CompareText(sign + midpoint);
        // More digits after the comma put the text just above the tie, where it must no longer
        // round like the tie itself.
        CompareText(sign + midpoint + "0000000001");
        // Takes off one to three characters at the end. After a fraction this lands just below the
        // tie; a midpoint without one ends in its comma, so the cut can also reach integer digits.
        const std::size_t cut = midpoint.size() - static_cast<std::size_t>(Uniform(1, 3));
        CompareText(sign + midpoint.substr(0, cut));
        // Rounded to 18 to 25 significant digits, in scientific form.
        const std::size_t first = midpoint.find_first_of("123456789");
        const std::size_t comma = midpoint.find(',');
        std::string digits = midpoint.substr(0, comma) + midpoint.substr(comma + 1);
        const long power = static_cast<long>(comma) - static_cast<long>(first) - 1;
        digits = digits.substr(digits.find_first_of("123456789"));
        digits.resize(
            std::min<std::size_t>(digits.size(), static_cast<std::size_t>(Uniform(18, 25))));
        const std::string scientific = digits.substr(0, 1) + "," + digits.substr(1);
        if (power >= -4999 && power <= 4999) {
            CompareText(sign + scientific + "E" + std::to_string(power));
        }
    }
    Report("near half way between extended values");
}

TEST_F(Comparison, WrittenDoublesAndExtendedValues) {
    const int count = CountOfEachKind();
    char text[64];
    const auto compareWithComma = [this](std::string written) {
        // printf writes a point in the default C locale, but Read parses with a comma.
        std::replace(written.begin(), written.end(), '.', ',');
        CompareText(written);
    };
    for (int i = 0; i < count * 5; ++i) {
        const double value = DoubleFromBits(random_());
        if (std::isfinite(value)) {
            std::snprintf(text, sizeof text, "%.*e", Uniform(0, 20), value);
            compareWithComma(text);
        }
        // 15 to 22 decimals mean 16 to 23 significant digits, on both sides of the 21 that
        // identify a 64-bit mantissa uniquely.
        std::snprintf(text, sizeof text, "%.*Le", Uniform(15, 22), RandomExtended(random_));
        compareWithComma(text);
    }
    Report("written doubles and extended values");
}

} // namespace
