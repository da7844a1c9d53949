/*
 * Turns millimetres on the page into the device's dots, and strokes and type sizes into Qt pens
 * and fonts. Positions pass through At, which adds the origin, and lengths through Dots. Each
 * drawing method sets the pen, font or brush it relies on, so between calls only the origin
 * matters. Texts are measured in millimetres with the device's own metrics and then drawn into a
 * box of that size.
 */
#include "paper_painter.h"

#include <cmath>
#include <numbers>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

QString ToQString(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

PaperPainter::PaperPainter(QPainter& painter, double dotsPerMillimetre, double scale)
    : painter_(painter), dots_(dotsPerMillimetre), scale_(scale) {}

// With 1200 dots per inch, about 47.24 per millimetre, and the origin at (105, 120), the point (0,
// -10) lands at about (4960.6, 5196.9). The scale is not applied here; callers multiply their
// lengths themselves.
QPointF PaperPainter::At(const ChartPoint& point) const {
    return {(origin_.x + point.x) * dots_, (origin_.y + point.y) * dots_};
}

namespace {

QPen PenOf(const Stroke& stroke, double dots) {
    QPen pen(QColor(stroke.grey, stroke.grey, stroke.grey));
    pen.setWidthF(stroke.width * dots);
    // Flat caps keep dashes as long as the pattern says. Qt's default square cap would add a width
    // to each, turning 5 on and 4 off into 6 and 3.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (!stroke.dashes.isEmpty()) {
        pen.setDashPattern(stroke.dashes);
    }
    return pen;
}

} // namespace

void PaperPainter::Line(const ChartPoint& from, const ChartPoint& to, const Stroke& stroke) {
    painter_.setPen(PenOf(stroke, dots_));
    painter_.drawLine(At(from), At(to));
}

void PaperPainter::Polyline(std::span<const ChartPoint> points, bool closed, const Stroke& stroke) {
    QPolygonF polygon;
    for (const ChartPoint& point : points) {
        polygon << At(point);
    }
    painter_.setPen(PenOf(stroke, dots_));
    // drawPolygon fills with the current brush, so a closed line would otherwise hide what lies
    // inside it.
    painter_.setBrush(Qt::NoBrush);
    if (closed) {
        painter_.drawPolygon(polygon);
    } else {
        painter_.drawPolyline(polygon);
    }
}

void PaperPainter::Circle(const ChartPoint& centre, double radius, const Stroke& stroke) {
    painter_.setPen(PenOf(stroke, dots_));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(At(centre), Dots(radius), Dots(radius));
}

// Draws the disc twice. The white pen runs along the edge, half inside and half outside; the
// second pass, without a pen, restores the black to its full size. A diameter of 2 with a halo of
// 0.6 leaves black to 1.0 from the centre and white from there to 1.3. Lines meant to stop short
// of the dot must be drawn before it.
void PaperPainter::Dot(const ChartPoint& centre, double diameter, double halo) {
    QPen ring(Qt::white);
    ring.setWidthF(Dots(halo));
    painter_.setPen(ring);
    painter_.setBrush(Qt::black);
    painter_.drawEllipse(At(centre), Dots(diameter / 2.0), Dots(diameter / 2.0));
    painter_.setPen(Qt::NoPen);
    painter_.drawEllipse(At(centre), Dots(diameter / 2.0), Dots(diameter / 2.0));
}

void PaperPainter::Tick(const ChartProjection& projection, const RimTick& tick,
                        const Stroke& stroke) {
    Line(PointAt(projection, tick.inner, tick.hours), PointAt(projection, tick.outer, tick.hours),
         stroke);
}

// The scale is applied here, so callers pass the unscaled size, unlike with lengths.
QFont PaperPainter::Font(double points, bool bold, bool italic) const {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points * scale_);
    font.setBold(bold);
    font.setItalic(italic);
    // No ligatures: the PDF's text stays searchable and copies as it was written.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Measured for the painter's device, since a size in points takes up a number of dots that depends
// on the resolution. Dividing by dots_ gives millimetres only if dots_ matches that device.
double PaperPainter::Width(const QString& text, const QFont& font) const {
    return QFontMetricsF(font, painter_.device()).horizontalAdvance(text) / dots_;
}

double PaperPainter::Height(const QFont& font) const {
    return QFontMetricsF(font, painter_.device()).height() / dots_;
}

void PaperPainter::Text(const ChartPoint& centre, const QString& text, const QFont& font,
                        int grey) {
    const double width = Width(text, font);
    const double height = Height(font);
    painter_.setFont(font);
    painter_.setPen(QColor(grey, grey, grey));
    painter_.drawText(QRectF(At({centre.x - width / 2.0, centre.y - height / 2.0}),
                             QSizeF(Dots(width), Dots(height))),
                      Qt::AlignCenter, text);
}

void PaperPainter::RimText(const ChartProjection& projection, const RimLabel& label,
                           const QFont& font) {
    const QString text = ToQString(label.text);
    const ChartPoint at = PointAt(projection, label.radius, label.hours);
    // Distance from the centre, by which the next step divides; the label's radius must not be
    // zero.
    const double length = std::hypot(at.x, at.y);
    // Turned so that the letters' tops point away from the centre, or towards it below.
    double angle = std::atan2(at.x / length, -at.y / length) * 180.0 / std::numbers::pi;
    // The angle is 0 at the top, 90 at the right and 180 at the bottom, where the half turn makes
    // it 360 and the text upright. The small tolerance keeps a label level with the centre from
    // being flipped by rounding.
    if (at.y > 1e-9 * length) {
        angle += 180.0;
    }
    const double width = Width(text, font);
    const double height = Height(font);
    // The text is drawn about (0, 0) in a moved and turned system. Without the restore, later
    // calls would have their page positions moved and turned as well.
    painter_.save();
    painter_.translate(At(at));
    painter_.rotate(angle);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    painter_.drawText(QRectF(-Dots(width) / 2.0, -Dots(height) / 2.0, Dots(width), Dots(height)),
                      Qt::AlignCenter, text);
    painter_.restore();
}

double PaperPainter::Paragraph(const ChartPoint& topLeft, double width, const QString& text,
                               const QFont& font) {
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    // The box is far taller than the page, so the text is broken by width alone; the height it
    // really takes comes back in `used`.
    const QRectF box(At(topLeft), QSizeF(Dots(width), Dots(1000.0)));
    QRectF used;
    painter_.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
    return used.height() / dots_;
}
