// The worked solution ("Rechenweg") below the calculator's notebook. A checkable button
// "Rechenweg" shows and hides a panel with the solution of the last "Start" of the page that is
// shown, through all nested notebooks; "Kopieren" puts it on the clipboard as plain text. The
// window grows by the panel's height when it is shown, so that the notebook and every page
// control keep their places and sizes; a screen too small for that makes the window scroll.
#pragma once

#include <QSet>
#include <QWidget>

class PageBinder;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class SolutionPanel : public QWidget {
    Q_OBJECT

public:
    // Puts the button's row and the hidden panel below the notebook, which lies alone in the
    // box layout of `contents`, the scrolling contents of `window`. The window and its contents
    // grow by the row.
    SolutionPanel(QWidget& window, QWidget& contents, QTabWidget& notebook);

    // Shows the solution of the page that is shown now; called whenever a tab changes.
    void FollowShownPage();
    // A page's controls were added to the window after the panel: the panel's controls stay
    // last in the order of the tab key, and the page's solution is followed.
    void AddPage();

private:
    void SetShown(bool shown);
    void ShowSolution();
    void CopySolution();
    // The binder of the page whose tab is shown, through all nested notebooks; none for a page
    // without one.
    PageBinder* ShownBinder() const;
    // Grows the window by the height (or shrinks it by a negative one), kept on its screen;
    // returns by how much it grew. A maximized or full-screen window keeps its size.
    int GrowWindow(int height);

    QWidget& window_;
    QWidget& contents_;
    QTabWidget& notebook_;
    QPushButton* showButton_;
    QPlainTextEdit* text_;
    QPushButton* copyButton_;
    QSet<const PageBinder*> followed_;
    int grownBy_ = 0; // how much showing the panel has grown the window
};
