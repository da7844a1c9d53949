// Round dots of a chart's stars, thousands of them, painted fast: on the screen and into
// pictures each dot is copied from an image drawn once for its diameter, colour and pixel
// ratio; painters of vectors (PDF, SVG) get the circles themselves.
#pragma once

#include <map>
#include <tuple>

#include <QColor>
#include <QImage>
#include <QPointF>

class QPainter;

class DotStamps {
public:
    // Draws the dot centred on the point, the painter's pen and brush left as they were.
    void Draw(QPainter& painter, QPointF centre, double diameter, const QColor& colour);

private:
    std::map<std::tuple<double, QRgb, qreal>, QImage> stamps_;
};
