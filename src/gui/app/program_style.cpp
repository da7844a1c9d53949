/*
 * Lays a proxy over the application's base style that changes two kinds of answer: three standard
 * icons become painted ones, and a chosen set of pixel sizes is multiplied by the zoom of the
 * windows. All other requests go on to QProxyStyle unchanged. The paint functions run when an icon
 * is drawn, not when it is asked for, so they take the palette of that moment. They leave the
 * painter transformed and rely on PaintedIconEngine to restore it.
 */
#include "program_style.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPolygonF>

#include <cmath>

#include "painted_icon.h"
#include "window_zoom.h"

namespace {

// In the colour of button texts, so that the icons follow a dark desktop.
QColor InkFor(QIcon::Mode mode) {
    const QPalette palette = QApplication::palette();
    return palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                         QPalette::ButtonText);
}

// Both drawn on a 16 × 16 grid, scaled into the rectangle.
void Scale(QPainter& painter, const QRect& rect) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / 16.0, rect.height() / 16.0);
}

void PaintCross(QPainter& painter, const QRect& rect, QIcon::Mode mode) {
    Scale(painter, rect);
    painter.setPen(QPen(InkFor(mode), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(4, 4), QPointF(12, 12));
    painter.drawLine(QPointF(12, 4), QPointF(4, 12));
}

void PaintArrow(QPainter& painter, const QRect& rect, QIcon::Mode mode, bool pointsLeft) {
    Scale(painter, rect);
    if (pointsLeft) {
        // Mirrors the grid about its middle, x becoming 16 - x: the tip at 12 lands at 4, the base
        // at 5 lands at 11. The shift must be set before the scale, or the arrow falls outside the
        // rectangle.
        painter.translate(16, 0);
        painter.scale(-1, 1);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(InkFor(mode));
    painter.drawPolygon(QPolygonF({{5, 3}, {12, 8}, {5, 13}}));
}

} // namespace

ProgramStyle::ProgramStyle(const QString& baseStyleName) : QProxyStyle(baseStyleName) {}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    switch (icon) {
    case SP_DialogCloseButton:
        return PaintedIcon(PaintCross);
    case SP_ArrowLeft:
    case SP_ArrowRight:
        return PaintedIcon([pointsLeft = icon == SP_ArrowLeft](QPainter& painter, const QRect& rect,
                                                               QIcon::Mode mode) {
            PaintArrow(painter, rect, mode, pointsLeft);
        });
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_ButtonIconSize:
    case PM_SmallIconSize:
    case PM_TabBarIconSize:
    case PM_ListViewIconSize:
    case PM_ScrollBarExtent:
        // Rounded to the nearest pixel: 13 at a factor of 1.25 is 16.25, thus 16.
        return static_cast<int>(std::lround(pixels * ZoomFactor()));
    default:
        return pixels;
    }
}

void UseProgramStyle() {
    if (qobject_cast<ProgramStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
    }
}
