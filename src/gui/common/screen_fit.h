// Windows on small screens, such as a projector's 1024 × 768: a window is shown within the
// screen's available area, and a window smaller than its designed contents scrolls them instead
// of cutting controls off. On a screen large enough nothing changes.
#pragma once

class QSize;
class QWidget;

// Gives the window a scroll area that fills it and returns the widget the window's controls go
// into, at least `designedSize` large: the controls keep their places and sizes. Scroll bars
// appear only while the window is smaller than that; a larger window lets the contents grow
// with it, as a window without the scroll area would; an invalid size sets no least size. Also
// keeps the window on its screen, and its sizes are zoomed with its fonts (DesignInPixels).
QWidget* AddScrollingContents(QWidget* window, const QSize& designedSize);

// Each time the window is shown it is made to fit the available area of its screen: smaller
// where it is larger, then moved into it.
void KeepOnScreen(QWidget* window);

// Makes the window fit the available area of its screen now: smaller where it is larger, then
// moved into it. A maximized or full-screen window stays as it is.
void FitOnScreen(QWidget* window);

// Scrolls the scroll area that holds the control, if any, so that the control is seen.
void ScrollIntoView(QWidget* control);

// A message label that wraps its lines within the width its window gives it and never asks for
// more, so that a long message (a file's path) cannot widen the window off the screen or push
// its buttons out of sight; a word longer than the line is cut at its edge, so the caller sets
// the whole text as the tooltip too.
class QLabel;
void FitMessageIntoWindow(QLabel* label);
