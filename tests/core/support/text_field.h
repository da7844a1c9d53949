// A field that is nothing but a text, standing in for an edit field in the tests.
#pragma once

#include <string>
#include <utility>

#include "window/fields.h"

class TextField : public Field {
public:
    explicit TextField(std::string name, std::string text = "")
        : name_(std::move(name)), text_(std::move(text)) {}

    std::string Name() const override { return name_; }
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

private:
    std::string name_;
    std::string text_;
};
