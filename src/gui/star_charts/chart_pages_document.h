// The two star diagrams as a printed document: the sky chart and the Hertzsprung-Russell
// diagram, one a page, painted from their scenes as vector graphics and text.
#pragma once

#include <array>

#include "printed_document.h"

class QChartView;

class ChartPagesDocument : public PrintedDocument {
public:
    ChartPagesDocument(std::array<QChartView*, 2> views, QString heading, QDate date);

    QString Title() const override { return heading_; }
    QString Heading() const override { return heading_; }
    QDate Date() const override { return date_; }
    QPageLayout::Orientation Orientation() const override { return QPageLayout::Landscape; }
    int Layout(QPainter& painter, QSizeF body) override;
    void PaintBody(QPainter& painter, int page, const QRectF& body) override;

private:
    std::array<QChartView*, 2> views_;
    QString heading_;
    QDate date_;
};
