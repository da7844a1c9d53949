// The round chart of the sky as a widget: painted by HorizonChartPainter in the widget's
// palette (dark on a dark desktop) and font, pointing at an object shows its name, altitude,
// azimuth, rise, culmination and set (a catalogue star its designations, spectral class and
// distance too). A picture only: the tab key passes it by; the window's table holds the same.
#pragma once

#include <QString>
#include <QWidget>

#include "dot_stamps.h"
#include "horizon_chart_painter.h"

class ShownSky;

class HorizonChartView : public QWidget {
    Q_OBJECT
    // What the last paint drew.
    Q_PROPERTY(int drawnStars READ DrawnStars)
    Q_PROPERTY(int drawnLines READ DrawnLines)
    Q_PROPERTY(int drawnNames READ DrawnNames)
    Q_PROPERTY(int drawnObjects READ DrawnObjects)
    // The colour of the constellations' and the catalogue stars' names.
    Q_PROPERTY(QColor nameColour READ NameColour)

public:
    explicit HorizonChartView(QWidget* parent = nullptr);

    // The sky to draw (null: none), which must stay until the next call.
    void Show(const ShownSky* sky, const HorizonChartOptions& options);

    const ShownSky* Sky() const { return sky_; }
    const HorizonChartOptions& Options() const { return options_; }

    // Paints the chart into the area with the colours and font given: the printed chart.
    HorizonChartDrawn PaintChart(QPainter& painter, const QRectF& area,
                                 const HorizonChartColours& colours, const QFont& font);

    // What pointing at the point shows; empty where nothing is.
    QString TipAt(QPointF point) const;

    int DrawnStars() const { return drawn_.stars; }
    int DrawnLines() const { return drawn_.lines; }
    int DrawnNames() const { return drawn_.names; }
    int DrawnObjects() const { return drawn_.objects; }
    QColor NameColour() const { return nameColour_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    HorizonChartColours ShownColours() const;

    const ShownSky* sky_ = nullptr;
    HorizonChartOptions options_;
    HorizonChartDrawn drawn_;
    QColor nameColour_;
    DotStamps stamps_;
};
