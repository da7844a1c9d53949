/*
 * Arithmetic on whole numbers of any size, held as 32-bit limbs with the least significant first.
 * Zero is the empty vector and the highest limb is never 0; comparison and the zero test rest on
 * this, so operations that can leave high zeros end with Trim. Products and sums are formed in 64
 * bits: the low half becomes the limb, the high half the carry into the next.
 */
#include "numeric/big_unsigned.h"

#include <algorithm>
#include <cmath>

BigUnsigned::BigUnsigned(std::uint64_t value) {
    while (value != 0) {
        // The low half goes first: 4294967301, which is 2^32 + 5, becomes the limbs 5, 1. Zero
        // adds no limb.
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

void BigUnsigned::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) {
        limbs_.pop_back();
    }
}

void BigUnsigned::MultiplySmall(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
        // Cannot overflow: the largest limb times the largest factor plus the largest carry stays
        // below 2^64.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    // Needed for a factor of 0, which turns every limb into 0.
    Trim();
}

void BigUnsigned::AddSmall(std::uint32_t addend) {
    Add(BigUnsigned(addend));
}

void BigUnsigned::Add(const BigUnsigned& addend) {
    if (limbs_.size() < addend.limbs_.size()) {
        limbs_.resize(addend.limbs_.size(), 0);
    }
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t other = i < addend.limbs_.size() ? addend.limbs_[i] : 0;
        const std::uint64_t sum = std::uint64_t{limbs_[i]} + other + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
        // Past the addend's end and without a carry, the remaining limbs stay as they are.
        if (carry == 0 && i >= addend.limbs_.size()) {
            break;
        }
    }
    if (carry != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
}

void BigUnsigned::Multiply(const BigUnsigned& factor) {
    if (IsZero() || factor.IsZero()) {
        limbs_.clear();
        return;
    }
    // The product grows in a vector of its own, since both factors are read until the end; a
    // number may therefore be multiplied by itself.
    std::vector<std::uint32_t> product(limbs_.size() + factor.limbs_.size(), 0);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < factor.limbs_.size(); ++j) {
            // Even with all four values at their largest, the cell is exactly 2^64 - 1 and still
            // fits.
            const std::uint64_t cell =
                std::uint64_t{limbs_[i]} * factor.limbs_[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(cell);
            carry = cell >> 32;
        }
        // No earlier row has reached this limb, so the carry is assigned, not added. It may be 0
        // at the top: 2 times 3 gives the limbs 6, 0 before Trim.
        product[i + factor.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    limbs_ = std::move(product);
    Trim();
}

void BigUnsigned::ShiftLeft(std::uint64_t bits) {
    // Inserting zero limbs into an empty number would break the form of zero.
    if (IsZero()) {
        return;
    }
    const std::size_t wholeLimbs = bits / 32;
    const unsigned partBits = bits % 32;
    // A part of 0 must be skipped, because shifting a 32-bit limb by 32 is undefined. Shifting 1
    // by 33 makes it 2 here, then puts one zero limb below it.
    if (partBits != 0) {
        std::uint32_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - partBits);
            limb = (limb << partBits) | carry;
            carry = next;
        }
        if (carry != 0) {
            limbs_.push_back(carry);
        }
    }
    limbs_.insert(limbs_.begin(), wholeLimbs, 0);
}

// Divides by a power of two, rounding down, and tells whether a 1 bit fell off: 5 shifted by 1
// leaves 2 and returns true, 4 leaves 2 and returns false.
bool BigUnsigned::ShiftRight(std::uint64_t bits) {
    const std::size_t wholeLimbs = bits / 32;
    const unsigned partBits = bits % 32;
    // Nothing would remain. Returning here also guarantees a front limb for the code below.
    if (wholeLimbs >= limbs_.size()) {
        const bool dropped = !IsZero();
        limbs_.clear();
        return dropped;
    }
    bool dropped = false;
    for (std::size_t i = 0; i < wholeLimbs; ++i) {
        dropped = dropped || limbs_[i] != 0;
    }
    limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(wholeLimbs));
    if (partBits != 0) {
        dropped = dropped || (limbs_.front() & ((std::uint32_t{1} << partBits) - 1)) != 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            // Limbs are changed from the lowest up, so the next higher one still has its old bits
            // to lend.
            const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (32 - partBits) : 0;
            limbs_[i] = (limbs_[i] >> partBits) | high;
        }
    }
    Trim();
    return dropped;
}

BigUnsigned BigUnsigned::PowerOfFive(std::uint64_t exponent) {
    // The largest power of five that fits a limb. An exponent of 30 takes two of these steps and
    // four single ones.
    constexpr std::uint32_t kFiveToThe13 = 1220703125;
    BigUnsigned power(1);
    for (; exponent >= 13; exponent -= 13) {
        power.MultiplySmall(kFiveToThe13);
    }
    for (; exponent > 0; --exponent) {
        power.MultiplySmall(5);
    }
    return power;
}

long double BigUnsigned::Approximate() const {
    long double value = 0;
    const std::size_t top = limbs_.size();
    // Three limbs hold at least 65 significant bits, since the top one is not 0. Lower limbs are
    // cut off, and the scaling by 32 bits for each restores the magnitude.
    const std::size_t used = top < 3 ? top : 3;
    for (std::size_t i = top; i-- > top - used;) {
        value = value * 4294967296.0L + limbs_[i];
    }
    return std::ldexp(value, static_cast<int>(32 * (top - used)));
}

int BigUnsigned::Compare(const BigUnsigned& other) const {
    if (limbs_.size() != other.limbs_.size()) {
        return limbs_.size() < other.limbs_.size() ? -1 : 1;
    }
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        if (limbs_[i] != other.limbs_[i]) {
            return limbs_[i] < other.limbs_[i] ? -1 : 1;
        }
    }
    return 0;
}

std::string BigUnsigned::ToDecimal() const {
    if (IsZero()) {
        return "0";
    }
    constexpr std::uint32_t kChunk = 1000000000; // nine decimal digits at a time
    std::vector<std::uint32_t> rest = limbs_;
    std::vector<std::uint32_t> chunks; // least significant first
    while (!rest.empty()) {
        std::uint64_t remainder = 0;
        for (std::size_t i = rest.size(); i-- > 0;) {
            // The remainder is below kChunk, so the quotient fits one limb.
            const std::uint64_t current = (remainder << 32) | rest[i];
            rest[i] = static_cast<std::uint32_t>(current / kChunk);
            remainder = current % kChunk;
        }
        chunks.push_back(static_cast<std::uint32_t>(remainder));
        while (!rest.empty() && rest.back() == 0) {
            rest.pop_back();
        }
    }
    std::string text;
    for (std::size_t i = chunks.size(); i-- > 0;) {
        char part[9];
        std::uint32_t chunk = chunks[i];
        for (int position = 8; position >= 0; --position) {
            part[position] = static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
        text.append(part, 9);
    }
    // Each chunk was written with all nine digits, so 1000000007 stands as 000000001000000007
    // until the leading zeros go.
    return text.substr(text.find_first_not_of('0'));
}
