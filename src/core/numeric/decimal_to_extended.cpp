#include "numeric/decimal_to_extended.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <new>

#include "numeric/round_to_nearest.h"

namespace {

// A locale object of its own, made once: reading with it is independent of the process's locale
// and of other threads.
locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (locale == locale_t{}) {
        throw std::bad_alloc(); // the C locale can only fail for want of memory
    }
    return locale;
}

} // namespace

std::optional<long double> DecimalToExtended(const char* text) {
    const locale_t locale = CLocale();
    const int callersErrno = errno;
    errno = 0;
    long double value = 0;
    {
        const RoundingToNearest nearest;
        value = strtold_l(text, nullptr, locale);
    }
    // ERANGE stands for both overflow and underflow. Underflow (a denormal or zero) is no
    // failure; overflow gives infinity when rounding to nearest, and the text is no number.
    const bool overflow = errno == ERANGE && std::isinf(value);
    errno = callersErrno;
    if (overflow) {
        return std::nullopt;
    }
    return value;
}
