/*
 * Gives a chart its colours according to one mark kept on the chart itself, a dynamic property
 * that FollowPalette sets for a dark palette. The colour functions read that mark or the chart's
 * own brushes at each call, so they hold no state and follow FollowPalette only once it has run.
 */
#include "chart_palette.h"

#include <QAbstractAxis>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QPalette>

#include "legible_colour.h"

namespace {

constexpr const char* DarkProperty = "zenitorDarkPalette";

// Pale, so that the names stay behind the pupils' stars, as far as the contrast lets them.
const QColor PaleNameColour(105, 120, 150);

// The mean of each channel in whole numbers, alpha left out: 30 and 225 give 127.
QColor Mixed(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

} // namespace

// A chart without the property returns an invalid QVariant, which toBool turns into false, so it
// counts as light.
bool IsDarkChart(const QChart* chart) {
    return chart->property(DarkProperty).toBool();
}

QColor StarColour(const QChart* chart) {
    return IsDarkChart(chart) ? QColor(225, 230, 255) : QColor(20, 30, 90);
}

QColor GuideLineColour(const QChart* chart) {
    return IsDarkChart(chart) ? QColor(170, 170, 170) : QColor(90, 90, 90);
}

QColor ChartTextColour(const QChart* chart) {
    return IsDarkChart(chart) ? chart->titleBrush().color() : QColor(70, 70, 90);
}

QList<QColor> ChartBackgroundColours(const QChart* chart) {
    const QBrush brush = chart->backgroundBrush();
    QList<QColor> colours;
    if (const QGradient* gradient = brush.gradient()) {
        for (const QGradientStop& stop : gradient->stops()) {
            colours.append(stop.second);
        }
    } else {
        colours.append(brush.color());
    }
    return colours;
}

QColor ConstellationNameColour(const QChart* chart) {
    return LegibleTextColour(PaleNameColour, ChartBackgroundColours(chart));
}

void FollowPalette(QChart* chart, const QPalette& palette) {
    if (!IsDarkPalette(palette)) {
        return;
    }
    const QColor background = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor grid = Mixed(background, text);
    chart->setProperty(DarkProperty, true);
    chart->setBackgroundBrush(background);
    // Otherwise the plot area's own background would cover the dark one just set.
    chart->setPlotAreaBackgroundVisible(false);
    chart->setTitleBrush(text);
    chart->legend()->setLabelColor(text);
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(grid);
        axis->setGridLineColor(grid);
    }
    // Reaches the simple texts that are direct children of the chart, as PointNames creates them;
    // one added later keeps its own brush.
    for (QGraphicsItem* item : chart->childItems()) {
        if (auto* name = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
            name->setBrush(text);
        }
    }
}
