// A small interface of a named field with a text, which the windows implement with their edit
// fields and labels and tests with plain strings, and the field rules over it.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "numeric/extended.h"

// A named field with a text.
class Field {
public:
    virtual ~Field() = default;
    virtual std::string Name() const = 0;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

// A page's fields in order: a braced list ({&Edit1, &Edit2}) or an array the page keeps.
using FieldList = std::span<Field* const>;

// Whether at least one of the fields holds a text (blanks and "0" count as filled).
bool AnyFieldFilled(FieldList fields);
inline bool AnyFieldFilled(std::initializer_list<Field*> fields) {
    return AnyFieldFilled(FieldList(fields.begin(), fields.size()));
}

// Writes "0" into each empty field, in order.
void EmptyToZero(FieldList fields);
inline void EmptyToZero(std::initializer_list<Field*> fields) {
    EmptyToZero(FieldList(fields.begin(), fields.size()));
}

// Writes "0" into each field, in order.
void ClearToZero(FieldList fields);
inline void ClearToZero(std::initializer_list<Field*> fields) {
    ClearToZero(FieldList(fields.begin(), fields.size()));
}

// ParseNumber on the field's text, held as a double. A failure names the field it was read from.
double ReadField(const Field& field, char separator);

// The index of the first entry whose values are all non-zero (negative values count, zero and
// negative zero do not), or none.
std::optional<std::size_t>
FirstGivenValue(std::initializer_list<std::initializer_list<double>> entries);

// Holds an extended result as a double and writes it with FormatFixed; returns the held double.
double WriteFixed(Field& field, Extended value, int precision, int digits, char separator);

// Holds an extended result as a double and writes it with FormatGeneral; returns the held double.
double WriteGeneral(Field& field, Extended value, int precision, char separator);
