/*
 * Builds the labels, fields, buttons and notebooks that the calculator's pages are put together
 * from, and sets their tab order and filling layouts. Each Add function creates its widget as a
 * child of the one passed in, which therefore owns it, and returns it so that the caller can still
 * change font or size. Geometry is taken as given; nothing here measures text.
 */
#include "calculator_look.h"

#include <cmath>

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "accessible_names.h"
#include "page_keys.h"
#include "window_look.h"
#include "window_zoom.h"

namespace {

constexpr int WindowFontPixels = 11;
constexpr int TabSpace = 8;

// Bold yields an invalid colour, which AddLabel takes as the sign to leave the label's palette
// alone, so such text follows the application's colours.
QColor ColourOf(LabelLook look) {
    switch (look) {
    case LabelLook::Heading:
        return QColor(0, 0, 255);
    case LabelLook::Hint:
        return QColor(255, 0, 0);
    case LabelLook::Bold:
        break;
    }
    return QColor();
}

// The application's style with less room beside each tab caption, zoomed with the caption.
class NarrowTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) {
            // The zoom is asked for at every query rather than stored. At a factor of 1.5 the
            // space is 8 * 1.5 = 12 pixels.
            return static_cast<int>(std::lround(TabSpace * ZoomFactor()));
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

QLabel* AddLabel(QWidget* page, const char* name, const QString& text, const QRect& geometry,
                 LabelLook look) {
    auto* label = new QLabel(text, page);
    // The name is read as Latin-1, so it should hold no UTF-8 characters beyond ASCII.
    label->setObjectName(QLatin1String(name));
    // Pages write results into some labels: texts, never markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(SansSerifFont(WindowFontPixels, true));
    const QColor colour = ColourOf(look);
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    label->setGeometry(geometry);
    if (look == LabelLook::Hint) {
        MarkAsPageHint(label);
    }
    return label;
}

QLineEdit* AddEdit(QWidget* page, const char* name, const QRect& geometry) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    return edit;
}

QPushButton* AddButton(QWidget* page, const char* name, const QString& caption,
                       const QRect& geometry) {
    auto* button = new QPushButton(caption, page);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

QTabWidget* AddNotebook(QWidget* parent, const char* name, const QStringList& captions,
                        int firstPage) {
    auto* notebook = new QTabWidget(parent);
    notebook->setObjectName(QLatin1String(name));
    for (const QString& caption : captions) {
        // addTab takes ownership of the empty page, which is why it is created without a parent.
        notebook->addTab(new QWidget, caption);
    }
    // The page can be chosen only once the tabs exist, as Qt ignores an index that is out of
    // range.
    notebook->setCurrentIndex(firstPage);
    // Every tab is shown whole, never behind scroll arrows: the row's width is the notebook's
    // least width, which the window's layout makes room for.
    notebook->tabBar()->setUsesScrollButtons(false);
    notebook->tabBar()->setElideMode(Qt::ElideNone);
    NameNotebookTabs(notebook);
    TurnPagesWithCtrlPageKeys(notebook);
    return notebook;
}

void NarrowTabs(QTabWidget* notebook) {
    auto* style = new NarrowTabStyle;
    // setStyle does not take ownership, so the notebook is made the parent and deletes the style
    // along with itself.
    style->setParent(notebook);
    notebook->tabBar()->setStyle(style);
}

void FillWith(QWidget* parent, QWidget* child) {
    // The parent must not have a layout yet, because Qt does not replace an existing one. Adding
    // the child also makes it a child of the parent.
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
}

// Links neighbours pair by pair: {A, B, C} sets A to B, then B to C. The order matters, since each
// call builds on the one before. A chain of one widget or none changes nothing.
void SetTabChain(std::initializer_list<QWidget*> chain) {
    QWidget* previous = nullptr;
    for (QWidget* next : chain) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    }
}
