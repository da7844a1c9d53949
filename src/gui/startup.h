// Start-up of the program: needs an existing QApplication.
#pragma once

// Creates Form1, then Form2 with its creation step, then Form3; reads the decimal separator;
// sets up failure handling; shows Form1.
void CreateWindows();
