#include "program_icon.h"

#include <utility>

#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include "painted_icon.h"

namespace {

// Drawn on a 64 × 64 grid, scaled into the rectangle.
void PaintIcon(QPainter& painter, const QRect& rect) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / 64.0, rect.height() / 64.0);

    QRadialGradient sky(QPointF(32, 22.4), 44.8);
    sky.setColorAt(0, QColor(0x2b, 0x4a, 0x8c));
    sky.setColorAt(1, QColor(0x0b, 0x16, 0x33));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);

    // The horizon and the line to the zenith.
    const QColor line(0x8f, 0xb3, 0xff);
    painter.setPen(QPen(line, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8, 52), QPointF(56, 52));
    QPen dashed(line, 1.5);
    dashed.setDashPattern({2, 2});
    painter.setPen(dashed);
    painter.drawLine(QPointF(32, 52), QPointF(32, 14));

    // The star at the zenith.
    const QPolygonF star({{32, 4},
                          {35.5, 12.5},
                          {44, 13},
                          {37.5, 18.5},
                          {39.5, 27},
                          {32, 22.5},
                          {24.5, 27},
                          {26.5, 18.5},
                          {20, 13},
                          {28.5, 12.5}});
    painter.setPen(QPen(QColor(0xff, 0xf2, 0xb0), 1));
    painter.setBrush(QColor(0xff, 0xd8, 0x4a));
    painter.drawPolygon(star);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (const auto& [centre, radius] : {std::pair{QPointF(14, 22), 1.5},
                                         {QPointF(50, 30), 1.2},
                                         {QPointF(46, 42), 1.0},
                                         {QPointF(17, 38), 1.0}}) {
        painter.drawEllipse(centre, radius, radius);
    }
}

} // namespace

QIcon ProgramIcon() {
    // A window sends its icon to the desktop at the sizes of task bars and window frames; the
    // larger views of the program take the scalable icon of its desktop entry.
    return PaintedIcon(
        [](QPainter& painter, const QRect& rect, QIcon::Mode) { PaintIcon(painter, rect); },
        {QSize(16, 16), QSize(32, 32), QSize(48, 48)});
}
