// Adapters that let the core's calculations and conversions read and write the real widgets.
// Texts cross as UTF-8.
#pragma once

#include <string>

#include "numeric/fields.h"
#include "stars/database_file_commands.h"
#include "stars/star_database.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;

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

class CheckBoxField : public CheckField {
public:
    explicit CheckBoxField(QCheckBox& box) : box_(box) {}
    bool IsChecked() const override;
    void SetChecked(bool checked) override;

private:
    QCheckBox& box_;
};

// The cells of a table widget; a cell without an item gets one when first written.
class TableWidgetCells : public TableCells {
public:
    explicit TableWidgetCells(QTableWidget& table) : table_(table) {}
    void SetCell(int row, int column, const std::string& text) override;

private:
    QTableWidget& table_;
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

// A button whose enabled state a command sets.
class ButtonSwitch : public EnabledSwitch {
public:
    explicit ButtonSwitch(QAbstractButton& button) : button_(button) {}
    bool IsEnabled() const override;
    void SetEnabled(bool enabled) override;

private:
    QAbstractButton& button_;
};
