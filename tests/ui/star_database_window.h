// The star database window, shown as the main window's "kleine Sterndatenbank" shows it.
#pragma once

#include <QPushButton>
#include <QtTest>

#include "Unit2.h"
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
