#include "worksheets/sheet_random.h"

std::uint64_t SheetRandom::Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t mixed = state_;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
    return mixed ^ (mixed >> 31);
}

std::uint64_t SheetRandom::Below(std::uint64_t count) {
    // The largest multiple of count that fits 64 bits, counted from zero: 2^64 mod count draws
    // at the top would make the low numbers more likely.
    const std::uint64_t rejected = (0 - count) % count;
    std::uint64_t draw = Next();
    while (draw < rejected) {
        draw = Next();
    }
    return draw % count;
}

int SheetRandom::Between(int first, int last) {
    return first + static_cast<int>(Below(static_cast<std::uint64_t>(last - first) + 1));
}
