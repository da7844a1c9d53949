/*
 * Steps a window size along the ascending table ZoomSteps, clamps it to the table's ends and reads
 * it from text within the same bounds.
 */
#include "zoom_steps.h"

#include <algorithm>
#include <charconv>

int LargerZoomStep(int percent) {
    for (const int step : ZoomSteps) {
        if (step > percent) {
            return step;
        }
    }
    return LargestZoomPercent;
}

int SmallerZoomStep(int percent) {
    // Searched from the largest step down, so the first smaller one is the nearest: 160 gives 150.
    for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step) {
        if (*step < percent) {
            return *step;
        }
    }
    return SmallestZoomPercent;
}

int BoundedZoom(int percent) {
    return std::clamp(percent, SmallestZoomPercent, LargestZoomPercent);
}

std::optional<int> ParseZoomPercent(std::string_view text) {
    if (text.ends_with('%')) {
        text.remove_suffix(1);
    }
    int percent = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), percent);
    // from_chars stops without an error at the first character that is no digit, so "150x" is
    // refused only because `end` falls short of the text's end.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        percent != BoundedZoom(percent)) {
        return std::nullopt;
    }
    return percent;
}
