/*
 * Draws the mask page: the heading, the mask round its centre, then the instruction below it.
 * DrawMask calls the helpers in turn, and they share one PaperPainter whose origin decides where
 * (0, 0) falls. DrawHeading leaves the origin at the page's corner, DrawMask moves it to the
 * mask's centre for all that lies about the rivet, and DrawInstruction moves it back to the
 * corner, so it has to come last. Y grows downwards. Lengths from the layout are used as they are,
 * while the constants here are multiplied by the layout's scale; type sizes are scaled by
 * PaperPainter::Font.
 */
#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "planisphere_parts.h"

namespace {

// Type sizes in points and lengths in millimetres, on A4.
constexpr double CompassPoints = 7.5;
constexpr double ClockPoints = 7.0;
constexpr double WindowLabelPoints = 5.5;
constexpr double SegmentPoints = 6.5;
constexpr double BodyPoints = 8.0;
constexpr double CompassGap = 0.8;    // between the horizon and a compass point's text
constexpr double CompassTick = 0.9;   // across the horizon at a compass point
constexpr double BridgeOverlap = 3.0; // the bridge runs on beyond the window into the mask
constexpr double ZenithCross = 1.5;   // half the zenith's cross

// What is cut out of the mask: the window less the bridge and the pad about the rivet.
QPainterPath CutOut(PaperPainter& paper, const PlanisphereChart& chart) {
    const PlanisphereLayout& layout = chart.layout;
    QPolygonF horizon;
    for (const ChartPoint& point : chart.mask.window) {
        horizon << paper.At(point);
    }
    QPainterPath window;
    // addPolygon leaves its subpath open; closing it joins the last point of the horizon to the
    // first.
    window.addPolygon(horizon);
    window.closeSubpath();
    const double half = layout.bridgeWidth / 2.0;
    // The bridge runs upwards from the centre, so its overlap is subtracted: at scale 1 a
    // bridgeEnd.y of -60 gives a bar from -63 to 0, whose last 3 mm lie beyond the window's edge.
    const double end = chart.mask.bridgeEnd.y - BridgeOverlap * layout.scale;
    QPainterPath kept;
    kept.addRect(QRectF(paper.At({-half, end}), paper.At({half, 0.0})));
    kept.addEllipse(paper.At({0, 0}), paper.Dots(layout.padRadius), paper.Dots(layout.padRadius));
    // Must be set before simplified(): under the default odd-even rule the area that the bar and
    // the pad share would count as a hole. With winding fill the two merge into one outline.
    kept.setFillRule(Qt::WindingFill);
    return window.subtracted(kept.simplified());
}

// Seen on foil, where the window stays: the altitude circles and the zenith.
void DrawWindowMarks(PaperPainter& paper, const PlanisphereChart& chart) {
    const double s = chart.layout.scale;
    const QFont font = paper.Font(WindowLabelPoints);
    for (const AltitudeRing& ring : chart.mask.altitudeCircles) {
        // Dashes count in line widths: at scale 1 they are 0.75 mm long with gaps of 0.6 mm.
        paper.Polyline(ring.points, true, {0.15 * s, 90, {5, 4}});
        const ChartPoint at = ring.label.at;
        paper.Text({at.x + 2.2 * s, at.y}, ToQString(ring.label.text), font, 90);
    }
    const ChartPoint z = chart.mask.zenith;
    const Stroke cross{0.2 * s, 0, {}};
    paper.Line({z.x - ZenithCross * s, z.y}, {z.x + ZenithCross * s, z.y}, cross);
    paper.Line({z.x, z.y - ZenithCross * s}, {z.x, z.y + ZenithCross * s}, cross);
    // Centred 2.6 mm above the zenith, which is 1.1 mm past the tip of the cross's upper arm.
    paper.Text({z.x, z.y - 2.6 * s}, QStringLiteral("Zenit"), font);
}

void DrawCompass(PaperPainter& paper, const PlanisphereChart& chart) {
    const double s = chart.layout.scale;
    const QFont font = paper.Font(CompassPoints, true);
    for (const CompassMark& mark : chart.mask.compass) {
        const QString text = ToQString(mark.text);
        const double width = paper.Width(text, font);
        const double height = paper.Height(font) * 0.8;
        const ChartPoint& on = mark.onHorizon;
        const ChartPoint& out = mark.outward;
        paper.Line(on, {on.x + out.x * CompassTick * s, on.y + out.y * CompassTick * s},
                   {0.3 * s, 0, {}});
        // Far enough out that the text's box, however it lies, keeps off the horizon.
        const double reach =
            CompassGap * s + std::fabs(out.x) * width / 2.0 + std::fabs(out.y) * height / 2.0;
        // With an outward direction of length 1, scale 1 and a text 5 mm wide, a point due right
        // gets a reach of 0.8 + 2.5 = 3.3 mm, so the text's near edge stays 0.8 mm from the
        // horizon. Straight up or down, half the height takes the place of half the width.
        paper.Text({on.x + out.x * reach, on.y + out.y * reach}, text, font);
    }
}

// Ticks and hours are given by radius and hours and turned into points about the centre by the
// projection, so the origin must be at the mask's centre here.
void DrawClockScale(PaperPainter& paper, const PlanisphereChart& chart) {
    const double s = chart.layout.scale;
    for (const RimTick& tick : chart.mask.clockTicks) {
        paper.Tick(chart.projection, tick, {0.2 * s, 0, {}});
    }
    const QFont font = paper.Font(ClockPoints, true);
    for (const RimLabel& hour : chart.mask.clockHours) {
        paper.RimText(chart.projection, hour, font);
    }
}

// On the mask above the bridge: the place, the clock's time and the summer-time rule.
void DrawSegmentTexts(PaperPainter& paper, const PlanisphereChart& chart,
                      const PlanisphereTexts& texts) {
    const double s = chart.layout.scale;
    std::vector<std::pair<QString, QFont>> lines = {
        {ToQString(texts.placeName), paper.Font(SegmentPoints + 1.0, true)},
        {QStringLiteral("Uhrzeit: ") + ToQString(texts.clockName), paper.Font(SegmentPoints)}};
    if (!texts.summerRule.empty()) {
        lines.push_back({ToQString(texts.summerRule), paper.Font(SegmentPoints, true)});
    }
    double height = 0.0;
    for (const auto& line : lines) {
        height += paper.Height(line.second);
    }
    // The same upper end of the bridge as in CutOut; a change to one needs the other.
    const double bottom = chart.mask.bridgeEnd.y - BridgeOverlap * s;
    // Centres the block between the field's upper edge and the bridge's end: with edges at -90 and
    // -60 the middle is -75, and a block 10 mm high starts at -80.
    double y = (bottom - chart.layout.fieldRadius) / 2.0 - height / 2.0;
    for (const auto& [text, font] : lines) {
        const double line = paper.Height(font);
        paper.Text({0.0, y + line / 2.0}, text, font);
        y += line;
    }
}

void DrawInstruction(PaperPainter& paper, const PlanisphereChart& chart,
                     const PlanisphereTexts& texts) {
    const PlanisphereLayout& layout = chart.layout;
    // The margin and maskTextTop are measured from the page's corner, not from the mask's centre.
    paper.SetOrigin({0, 0});
    const QFont body = paper.Font(BodyPoints);
    const QFont bold = paper.Font(BodyPoints, true);
    const double left = layout.margin;
    const double width = layout.pageWidth - 2.0 * layout.margin;
    const double gap = paper.Height(body) * 0.4;
    double top = layout.maskTextTop;
    // Paragraph returns the height it used, so each text starts below the last however many lines
    // that one took.
    top += paper.Paragraph({left, top}, width, ToQString(texts.instruction), bold) + gap;
    for (const std::string& step : texts.steps) {
        top += paper.Paragraph({left, top}, width, ToQString(step), body) + gap / 2.0;
    }
    // Together with the half gap after the last step this leaves 0.6 of a line before the clock's
    // line.
    top += gap;
    top += paper.Paragraph({left, top}, width, ToQString(texts.clockLine), body) + gap;
    if (!texts.summerRule.empty()) {
        top += paper.Paragraph({left, top}, width, ToQString(texts.summerRule), bold) + gap;
    }
    for (const std::string& note : texts.notes) {
        top += paper.Paragraph({left, top}, width, ToQString(note), body) + gap / 2.0;
    }
}

} // namespace

void DrawMask(PaperPainter& paper, const PlanisphereChart& chart, const PlanisphereTexts& texts) {
    const PlanisphereLayout& layout = chart.layout;
    DrawHeading(paper, layout, texts.title + " – Deckblatt", texts.placeLine);
    paper.SetOrigin(layout.maskCentre);
    DrawWindowMarks(paper, chart);
    QPainter& painter = paper.Painter();
    painter.setPen(QPen(Qt::black, paper.Dots(CutStroke(layout.scale).width)));
    // The path is drawn on the QPainter directly, which would fill it with whatever brush an
    // earlier call had left.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(CutOut(paper, chart));
    DrawCompass(paper, chart);
    DrawClockScale(paper, chart);
    DrawSegmentTexts(paper, chart, texts);
    // Comes after the scale and the texts because the scissors' white ground covers what was drawn
    // beneath it.
    DrawCutCircle(paper, layout.maskRadius, layout.scale);
    DrawRivetMark(paper, layout);
    DrawInstruction(paper, chart, texts);
}
