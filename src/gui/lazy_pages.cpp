#include "lazy_pages.h"

#include <utility>

#include <QEvent>
#include <QWidget>

namespace {

// Runs the build of one page at the first time the page is shown, then ends itself.
class FirstShow : public QObject {
public:
    FirstShow(QWidget* page, std::function<void()> run)
        : QObject(page), page_(page), run_(std::move(run)) {
        page->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == page_ && event->type() == QEvent::Show) {
            page_->removeEventFilter(this);
            const std::function<void()> run = std::move(run_);
            deleteLater();
            run();
        }
        return false;
    }

private:
    QWidget* page_;
    std::function<void()> run_;
};

} // namespace

void LazyPages::BuildWhenShown(QWidget* page, Build build) {
    new FirstShow(page, [this, page, build = std::move(build)] { BuildNow(page, build); });
}

void LazyPages::BuildNow(QWidget* page, const Build& build) {
    build(page);
    // The page is visible already: controls added to it now appear only when shown, as the
    // window would have shown them with the page (a control the build hid stays hidden).
    for (QWidget* control : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            control->show();
        }
    }
    emit built(page);
}
