#include "astro.h"

#include <QTabWidget>

#include "calculator_notebooks.h"
#include "screen_fit.h"
#include "solution_panel.h"
#include "window_look.h"
#include "worksheet_dialog.h"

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
    AddWorksheetButton(*TabbedNotebook1);
    // As wide as the rows of tabs need, so that each shows its tabs whole.
    const int needed = contents->minimumSizeHint().width();
    if (needed > width()) {
        contents->setMinimumWidth(needed);
        resize(needed, height());
    }
    // Below the notebook: the worked solution of the page that is shown.
    new SolutionPanel(*this, *contents, *TabbedNotebook1, *notebooks.pages);
}

QWidget* TForm3::ShowPage(const PageDescription& page) {
    return ShowCalculatorPage(*TabbedNotebook1, page);
}
