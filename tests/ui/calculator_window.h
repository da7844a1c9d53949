// The calculator window, shown as the main window's "Stern-Rechner" shows it, and the way to
// one of its pages through the notebooks.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <string>
#include <string_view>

#include "astro.h"
#include "pages/page_list.h"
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

// Turns the calculator's notebooks to the page and returns its widget, its controls made.
inline QWidget* ShowPage(QWidget* form3, const PageDescription& page) {
    return qobject_cast<TForm3*>(form3)->ShowPage(page);
}

// The page's control of this kind that its description names.
template <class T> T* Named(QWidget* page, std::string_view name) {
    return Find<T>(page, std::string(name).c_str());
}

// The text of the page's field or label of that name.
inline QString TextOf(QWidget* page, std::string_view name) {
    if (auto* edit = page->findChild<QLineEdit*>(QString::fromUtf8(name))) {
        return edit->text();
    }
    return Named<QLabel>(page, name)->text();
}
