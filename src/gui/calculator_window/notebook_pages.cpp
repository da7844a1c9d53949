/*
 * Walks from the outermost notebook through the current page of each nested one, building pages on
 * the way whose build is still pending. BuildWhenShown() has to register a page before it is first
 * reached, and Follow() then connects the notebooks and builds the first path.
 */
#include "notebook_pages.h"

#include <utility>

#include <QTabWidget>

namespace {

QTabWidget* NestedNotebook(const QWidget& page) {
    return page.findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

NotebookPages::NotebookPages(QTabWidget& notebook) : QObject(&notebook), notebook_(notebook) {}

void NotebookPages::BuildWhenShown(QWidget* page, Build build) {
    unbuilt_.insert(page, std::move(build));
}

void NotebookPages::Follow() {
    // findChildren() covers the whole subtree but not the notebook it is called on, hence the
    // prepend. A notebook added later is not connected.
    QList<QTabWidget*> notebooks = notebook_.findChildren<QTabWidget*>();
    notebooks.prepend(&notebook_);
    for (QTabWidget* notebook : notebooks) {
        connect(notebook, &QTabWidget::currentChanged, this, [this] {
            // Building comes first, so that receivers of shownChanged() find the page's controls.
            BuildShown();
            emit shownChanged();
        });
    }
    BuildShown();
}

QWidget* NotebookPages::Shown() const {
    QWidget* page = notebook_.currentWidget();
    while (page != nullptr) {
        const QTabWidget* nested = NestedNotebook(*page);
        if (nested == nullptr) {
            break;
        }
        page = nested->currentWidget();
    }
    return page;
}

void NotebookPages::BuildShown() {
    for (QWidget* page = notebook_.currentWidget(); page != nullptr;) {
        const auto unbuilt = unbuilt_.constFind(page);
        if (unbuilt != unbuilt_.cend()) {
            // Copied and erased before it runs: erasing destroys the stored function, and a build
            // that changes a current tab re-enters here and must not build this page again.
            const Build build = *unbuilt;
            unbuilt_.erase(unbuilt);
            build(page);
            // Controls added to a page already visible appear only when shown, as the window
            // would have shown them with the page; a control the build hid stays hidden.
            for (QWidget* control :
                 page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
                    control->show();
                }
            }
            emit built(page);
        }
        const QTabWidget* nested = NestedNotebook(*page);
        page = nested != nullptr ? nested->currentWidget() : nullptr;
    }
}
