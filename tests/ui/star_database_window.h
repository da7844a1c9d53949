// The star database window, shown as the main window's "kleine Sterndatenbank" shows it, and
// the diagrams window of the example file.
#pragma once

#include <QAction>
#include <QPushButton>
#include <QtTest>

#include "Unit2.h"
#include "star_charts_module.h"
#include "ui_test_support.h"

// Starts the program once and shows the star database window; null when it does not appear.
inline TForm2* ShowStarDatabase() {
    StartProgramOnce();
    auto* form2 = qobject_cast<TForm2*>(Window("Form2"));
    Click(Find<QPushButton>(Window("Form1"), "Button1")); // "kleine Sterndatenbank"
    if (form2 == nullptr || !QTest::qWaitFor([form2] { return form2->isVisible(); })) {
        return nullptr;
    }
    return form2;
}

// "Beispieldatei", then "Extras", "Sterndiagramme…": the diagrams window of the example file,
// shown; null when it does not appear.
inline QWidget* OpenExampleStarCharts(TForm2* form2) {
    Click(form2->Button14); // "Beispieldatei"
    form2->StarChartsAction->trigger();
    if (form2->OpenedStarCharts() == nullptr) {
        return nullptr;
    }
    QWidget* window = form2->OpenedStarCharts()->Window();
    return QTest::qWaitFor([window] { return window->isVisible(); }) ? window : nullptr;
}
