// The star list of a star file as a printed document: every record that is not deleted, under
// the database window's column headings, with the file's name and the date on every page.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <QFont>

#include "printed_document.h"
#include "printing/star_list.h"

class StarListDocument : public PrintedDocument {
public:
    StarListDocument(const std::vector<StarRecord>& records, std::string starFile, QDate date);

    QString Title() const override;
    QString Heading() const override;
    QDate Date() const override { return date_; }
    // Nine columns of up to 20 characters want the paper's width.
    QPageLayout::Orientation Orientation() const override { return QPageLayout::Landscape; }
    int Layout(QPainter& painter, QSizeF body) override;
    void PaintBody(QPainter& painter, int page, const QRectF& body) override;

private:
    // The width each column needs in the painter's font, padding included.
    std::array<qreal, StarTableColumns> ColumnWidths(const QPainter& painter) const;
    void PaintRow(QPainter& painter, const StarListRow& row, qreal top, qreal left) const;

    std::vector<StarListRow> rows_;
    std::string starFile_;
    QDate date_;
    // As last laid out.
    QFont font_;
    std::array<qreal, StarTableColumns> columnWidths_{};
    qreal rowHeight_ = 0;
    qreal padding_ = 0;
    std::vector<StarListPage> pages_;
};
