#include "astro.h"

#include <QPushButton>
#include <QTabWidget>

#include "calculator_look.h"
#include "notebook_pages.h"
#include "screen_fit.h"
#include "solution_panel.h"
#include "window_look.h"
#include "worksheet_dialog.h"

TForm3* Form3 = nullptr;

namespace {

enum Group { Conversions, Laws, Distances };

} // namespace

TForm3::TForm3(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Zenitor-Testv. von www.zenitor.example.org"));
    setFont(SansSerifFont(11));
    move(422, 105);
    resize(379, 272);

    // The notebooks lie in a scroll area, for screens smaller than the window.
    QWidget* contents = AddScrollingContents(this, size());
    TabbedNotebook1 = AddNotebook(
        contents, "TabbedNotebook1",
        {QStringLiteral("Umrechnungen"), QStringLiteral("Gesetze"), QStringLiteral("Entfernungen")},
        Distances);
    FillWith(contents, TabbedNotebook1);

    // The notebooks are made here, each page's controls when its tab is first shown.
    pages_ = new NotebookPages(*TabbedNotebook1);
    CreateConversionPages(TabbedNotebook1->widget(Conversions));
    CreateLawPages(TabbedNotebook1->widget(Laws));
    CreateDistancePages(TabbedNotebook1->widget(Distances));
    pages_->Follow();
    // Below the notebook: the worked solution of the page that is shown, and beside its button
    // "Aufgabenblatt…", so that the row of tabs keeps its whole width for the tabs.
    auto* solution = new SolutionPanel(*this, *contents, *TabbedNotebook1, *pages_);
    OpenWorksheetDialogBy(
        *solution->AddButtonBeside("Aufgabenblatt", QString::fromUtf8("Aufgabenblatt…")));
}

void TForm3::CreateWhenShown(QWidget* page, void (TForm3::*create)(QWidget* page)) {
    pages_->BuildWhenShown(page, [this, create](QWidget* shown) { (this->*create)(shown); });
}
