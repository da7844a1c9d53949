/*
 * Chains two-operand Extended multiplications for products and feeds scaled logarithms to the
 * exponential for powers.
 */
#include "pages/powers.h"

Extended Product(std::initializer_list<double> factors) {
    // The first factor seeds the product, so the list must not be empty.
    Extended product = *factors.begin();
    for (auto factor = factors.begin() + 1; factor != factors.end(); ++factor) {
        product = Multiply(product, *factor);
    }
    return product;
}

Extended RaisedTo(Extended base, Extended power) {
    return Exponential(Multiply(power, NaturalLog(base)));
}

Extended PowerOfTen(Extended exponent) {
    return Exponential(Multiply(exponent, NaturalLogOfTen()));
}
