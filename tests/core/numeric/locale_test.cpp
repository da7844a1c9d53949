// The whole suite also runs with LC_ALL=de_DE.UTF-8, in which the C library reads and writes a
// decimal comma; this proves that run really has the German locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "numeric/numbers.h"

namespace {

bool GermanLocaleRequested() {
    const char* requested = std::getenv("LC_ALL");
    return requested != nullptr && std::string(requested) == "de_DE.UTF-8";
}

TEST(CLocale, IsGermanWhenRequested) {
    if (!GermanLocaleRequested()) {
        GTEST_SKIP() << "runs only with LC_ALL=de_DE.UTF-8";
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "de_DE.UTF-8 is not installed";
}

TEST(CLocale, DoesNotChangeTheNumberRules) {
    EXPECT_EQ(ParseNumber("1.5", '.'), 1.5L);
    EXPECT_EQ(ParseNumber("1,5", ','), 1.5L);
    EXPECT_EQ(FormatGeneral(1.5, '.'), "1.5");
    EXPECT_EQ(FormatFixed(1234.5, 6, 4, '.'), "1234.5000");
}

} // namespace
