// Start-up of the program: needs an existing QApplication.
#pragma once

#include <optional>

// Every start-up step after the QApplication exists: sets the program's icon, loads Qt's
// translation for the regional settings, starts the zoom of the windows at the size given in
// percent (zenitor --zoom), else at the one remembered from the last run, creates Form1, then
// Form2 with its creation step, then Form3; reads the decimal separator; shows Form1.
void CreateWindows(std::optional<int> zoomPercent = std::nullopt);

class QString;

// The window "Sternhimmel" in front, made when first asked for (zenitor --sternhimmel).
void ShowSkyWindow();

// A message of the desktop menu's launcher (the folder ~/Zenitor could not be made, ...) in a
// warning box over the main window, shown once the program runs; the program goes on.
void ShowStartMessage(const QString& text);
