// The conversions round to nearest even when something in the process has changed the
// processor's rounding mode, and leave the mode as they found it.
#include <gtest/gtest.h>

#include <cfenv>
#include <string>

#include "numeric/numbers.h"

namespace {

// Runs one test body under a directed rounding mode, and back to nearest whatever happens.
class UnderRoundingMode {
public:
    explicit UnderRoundingMode(int mode) { std::fesetround(mode); }
    ~UnderRoundingMode() { std::fesetround(FE_TONEAREST); }
    UnderRoundingMode(const UnderRoundingMode&) = delete;
    UnderRoundingMode& operator=(const UnderRoundingMode&) = delete;
};

constexpr int kDirectedModes[] = {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};

TEST(RoundingMode, ReadingRoundsToNearestInEveryMode) {
    for (int mode : kDirectedModes) {
        const UnderRoundingMode directed(mode);
        EXPECT_EQ(ParseNumber("0,1", ','), 0.1L) << mode;
        EXPECT_EQ(ParseNumber("-0,1", ','), -0.1L) << mode;
        // Rounding upward would go beyond the largest extended value.
        EXPECT_EQ(ParseNumber("1,18973149535723176505E4932", ','), 1.18973149535723176502e4932L)
            << mode;
        EXPECT_EQ(std::fegetround(), mode);
    }
}

TEST(RoundingMode, WritingRoundsToNearestInEveryMode) {
    for (int mode : kDirectedModes) {
        const UnderRoundingMode directed(mode);
        // 0.1000000000000000055511... as a double: its 18th digit goes up only to nearest.
        EXPECT_EQ(FormatGeneral(0.1, 18, ','), "0,100000000000000006") << mode;
        EXPECT_EQ(FormatGeneral(-0.1, 18, ','), "-0,100000000000000006") << mode;
        EXPECT_EQ(std::fegetround(), mode);
    }
}

} // namespace
