// Faults are found by testing operands and results, never by hardware traps.
#include "numeric/extended.h"

#include <cfloat>
#include <cmath>

#include "numeric/failures.h"

namespace {

// sin and cos give 0 from this magnitude on, as the processor's own instructions refuse it.
constexpr Extended kLargestTrigonometricArgument = 0x1p63L;

// Half way between the largest double and 2^1024: from here on a value rounds to infinity.
constexpr Extended kDoubleOverflowThreshold = 0x1p1024L - 0x1p970L;

// A result that is not a number means an invalid operation, an infinite one an overflow.
Extended Checked(Extended result) {
    if (std::isnan(result)) {
        throw InvalidOperationFailure();
    }
    if (std::isinf(result)) {
        throw OverflowFailure();
    }
    return result;
}

} // namespace

Extended Add(Extended a, Extended b) {
    return Checked(a + b);
}

Extended Subtract(Extended a, Extended b) {
    return Checked(a - b);
}

Extended Multiply(Extended a, Extended b) {
    return Checked(a * b);
}

Extended Divide(Extended a, Extended b) {
    if (b == 0) {
        if (a == 0 || std::isnan(a)) {
            throw InvalidOperationFailure();
        }
        throw ZeroDivideFailure();
    }
    return Checked(a / b);
}

Extended SquareRoot(Extended x) {
    if (x < 0) {
        throw InvalidOperationFailure();
    }
    return Checked(std::sqrt(x));
}

Extended NaturalLog(Extended x) {
    if (x == 0) {
        throw ZeroDivideFailure();
    }
    if (x < 0) {
        throw InvalidOperationFailure();
    }
    return Checked(std::log(x));
}

Extended Exponential(Extended x) {
    return Checked(std::exp(x));
}

Extended Sine(Extended x) {
    if (std::fabs(x) >= kLargestTrigonometricArgument) {
        return 0;
    }
    return Checked(std::sin(x));
}

Extended Cosine(Extended x) {
    if (std::fabs(x) >= kLargestTrigonometricArgument) {
        return 0;
    }
    return Checked(std::cos(x));
}

Extended ArcTangent(Extended x) {
    return Checked(std::atan(x));
}

Extended ArcCosine(Extended x) {
    if (std::fabs(x) > 1) {
        throw InvalidOperationFailure();
    }
    return Checked(std::acos(x));
}

Extended IntegerPart(Extended x) {
    return Checked(std::trunc(x));
}

double HoldAsDouble(Extended value) {
    Checked(value);
    if (std::fabs(value) >= kDoubleOverflowThreshold) {
        throw OverflowFailure();
    }
    if (std::fabs(value) > DBL_MAX) {
        return value < 0 ? -DBL_MAX : DBL_MAX;
    }
    return static_cast<double>(value);
}

Extended NaturalLogOfTen() {
    return NaturalLog(10);
}
