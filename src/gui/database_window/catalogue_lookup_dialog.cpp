/*
 * Every change of the search text runs a catalogue search whose matches fill the list, and taking
 * over a row hands that star to the callback given at construction. Between the two steps the
 * dialog keeps only HR numbers, in list order, and looks the star up again when it is taken. The
 * widgets' signals reach both handlers through one guard template, and the handlers read what they
 * need from the widgets.
 */
#include "catalogue_lookup_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "catalogue/catalogue_lookup.h"
#include "catalogue/catalogue_records.h"
#include "failure_box.h"
#include "installed_sky_catalogue.h"
#include "regional_settings.h"
#include "screen_fit.h"
#include "window_look.h"

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// The dialog keeps takeOver for its whole life and calls it once for each star taken, so whatever
// the callback refers to must stay alive as long as the dialog can be used.
CatalogueLookupDialog::CatalogueLookupDialog(std::function<void(const CatalogueStar&)> takeOver,
                                             QWidget* parent)
    : QDialog(parent), takeOver_(std::move(takeOver)) {
    setObjectName(QStringLiteral("CatalogueLookupDialog"));
    setWindowTitle(QStringLiteral("Stern aus dem Katalog"));
    setModal(false);
    resize(460, 420);

    SearchLabel = new QLabel(QStringLiteral("&Suchen:"), this);
    SearchLabel->setObjectName(QStringLiteral("SearchLabel"));
    SearchEdit = new QLineEdit(this);
    SearchEdit->setObjectName(QStringLiteral("SearchEdit"));
    SearchEdit->setPlaceholderText(
        QStringLiteral("Name, α Ori, Alp Ori, 58 Ori, HR 2061, Sternbild, Großer Wagen"));
    SearchEdit->setClearButtonEnabled(true);
    SearchLabel->setBuddy(SearchEdit);
    MatchList = new QListWidget(this);
    MatchList->setObjectName(QStringLiteral("MatchList"));
    MatchList->setAccessibleName(QStringLiteral("gefundene Sterne"));
    MatchList->setUniformItemSizes(true);
    MatchCountLabel = new QLabel(this);
    MatchCountLabel->setObjectName(QStringLiteral("MatchCountLabel"));
    TakenOverLabel = new QLabel(this);
    TakenOverLabel->setObjectName(QStringLiteral("TakenOverLabel"));
    TakenOverLabel->setTextFormat(Qt::PlainText);
    TakenOverLabel->setWordWrap(true);
    TakeOverButton = new QPushButton(QStringLiteral("Übernehmen"), this);
    TakeOverButton->setObjectName(QStringLiteral("TakeOverButton"));
    // As the default button it also answers Enter typed in the search field; while it is disabled,
    // Enter takes nothing over.
    TakeOverButton->setDefault(true);
    TakeOverButton->setEnabled(false);
    CloseButton = new QPushButton(QStringLiteral("Schließen"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    // A push button in a dialog is auto-default and would become the default while it has the
    // focus. Switched off, Enter stays with "Übernehmen".
    CloseButton->setAutoDefault(false);

    auto* search = new QHBoxLayout;
    search->addWidget(SearchLabel);
    search->addWidget(SearchEdit, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MatchCountLabel, 1);
    buttons->addWidget(TakeOverButton);
    buttons->addWidget(CloseButton);
    // In a scroll area, for a screen too small for the dialog at a large zoom; it keeps the
    // dialog on its screen, and its sizes are zoomed.
    auto* layout = new QVBoxLayout(AddScrollingContents(this, QSize()));
    layout->addLayout(search);
    layout->addWidget(MatchList, 1);
    layout->addWidget(TakenOverLabel);
    layout->addLayout(buttons);

    // The signals for text and list carry arguments, which Qt drops for a slot that takes none.
    connect(SearchEdit, &QLineEdit::textChanged, this,
            &CatalogueLookupDialog::Guarded<&CatalogueLookupDialog::SearchChange>);
    connect(TakeOverButton, &QPushButton::clicked, this,
            &CatalogueLookupDialog::Guarded<&CatalogueLookupDialog::TakeOverClick>);
    connect(MatchList, &QListWidget::itemActivated, this,
            &CatalogueLookupDialog::Guarded<&CatalogueLookupDialog::TakeOverClick>);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    // No text has changed yet, so this first call sets the list, the count and the button for the
    // empty field. It needs all the widgets above and runs outside the guard: an exception here
    // leaves the constructor.
    SearchChange();
}

void CatalogueLookupDialog::ShowForSearch() {
    ShowInFront(*this);
    SelectSearch();
}

void CatalogueLookupDialog::SelectSearch() {
    SearchEdit->setFocus(Qt::OtherFocusReason);
    SearchEdit->selectAll();
}

// The handler is a template argument, so each instantiation is an ordinary member function whose
// address connect() accepts.
template <void (CatalogueLookupDialog::*Handler)()> void CatalogueLookupDialog::Guarded() {
    RunGuarded([this] { (this->*Handler)(); });
}

// The list shows the matches best first, the first of them chosen; their HR numbers are kept
// row by row. The rows are put in at once: one by one, the list would lay itself out for each.
void CatalogueLookupDialog::SearchChange() {
    const std::string typed = SearchEdit->text().toStdString();
    const CatalogueMatches matches = InstalledCatalogueLookup().Find(typed, MostShownMatches);
    const char separator = DecimalSeparator();
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(matches.stars.size()));
    // Emptied and refilled in the same loop as the rows, so that entry n always belongs to row n;
    // sorting or filtering the list on its own would take over the wrong star.
    shownNumbers_.clear();
    for (const CatalogueStar* star : matches.stars) {
        rows << FromUtf8(MatchDescription(*star, separator));
        shownNumbers_.push_back(star->hr);
    }
    MatchList->clear();
    MatchList->addItems(rows);
    if (MatchList->count() > 0) {
        MatchList->setCurrentRow(0);
    }
    MatchCountLabel->setText(FromUtf8(MatchCountText(typed, matches)));
    TakeOverButton->setEnabled(MatchList->count() > 0);
}

void CatalogueLookupDialog::TakeOverClick() {
    const int row = MatchList->currentRow();
    // The current row is -1 when nothing is chosen, as after a search without matches. With three
    // matches, rows 0 to 2 pass and anything else ends here.
    if (row < 0 || static_cast<std::size_t>(row) >= shownNumbers_.size()) {
        return;
    }
    const CatalogueStar* star =
        InstalledCatalogueLookup().StarNumber(shownNumbers_[static_cast<std::size_t>(row)]);
    if (star == nullptr) {
        return;
    }
    // The callback comes first: if it throws, the label does not report a star that was not taken
    // over, and the search text stays unselected.
    takeOver_(*star);
    TakenOverLabel->setText(FromUtf8(TakenOverText(*star, DecimalSeparator())));
    SelectSearch(); // for the next star
}
