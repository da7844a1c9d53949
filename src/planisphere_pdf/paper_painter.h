// Drawing on paper in millimetres: a QPainter on a PDF page whose lengths are given as printed,
// from an origin on the page (a part's centre), with type sizes in points. Black on white only:
// nothing here reads the desktop's palette, so a printout is the same on any desktop.
#pragma once

#include <span>
#include <string>

#include <QFont>
#include <QString>
#include <QVector>

#include "planisphere/planisphere_chart.h"

class QPainter;

// A line's look: width in millimetres, grey from 0 (black) to 255 (white), an optional dash
// pattern in multiples of the width.
struct Stroke {
    double width = 0.2;
    int grey = 0;
    QVector<qreal> dashes;
};

class PaperPainter {
public:
    // `dotsPerMillimetre` of the device; every length and type size is multiplied by `scale`
    // where the caller asks for it with Scaled.
    PaperPainter(QPainter& painter, double dotsPerMillimetre, double scale);

    QPainter& Painter() { return painter_; }
    double Scaled(double millimetres) const { return millimetres * scale_; }

    // Where (0, 0) is, in millimetres from the page's top left corner.
    void SetOrigin(const ChartPoint& origin) { origin_ = origin; }

    QPointF At(const ChartPoint& point) const;
    double Dots(double millimetres) const { return millimetres * dots_; }

    void Line(const ChartPoint& from, const ChartPoint& to, const Stroke& stroke);
    void Polyline(std::span<const ChartPoint> points, bool closed, const Stroke& stroke);
    void Circle(const ChartPoint& centre, double radius, const Stroke& stroke);
    // A filled black dot with a white ring round it, so that lines stop short of it.
    void Dot(const ChartPoint& centre, double diameter, double halo);
    // A radial stroke of a scale, on a part drawn with the projection.
    void Tick(const ChartProjection& projection, const RimTick& tick, const Stroke& stroke);

    // A font of DejaVu Sans in points (scaled).
    QFont Font(double points, bool bold = false, bool italic = false) const;
    // A text's width and its line's height in millimetres.
    double Width(const QString& text, const QFont& font) const;
    double Height(const QFont& font) const;

    // The text centred on the point, in grey.
    void Text(const ChartPoint& centre, const QString& text, const QFont& font, int grey = 0);
    // The text centred on its place on a scale, written along the rim, the tops of the letters
    // outwards in the upper half and inwards in the lower, so that it reads from outside.
    void RimText(const ChartProjection& projection, const RimLabel& label, const QFont& font);
    // A paragraph from the top left corner, broken into lines of the width; its height.
    double Paragraph(const ChartPoint& topLeft, double width, const QString& text,
                     const QFont& font);

private:
    QPainter& painter_;
    double dots_;
    double scale_;
    ChartPoint origin_;
};

QString ToQString(const std::string& utf8);
