// What a screen reader announces for the windows' controls: a German name that says what a
// control holds (with its unit where it has one), and a description for a hint that explains
// it. Qt hands both to the desktop's accessibility bus.
#pragma once

#include <QString>

#include "pages/page.h"

class QLabel;
class QTabWidget;
class QWidget;

// Sets the control's accessible name and, where given, its description.
void SetAccessibleText(QWidget* control, const QString& name, const QString& description = {});

// Marks a label as a hint to the fields of its page (a red note such as "Eingabeform:").
void MarkAsPageHint(QLabel* label);

// Names a calculator page's fields after what they hold, with the page's hints as their
// description, and its result labels after what they show (see ShowResultLabel).
void NamePageControls(const PageDescription& page, QWidget& pageWidget);

// A result label is announced as what it shows followed by its text: "Zeitgleichung E in
// Minuten: 3,2", a page's message line likewise ("Meldung: Gib T oder λmax an."), but not when
// emptied. Called after each write; the changed name is what a screen reader reads out.
void ShowResultLabel(QLabel& label, const PageControl& control);

// Names a notebook and its row of tabs after the tab of the notebook it lies in, if any.
void NameNotebookTabs(QTabWidget* notebook);
