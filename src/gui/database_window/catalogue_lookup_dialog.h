// "Stern aus dem Katalog": a search field, the catalogue stars it finds, and "Übernehmen",
// which hands the chosen star to the window that opened the dialog. The dialog is not modal: it
// stays open while the user enters one star after another.
#pragma once

#include <functional>
#include <vector>

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct CatalogueStar;

class CatalogueLookupDialog : public QDialog {
    Q_OBJECT

public:
    // The catalogue is the program's installed one, read already.
    CatalogueLookupDialog(std::function<void(const CatalogueStar&)> takeOver, QWidget* parent);

    // Shows the dialog in front, each time with the focus in the search field and its text
    // selected, so that typing starts the next search.
    void ShowForSearch();

    // Handlers.
    void SearchChange();  // every typed character
    void TakeOverClick(); // "Übernehmen", Enter, a double click on a match

    // Controls.
    QLabel* SearchLabel;
    QLineEdit* SearchEdit;
    QListWidget* MatchList;
    QLabel* MatchCountLabel;
    QLabel* TakenOverLabel;
    QPushButton* TakeOverButton;
    QPushButton* CloseButton;

    // The most matches the list shows.
    static constexpr int MostShownMatches = 100;

private:
    void SelectSearch();
    template <void (CatalogueLookupDialog::*Handler)()> void Guarded();

    std::function<void(const CatalogueStar&)> takeOver_;
    std::vector<int> shownNumbers_; // the HR numbers of the list's rows
};
