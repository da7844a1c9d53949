/*
 * Picks between two ways to paint a dot: raster painters get a cached image, others an ellipse.
 * Cached images stay for the life of the DotStamps object, one for each combination of diameter,
 * colour with alpha, and pixel ratio.
 */
#include "dot_stamps.h"

#include <cmath>

#include <QPaintEngine>
#include <QPainter>

namespace {

// A round dot, drawn once into an image of its own, centred in it.
QImage DotStamp(double diameter, const QColor& colour, qreal pixelRatio) {
    // The extra 2 leaves room for the smoothed edge: diameter 3.5 at ratio 1 gives 5.5, rounded up
    // to 6 pixels, with the middle at 3.
    const int pixels = static_cast<int>(std::ceil((diameter + 2) * pixelRatio));
    QImage stamp(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    stamp.setDevicePixelRatio(pixelRatio);
    stamp.fill(Qt::transparent);
    QPainter painter(&stamp);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const qreal middle = pixels / (2 * pixelRatio);
    painter.drawEllipse(QPointF(middle, middle), diameter / 2, diameter / 2);
    return stamp;
}

} // namespace

void DotStamps::Draw(QPainter& painter, QPointF centre, double diameter, const QColor& colour) {
    const bool stamped =
        painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::Raster;
    if (!stamped) {
        const QPen pen = painter.pen();
        const QBrush brush = painter.brush();
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(centre, diameter / 2, diameter / 2);
        painter.setPen(pen);
        painter.setBrush(brush);
        return;
    }
    const qreal pixelRatio = painter.device()->devicePixelRatioF();
    const auto key = std::make_tuple(diameter, colour.rgba(), pixelRatio);
    auto stamp = stamps_.find(key);
    if (stamp == stamps_.end()) {
        stamp = stamps_.emplace(key, DotStamp(diameter, colour, pixelRatio)).first;
    }
    // Taken from the stamp's real width, since rounding up can make it wider than the diameter
    // plus 2.
    const qreal middle = stamp->second.width() / (2 * pixelRatio);
    painter.drawImage(centre - QPointF(middle, middle), stamp->second);
}
