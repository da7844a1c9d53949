// The sky as a printed document: the round chart as the window shows it but in the printed
// look (dark on white), the line with the sidereal time, the Sun, the twilight and the Moon
// under it, then the table of the objects, going on over further pages where it is long.
#pragma once

#include <vector>

#include <QFont>
#include <QStringList>

#include "printed_document.h"
#include "printing/printed_pages.h"

class HorizonChartView;

class SkyDocument : public PrintedDocument {
public:
    // The view must show a sky while the document is printed.
    SkyDocument(HorizonChartView& chart, QString heading, QString infoLine, QDate date);

    QString Title() const override { return QStringLiteral("Sternhimmel"); }
    QString Heading() const override { return heading_; }
    QDate Date() const override { return date_; }
    QPageLayout::Orientation Orientation() const override { return QPageLayout::Portrait; }
    int Layout(QPainter& painter, QSizeF body) override;
    void PaintBody(QPainter& painter, int page, const QRectF& body) override;

    // The chart takes at most this share of the first page's height.
    static constexpr qreal ChartShare = 0.62;

private:
    void PaintRow(QPainter& painter, const QStringList& row, qreal top, qreal left) const;

    HorizonChartView& chart_;
    QString heading_;
    QString infoLine_;
    QDate date_;
    QStringList headings_;
    std::vector<QStringList> rows_;
    // Of the last layout.
    QFont font_;
    std::vector<qreal> widths_;
    qreal rowHeight_ = 0;
    qreal padding_ = 0;
    qreal chartSide_ = 0;
    qreal infoHeight_ = 0;
    std::vector<PageSpan> pages_;
};
