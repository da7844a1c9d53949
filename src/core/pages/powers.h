// Products, powers and roots as the law pages compute them, in extended precision: factors
// multiplied out from left to right, powers and roots through the logarithm and the exponential.
#pragma once

#include <initializer_list>

#include "numeric/extended.h"

// The factors multiplied out from left to right.
Extended Product(std::initializer_list<double> factors);

// base^power = e^(power · ln base): roots are taken this way, never by a root operation.
Extended RaisedTo(Extended base, Extended power);

// 10^exponent = e^(exponent · ln 10), ln 10 taken at run time like every other logarithm.
Extended PowerOfTen(Extended exponent);
