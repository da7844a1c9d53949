/*
 * Keeps windows usable on small screens: their contents scroll, and they are shrunk and moved into
 * the screen's available area when the program shows them. AddScrollingContents fills the window
 * with a scroll area, hands back the widget that takes the controls and calls KeepOnScreen. That
 * hangs an event filter on the window, which runs FitOnScreen at a show event. ScrollIntoView
 * stands apart and climbs from a control to the nearest scroll area round it.
 */
#include "screen_fit.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace {

// Fits the window into its screen's available area when it is shown.
class ScreenFit : public QObject {
public:
    explicit ScreenFit(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A spontaneous show comes from the window system, as when a minimised window is restored;
        // it leaves the window where the user put it.
        if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous()) {
            FitOnScreen(window_);
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

QWidget* AddScrollingContents(QWidget* window, const QSize& designedSize) {
    auto* area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("WindowScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    // Not a stop of the tab key: the tab order runs through the controls alone, and the scroll
    // area brings each control it reaches into view.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("WindowContents"));
    // The contents grow with the window but not below this size; in a smaller window the scroll
    // bars appear.
    contents->setMinimumSize(designedSize);
    contents->setBackgroundRole(window->backgroundRole());
    area->setWidget(contents);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    KeepOnScreen(window);
    return contents;
}

void KeepOnScreen(QWidget* window) {
    // The window is the filter's parent and deletes it.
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
    // QRect::right() is left + width - 1, hence the + 1: on a screen from 0 to 1919, a frame 800
    // wide starts at 1120 at most. The size was bounded above, so the lower limit does not pass
    // the upper one.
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
            area->ensureWidgetVisible(control);
            return;
        }
    }
}
