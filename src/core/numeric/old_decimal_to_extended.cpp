#include "numeric/old_conversions.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "numeric/big_unsigned.h"

namespace {

// Powers of ten that the extended format holds exactly (5^27 still fits in 64 bits).
constexpr int kLargestExactPower = 27;
constexpr long double kExactPowersOfTen[kLargestExactPower + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// Up to 19 decimal digits always fit in 64 bits.
constexpr std::size_t kDigitsInWord = 19;

constexpr std::uint64_t PowerOfTenInWord(std::int64_t exponent) {
    std::uint64_t power = 1;
    for (; exponent > 0; --exponent) {
        power *= 10;
    }
    return power;
}

// The decimal exponents beyond which a value surely overflows or surely rounds to zero:
// 10^4933 exceeds the largest extended value, 10^-4952 lies below half the smallest denormal.
constexpr std::int64_t kOverflowingLeadExponent = 4933;
constexpr std::int64_t kVanishingLeadExponent = -4953;

// A midpoint between two neighbouring extended values has at most 11 516 significant decimal
// digits, so digits beyond these can be replaced by one sticky non-zero digit.
constexpr std::size_t kSignificantDigitsKept = 12000;

// Binary layout of the extended format.
constexpr int kMantissaBits = 64;
constexpr int kLowestUnitExponent = -16445; // the smallest denormal is 2^-16445
constexpr int kTopExponent = 16384;         // the largest value lies just below 2^16384

std::uint64_t LeadingWord(std::string_view digits) {
    std::uint64_t word = 0;
    for (char digit : digits) {
        word = word * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    return word;
}

// 10^exponent for |exponent| up to about 2500, within a few units in the last place.
long double ApproximatePowerOfTen(std::int64_t exponent) {
    long double power = 1;
    long double square = 10;
    std::uint64_t rest = static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent);
    while (rest != 0) {
        if ((rest & 1) != 0) {
            power *= square;
        }
        rest >>= 1;
        if (rest != 0) {
            square *= square;
        }
    }
    return exponent < 0 ? 1 / power : power;
}

// A positive extended value as integer x 2^exponent, with a 64-bit integer.
struct BinaryValue {
    std::uint64_t mantissa;
    int exponent;
};

BinaryValue Decompose(long double value) {
    int exponent = 0;
    const long double fraction = std::frexp(value, &exponent);
    return {static_cast<std::uint64_t>(std::ldexp(fraction, kMantissaBits)),
            exponent - kMantissaBits};
}

bool HasEvenMantissa(long double value) {
    if (value == 0) {
        return true;
    }
    const BinaryValue binary = Decompose(value);
    const int unitShift = kLowestUnitExponent - binary.exponent;
    const std::uint64_t stored = unitShift > 0 ? binary.mantissa >> unitShift : binary.mantissa;
    return (stored & 1) == 0;
}

// The exact value half way between `below` and the next value `above` (which may be infinity,
// standing for 2^16384), as integer x 2^exponent.
struct Midpoint {
    BigUnsigned integer;
    std::int64_t exponent;
};

Midpoint MidpointBetween(long double below, long double above) {
    if (std::isinf(above)) {
        // Half way between (2^64 - 1) x 2^16320 and 2^16384.
        BigUnsigned integer(1);
        integer.ShiftLeft(kMantissaBits + 1);
        BigUnsigned allOnes(~std::uint64_t{0});
        allOnes.ShiftLeft(1);
        allOnes.AddSmall(1); // 2^65 - 1
        return {allOnes, kTopExponent - kMantissaBits - 1};
    }
    if (below == 0) {
        return {BigUnsigned(1), kLowestUnitExponent - 1};
    }
    const BinaryValue low = Decompose(below);
    const BinaryValue high = Decompose(above);
    const int common = low.exponent < high.exponent ? low.exponent : high.exponent;
    BigUnsigned sum(low.mantissa);
    sum.ShiftLeft(static_cast<std::uint64_t>(low.exponent - common));
    BigUnsigned highPart(high.mantissa);
    highPart.ShiftLeft(static_cast<std::uint64_t>(high.exponent - common));
    sum.Add(highPart);
    return {sum, std::int64_t{common} - 1};
}

// The decimal value digits x 10^exponent, compared exactly with binary midpoints.
class ExactDecimal {
public:
    ExactDecimal(std::string_view digits, std::int64_t exponent) : exponent_(exponent) {
        for (std::size_t start = 0; start < digits.size(); start += 9) {
            const std::string_view chunk = digits.substr(start, 9);
            digits_.MultiplySmall(static_cast<std::uint32_t>(
                PowerOfTenInWord(static_cast<std::int64_t>(chunk.size()))));
            digits_.AddSmall(static_cast<std::uint32_t>(LeadingWord(chunk)));
        }
        powerOfFive_ = BigUnsigned::PowerOfFive(
            static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent));
        if (exponent >= 0) {
            digits_.Multiply(powerOfFive_);
        }
    }

    // -1, 0 or 1 as the decimal value lies below, on or above the midpoint.
    int CompareWith(const Midpoint& midpoint) const {
        // digits x 5^e x 2^e against integer x 2^m
        BigUnsigned left = digits_;
        BigUnsigned right = midpoint.integer;
        if (exponent_ < 0) {
            right.Multiply(powerOfFive_);
        }
        const std::int64_t twos = exponent_ - midpoint.exponent;
        if (twos > 0) {
            left.ShiftLeft(static_cast<std::uint64_t>(twos));
        } else {
            right.ShiftLeft(static_cast<std::uint64_t>(-twos));
        }
        return left.Compare(right);
    }

private:
    BigUnsigned digits_; // times 5^exponent when the exponent is not negative
    BigUnsigned powerOfFive_;
    std::int64_t exponent_;
};

// Steps from a close estimate to the nearest extended value by exact comparisons with the
// midpoints to its neighbours.
std::optional<long double> NearestByComparison(std::string_view digits, std::int64_t exponent,
                                               long double estimate) {
    const ExactDecimal exact(digits, exponent);
    long double candidate = std::isinf(estimate) ? LDBL_MAX : estimate;
    constexpr long double kInfinity = HUGE_VALL;
    for (;;) {
        const long double above = std::nextafter(candidate, kInfinity);
        const int versusUpper = exact.CompareWith(MidpointBetween(candidate, above));
        if (versusUpper > 0 || (versusUpper == 0 && !HasEvenMantissa(candidate))) {
            if (std::isinf(above)) {
                return std::nullopt;
            }
            if (versusUpper == 0) {
                return above;
            }
            candidate = above;
            continue;
        }
        if (versusUpper == 0 || candidate == 0) {
            return candidate;
        }
        const long double below = std::nextafter(candidate, 0.0L);
        const int versusLower = exact.CompareWith(MidpointBetween(below, candidate));
        if (versusLower < 0 || (versusLower == 0 && !HasEvenMantissa(candidate))) {
            if (versusLower == 0) {
                return below;
            }
            candidate = below;
            continue;
        }
        return candidate;
    }
}

} // namespace

