/*
 * Adds a row of buttons and a hidden text panel below the notebook and keeps the text in step with
 * the page shown. NotebookPages reports a change of page, FollowShownPage() connects that page's
 * binder the first time, and later solutions arrive through the binder's signal. ShowSolution() is
 * where the text and the buttons' enabled state are brought up to date, and it does nothing while
 * the panel is hidden. Showing or hiding the panel changes the contents' minimum height and the
 * window's size together, and the tab order is rebuilt whenever controls are added.
 */
#include "solution_panel.h"

#include <algorithm>

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "calculator_look.h"
#include "failure_box.h"
#include "notebook_pages.h"
#include "page_binder.h"
#include "screen_fit.h"
#include "solution_printing.h"
#include "window_look.h"
#include "window_zoom.h"

namespace {

// The buttons are drawn as the pages' buttons are, in rows with a margin of 4 pixels.
constexpr QSize kButtonSize(89, 25);
constexpr int kMargin = 4;
// 25 + 2 * 4 = 33 pixels, the height by which the constructor enlarges the contents and the
// window.
constexpr int kButtonRowHeight = kButtonSize.height() + 2 * kMargin;
// The panel's designed height: about thirteen lines of the solution and the row of its buttons.
constexpr int kPanelHeight = 260;
constexpr int kSolutionPixels = 13;

QPushButton* AddRowButton(QWidget* parent, QBoxLayout* row, const char* name,
                          const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(SansSerifFont(11, true));
    // A longer caption widens its button.
    button->setFixedSize(std::max(kButtonSize.width(), button->sizeHint().width()),
                         kButtonSize.height());
    row->addWidget(button);
    return button;
}

} // namespace

SolutionPanel::SolutionPanel(QWidget& window, QWidget& contents, QTabWidget& notebook,
                             NotebookPages& pages)
    : QWidget(&contents), window_(window), contents_(contents), pages_(pages) {
    setObjectName(QStringLiteral("RechenwegPanel"));
    auto* column = qobject_cast<QBoxLayout*>(contents.layout());
    // With spacing between the items the row would need more than the kButtonRowHeight added for
    // it below.
    column->setSpacing(0);
    // Showing the panel takes its room from the window's growth, never from the notebook.
    notebook.setMinimumHeight(contents.minimumHeight());

    showRow_ = new QHBoxLayout;
    showRow_->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    showRow_->setSpacing(kMargin);
    showButton_ = AddRowButton(&contents, showRow_, "RechenwegButton", QStringLiteral("Rechenweg"));
    showButton_->setCheckable(true);
    showButton_->setToolTip(QStringLiteral("Zeigt den Rechenweg der Seite unter dem Notizbuch"));
    showRow_->addStretch();
    column->addLayout(showRow_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, 0, kMargin, kMargin);
    layout->setSpacing(kMargin);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Rechenweg"));
    text_->setReadOnly(true);
    // Has to follow setReadOnly(), which sets the interaction flags itself and would drop
    // selection by keyboard.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab moves on to the buttons below instead of being handled by the text.
    text_->setTabChangesFocus(true);
    text_->setFont(SansSerifFont(kSolutionPixels));
    text_->setPlaceholderText(QString::fromUtf8("Nach „Start“ steht hier der Rechenweg."));
    // Read out by its name; its description names the page, as it follows the page shown.
    text_->setAccessibleName(QStringLiteral("Rechenweg"));
    layout->addWidget(text_);
    // The row leaves room for further buttons beside "Kopieren".
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(kMargin);
    copyButton_ = AddRowButton(this, buttonRow, "KopierenButton", QStringLiteral("Kopieren"));
    copyButton_->setToolTip(QStringLiteral("Legt den Rechenweg als Text in die Zwischenablage"));
    printButton_ = AddRowButton(this, buttonRow, "DruckenButton", QStringLiteral("Drucken…"));
    printButton_->setToolTip(QStringLiteral("Zeigt den Rechenweg in der Druckvorschau"));
    pdfButton_ = AddRowButton(this, buttonRow, "PdfButton", QStringLiteral("Als PDF speichern…"));
    pdfButton_->setToolTip(QStringLiteral("Speichert den Rechenweg als PDF-Datei"));
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    setMinimumHeight(kPanelHeight);
    // The explicit hide keeps the panel from appearing together with the window; ShowSolution()
    // tests this state.
    hide();
    column->addWidget(this, 1);

    contents.setMinimumHeight(contents.minimumHeight() + kButtonRowHeight);
    ResizeWindowBy(window, QSize(0, kButtonRowHeight));

    connect(showButton_, &QPushButton::toggled, this, &SolutionPanel::SetShown);
    connect(copyButton_, &QPushButton::clicked, this, &SolutionPanel::CopySolution);
    connect(printButton_, &QPushButton::clicked, this, &SolutionPanel::PrintSolutionClick);
    connect(pdfButton_, &QPushButton::clicked, this, &SolutionPanel::SaveSolutionClick);
    connect(&pages, &NotebookPages::shownChanged, this, &SolutionPanel::FollowShownPage);
    connect(&pages, &NotebookPages::built, this, &SolutionPanel::KeepLastInTabChain);
    // The signals report changes from now on, so the page already shown is taken up here.
    FollowShownPage();
}

