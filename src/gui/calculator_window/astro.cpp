#include "astro.h"

#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "calculator_notebooks.h"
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
    // Below the notebook: the worked solution of the page that is shown, and beside its button
    // "Aufgabenblatt…", so that the row of tabs keeps its whole width for the tabs.
    auto* solution = new SolutionPanel(*this, *contents, *TabbedNotebook1, *notebooks.pages);
    OpenWorksheetDialogBy(
        *solution->AddButtonBeside("Aufgabenblatt", QString::fromUtf8("Aufgabenblatt…")));
    // The zoom of every window at the row's right end.
    solution->AddAtRowEnd(NewZoomButton(contents));
}

QWidget* TForm3::ShowPage(const PageDescription& page) {
    return ShowCalculatorPage(*TabbedNotebook1, page);
}
