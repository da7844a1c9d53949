// The star list of a star file as a printed document: every record that is not deleted, under
// the database window's column headings, with the file's name and the date on every page. A
// page's rows are made as it is painted, so that a list of a million records holds its records
// and little more.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <QFont>

#include "printed_document.h"
#include "printing/printed_pages.h"
#include "printing/star_list.h"

class QFontMetricsF;

class StarListDocument : public PrintedDocument {
public:
    StarListDocument(std::vector<StarRecord> records, std::string starFile, QDate date);

    QString Title() const override;
    QString Heading() const override;
    QDate Date() const override { return date_; }
    // Nine columns of up to 20 characters want the paper's width.
    QPageLayout::Orientation Orientation() const override { return QPageLayout::Landscape; }
    int Layout(QPainter& painter, QSizeF body) override;
    void PaintBody(QPainter& painter, int page, const QRectF& body) override;

    // As last laid out: the width of each column, padding included, and the space a text
    // has in it.
    const std::array<qreal, StarTableColumns>& ColumnWidths() const { return columnWidths_; }
    qreal Padding() const { return padding_; }
    const QFont& Font() const { return font_; }

private:
    std::array<qreal, StarTableColumns> MeasureColumns(const QPainter& painter) const;
    void PaintRow(QPainter& painter, const StarListRow& row, qreal top, qreal left) const;

    StarList list_;
    std::string starFile_;
    QDate date_;
    // As last laid out.
    QFont font_;
    std::array<qreal, StarTableColumns> columnWidths_{};
    qreal rowHeight_ = 0;
    qreal padding_ = 0;
    std::vector<PageSpan> pages_;
};
