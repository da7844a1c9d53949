// The look the windows share: a sans-serif font at the pixel sizes the layouts were drawn for,
// showing a window non-modally in front, and whether a palette is dark.
#pragma once

#include <QFont>

class QPalette;
class QWidget;

// True when the palette's base colour is dark: the charts are then drawn dark too.
bool IsDarkPalette(const QPalette& palette);

// The sans-serif font at a pixel size (8 points = 11 px, 10 points = 13 px at 96 dpi).
QFont SansSerifFont(int pixelSize, bool bold = false);

// Makes the window visible and brings it to the front; a visible window only comes to the
// front.
void ShowInFront(QWidget& window);
