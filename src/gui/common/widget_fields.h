// Adapters that let the core's calculations and conversions read and write the real widgets.
// Texts cross as UTF-8.
#pragma once

#include <string>

#include "window/fields.h"

class QGroupBox;
class QLabel;
class QLineEdit;

// An edit field; its name is the widget's objectName. A written text is shown from its
// beginning (see ShowWrittenText).
class LineEditField : public Field {
public:
    explicit LineEditField(QLineEdit& edit) : edit_(edit) {}
    std::string Name() const override;
    std::string Text() const override;
    void SetText(const std::string& text) override;

private:
    QLineEdit& edit_;
};

// An entry field of the star database: its text in Unicode's composed form (NFC), so that a
// letter typed as base letter and combining accent ("e" + U+0301) is kept as the one character
// Windows-1252 has for it ("é").
class StarTextField : public LineEditField {
public:
    using LineEditField::LineEditField;
    std::string Text() const override;
};

// A label whose text a page writes, such as a result sentence; its name is the objectName.
class LabelField : public Field {
public:
    explicit LabelField(QLabel& label) : label_(label) {}
    std::string Name() const override;
    std::string Text() const override;
    void SetText(const std::string& text) override;

private:
    QLabel& label_;
};

// A radio group: a group box whose radio buttons, in the order they were added, are its items.
class RadioGroupChoice {
public:
    explicit RadioGroupChoice(QGroupBox& group) : group_(group) {}
    // The index of the checked item, counted from 0, or -1 when none is checked.
    int ItemIndex() const;

private:
    QGroupBox& group_;
};
