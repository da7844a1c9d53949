#include "astro.h"

#include <QEvent>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "calculator_notebooks.h"
#include "failure_box.h"
#include "notebook_pages.h"
#include "screen_fit.h"
#include "solution_panel.h"
#include "window_look.h"
#include "worksheet_dialog.h"
#include "zoom_button.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Zenitor-Testv. von www.zenitor.example.org"));
    setFont(SansSerifFont(11));
    move(422, 105);
    resize(379, 272);

    // The notebooks lie in a scroll area, for screens smaller than the window.
    QWidget* contents = AddScrollingContents(this, size());
    const CalculatorNotebooks notebooks = AddCalculatorNotebooks(contents);
    TabbedNotebook1 = notebooks.outermost;
    // As wide as the rows of tabs need, so that each shows its tabs whole, and as the pages laid
    // out from their descriptions need, once made and whatever they show: never narrower than
    // designed.
    contents->installEventFilter(this);
    GrowToFit(*contents);
    connect(notebooks.pages, &NotebookPages::built, this, [this, contents](QWidget* page) {
        ForgetSizesUpTo(*page, *contents);
        GrowToFit(*contents);
    });
    // Below the notebook: the worked solution of the page that is shown, and beside its button
    // "Aufgabenblatt…", so that the row of tabs keeps its whole width for the tabs.
    auto* solution = new SolutionPanel(*this, *contents, *TabbedNotebook1, *notebooks.pages);
    OpenWorksheetDialogBy(
        *solution->AddButtonBeside("Aufgabenblatt", QString::fromUtf8("Aufgabenblatt…")));
    QPushButton* sky =
        solution->AddButtonBeside("SternhimmelButton", QString::fromUtf8("Sternhimmel…"));
    sky->setToolTip(QString::fromUtf8("Zeigt den Himmel über dem Ort mit Auf- und Untergängen"));
    connect(sky, &QPushButton::clicked, this, [this] { RunGuarded([this] { emit skyWanted(); }); });
    // The zoom of every window at the row's right end.
    solution->AddAtRowEnd(NewZoomButton(contents));
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    // A page's texts or controls have changed what its layout needs.
    if (event->type() == QEvent::LayoutRequest) {
        GrowToFit(*static_cast<QWidget*>(watched));
    }
    return QWidget::eventFilter(watched, event);
}

void TForm3::ForgetSizesUpTo(QWidget& page, QWidget& contents) {
    // Left to the events, each level would learn what the one below needs only from the next
    // round of events, and the page would be shown narrower than its layout meanwhile. So every
    // widget from the new page up to the contents forgets its sizes now: its own layout's and
    // the ones its parent's layout keeps of it (a notebook has no layout, only the latter).
    for (QWidget* widget = &page; widget != nullptr; widget = widget->parentWidget()) {
        if (widget->layout() != nullptr) {
            widget->layout()->invalidate();
        }
        widget->updateGeometry();
        if (widget == &contents) {
            break;
        }
    }
}

void TForm3::GrowToFit(QWidget& contents) {
    const int needed = contents.minimumSizeHint().width();
    if (needed <= contents.minimumWidth()) {
        return;
    }
    contents.setMinimumWidth(needed);
    if (needed > width()) {
        resize(needed, height());
    }
    // Laid out at once, not with the next round of events.
    if (contents.width() < needed) {
        contents.resize(needed, contents.height());
    }
    contents.layout()->activate();
}

QWidget* TForm3::ShowPage(const PageDescription& page) {
    return ShowCalculatorPage(*TabbedNotebook1, page);
}
