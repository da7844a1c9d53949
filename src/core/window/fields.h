// A small interface of a named field with a text, which the windows implement with their edit
// fields and labels.
#pragma once

#include <string>

// A named field with a text.
class Field {
public:
    virtual ~Field() = default;
    virtual std::string Name() const = 0;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};
