// The calculator window: every calculator page in a hierarchy of tabbed notebooks made from the
// calculator's pages. The window computes nothing itself; each page's buttons hand their fields
// to the page's calculation. The notebooks are made with the window, a page's controls when its
// tab is first shown; every control is found by its designer name.
#pragma once

#include <QWidget>

class QTabWidget;
struct PageDescription;

class TForm3 : public QWidget {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

    // Turns the notebooks to the page and returns its widget, its controls made.
    QWidget* ShowPage(const PageDescription& page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // "Sternhimmel…": the sky window, which the application shows.
    void skyWanted();

private:
    void GrowToFit(QWidget& contents);

    QTabWidget* TabbedNotebook1 = nullptr; // the groups
};

extern TForm3* Form3;
