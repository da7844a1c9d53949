// Pages of tabbed notebooks whose controls are built the first time their tab is shown, so that a
// window with many pages builds at start-up only the frame of its notebooks. Once built, a page is
// as if it had been built with the window: every control has its object name.
#pragma once

#include <functional>

#include <QObject>

class QWidget;

class LazyPages : public QObject {
    Q_OBJECT

public:
    using Build = std::function<void(QWidget* page)>;

    using QObject::QObject;

    // The page's controls are built by `build` when the page is first shown: when its tab and
    // the tabs of the notebooks around it are showing in the visible window.
    void BuildWhenShown(QWidget* page, Build build);

signals:
    // The page's controls have just been built and shown.
    void built(QWidget* page);

private:
    void BuildNow(QWidget* page, const Build& build);
};
