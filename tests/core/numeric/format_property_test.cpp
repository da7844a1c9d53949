// The digits both formats write, checked on many random doubles against an independent
// computation: the exact decimal expansion of the double (with decimal big-integer arithmetic of
// its own), rounded to 18 significant digits with ties to even, then half-up to the kept digits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "numeric/numbers.h"

namespace {

// A number as sign, significant digits without leading or trailing zeros, and the exponent E
// with value = 0.digits x 10^E; zero has no digits, E = 0 and no sign.
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    // Compares the sign, digits and exponent together, so a misplaced point fails even when the
    // digits agree.
    bool operator==(const Digits&) const = default;
};

// Lets googletest print readable numbers when an assertion fails.
std::ostream& operator<<(std::ostream& out, const Digits& number) {
    return out << (number.negative ? "-" : "+") << "0." << number.digits << "E" << number.exponent;
}

// An unsigned integer in base 10^9, least significant limb first.
class DecimalInteger {
public:
    explicit DecimalInteger(std::uint64_t value) {
        // The loop body runs at least once, so zero also gets a limb.
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            // Cannot overflow: a limb below 10^9 times a 32-bit factor, plus a carry below 2^32,
            // stays under 2^63.
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        // The last carry can exceed 10^9 with a large factor and then needs two limbs.
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    // Multiplies by base^exponent in large steps. The chunk must equal base^chunkExponent: for
    // 2^60 with chunks of 2^29 there are two chunk steps and two single ones.
    void MultiplyByPower(std::uint32_t base, std::uint32_t chunk, int chunkExponent, int exponent) {
        for (; exponent >= chunkExponent; exponent -= chunkExponent) {
            Multiply(chunk);
        }
        for (; exponent > 0; --exponent) {
            Multiply(base);
        }
    }

    std::string Text() const {
        std::string text;
        for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
            // Each limb is padded to nine digits, or zeros inside the number would be lost; those
            // in front of the whole number are cut at the end. The integer must not be zero, since
            // no first nonzero digit would be found.
            std::string part(9, '0');
            std::uint32_t value = *limb;
            for (int i = 8; i >= 0; --i, value /= 10) {
                part[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
            }
            text += part;
        }
        return text.substr(text.find_first_not_of('0'));
    }

private:
    static constexpr std::uint32_t kBase = 1000000000;
    std::vector<std::uint32_t> limbs_;
};

// Takes the double apart into mantissa x 2^power and writes that as an exact decimal integer with
// a shift of the point. For 0.125 the mantissa is 2^52 and the power -55; 2^52 x 5^55 is "125"
// followed by 52 zeros, and 55 digits with shift -55 give exponent 0, so 0.125E0.
Digits ExactExpansion(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    // Denormals have no hidden leading bit and share this power. For the others the bit is added
    // below, and 1075 is the bias 1023 plus the 52 fraction bits.
    int power = -1074;
    if (biasedExponent != 0) {
        mantissa |= std::uint64_t{1} << 52;
        power = biasedExponent - 1075;
    }
    DecimalInteger exact(mantissa);
    int shift = 0;
    if (power >= 0) {
        exact.MultiplyByPower(2, 1U << 29, 29, power);
    } else {
        // 1220703125 is 5^13, the highest power of five that fits in 32 bits.
        exact.MultiplyByPower(5, 1220703125, 13, -power); // m / 2^k = m x 5^k / 10^k
        shift = power;
    }
    Digits number{value < 0, exact.Text(), 0};
    number.exponent = static_cast<int>(number.digits.size()) + shift;
    return number;
}

void DropTrailingZeros(Digits& number) {
    // If all digits are zeros, npos + 1 wraps to 0 and everything is erased.
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    if (number.digits.empty()) {
        // Drops the sign and exponent as well, so zero has a single form and compares equal
        // however it came about.
        number = {};
    }
}

// Keeps `count` digits, going up by one unit in the last when asked to.
void Cut(Digits& number, std::size_t count, bool up) {
    number.digits.resize(count);
    if (up) {
        std::size_t i = count;
        // Nines turn to zeros until a smaller digit takes the carry. If none does, as with "9996"
        // cut to three digits, the result is "1" with the exponent one higher: 0.9996 becomes
        // 0.1E1. A count of 0 going up takes the same path.
        while (i > 0 && number.digits[i - 1] == '9') {
            number.digits[--i] = '0';
        }
        if (i == 0) {
            number.digits.assign(1, '1');
            ++number.exponent;
        } else {
            ++number.digits[i - 1];
        }
    }
    DropTrailingZeros(number);
}

Digits EighteenDigits(Digits exact) {
    if (exact.digits.size() > 18) {
        const char next = exact.digits[18];
        // A 5 in place 19 is a tie only if zeros alone follow it. A true tie goes up only from an
        // odd 18th digit, which makes that digit even.
        const bool rest = exact.digits.find_first_not_of('0', 19) != std::string::npos;
        const bool odd = (exact.digits[17] - '0') % 2 == 1;
        Cut(exact, 18, next > '5' || (next == '5' && (rest || odd)));
    }
    DropTrailingZeros(exact);
    return exact;
}

Digits KeptDigits(Digits number, int kept) {
    // Every digit lies below the last written place, and so does the rounding place: 0.00005 with
    // two decimals has exponent -4 and keeps -4 + 2 = -2 digits, so zero is expected.
    if (kept < 0) {
        return {};
    }
    if (static_cast<std::size_t>(kept) < number.digits.size()) {
        // The first dropped digit alone decides half-up, since later ones cannot bring it back
        // below a half. With none kept, 0.5 without decimals still goes up to 1.
        Cut(number, static_cast<std::size_t>(kept),
            number.digits[static_cast<std::size_t>(kept)] >= '5');
    }
    return number;
}

// Reads the digits back from a written text, fixed or scientific.
Digits DigitsOfText(const std::string& text) {
    Digits number;
    std::size_t position = 0;
    if (text[0] == '-') {
        number.negative = true;
        ++position;
    }
    const std::size_t e = text.find('E');
    // Without an "E" the length runs past the end, and substr stops at the end of the text.
    const std::string mantissa = text.substr(position, e - position);
    const int power = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    const std::size_t separator = mantissa.find(',');
    const std::string integer = mantissa.substr(0, separator);
    const std::string all =
        integer + (separator == std::string::npos ? "" : mantissa.substr(separator + 1));
    // The point stands after the integer digits, and each leading zero then lowers the exponent by
    // one. "0,05" starts with 1, has two leading zeros in "005" and ends as 0.5E-1.
    number.exponent = static_cast<int>(integer.size()) + power;
    const std::size_t first = all.find_first_not_of('0');
    if (first == std::string::npos) {
        // A written zero must have no minus sign. It is checked here because the empty result
        // returned next would hide the sign.
        EXPECT_FALSE(number.negative) << text;
        return {};
    }
    number.exponent -= static_cast<int>(first);
    number.digits = all.substr(first);
    DropTrailingZeros(number);
    return number;
}

// The precision limits the significant digits, while digits is the number of decimals FormatFixed
// is asked for.
struct Layout {
    int precision;
    int digits; // -1: FormatGeneral
};

constexpr Layout kLayouts[] = {{6, 4}, {6, 6}, {6, 2},   {6, 1}, {6, 0},
                               {4, 2}, {2, 0}, {15, -1}, {4, -1}};

double RandomDoubleOverTheWholeRange(std::mt19937_64& random) {
    for (;;) {
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        // Infinities and NaNs are drawn again, as they have no expansion.
        if (std::isfinite(value)) {
            return value;
        }
    }
}

// Stays below 2^30 in size, about 10^9, with fractions that reach far below the written decimals.
double RandomDoubleOfFieldSize(std::mt19937_64& random) {
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<int> power(-20, 30);
    return std::ldexp(mantissa(random), power(random));
}

class FormatProperty : public testing::Test {
protected:
    void Check(double value) {
        const Digits exact = ExactExpansion(value);
        const Digits eighteen = EighteenDigits(exact);
        for (const Layout& layout : kLayouts) {
            const bool general = layout.digits < 0;
            const std::string text = general
                                         ? FormatGeneral(value, layout.precision, ',')
                                         : FormatFixed(value, layout.precision, layout.digits, ',');
            // The exponent is the number of digits before the point, so adding the decimals gives
            // the significant digits wanted, at most the precision. 999999.5 with (6, 2) wants 8
            // but keeps 6, and the following 5 carries it to 1000000.
            const int wanted = general ? layout.precision : eighteen.exponent + layout.digits;
            const Digits expected =
                KeptDigits(eighteen, wanted < layout.precision ? wanted : layout.precision);
            // A failed ASSERT leaves only Check, so the sampling loops ask HasFatalFailure
            // themselves to stop.
            ASSERT_EQ(DigitsOfText(text), expected)
                << text << " for " << exact << " with (" << layout.precision << ", "
                << layout.digits << ")";
        }
        const Digits direct = KeptDigits(exact, 15);
        // Counts the values where rounding in two steps shows: an expansion just under a half at
        // digit 16 can reach the half when rounded to 18 digits and then go up.
        if (DigitsOfText(FormatGeneral(value, ',')) != direct) {
            ++differFromDirectRounding_;
        }
    }

