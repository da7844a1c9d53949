// The two star diagrams as a printed document: the sky chart and the Hertzsprung-Russell
// diagram, one a page, painted from their scenes as vector graphics and text, each with the
// list of the stars it cannot place under it, as the window shows it; a list too long for the
// page goes on on pages of its own after its chart.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <QFont>

#include "printed_document.h"
#include "printing/printed_pages.h"

class LeftOutListModel;
class QChartView;

class ChartPagesDocument : public PrintedDocument {
public:
    // The lists "nicht darstellbar" of each chart, in the order of the views; their lines are
    // read as the pages are painted, so the lists must stay as they are meanwhile.
    ChartPagesDocument(std::array<QChartView*, 2> views,
                       std::array<const LeftOutListModel*, 2> leftOut, QString heading, QDate date);

    QString Title() const override { return heading_; }
    QString Heading() const override { return heading_; }
    QDate Date() const override { return date_; }
    QPageLayout::Orientation Orientation() const override { return QPageLayout::Landscape; }
    int Layout(QPainter& painter, QSizeF body) override;
    void PaintBody(QPainter& painter, int page, const QRectF& body) override;

    // A list under its chart takes at most this share of the page.
    static constexpr qreal MostListShare = 0.3;

private:
    struct Page {
        std::size_t chart;
        bool withChart; // else the list goes on alone
        PageSpan lines; // of the chart's list
    };

    void PaintChart(QPainter& painter, std::size_t chart, const QRectF& area) const;
    void PaintList(QPainter& painter, const Page& page, const QRectF& area) const;

    std::array<QChartView*, 2> views_;
    std::array<const LeftOutListModel*, 2> leftOut_;
    QString heading_;
    QDate date_;
    // Of the last layout.
    std::vector<Page> pages_;
    QFont font_;
    qreal lineHeight_ = 0;
};
