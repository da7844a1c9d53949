/*
 * Pins down how zoom sizes in percent are stepped, bounded and read from text. Steps and bounds
 * stop at 100 and 250, while a typed size outside that range is rejected and not moved to the
 * nearest end.
 */
#include <optional>

#include <gtest/gtest.h>

#include "window/zoom_steps.h"

namespace {

TEST(ZoomSteps, KeysGoFromStepToStepAndStopAtTheEnds) {
    EXPECT_EQ(LargerZoomStep(100), 125);
    EXPECT_EQ(LargerZoomStep(200), 250);
    EXPECT_EQ(LargerZoomStep(250), 250);
    EXPECT_EQ(SmallerZoomStep(250), 200);
    EXPECT_EQ(SmallerZoomStep(125), 100);
    EXPECT_EQ(SmallerZoomStep(100), 100);
    // A size between steps goes to the step beside it.
    EXPECT_EQ(LargerZoomStep(140), 150);
    EXPECT_EQ(SmallerZoomStep(140), 125);
}

TEST(ZoomSteps, SizesAreBoundedTo100To250) {
    EXPECT_EQ(BoundedZoom(30), 100);
    EXPECT_EQ(BoundedZoom(140), 140);
    EXPECT_EQ(BoundedZoom(900), 250);
}

TEST(ZoomSteps, OnlyWholePercentsInTheRangeAreRead) {
    EXPECT_EQ(ParseZoomPercent("150"), std::optional<int>(150));
    EXPECT_EQ(ParseZoomPercent("175%"), std::optional<int>(175));
    EXPECT_EQ(ParseZoomPercent("100"), std::optional<int>(100));
    EXPECT_EQ(ParseZoomPercent("250"), std::optional<int>(250));
    // Nothing is trimmed or rounded: "99" and "251" miss the range by one, blanks and signs are
    // refused, and the last text is too large for a 32-bit int.
    for (const char* wrong : {"", "%", "99", "251", "-150", "+150", "1,5", "150 ", " 150", "abc",
                              "150%%", "99999999999"}) {
        EXPECT_EQ(ParseZoomPercent(wrong), std::nullopt) << wrong;
    }
}

} // namespace
