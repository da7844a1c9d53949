/*
 * Carries texts between the widgets and the core, converting between QString and UTF-8 on each
 * call; the adapters hold only references, so the widgets must outlive them.
 */
#include "widget_fields.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

#include "whole_texts.h"

std::string LineEditField::Name() const {
    return edit_.objectName().toStdString();
}

std::string LineEditField::Text() const {
    return edit_.text().toStdString();
}

void LineEditField::SetText(const std::string& text) {
    ShowWrittenText(edit_, QString::fromStdString(text));
}

// Composes on reading only: the field itself keeps the characters as they were typed.
std::string StarTextField::Text() const {
    return QString::fromStdString(LineEditField::Text())
        .normalized(QString::NormalizationForm_C)
        .toStdString();
}

std::string LabelField::Name() const {
    return label_.objectName().toStdString();
}

std::string LabelField::Text() const {
    return label_.text().toStdString();
}

void LabelField::SetText(const std::string& text) {
    label_.setText(QString::fromStdString(text));
}

int RadioGroupChoice::ItemIndex() const {
    // Direct children only, so that radio buttons inside a nested group box do not shift the
    // index.
    const auto items = group_.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (int index = 0; index < items.size(); ++index) {
        if (items[index]->isChecked()) {
            return index;
        }
    }
    return -1;
}