QPushButton* SolutionPanel::AddButtonBeside(const char* name, const QString& caption) {
    // AddRowButton() appends to the row it is given. A row of its own lets the button be inserted
    // ahead of the stretch afterwards.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    QPushButton* button = AddRowButton(&contents_, row, name, caption);
    // Before the stretch that closes the row.
    showRow_->insertLayout(showRow_->count() - 1, row);
    besideButtons_.append(button);
    KeepLastInTabChain();
    return button;
}

void SolutionPanel::AddAtRowEnd(QWidget* control) {
    control->setFixedHeight(kButtonSize.height()); // as high as the row's buttons
    showRow_->addWidget(control);
    besideButtons_.append(control);
    KeepLastInTabChain();
}

void SolutionPanel::FollowShownPage() {
    PageBinder* binder = ShownBinder();
    // The set keeps a binder from being connected again each time its page comes back, which would
    // run the update several times for one solution.
    if (binder != nullptr && !followed_.contains(binder)) {
        followed_.insert(binder);
        connect(binder, &PageBinder::solutionChanged, this, [this, binder] {
            // Connections to pages visited earlier stay in place, so a solution of a page no
            // longer shown must not replace the text.
            if (binder == ShownBinder()) {
                ShowSolution();
            }
        });
    }
    text_->setAccessibleDescription(SolutionDescription());
    ShowSolution();
}

void SolutionPanel::KeepLastInTabChain() {
    // The focus chain is a ring, so the window's predecessor is its last widget. The walk goes
    // backwards over widgets that take no focus and over the panel's own controls to the last
    // control of the pages; arriving back at the window means there is none, and the order is left
    // alone.
    QWidget* last = window_.previousInFocusChain();
    while (last != &window_ && (last->focusPolicy() == Qt::NoFocus || isAncestorOf(last) ||
                                last == showButton_ || besideButtons_.contains(last))) {
        last = last->previousInFocusChain();
    }
    if (last != &window_) {
        QList<QWidget*> chain{last, showButton_};
        chain.append(besideButtons_);
        chain << text_ << copyButton_ << printButton_ << pdfButton_;
        // Linked from front to back, because each call moves the second widget behind the first;
        // in another order a later call could tear apart a pair already linked.
        for (qsizetype next = 1; next < chain.size(); ++next) {
            QWidget::setTabOrder(chain[next - 1], chain[next]);
        }
    }
}

