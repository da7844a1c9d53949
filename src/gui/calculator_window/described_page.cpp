#include "described_page.h"

#include <string>
#include <vector>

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

// The pages' texts and fields are drawn at 10 points, as on the pages laid out by hand, and
// their buttons as wide as theirs.
constexpr int kTextPixels = 13;
constexpr int kButtonPixels = 11;
constexpr int kButtonWidth = 89;
// Room around the page and between its parts: a page of eight rows fits the notebook.
constexpr int kMargin = 6;
constexpr int kRowSpacing = 4;
constexpr int kColumnSpacing = 6;
constexpr int kGroupSpacing = 12;

// The longest text a field of six significant digits shows: the fields are as wide as that, not
// as the page.
const QString kWidestNumber = QStringLiteral("-8,88888E-308");

// "WienTemperaturEinheit": the name of a control's companion, after the control.
std::string CompanionName(std::string_view control, const char* what) {
    return std::string(control) + what;
}

QLabel* AddText(QWidget& page, const std::string& name, const QString& text, LabelLook look) {
    QLabel* label = AddLabel(&page, name.c_str(), text, QRect(), look);
    label->setFont(SansSerifFont(kTextPixels, look != LabelLook::Hint));
    return label;
}

// "v_F =" with the part after "_" as a subscript, "T =" as it is.
QString SymbolText(std::string_view symbol) {
    const QString text = QString::fromUtf8(symbol);
    const qsizetype lowLine = text.indexOf(QLatin1Char('_'));
    if (lowLine < 0) {
        return text.toHtmlEscaped() + QStringLiteral(" =");
    }
    return text.left(lowLine).toHtmlEscaped() + QStringLiteral("<sub>") +
           text.mid(lowLine + 1).toHtmlEscaped() + QStringLiteral("</sub> =");
}

// One row: "T =", the field or result label, the unit; a value without unit may take the
// unit's room too (a result text such as "geht auf und unter").
void AddRow(QGridLayout& rows, QWidget& page, const PageControl& control, QWidget* value) {
    const int row = rows.rowCount();
    QLabel* symbol = AddText(page, CompanionName(control.name, "Beschriftung"),
                             SymbolText(control.symbol), LabelLook::Bold);
    symbol->setTextFormat(Qt::RichText);
    symbol->setBuddy(value);
    rows.addWidget(symbol, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    if (control.unit.empty()) {
        rows.addWidget(value, row, 1, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
        return;
    }
    rows.addWidget(value, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    rows.addWidget(AddText(page, CompanionName(control.name, "Einheit"),
                           QString::fromUtf8(control.unit), LabelLook::Bold),
                   row, 2);
}

QLineEdit* AddField(QWidget& page, const PageControl& control) {
    QLineEdit* edit = AddEdit(&page, std::string(control.name).c_str(), QRect());
    edit->setFont(SansSerifFont(kTextPixels));
    // Qt's own width is that of 17 "x"; a field here is as wide as the widest number.
    const QFontMetrics metrics = edit->fontMetrics();
    edit->setFixedWidth(edit->sizeHint().width() -
                        17 * metrics.horizontalAdvance(QLatin1Char('x')) +
                        metrics.horizontalAdvance(kWidestNumber));
    // Results are written, not typed; they can still be selected and copied.
    edit->setReadOnly(control.role == ControlRole::Result);
    return edit;
}

QPushButton* AddPageButton(QWidget& page, std::string_view name, const QString& caption) {
    QPushButton* button = AddButton(&page, std::string(name).c_str(), caption, QRect());
    button->setFont(SansSerifFont(kButtonPixels, true));
    button->setMinimumWidth(kButtonWidth);
    return button;
}

QGridLayout* NewRows() {
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(kColumnSpacing);
    rows->setVerticalSpacing(kRowSpacing);
    return rows;
}

// The line in which the page tells what it cannot compute: red as the pages' hints, though no
// hint to a field, and wrapped within its column.
QLabel* AddMessageLine(QWidget& page, const PageControl& control) {
    QLabel* message = AddText(page, std::string(control.name), QString(), LabelLook::Bold);
    QPalette palette = message->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    message->setPalette(palette);
    // It takes the width of the column and asks for none of its own, so that a message shown
    // neither widens the page nor moves the results beside it; every message's words are short.
    message->setWordWrap(true);
    message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return message;
}

} // namespace

void LayOutFromDescription(const PageDescription& page, QWidget& pageWidget) {
    auto* column = new QVBoxLayout(&pageWidget);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kRowSpacing);
    if (!page.heading.empty()) {
        QLabel* heading = AddText(pageWidget, CompanionName(page.startButton, "Formel"),
                                  QString::fromUtf8(page.heading), LabelLook::Bold);
        heading->setWordWrap(true);
        column->addWidget(heading);
    }

    // What the pupil gives on the left, with the buttons and the message line below it; what
    // only "Start" writes on the right.
    QGridLayout* given = NewRows();
    QGridLayout* results = NewRows();
    // The tab key runs through the given fields, the buttons, then the results.
    std::vector<QWidget*> tabOrder;
    std::vector<QWidget*> resultFields;
    for (const PageControl& field : page.fields) {
        const bool result = field.role == ControlRole::Result;
        QLineEdit* edit = AddField(pageWidget, field);
        (result ? resultFields : tabOrder).push_back(edit);
        AddRow(result ? *results : *given, pageWidget, field, edit);
    }
    QLabel* message = nullptr;
    for (const PageControl& label : page.labels) {
        if (label.role == ControlRole::Message) {
            message = AddMessageLine(pageWidget, label);
            continue;
        }
        QLabel* result = AddText(pageWidget, std::string(label.name), QString(), LabelLook::Bold);
        result->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // At least as wide as the widest number, whatever it shows, so that a result written
        // never makes the page need more width; a text result ("geht auf und unter") wraps in
        // its column rather than widening the page.
        result->setWordWrap(true);
        result->setMinimumWidth(result->fontMetrics().horizontalAdvance(kWidestNumber));
        AddRow(*results, pageWidget, label, result);
    }

    auto* left = new QVBoxLayout;
    left->setSpacing(kRowSpacing);
    left->addLayout(given);
    auto* buttons = new QHBoxLayout;
    tabOrder.push_back(AddPageButton(pageWidget, page.startButton, QStringLiteral("Start")));
    buttons->addWidget(tabOrder.back());
    if (!page.clearButton.empty()) {
        tabOrder.push_back(AddPageButton(pageWidget, page.clearButton, QStringLiteral("Leeren")));
        buttons->addWidget(tabOrder.back());
    }
    buttons->addStretch();
    tabOrder.insert(tabOrder.end(), resultFields.begin(), resultFields.end());
    for (std::size_t next = 1; next < tabOrder.size(); ++next) {
        QWidget::setTabOrder(tabOrder[next - 1], tabOrder[next]);
    }
    left->addLayout(buttons);
    if (message != nullptr) {
        left->addWidget(message);
    }
    left->addStretch();

    auto* groups = new QHBoxLayout;
    groups->setSpacing(kGroupSpacing);
    groups->addLayout(left);
    if (results->count() > 0) {
        auto* right = new QVBoxLayout;
        right->addLayout(results);
        right->addStretch();
        groups->addLayout(right);
    } else {
        delete results;
    }
    groups->addStretch();
    column->addLayout(groups);
    column->addStretch();
}
