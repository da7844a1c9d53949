// The worked solution ("Rechenweg") below the calculator's notebook. A checkable button
// "Rechenweg" shows and hides a panel with the solution of the last "Start" of the page that is
// shown, through all nested notebooks; "Kopieren" puts it on the clipboard as plain text. The
// window grows by the panel's height (zoomed) when it is shown, so that the notebook and every
// page control keep their places and sizes; a screen too small for that makes the window scroll.
#pragma once

#include <QList>
#include <QSet>
#include <QWidget>

class NotebookPages;
class PageBinder;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class SolutionPanel : public QWidget {
    Q_OBJECT

public:
    // Puts the button's row and the hidden panel below the notebook, which lies alone in the
    // box layout of `contents`, the scrolling contents of `window`, and follows the page shown
    // among its pages. The window and its contents grow by the row.
    SolutionPanel(QWidget& window, QWidget& contents, QTabWidget& notebook, NotebookPages& pages);

    // A further button of the window in the row of "Rechenweg", after the ones before it, drawn
    // as "Rechenweg" is and next to it in the order of the tab key.
    QPushButton* AddButtonBeside(const char* name, const QString& caption);

    // A control of the window at the right end of the row of "Rechenweg", last in the order of
    // the tab key before the panel's own.
    void AddAtRowEnd(QWidget* control);

private:
    // Shows the solution of the page that is shown now.
    void FollowShownPage();
    // A page's controls were made after the panel's: the panel's controls stay last in the
    // order of the tab key.
    void KeepLastInTabChain();
    void SetShown(bool shown);
    void ShowSolution();
    void CopySolution();
    void PrintSolutionClick(); // "Drucken…"
    void SaveSolutionClick();  // "Als PDF speichern…"
    // The text of the tab of the page shown: the title of its printed solution.
    QString ShownPageTitle() const;
    // "Rechenweg der Seite „nur  r“ (Entfernungen – fotometrisch)": the solution's description
    // for a screen reader.
    QString SolutionDescription() const;
    // The binder of the page shown; none for a page without one.
    PageBinder* ShownBinder() const;

    QWidget& window_;
    QWidget& contents_;
    NotebookPages& pages_;
    QPushButton* showButton_;
    class QBoxLayout* showRow_;
    QList<QWidget*> besideButtons_; // after "Rechenweg" in its row
    QPlainTextEdit* text_;
    QPushButton* copyButton_;
    QPushButton* printButton_;
    QPushButton* pdfButton_;
    QSet<const PageBinder*> followed_;
};
