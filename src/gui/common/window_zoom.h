// The zoom of every window at once, from 100 % to 250 %, for a projector or a large screen:
// every control's font and, in a window drawn in pixels, its place and size grow together, so
// that the windows keep their proportions; a window too large for its screen then scrolls.
// Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl with the mouse wheel zoom in every window, dialogs
// included; the windows' "Größe" buttons offer the same.
//
// A widget is taken into the zoom the first time it, or its window, is shown: what it has then is
// what it was drawn with at 100 %. Its font: the one it was given, or the size of its parent's
// where it was given the parent's; every other widget inherits the application's font, which is
// zoomed. In a window drawn in pixels (DesignInPixels) also its place and size where no layout
// manages it, its least and largest size, the margins and spacing of its layouts, the columns
// and rows of a table with a font of its own, and the window's size. Pages made later, when
// first shown, are taken in then. A length the program changes after that is taken as zoomed.
//
// The functions work in the diagrams module as well, which has its own copy of this code: the
// one zoom lives on the application object and is reached through Qt's meta-object system.
#pragma once

#include <functional>

class QSize;
class QWidget;

// Starts the zoom at the size given (percent, bounded to 100 to 250) before the first window is
// shown. Once; the program's start-up does it.
void StartWindowZoom(int percent);

// The zoom in percent, 100 while it is not started.
int ZoomPercent();

// The zoom as a factor, 1 at 100 %.
double ZoomFactor();

// Zooms every window to the size (bounded to 100 to 250) and remembers it for the next start.
void ChooseZoom(int percent);

// The size remembered from the last run ("Ansicht/Zoom" in the settings file), 100 where none is.
int RememberedZoom();

// The window's code gives places and sizes in pixels, as drawn at 100 %: they are zoomed with
// its fonts. Call it before the window is first shown.
void DesignInPixels(QWidget* window);

// A length taken from the application's font (which the zoom enlarges) before a window drawn
// in pixels is first shown, as drawn for 100 %: the zoom enlarges it then with the window.
int DrawnPixels(int zoomedPixels);

// A length drawn for 100 % in the units the widget is in now: zoomed once the widget has been
// taken into the zoom, as drawn before.
int ZoomedPixels(const QWidget& widget, int designed);

// Grows (or, by a negative change, shrinks) the window by a size drawn for 100 %, zoomed, and
// counts it as part of the window's drawn size: zoomed later the window keeps room for it, and
// shrunk back it is at least as large as drawn. Kept on its screen while it is visible; a
// maximized or full-screen window keeps its size.
void ResizeWindowBy(QWidget& window, const QSize& designedChange);

// Calls `changed` each time the zoom has changed, once every window has followed it, and
// `before`, where given, just before the zoom changes their fonts and sizes. The callbacks
// belong to the widget. Nothing while the zoom is not started.
void FollowZoom(QWidget* widget, std::function<void()> changed, std::function<void()> before = {});
