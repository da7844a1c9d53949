/*
 * Installs an event filter, owned by its notebook, that turns the page on Ctrl+PgDown or Ctrl+PgUp
 * and wraps at both ends.
 */
#include "page_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTabWidget>

namespace {

class CtrlPageKeys : public QObject {
public:
    explicit CtrlPageKeys(QTabWidget* notebook) : QObject(notebook), notebook_(notebook) {
        notebook->installEventFilter(this);
    }

    // Key presses that the control with the focus left alone reach the notebooks around it,
    // the innermost first.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != notebook_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must be exactly Ctrl, and a notebook with fewer than two pages lets the
        // key pass to one around it.
        if (key->modifiers() != Qt::ControlModifier ||
            (key->key() != Qt::Key_PageDown && key->key() != Qt::Key_PageUp) ||
            notebook_->count() < 2) {
            return false;
        }
        const int step = key->key() == Qt::Key_PageDown ? 1 : -1;
        // Adding the count keeps the remainder from going negative: from page 0 of 3 backwards, (0
        // - 1 + 3) % 3 is 2.
        notebook_->setCurrentIndex((notebook_->currentIndex() + step + notebook_->count()) %
                                   notebook_->count());
        return true;
    }

private:
    QTabWidget* notebook_;
};

} // namespace

void TurnPagesWithCtrlPageKeys(QTabWidget* notebook) {
    new CtrlPageKeys(notebook);
}
