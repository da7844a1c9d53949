/*
 * Checks how a star's spectral text becomes a place on the spectral axis and a luminosity group.
 * Each text goes through ReadSpectralClass, and the optional it returns feeds
 * SpectralAxisPosition, while its group is compared directly. The position is the letter's place
 * in O B A F G K M, counted from 0, plus a tenth of the subclass, so G2 gives 4.2 and the range
 * K5-M0 gives the middle of 5.5 and 6.0, 5.75.
 */
#include <optional>

#include <gtest/gtest.h>

#include "charts/stellar_class.h"

namespace {

using Group = LuminosityGroup;

TEST(SpectralClass, ReadsLetterSubclassAndLuminosityClass) {
    const struct {
        const char* text;
        double axis;
        Group group;
    } cases[] = {
        {"A1V", 2.1, Group::MainSequence},
        {"O5V", 0.5, Group::MainSequence},
        {"M1-2Ia-Iab", 6.15, Group::Supergiant}, // subclass range: its middle
        {"K1,5III", 5.15, Group::Giant},
        {"K1.5III", 5.15, Group::Giant},
        {"B1III-IV", 1.1, Group::Giant}, // luminosity range: the first
        {"F5IV-V", 3.5, Group::Other},
        {"A9II", 2.9, Group::Other},
        {"B8IVn", 1.8, Group::Other},
        {"B8Ia", 1.8, Group::Supergiant},
        {"F7Ib", 3.7, Group::Supergiant},
        {"G2 V", 4.2, Group::MainSequence},
        {" G2V", 4.2, Group::MainSequence},
        {"M5VI", 6.5, Group::Other},
        {"K0", 5.0, Group::Unknown},
        {"A0p", 2.0, Group::Unknown},
        {"G8III:", 4.8, Group::Giant},
        // As the catalogue writes them: the letter again in a range, even another letter.
        {"M1-M2Ia-Iab", 6.15, Group::Supergiant},
        {"K5-M0III", 5.75, Group::Giant},
        {"B9-A0V", 1.95, Group::MainSequence},
        {"A1V+DA", 2.1, Group::MainSequence},
        {"M0.5Iab+B3V:", 6.05, Group::Supergiant},
    };
    for (const auto& c : cases) {
        const std::optional<SpectralClass> read = ReadSpectralClass(c.text);
        // The ASSERT ends the test at an unreadable text, because the next lines dereference the
        // optional.
        ASSERT_TRUE(read.has_value()) << c.text;
        EXPECT_NEAR(SpectralAxisPosition(*read), c.axis, 1e-12) << c.text;
        EXPECT_EQ(read->group, c.group) << c.text;
    }
}

TEST(SpectralClass, RejectsTextsWithoutLetterAndSubclass) {
    for (const char* text :
         {"", "   ", "G", "GV", "g2V", "X2V", "DA2", "sdB5", "2V", "A,5V", "K40", "G12V"}) {
        // The quotes make the empty and the blank text visible in a failure message.
        EXPECT_FALSE(ReadSpectralClass(text).has_value()) << '"' << text << '"';
    }
}

TEST(SpectralClass, AxisRunsFromOToMWithSubclassesAsTenths) {
    EXPECT_LT(SpectralAxisPosition(*ReadSpectralClass("B9V")),
              SpectralAxisPosition(*ReadSpectralClass("A0V")));
    EXPECT_DOUBLE_EQ(SpectralAxisPosition(*ReadSpectralClass("O0")), 0.0);
    EXPECT_DOUBLE_EQ(SpectralAxisPosition(*ReadSpectralClass("M9,5")), 6.95);
}

} // namespace
