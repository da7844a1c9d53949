/*
 * Builds the two-page PDF in memory and puts it into a file. PlanispherePdf takes the texts from
 * the chart, sets up the PDF writer and lets one PaperPainter draw the disc, then, after a page
 * break, the mask. The drawing helpers here work from the painter's current origin, and
 * DrawHeading resets it, so a part's centre has to be set after the heading and before the cut
 * circle and the rivet mark.
 */
#include "planisphere_pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "numeric/failures.h"
#include "planisphere_parts.h"
#include "stars/whole_files.h"
#include "stars/windows1252.h"

namespace {

// Sets both the writer's resolution and PaperPainter's dots per millimetre (1200 / 25.4, about
// 47.24). The two must agree or lengths would not print true.
constexpr int DotsPerInch = 1200;
constexpr double MillimetresPerInch = 25.4;
constexpr double TitlePoints = 13.0;
constexpr double PlaceLinePoints = 8.5;
constexpr double CutWidth = 0.35; // millimetres
constexpr double ScissorsPoints = 10.0;

// Whatever is not A4 becomes A3, so a further format needs its own case here.
QPageSize PageSizeOf(PaperFormat format) {
    return QPageSize(format == PaperFormat::A4 ? QPageSize::A4 : QPageSize::A3);
}

} // namespace

Stroke CutStroke(double scale) {
    return {CutWidth * scale, 0, {}};
}

void DrawHeading(PaperPainter& paper, const PlanisphereLayout& layout, const std::string& title,
                 const std::string& placeLine) {
    paper.SetOrigin({0, 0});
    const double width = layout.pageWidth - 2.0 * layout.margin;
    // The height used by the title places the next line directly beneath it, even when a long
    // title wraps.
    const double height = paper.Paragraph({layout.margin, layout.margin}, width, ToQString(title),
                                          paper.Font(TitlePoints, true));
    paper.Paragraph({layout.margin, layout.margin + height}, width, ToQString(placeLine),
                    paper.Font(PlaceLinePoints));
}

void DrawRivetMark(PaperPainter& paper, const PlanisphereLayout& layout) {
    const double s = layout.scale;
    const Stroke thin{0.2 * s, 0, {}};
    paper.Circle({0, 0}, layout.rivetRadius, thin);
    // The cross reaches one radius beyond the circle: a radius of 2 mm gives arms of 4 mm.
    const double arm = 2.0 * layout.rivetRadius;
    paper.Line({-arm, 0}, {arm, 0}, thin);
    paper.Line({0, -arm}, {0, arm}, thin);
}

void DrawCutCircle(PaperPainter& paper, double radius, double scale) {
    paper.Circle({0, 0}, radius, CutStroke(scale));
    // The scissors on the line, on a white ground that breaks it.
    const QFont font = paper.Font(ScissorsPoints);
    const QString scissors = QStringLiteral("✂");
    const double width = paper.Width(scissors, font);
    const double height = paper.Height(font);
    QPainter& painter = paper.Painter();
    // Half a line high and centred on the circle's top: with a radius of 100 and a line height of
    // 4 it covers -101 to -99. It must come after the circle and before the scissors.
    painter.fillRect(QRectF(paper.At({-width / 2.0, -radius - height / 4.0}),
                            QSizeF(paper.Dots(width), paper.Dots(height / 2.0))),
                     Qt::white);
    paper.Text({0, -radius}, scissors, font);
}

QByteArray PlanispherePdf(const PlanisphereChart& chart) {
    const PlanisphereTexts texts = TextsOf(chart);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in this inner scope, so it is gone before the bytes are returned. The
        // painter is declared after it and therefore destroyed first, also when an exception
        // leaves the scope.
        QPdfWriter pdf(&buffer);
        pdf.setTitle(ToQString(texts.title));
        pdf.setCreator(QStringLiteral("Zenitor"));
        pdf.setResolution(DotsPerInch);
        // Set before the painter begins, so that it holds for the first page. With no margins
        // here, (0, 0) is the paper's own corner; the layout's margin is added when drawing.
        pdf.setPageLayout(QPageLayout(PageSizeOf(chart.layout.format), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            throw Failure("Die drehbare Sternkarte kann nicht als PDF ausgegeben werden");
        }
        painter.setRenderHint(QPainter::Antialiasing);
        PaperPainter paper(painter, DotsPerInch / MillimetresPerInch, chart.layout.scale);
        DrawDisc(paper, chart, texts);
        pdf.newPage();
        DrawMask(paper, chart, texts);
        painter.end();
    }
    return bytes;
}

void WritePlanispherePdf(const PlanisphereChart& chart, const std::string& fileName) {
    // The whole PDF exists before the file is touched, so a failure to draw it leaves the file
    // alone and is not reported as a failure to write.
    const QByteArray bytes = PlanispherePdf(chart);
    try {
        ReplaceWholeFile(fileName, bytes.toStdString());
    } catch (const Failure& failure) {
        throw Failure(QuotedForMessage(fileName) +
                      " konnte nicht geschrieben werden: " + failure.what());
    }
}
