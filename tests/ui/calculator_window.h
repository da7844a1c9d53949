// The calculator window, shown as the main window's "Stern-Rechner" shows it, and the way to
// one of its pages through the notebooks.
#pragma once

#include <initializer_list>

#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "ui_test_support.h"

// Starts the program once and shows the calculator window, active; null when it does not appear.
inline QWidget* ShowCalculator() {
    StartProgramOnce();
    QWidget* form3 = Window("Form3");
    Click(Find<QPushButton>(Window("Form1"), "Button2")); // "Stern-Rechner"
    if (!QTest::qWaitFor([form3] { return form3->isVisible(); })) {
        return nullptr;
    }
    form3->activateWindow();
    return QTest::qWaitForWindowActive(form3) ? form3 : nullptr;
}

// One step of the way to a page: a notebook and the page it is to show.
struct PageStep {
    const char* notebook;
    int page;
};

// Shows each page on the way and returns the last.
inline QWidget* ShowPage(QWidget* form3, std::initializer_list<PageStep> way) {
    QWidget* page = nullptr;
    for (const PageStep& step : way) {
        auto* notebook = Find<QTabWidget>(form3, step.notebook);
        notebook->setCurrentIndex(step.page);
        page = notebook->currentWidget();
    }
    return page;
}

// The ways to pages of each group.
inline QWidget* ShowAnglePage(QWidget* form3) { // "Umrechnungen", "Winkel"
    return ShowPage(form3, {{"TabbedNotebook1", 0}, {"TabbedNotebook4", 1}});
}
inline QWidget* ShowTemperaturePage(QWidget* form3) { // "Umrechnungen", "Temperaturen"
    return ShowPage(form3, {{"TabbedNotebook1", 0}, {"TabbedNotebook4", 0}});
}
inline QWidget* ShowKeplerPage(QWidget* form3) { // "Gesetze", "3.Kepl.Gesetz"
    return ShowPage(form3, {{"TabbedNotebook1", 1}, {"TabbedNotebook3", 0}});
}
inline QWidget* ShowGravitationPage(QWidget* form3) { // "Gesetze", "Gravitationsgesetz"
    return ShowPage(form3, {{"TabbedNotebook1", 1}, {"TabbedNotebook3", 1}});
}
// "Entfernungen", "fotometrisch", "m und M"
inline QWidget* ShowBothMagnitudesPage(QWidget* form3) {
    return ShowPage(form3,
                    {{"TabbedNotebook1", 2}, {"TabbedNotebook2", 1}, {"TabbedNotebook5", 2}});
}
