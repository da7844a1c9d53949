#include "screen_fit.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "window_zoom.h"

namespace {

// Fits the window into its screen's available area when it is shown.
class ScreenFit : public QObject {
public:
    explicit ScreenFit(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous()) {
            FitOnScreen(window_);
        }
        return false;
    }

private:
    QWidget* window_;
};

// Scrolls the bar the least that brings a stretch of the contents into the visible part, or,
// where the stretch is longer than that part, its middle into the middle.
void ScrollToStretch(QScrollBar* bar, int start, int length, int visible) {
    int value = bar->value();
    if (length > visible) {
        value = start + length / 2 - visible / 2;
    } else if (start < value) {
        value = start;
    } else if (start + length > value + visible) {
        value = start + length - visible;
    }
    bar->setValue(value);
}

// Scrolls the area until the control is seen whole, or, where it is larger than the area, its
// middle. (Qt's own scrolling brings only the text cursor of a field into view.)
void ShowWhole(QScrollArea* area, const QWidget* control) {
    const QRect rect(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
    ScrollToStretch(area->horizontalScrollBar(), rect.x(), rect.width(), area->viewport()->width());
    ScrollToStretch(area->verticalScrollBar(), rect.y(), rect.height(), area->viewport()->height());
}

// A scroll area that brings the control the tab key reaches into view whole.
class WholeControlsScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    bool focusNextPrevChild(bool next) override {
        if (!QScrollArea::focusNextPrevChild(next)) {
            return false;
        }
        if (const QWidget* control = focusWidget();
            control != nullptr && widget() != nullptr && widget()->isAncestorOf(control)) {
            ShowWhole(this, control);
        }
        return true;
    }
};

} // namespace

QWidget* AddScrollingContents(QWidget* window, const QSize& designedSize) {
    auto* area = new WholeControlsScrollArea(window);
    area->setObjectName(QStringLiteral("WindowScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    // Not a stop of the tab key: the tab order runs through the controls alone, and the scroll
    // area brings each control it reaches into view.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("WindowContents"));
    if (designedSize.isValid()) {
        contents->setMinimumSize(designedSize);
    }
    contents->setBackgroundRole(window->backgroundRole());
    area->setWidget(contents);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    KeepOnScreen(window);
    // Its sizes are drawn in pixels: the zoom makes them larger.
    DesignInPixels(window);
    return contents;
}

void KeepOnScreen(QWidget* window) {
    new ScreenFit(window);
}

void FitOnScreen(QWidget* window) {
    if (window->isMaximized() || window->isFullScreen()) {
        return;
    }
    // A top-level window's position is that of its frame.
    const QMargins frame =
        window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
    const QRect outer(window->pos(), window->size().grownBy(frame));
    QScreen* screen = QGuiApplication::screenAt(outer.center());
    if (screen == nullptr) {
        screen = window->screen();
    }
    const QRect available = screen->availableGeometry();
    const QSize size = window->size().boundedTo(available.size().shrunkBy(frame));
    if (size != window->size()) {
        window->resize(size);
    }
    const QSize outerSize = size.grownBy(frame);
    const int left =
        std::clamp(outer.left(), available.left(), available.right() + 1 - outerSize.width());
    const int top =
        std::clamp(outer.top(), available.top(), available.bottom() + 1 - outerSize.height());
    if (QPoint(left, top) != outer.topLeft()) {
        window->move(left, top);
    }
}

void ScrollIntoView(QWidget* control) {
    for (QWidget* parent = control->parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(parent)) {
            ShowWhole(area, control);
            return;
        }
    }
}

void FitMessageIntoWindow(QLabel* label) {
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}
