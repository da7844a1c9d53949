// A small arbitrary-size unsigned integer, just enough for exact conversions between binary
// floating-point values and decimal digit strings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint64_t value);

    bool IsZero() const { return limbs_.empty(); }

    void MultiplySmall(std::uint32_t factor);
    void AddSmall(std::uint32_t addend);
    void Add(const BigUnsigned& addend);
    void Multiply(const BigUnsigned& factor);
    void ShiftLeft(std::uint64_t bits);
    // Drops the lowest bits; returns whether any of them was set.
    bool ShiftRight(std::uint64_t bits);

    static BigUnsigned PowerOfFive(std::uint64_t exponent);

    // The value to the precision of an extended value (its leading 64 bits).
    long double Approximate() const;

    // -1, 0 or 1 as this is below, equal to or above other.
    int Compare(const BigUnsigned& other) const;

    // All decimal digits, without leading zeros ("0" for zero).
    std::string ToDecimal() const;

private:
    void Trim();

    std::vector<std::uint32_t> limbs_; // least significant first, no zero limb at the top
};