void SolutionPanel::SetShown(bool shown) {
    setVisible(shown);
    // The minimum height is set in zoomed pixels here, while ResizeWindowBy() is handed the
    // designed height.
    const int panelHeight = ZoomedPixels(contents_, kPanelHeight);
    contents_.setMinimumHeight(contents_.minimumHeight() + (shown ? panelHeight : -panelHeight));
    ResizeWindowBy(window_, QSize(0, shown ? kPanelHeight : -kPanelHeight));
    // Solutions that arrived while the panel was hidden were not taken over, so the text is
    // fetched now.
    if (shown) {
        ShowSolution();
    }
}

void SolutionPanel::ShowSolution() {
    // isHidden() asks about the panel itself. isVisible() would also be false while the window is
    // not yet on screen, and the text would then stay old.
    if (isHidden()) {
        return;
    }
    const PageBinder* binder = ShownBinder();
    const QString text = binder != nullptr ? binder->Solution() : QString();
    // Setting the text resets cursor, selection and scroll position, so an unchanged solution is
    // left untouched.
    if (text_->toPlainText() != text) {
        text_->setPlainText(text);
    }
    for (QPushButton* button : {copyButton_, printButton_, pdfButton_}) {
        button->setEnabled(!text.isEmpty());
    }
}

void SolutionPanel::CopySolution() {
    QGuiApplication::clipboard()->setText(text_->toPlainText());
}

// "Drucken…" and "Als PDF speichern…": the solution shown under the title of its page's tab.
void SolutionPanel::PrintSolutionClick() {
    RunGuarded(
        [this] { PrintSolution(&window_, ShownPageTitle(), text_->toPlainText().toStdString()); });
}

void SolutionPanel::SaveSolutionClick() {
    RunGuarded([this] {
        SaveSolutionAsPdf(&window_, ShownPageTitle(), text_->toPlainText().toStdString());
    });
}

QString SolutionPanel::ShownPageTitle() const {
    QWidget* page = pages_.Shown();
    // A tab's page is not a direct child of its QTabWidget, which keeps its pages in an inner
    // stack, hence the climb. The first notebook met is the innermost, the one that has the page
    // itself as a tab.
    for (QWidget* above = page != nullptr ? page->parentWidget() : nullptr; above != nullptr;
         above = above->parentWidget()) {
        if (auto* notebook = qobject_cast<QTabWidget*>(above)) {
            return notebook->tabText(notebook->indexOf(page)).trimmed();
        }
    }
    return {};
}

QString SolutionPanel::SolutionDescription() const {
    QStringList captions; // from the page shown up to its group
    QWidget* shown = pages_.Shown();
    for (QWidget* above = shown != nullptr ? shown->parentWidget() : nullptr; above != nullptr;
         above = above->parentWidget()) {
        auto* notebook = qobject_cast<QTabWidget*>(above);
        for (int tab = 0; notebook != nullptr && tab < notebook->count(); ++tab) {
            QWidget* page = notebook->widget(tab);
            // In the innermost notebook the tab is the page itself; in those further out it is the
            // tab that contains it.
            if (page == shown || page->isAncestorOf(shown)) {
                captions.append(notebook->tabText(tab).trimmed());
                break;
            }
        }
    }
    if (captions.isEmpty()) {
        return QStringLiteral("Rechenweg");
    }
    // Captions run from the inside out. For "nur  r", "fotometrisch", "Entfernungen" the first
    // becomes the page's name, and the other two are reversed to "Entfernungen – fotometrisch" in
    // the brackets.
    QString description = QString::fromUtf8("Rechenweg der Seite „%1“").arg(captions.takeFirst());
    if (!captions.isEmpty()) {
        std::reverse(captions.begin(), captions.end());
        description += QStringLiteral(" (%1)").arg(captions.join(QString::fromUtf8(" – ")));
    }
    return description;
}

PageBinder* SolutionPanel::ShownBinder() const {
    QWidget* page = pages_.Shown();
    // PageBinder makes the page widget its parent, so it is found among the direct children.
    return page != nullptr ? page->findChild<PageBinder*>(QString(), Qt::FindDirectChildrenOnly)
                           : nullptr;
}