    int differFromDirectRounding_ = 0;
};

TEST_F(FormatProperty, DigitsAgreeWithTheExactExpansionOverTheWholeRange) {
    std::mt19937_64 random(20241215);
    constexpr int kSamples = 12000;
    for (int i = 0; i < kSamples; ++i) {
        Check(RandomDoubleOverTheWholeRange(random));
        if (HasFatalFailure()) {
            return;
        }
    }
    // Rounding first to 18 digits, then to 15, differs from rounding straight to 15 digits
    // for about one double in 2000 (6 of these 12000).
    RecordProperty("differFromDirectRounding", differFromDirectRounding_);
    // More than 4 and fewer than 60 are expected. A format that rounded straight to 15 digits
    // would give 0 and fail here, although it agrees on nearly all other values.
    EXPECT_GT(differFromDirectRounding_, kSamples / 3000);
    EXPECT_LT(differFromDirectRounding_, kSamples / 200);
}

TEST_F(FormatProperty, DigitsAgreeWithTheExactExpansionForFieldSizedValues) {
    // The fixed seed repeats the same values in each run.
    std::mt19937_64 random(7);
    for (int i = 0; i < 10000; ++i) {
        Check(RandomDoubleOfFieldSize(random));
        if (HasFatalFailure()) {
            return;
        }
    }
}

TEST_F(FormatProperty, DigitsAgreeOnTiesAndCarries) {
    // 999999.5 and 9.99995 carry through a row of nines, 0.5 and 2.5 are exact ties without
    // decimals, and the last three lie at the ends of the denormal and normal ranges.
    for (double value : {0.5, 2.5, 0.125, 0.00005, 999999.5, 9.99995, 1e15 - 0.5, 1e22, 1e23,
                         5e-324, 2.2250738585072014e-308, 1.7976931348623157e308}) {
        Check(value);
        // The negative value must give the same digits, as the rounding works on the size and not
        // towards one side.
        Check(-value);
    }
}

} // namespace
