// A document the program prints and saves as PDF: a star list, the star diagrams, a worked
// solution. Every page carries the document's heading and the date above, and "Seite 1 von 3"
// below; the document lays out and paints what lies between.
#pragma once

#include <QDate>
#include <QPageLayout>
#include <QRectF>
#include <QString>

class QPainter;

class PrintedDocument {
public:
    virtual ~PrintedDocument() = default;

    // The print job's and the PDF file's title.
    virtual QString Title() const = 0;
    // Above every page, at the left; the date stands at the right.
    virtual QString Heading() const = 0;
    virtual QDate Date() const = 0;
    virtual QPageLayout::Orientation Orientation() const = 0;

    // Lays the document out for pages whose body has this size, in the painter's units, and
    // answers the number of pages, at least 1. The painter holds the body font.
    virtual int Layout(QPainter& painter, QSizeF body) = 0;
    // Paints one page's body (counted from 0) of the last layout into the rectangle.
    virtual void PaintBody(QPainter& painter, int page, const QRectF& body) = 0;
};
