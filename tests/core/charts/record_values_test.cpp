/*
 * Checks how the text fields of a star record are turned into numbers. Each test hands one reader
 * and a table of texts to a common helper, which compares the resulting state and, where a number
 * is expected, its value. The tables set apart three kinds of failure: nothing entered, text that
 * is not in an accepted form, and a well-formed value outside the permitted range. Comma and point
 * both serve as the decimal separator.
 */
#include <string>

#include <gtest/gtest.h>

#include "charts/record_values.h"

namespace {

using State = RecordValue::State;

struct Case {
    const char* text;
    State state;
    double value; // when read
};

// The readers share one signature, so a plain function pointer selects the one under test.
void ExpectReadings(RecordValue (*read)(std::string_view), std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const RecordValue reading = read(c.text);
        EXPECT_EQ(reading.state, c.state) << '"' << c.text << '"';
        // The value means something only when it was expected and really read. A wrong state has
        // already been reported above, and comparing the number as well would only add a second,
        // misleading failure.
        if (c.state == State::Read && reading.IsRead()) {
            // The tolerance covers rounding, since hours, minutes and seconds are summed as
            // fractions in a different way here and possibly in the reader.
            EXPECT_NEAR(reading.value, c.value, 1e-12) << '"' << c.text << '"';
        }
    }
}

TEST(RecordValues, RightAscensionInDecimalHoursOrHoursMinutesSeconds) {
    // 6 h + 0.75 h + 0.0025 h = 6.7525 h. The spellings with markers, spaces or colons must all
    // arrive at this number.
    const double sirius = 6.0 + 45.0 / 60.0 + 9.0 / 3600.0;
    // Minutes and seconds stop below 60 and are not carried over, so "6h60m" is unreadable rather
    // than 7 h. The last part given may have decimals: "6h45,5m" is 6 + 45.5 / 60, about 6.7583 h.
    // A plain "-1" is a number and therefore out of range, whereas a sign before hours and minutes
    // is no accepted form. 24 itself is already out of range.
    ExpectReadings(ReadRightAscension,
                   {
                       {"6,75", State::Read, 6.75},
                       {"6.75", State::Read, 6.75},
                       {" 0 ", State::Read, 0.0},
                       {"23,999", State::Read, 23.999},
                       {"6h45m09s", State::Read, sirius},
                       {"6h 45m 9s", State::Read, sirius},
                       {"6H45M9S", State::Read, sirius},
                       {"6 45 9", State::Read, sirius},
                       {"6:45:09", State::Read, sirius},
                       {"6:45:09,5", State::Read, sirius + 0.5 / 3600.0},
                       {"6h45m", State::Read, 6.75},
                       {"6 45", State::Read, 6.75},
                       {"6h45,5m", State::Read, 6.0 + 45.5 / 60.0},
                       {"6h", State::Read, 6.0},
                       {"", State::Missing, 0},
                       {"   ", State::Missing, 0},
                       {"24", State::OutOfRange, 0},
                       {"-1", State::OutOfRange, 0},
                       {"24h", State::OutOfRange, 0},
                       {"-6h45m", State::Unreadable, 0}, // no sign on a right ascension
                       {"6h60m", State::Unreadable, 0},
                       {"6 45 60", State::Unreadable, 0},
                       {"6,5h30m", State::Unreadable, 0}, // decimals only in the last part
                       {"6m45h", State::Unreadable, 0},   // markers out of order
                       {"6 45 9 1", State::Unreadable, 0},
                       {"6:45:", State::Unreadable, 0},
                       {"6,75.1", State::Unreadable, 0},
                       {"1.234,5", State::Unreadable, 0},
                       {"6x45", State::Unreadable, 0},
                       {"sechs", State::Unreadable, 0},
                   });
}

TEST(RecordValues, DeclinationSignAppliesToTheWholeAngle) {
    // 16 + 0.7 + 0.01611 is about 16.7161 degrees; the sign is applied to the finished sum.
    const double sirius = 16.0 + 42.0 / 60.0 + 58.0 / 3600.0;
    // The sign has to be kept apart from the degrees, because in "-0 30" the degrees are zero and
    // a negative zero would not carry it over to the minutes: the result must be -0.5, not 0.5.
    // Both poles are permitted, so 90 is read, but "90 30" makes 90.5 and is out of range. A sign
    // further inside, as in "16 -42 58", makes the text unreadable, and so do the hour markers of
    // a right ascension.
    ExpectReadings(ReadDeclination, {
                                        {"-16,72", State::Read, -16.72},
                                        {"-16.72", State::Read, -16.72},
                                        {"+89,26", State::Read, 89.26},
                                        {"-16°42'58\"", State::Read, -sirius},
                                        {"-16° 42' 58\"", State::Read, -sirius},
                                        {"-16 42 58", State::Read, -sirius},
                                        {"-16:42:58", State::Read, -sirius},
                                        {"16°42'58\"", State::Read, sirius},
                                        {"+16 42 58", State::Read, sirius},
                                        {"-0 30", State::Read, -0.5},
                                        {"-0°30'", State::Read, -0.5},
                                        {"- 0 30", State::Read, -0.5},
                                        {"90", State::Read, 90.0},
                                        {"-90°", State::Read, -90.0},
                                        {"", State::Missing, 0},
                                        {"90,5", State::OutOfRange, 0},
                                        {"-91 0 0", State::OutOfRange, 0},
                                        {"90 30", State::OutOfRange, 0},
                                        {"16 -42 58", State::Unreadable, 0},
                                        {"--16", State::Unreadable, 0},
                                        {"16'42°", State::Unreadable, 0},
                                        {"16 60", State::Unreadable, 0},
                                        {"16h42m", State::Unreadable, 0},
                                        {"Süd", State::Unreadable, 0},
                                    });
}

TEST(RecordValues, NumbersWithEitherSeparator) {
    // Surrounding spaces are ignored, but a unit after the number is not. At most one separator
    // may occur: "1.000,5" is refused rather than taken as a thousand and a half, so a grouping
    // point is never mistaken for a decimal one.
    ExpectReadings(ReadRecordNumber, {
                                         {"-1,46", State::Read, -1.46},
                                         {"-1.46", State::Read, -1.46},
                                         {" 264 ", State::Read, 264.0},
                                         {"0", State::Read, 0.0},
                                         {"", State::Missing, 0},
                                         {"1,4,6", State::Unreadable, 0},
                                         {"1.000,5", State::Unreadable, 0},
                                         {"hell", State::Unreadable, 0},
                                         {"2 pc", State::Unreadable, 0},
                                     });
}

} // namespace