std::optional<long double> DecimalToExtendedByBigIntegers(std::string_view digits,
                                                          std::int64_t exponent) {
    const auto last = digits.find_last_not_of('0');
    if (last == std::string_view::npos) {
        return 0.0L;
    }
    exponent += static_cast<std::int64_t>(digits.size() - 1 - last);
    digits = digits.substr(0, last + 1);

    const std::int64_t leadExponent = static_cast<std::int64_t>(digits.size()) - 1 + exponent;
    if (leadExponent >= kOverflowingLeadExponent) {
        return std::nullopt;
    }
    if (leadExponent <= kVanishingLeadExponent) {
        return 0.0L;
    }

    if (digits.size() <= kDigitsInWord) {
        // One exactly held integer and one rounding operation with an exact power of ten.
        const auto word = static_cast<long double>(LeadingWord(digits));
        if (exponent >= 0 && exponent <= kLargestExactPower) {
            return word * kExactPowersOfTen[exponent];
        }
        // Zeros moved from the power into the integer while it still fits: "1E30".
        const std::int64_t movedZeros = exponent - kLargestExactPower;
        if (movedZeros > 0 &&
            static_cast<std::int64_t>(digits.size()) + movedZeros <= std::int64_t{kDigitsInWord}) {
            const auto widened = LeadingWord(digits) * PowerOfTenInWord(movedZeros);
            return static_cast<long double>(widened) * kExactPowersOfTen[kLargestExactPower];
        }
        if (exponent < 0 && -exponent <= kLargestExactPower) {
            return word / kExactPowersOfTen[-exponent];
        }
    }

    std::string sticky;
    if (digits.size() > kSignificantDigitsKept) {
        sticky.assign(digits.substr(0, kSignificantDigitsKept));
        sticky += '1';
        exponent += static_cast<std::int64_t>(digits.size() - sticky.size());
        digits = sticky;
    }

    const std::size_t leading = digits.size() < kDigitsInWord ? digits.size() : kDigitsInWord;
    const std::int64_t leadingExponent =
        exponent + static_cast<std::int64_t>(digits.size() - leading);
    const std::int64_t firstHalf = leadingExponent / 2;
    const long double estimate = static_cast<long double>(LeadingWord(digits.substr(0, leading))) *
                                 ApproximatePowerOfTen(firstHalf) *
                                 ApproximatePowerOfTen(leadingExponent - firstHalf);
    return NearestByComparison(digits, exponent, estimate);
}
