// Extended-precision arithmetic in which every formula is evaluated. Each operation raises
// its failure at the step where the fault arises; underflow and inexact results pass silently.
#pragma once

#include <limits>

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "calculations need the 80-bit extended format with a 64-bit mantissa");

// The extended value nearest to pi.
inline constexpr Extended Pi = 3.14159265358979323846264338327950288L;

// Each throws OverflowFailure, ZeroDivideFailure or InvalidOperationFailure as appropriate.
Extended Add(Extended a, Extended b);
Extended Subtract(Extended a, Extended b);
Extended Multiply(Extended a, Extended b);
Extended Divide(Extended a, Extended b);
Extended SquareRoot(Extended x);
Extended NaturalLog(Extended x);
Extended Exponential(Extended x);
Extended Sine(Extended x);   // 0 for |x| >= 2^63
Extended Cosine(Extended x); // 0 for |x| >= 2^63
Extended ArcTangent(Extended x);
Extended ArcCosine(Extended x);   // in [0, π]; beyond [−1, 1] an invalid operation
Extended IntegerPart(Extended x); // rounded toward zero

// ln 10, taken at run time with the same logarithm as every other: powers of ten are formed
// as e^(x · ln 10).
Extended NaturalLogOfTen();

// Rounds an extended value to the double that every step holds. Throws OverflowFailure when
// the value lies beyond the double range.
double HoldAsDouble(Extended value);
