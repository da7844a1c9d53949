// The pages of a hierarchy of tabbed notebooks: which page is shown (the current page of the
// outermost notebook and, within it, of each nested notebook down to the innermost), and pages
// whose controls are built the first time they are shown, so that a window with many pages
// builds at start-up little more than its notebooks. Every page on the way to the page shown is
// built, whether the window is visible or not; once built, a page is as if it had been built
// with the window.
#pragma once

#include <functional>

#include <QHash>
#include <QObject>

class QTabWidget;
class QWidget;

class NotebookPages : public QObject {
    Q_OBJECT

public:
    using Build = std::function<void(QWidget* page)>;

    // The notebook is the outermost one; it owns this object.
    explicit NotebookPages(QTabWidget& notebook);

    // The page's controls are built by `build` when the page is first shown.
    void BuildWhenShown(QWidget* page, Build build);

    // From now on follows every notebook of the hierarchy, and builds the pages shown now.
    // Called once, when all notebooks exist.
    void Follow();

    // The innermost page shown.
    QWidget* Shown() const;

signals:
    // Another page is shown, or the page shown has just been built; its controls exist.
    void shownChanged();
    // The page's controls have just been built.
    void built(QWidget* page);

private:
    void BuildShown();

    QTabWidget& notebook_;
    QHash<QWidget*, Build> unbuilt_;
};
