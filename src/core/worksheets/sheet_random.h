// The random numbers of a worksheet, drawn from its sheet number. The generator is SplitMix64
// (Steele, Lea and Flood, 2014): a 64-bit counter stepped by the golden-ratio constant and mixed
// by two multiply-xorshift rounds. Its own arithmetic on unsigned 64-bit integers gives the same
// numbers on every machine and with every compiler and library, which the standard
// distributions do not promise; so the same sheet number makes the same sheet everywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

class SheetRandom {
public:
    explicit SheetRandom(std::uint64_t seed) : state_(seed) {}

    // The next 64 random bits.
    std::uint64_t Next();

    // A number in [0, count), every one equally likely: draws that would favour the small
    // numbers are thrown away and drawn again. count must be positive.
    std::uint64_t Below(std::uint64_t count);

    // A whole number in [first, last].
    int Between(int first, int last);

    // Heads or tails.
    bool Coin() { return Below(2) == 1; }

    // One of the items, each equally likely.
    template <class Item> const Item& Pick(std::span<const Item> items) {
        return items[static_cast<std::size_t>(Below(items.size()))];
    }

private:
    std::uint64_t state_;
};
