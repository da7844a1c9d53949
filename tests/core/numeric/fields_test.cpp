/*
 * Checks the helpers between text fields and numbers: testing for and filling in empty fields,
 * picking the first given entry, and reading and writing values. Reading and writing both pass
 * through a double, so a value beyond its range throws OverflowFailure. Blanks count as content
 * when a field is tested for emptiness, but are ignored around a number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "numeric/failures.h"
#include "text_field.h"
#include "window/fields.h"

namespace {

TEST(AnyFieldFilled, CountsEveryTextAboveZeroCharacters) {
    TextField a("a"), b("b"), blanks("blanks", "   "), zero("zero", "0");
    EXPECT_FALSE(AnyFieldFilled({&a, &b}));
    EXPECT_TRUE(AnyFieldFilled({&a, &blanks}));
    EXPECT_TRUE(AnyFieldFilled({&zero, &a}));
}

TEST(EmptyToZero, WritesZeroIntoEmptyFieldsOnly) {
    TextField empty("empty"), blanks("blanks", "   "), text("text", "abc");
    EmptyToZero({&empty, &blanks, &text});
    EXPECT_EQ(empty.Text(), "0");
    EXPECT_EQ(blanks.Text(), "   ");
    EXPECT_EQ(text.Text(), "abc");
}

TEST(ClearToZero, WritesZeroIntoEveryField) {
    TextField empty("empty"), text("text", "1,5");
    ClearToZero({&empty, &text});
    EXPECT_EQ(empty.Text(), "0");
    EXPECT_EQ(text.Text(), "0");
}

TEST(FirstGivenValue, TakesTheFirstEntryWhoseValuesAreAllNonZero) {
    // The result is the index of the entry, here 1, as the leading 0.0 is skipped and a negative
    // value counts as given.
    EXPECT_EQ(FirstGivenValue({{0.0}, {-2.0}, {3.0}}), 1U);
    // One zero rules out the whole entry, so {1.0, 0.0} is passed over.
    EXPECT_EQ(FirstGivenValue({{1.0, 0.0}, {2.0, 3.0}, {4.0}}), 1U);
    // A negative zero is a zero too; without a usable entry the result is empty.
    EXPECT_EQ(FirstGivenValue({{-0.0}, {0.0, 1.0}}), std::nullopt);
    EXPECT_EQ(FirstGivenValue({{5e-324}}), 0U);
}

TEST(ReadField, HoldsTheTextsValueAsADouble) {
    EXPECT_EQ(ReadField(TextField("f", " 2,5 "), ','), 2.5);
    // Too small for a double gives zero, but too large throws, although both texts are valid
    // numbers.
    EXPECT_EQ(ReadField(TextField("f", "1E-400"), ','), 0.0);
    EXPECT_THROW(ReadField(TextField("f", "1E400"), ','), OverflowFailure);
    EXPECT_THROW(ReadField(TextField("f", "2,5"), '.'), InvalidNumberFailure);
}

// The window puts the cursor back into the field a failure names; the message stays the same.
TEST(ReadField, FailureNamesTheFieldItsTextCameFrom) {
    const struct {
        const char* text;
        const char* message;
    } rows[] = {
        {"2,5", "'2,5' ist kein gültiger Gleitkommawert"},
        {"", "'' ist kein gültiger Gleitkommawert"},
        {"1E400", "Gleitkommaüberlauf"},
    };
    for (const auto& row : rows) {
        try {
            ReadField(TextField("Edit14", row.text), '.');
            // Reached only when ReadField does not throw, which would otherwise let the row pass
            // unchecked.
            ADD_FAILURE() << row.text;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.FieldName(), "Edit14") << row.text;
            EXPECT_STREQ(failure.what(), row.message);
        }
    }
    // A failure made outside ReadField names no field.
    EXPECT_EQ(InvalidNumberFailure("x").FieldName(), "");
    EXPECT_EQ(ZeroDivideFailure().FieldName(), "");
}

TEST(WriteFixed, WritesTheHeldValueAndReturnsIt) {
    TextField field("f", "old");
    EXPECT_EQ(WriteFixed(field, 1.0L / 3, 6, 4, ','), 1.0 / 3);
    EXPECT_EQ(field.Text(), "0,3333");
    EXPECT_THROW(WriteFixed(field, 1e400L, 6, 4, ','), OverflowFailure);
    // The value is narrowed before the field is written, so a failed write leaves the earlier text
    // in place.
    EXPECT_EQ(field.Text(), "0,3333");
}

TEST(WriteGeneral, WritesTheHeldValueAndReturnsIt) {
    TextField field("f", "old");
    EXPECT_EQ(WriteGeneral(field, 273.15L, 4, '.'), 273.15);
    // The double nearest to 273.15 lies slightly below it, at 273.14999..., so four significant
    // digits give 273.1 and not 273.2.
    EXPECT_EQ(field.Text(), "273.1");
    EXPECT_THROW(WriteGeneral(field, -1e400L, 15, '.'), OverflowFailure);
    EXPECT_EQ(field.Text(), "273.1");
}

} // namespace
