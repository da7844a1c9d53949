// The C library's conversions round in the current rounding mode, while the number rules always
// round to nearest with ties to even. Nothing in the program changes the mode, but a library in
// the same process could; so each conversion makes sure of it and puts back what it found.
#pragma once

#include <cfenv>

// The current rounding mode, as std::fegetround gives it. On x86 the C library reads the x87
// control word for it; reading it here spares a call on every conversion.
inline int CurrentRoundingMode() {
#if defined(__x86_64__) || defined(__i386__)
    static_assert(FE_TONEAREST == 0 && FE_DOWNWARD == 0x400 && FE_UPWARD == 0x800 &&
                  FE_TOWARDZERO == 0xC00);
    constexpr unsigned kRoundingControl = 0xC00;
    unsigned short control = 0;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    return static_cast<int>(control & kRoundingControl);
#else
    return std::fegetround();
#endif
}

class RoundingToNearest {
public:
    RoundingToNearest() : previous_(CurrentRoundingMode()) {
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
