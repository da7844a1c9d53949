// The sheet's random numbers: the same on every machine, and every number in range as likely.
#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "worksheets/sheet_random.h"

namespace {

// SplitMix64's first outputs from the seed 1234567, as the published reference gives them: a
// machine or compiler that drew other numbers would draw other sheets.
TEST(SheetRandom, DrawsTheReferenceSequence) {
    SheetRandom random(1234567);
    const std::array<std::uint64_t, 5> expected = {6457827717110365317ULL, 3203168211198807973ULL,
                                                   9817491932198370423ULL, 4593380528125082431ULL,
                                                   16408922859458223821ULL};
    for (std::uint64_t value : expected) {
        EXPECT_EQ(random.Next(), value);
    }
}

TEST(SheetRandom, BelowStaysInRangeAndReachesEveryNumber) {
    SheetRandom random(4711);
    std::array<int, 7> seen{};
    for (int draw = 0; draw < 7000; ++draw) {
        const std::uint64_t value = random.Below(7);
        ASSERT_LT(value, 7U);
        ++seen[value];
    }
    for (int count : seen) {
        EXPECT_GT(count, 800);
        EXPECT_LT(count, 1200);
    }
}

TEST(SheetRandom, BetweenIncludesBothEnds) {
    SheetRandom random(1);
    bool first = false;
    bool last = false;
    for (int draw = 0; draw < 200; ++draw) {
        const int value = random.Between(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 2);
        first = first || value == -2;
        last = last || value == 2;
    }
    EXPECT_TRUE(first);
    EXPECT_TRUE(last);
}

} // namespace
