/*
 * Turns a worked solution's plain text into pages for the preview, a PDF file or PDF bytes. The
 * constructor cuts the text into paragraphs, Layout wraps these into lines and shares them out
 * among pages, and PaintBody draws one page from that result. Layout must therefore run first, and
 * again for each device, since wrapping and line spacing are in that device's units.
 */
#include "solution_document.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include "document_output.h"
#include "file_dialogs.h"
#include "printing/printed_pages.h"
#include "solution_printing.h"

namespace {

// The paragraph as it is laid out: the blanks around the "·" of a power of ten ("9,461 · 10¹⁵")
// made no-break blanks, so that no line ends within the number. Each character keeps its place,
// so that the lines are cut from the paragraph itself.
QString WithPowersOfTenKeptWhole(QString paragraph) {
    // The blanks are the first and third characters of this pattern, hence `at` and `at + 2`
    // below.
    static const QString times = QStringLiteral(" · 10");
    for (qsizetype at = paragraph.indexOf(times); at > 0; at = paragraph.indexOf(times, at + 1)) {
        // Only a number is held together: "9,461 · 10" changes, "x · 10" keeps its ordinary
        // blanks.
        if (paragraph.at(at - 1).isDigit()) {
            paragraph[at] = QChar::Nbsp;
            paragraph[at + 2] = QChar::Nbsp;
        }
    }
    return paragraph;
}

// The lines a paragraph takes at this width, words kept whole where they fit.
QStringList WrappedLines(const QString& paragraph, const QFont& font, QPaintDevice* device,
                         qreal width) {
    // An empty paragraph still takes one line, which keeps the blank lines between the steps of
    // the solution.
    if (paragraph.isEmpty()) {
        return {QString()};
    }
    QTextLayout layout(WithPowersOfTenKeptWhole(paragraph), font, device);
    QTextOption option;
    // A word wider than the page is broken within itself instead of running over the margin.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides where this line ends, so it must be set before the line's range is
        // read and the next line is created.
        line.setLineWidth(width);
        lines << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

} // namespace

SolutionDocument::SolutionDocument(QString pageTitle, const QString& text, QDate date)
    : pageTitle_(std::move(pageTitle)), paragraphs_(text.split(QLatin1Char('\n'))), date_(date) {
    // Blank lines at the end would take up room or even a page of their own: "a\nb\n\n" splits
    // into four paragraphs and keeps two. Blank lines further up stay.
    while (!paragraphs_.isEmpty() && paragraphs_.last().isEmpty()) {
        paragraphs_.removeLast(); // the text's last line break
    }
}

QString SolutionDocument::Title() const {
    return QStringLiteral("Rechenweg: ") + pageTitle_;
}

int SolutionDocument::Layout(QPainter& painter, QSizeF body) {
    // Layout runs more than once on the same document, for preview and print; without this the
    // lines would pile up.
    lines_.clear();
    for (const QString& paragraph : paragraphs_) {
        lines_ << WrappedLines(paragraph, painter.font(), painter.device(), body.width());
    }
    lineSpacing_ = QFontMetricsF(painter.font(), painter.device()).lineSpacing() * 1.2;
    // Rounded down, so that no line is cut at the foot of the page: a height of 1000 with a
    // spacing of 30 gives 33 lines.
    const auto perPage = static_cast<std::size_t>(std::floor(body.height() / lineSpacing_));
    pages_ = SplitIntoPages(static_cast<std::size_t>(lines_.size()), perPage);
    return static_cast<int>(pages_.size());
}

void SolutionDocument::PaintBody(QPainter& painter, int page, const QRectF& body) {
    const PageSpan& span = pages_.at(static_cast<std::size_t>(page));
    const qreal ascent = QFontMetricsF(painter.font(), painter.device()).ascent();
    painter.setPen(Qt::black);
    for (std::size_t line = 0; line < span.count; ++line) {
        // Text drawn at a point stands with its baseline there, so the ascent is added to bring
        // the first line's top to the top of the body.
        const qreal baseline = body.top() + static_cast<qreal>(line) * lineSpacing_ + ascent;
        painter.drawText(QPointF(body.left(), baseline),
                         lines_.at(static_cast<qsizetype>(span.first + line)));
    }
}

void PrintSolution(QWidget* parent, const QString& pageTitle, const std::string& solutionText) {
    SolutionDocument document(pageTitle, QString::fromStdString(solutionText),
                              QDate::currentDate());
    // The preview runs until it is closed, so the local document outlives every painting of it.
    ShowPrintPreview(parent, document);
}

void SaveSolutionAsPdf(QWidget* parent, const QString& pageTitle, const std::string& solutionText) {
    SolutionDocument document(pageTitle, QString::fromStdString(solutionText),
                              QDate::currentDate());
    // The solution was not read from a file, so the name of the file to protect is empty.
    SaveAsPdfWithDialog(parent, document, QStringLiteral("rechenweg.pdf"), {});
}

std::string SolutionPdf(const QString& pageTitle, const std::string& solutionText, QDate date) {
    SolutionDocument document(pageTitle, QString::fromStdString(solutionText), date);
    return PdfOf(document);
}
