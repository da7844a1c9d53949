// The C library's conversions round in the current rounding mode, while the number rules always
// round to nearest with ties to even. Nothing in the program changes the mode, but a library in
// the same process could; so each conversion makes sure of it and puts back what it found.
#pragma once

#include <cfenv>

class RoundingToNearest {
public:
    RoundingToNearest() : previous_(std::fegetround()) {
        if (previous_ != FE_TONEAREST) {
            std::fesetround(FE_TONEAREST);
        }
    }
    ~RoundingToNearest() {
        if (previous_ != FE_TONEAREST) {
            std::fesetround(previous_);
        }
    }
    RoundingToNearest(const RoundingToNearest&) = delete;
    RoundingToNearest& operator=(const RoundingToNearest&) = delete;

private:
    int previous_;
};
