// A worked solution as a printed document: its plain text, each line wrapped to the page's
// width and the lines shared out among pages.
#pragma once

#include <vector>

#include <QStringList>

#include "printed_document.h"
#include "printing/printed_pages.h"

class SolutionDocument : public PrintedDocument {
public:
    SolutionDocument(QString pageTitle, const QString& text, QDate date);

    QString Title() const override;
    QString Heading() const override { return Title(); }
    QDate Date() const override { return date_; }
    QPageLayout::Orientation Orientation() const override { return QPageLayout::Portrait; }
    int Layout(QPainter& painter, QSizeF body) override;
    void PaintBody(QPainter& painter, int page, const QRectF& body) override;

private:
    QString pageTitle_;
    QStringList paragraphs_;
    QDate date_;
    // As last laid out: the lines as wrapped, and which of them each page shows.
    QStringList lines_;
    qreal lineSpacing_ = 0;
    std::vector<PageSpan> pages_;
};
