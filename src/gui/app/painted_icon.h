// Icons drawn in code when a size of them is asked for: sharp at every size, and nothing to look
// up or read from a file.
#pragma once

#include <functional>

#include <QIcon>
#include <QList>
#include <QSize>

class QPainter;

// Draws the icon into the rectangle, greyed where the mode is QIcon::Disabled.
using IconPainter = std::function<void(QPainter& painter, const QRect& rect, QIcon::Mode mode)>;

// The sizes, if given, are those the icon names as its own: a window's icon is sent to the
// desktop at these sizes, or else at 16, 32, 64 and 128 pixels. Any size can still be drawn.
QIcon PaintedIcon(IconPainter paint, QList<QSize> sizes = {});
