#include "described_page.h"

#include <string>

#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculator_look.h"
#include "window_look.h"

namespace {

// The pages' texts and fields are drawn at 10 points, as on the pages laid out by hand.
constexpr int kTextPixels = 13;

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "WienTemperaturEinheit": the name of a control's companion, after the control.
std::string CompanionName(std::string_view control, const char* what) {
    return std::string(control) + what;
}

QLabel* AddText(QWidget& page, const std::string& name, const QString& text, LabelLook look) {
    QLabel* label = AddLabel(&page, name.c_str(), text, QRect(), look);
    label->setFont(SansSerifFont(kTextPixels, look != LabelLook::Hint));
    return label;
}

// One row: "T =", the field or result label, the unit.
void AddRow(QGridLayout& rows, QWidget& page, const PageControl& control, QWidget* value) {
    const int row = rows.rowCount();
    QLabel* symbol = AddText(page, CompanionName(control.name, "Beschriftung"),
                             FromView(control.symbol) + QStringLiteral(" ="), LabelLook::Bold);
    symbol->setBuddy(value);
    rows.addWidget(symbol, row, 0, Qt::AlignRight);
    rows.addWidget(value, row, 1);
    if (!control.unit.empty()) {
        rows.addWidget(AddText(page, CompanionName(control.name, "Einheit"), FromView(control.unit),
                               LabelLook::Bold),
                       row, 2);
    }
}

QLineEdit* AddField(QWidget& page, const PageControl& control) {
    QLineEdit* edit = AddEdit(&page, std::string(control.name).c_str(), QRect());
    edit->setFont(SansSerifFont(kTextPixels));
    // Results are written, not typed; they can still be selected and copied.
    edit->setReadOnly(control.role == ControlRole::Result);
    return edit;
}

QPushButton* AddPageButton(QWidget& page, std::string_view name, const QString& caption) {
    QPushButton* button = AddButton(&page, std::string(name).c_str(), caption, QRect());
    button->setFont(SansSerifFont(11, true));
    return button;
}

} // namespace

void LayOutFromDescription(const PageDescription& page, QWidget& pageWidget) {
    auto* column = new QVBoxLayout(&pageWidget);
    if (!page.heading.empty()) {
        column->addWidget(AddText(pageWidget, CompanionName(page.startButton, "Formel"),
                                  FromView(page.heading), LabelLook::Bold));
    }
    auto* rows = new QGridLayout;
    rows->setColumnStretch(1, 1);
    for (const PageControl& field : page.fields) {
        AddRow(*rows, pageWidget, field, AddField(pageWidget, field));
    }
    QLabel* message = nullptr;
    for (const PageControl& label : page.labels) {
        if (label.role == ControlRole::Message) {
            // Red as the pages' hints, though no hint to a field: what the page could not do.
            message = AddText(pageWidget, std::string(label.name), QString(), LabelLook::Bold);
            QPalette palette = message->palette();
            palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
            message->setPalette(palette);
            message->setWordWrap(true);
            continue;
        }
        QLabel* result = AddText(pageWidget, std::string(label.name), QString(), LabelLook::Bold);
        result->setTextInteractionFlags(Qt::TextSelectableByMouse);
        AddRow(*rows, pageWidget, label, result);
    }
    column->addLayout(rows);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(AddPageButton(pageWidget, page.startButton, QStringLiteral("Start")));
    if (!page.clearButton.empty()) {
        buttons->addWidget(AddPageButton(pageWidget, page.clearButton, QStringLiteral("Leeren")));
    }
    column->addLayout(buttons);
    if (message != nullptr) {
        column->addWidget(message);
    }
    column->addStretch();
}
