/*
 * Takes a PrintedDocument through one painting routine to three outputs: a PDF in memory, a PDF
 * file, and a preview that can also print. PaintDocument begins a painter on the device, has the
 * document lay itself out for the space between heading and footer, then paints page by page.
 * WritePdf and the preview's paintRequested handler both lead there. The page layout must be set
 * on the device beforehand, because PaintDocument reads the page's size once, at its start. Layout
 * runs anew for each painting, so one document can go to devices of different resolution.
 */
#include "document_output.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "database_star_file.h"
#include "failure_box.h"
#include "file_dialogs.h"
#include "printed_document.h"
#include "printing/printed_pages.h"
#include "replacement_device.h"
#include "stars/replacing.h"
#include "stars/whole_files.h"
#include "work_progress.h"

namespace {

constexpr qreal PageMarginMillimetres = 15;
constexpr qreal BodyPointSize = 10;

// Given in millimetres, so that the printable area doesn't depend on the device's resolution:
// upright A4 leaves 210 − 2 · 15 = 180 mm by 297 − 2 · 15 = 267 mm.
QPageLayout PageLayoutOf(const PrintedDocument& document) {
    const qreal margin = PageMarginMillimetres;
    return QPageLayout(QPageSize(QPageSize::A4), document.Orientation(),
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

QFont BodyFont() {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(BodyPointSize);
    return font;
}

// The heading and the date above the body, the page number below it.
class PageFrame {
public:
    // The painter must have begun already, since both heights are measured for its device, and it
    // must outlive the frame, which keeps a reference to it.
    PageFrame(QPainter& painter, const QRectF& page) : painter_(painter), page_(page) {
        QFont bold = BodyFont();
        bold.setBold(true);
        headingFont_ = bold;
        const QFontMetricsF heading(headingFont_, painter.device());
        const QFontMetricsF body(BodyFont(), painter.device());
        // One line height holds the text, the other 0.8 is the gap to the body. Paint divides by
        // the same 1.8 to get the line back, so the factors must change together.
        headingHeight_ = heading.height() * 1.8;
        footerHeight_ = body.height() * 1.8;
    }

    QRectF Body() const { return page_.adjusted(0, headingHeight_, 0, -footerHeight_); }

    void Paint(const PrintedDocument& document, int page, int pages) const {
        // Saved and restored so that the frame's pen and font don't carry over into the body.
        painter_.save();
        painter_.setPen(Qt::black);
        painter_.setFont(headingFont_);
        const QRectF heading(page_.left(), page_.top(), page_.width(), headingHeight_ / 1.8);
        painter_.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter, document.Heading());
        painter_.setFont(BodyFont());
        painter_.drawText(heading, Qt::AlignRight | Qt::AlignVCenter,
                          document.Date().toString(QStringLiteral("dd.MM.yyyy")));
        // The rule lies a third of the way into the gap: a line height of 20 reserves 36, which
        // leaves a gap of 16 and puts the rule about 5.3 below the text.
        const qreal rule = heading.bottom() + (headingHeight_ - heading.height()) / 3;
        painter_.drawLine(QPointF(page_.left(), rule), QPointF(page_.right(), rule));
        const QRectF footer(page_.left(), page_.bottom() - footerHeight_ / 1.8, page_.width(),
                            footerHeight_ / 1.8);
        // `page` counts from 0, the printed number from 1: page 0 of 3 is passed on as 1 and 3.
        painter_.drawText(footer, Qt::AlignHCenter | Qt::AlignVCenter,
                          QString::fromStdString(PageNumberText(static_cast<std::size_t>(page) + 1,
                                                                static_cast<std::size_t>(pages))));
        painter_.restore();
    }

private:
    QPainter& painter_;
    QRectF page_;
    QFont headingFont_;
    qreal headingHeight_;
    qreal footerHeight_;
};

// Keeps a widget and its children from painting while it lives.
class PaintingHeldBack {
public:
    // The earlier state is remembered, so a widget whose updates were already off stays that way
    // afterwards. The destructor restores it also when the painting ends by an exception.
    explicit PaintingHeldBack(QWidget& widget)
        : widget_(widget), enabled_(widget.updatesEnabled()) {
        widget_.setUpdatesEnabled(false);
    }
    ~PaintingHeldBack() { widget_.setUpdatesEnabled(enabled_); }
    PaintingHeldBack(const PaintingHeldBack&) = delete;
    PaintingHeldBack& operator=(const PaintingHeldBack&) = delete;

private:
    QWidget& widget_;
    bool enabled_;
};

} // namespace

void PaintDocument(PrintedDocument& document, QPagedPaintDevice& device, QWidget* progressParent,
                   QPrinter* printing, const std::function<void()>& eachPage) {
    QPainter painter;
    if (!painter.begin(&device)) {
        throw Failure("Das Dokument „" + document.Title().toStdString() +
                      "“ kann nicht ausgegeben werden");
    }
    // The painter's origin is the top left corner inside the margins.
    const QRectF page(0, 0, device.width(), device.height());
    const PageFrame frame(painter, page);
    const QRectF body = frame.Body();
    // Layout measures with the painter's font, so the font has to be set before it.
    painter.setFont(BodyFont());
    const int pages = document.Layout(painter, body.size());
    WorkProgress progress(
        progressParent, QStringLiteral("„%1“ wird ausgegeben …").arg(document.Title()),
        static_cast<std::size_t>(pages),
        progressParent != nullptr && static_cast<std::size_t>(pages) > LongWorkPdfPages);
    try {
        for (int index = 0; index < pages; ++index) {
            progress.Advance(static_cast<std::size_t>(index));
            // Beginning the painter has already opened the first page: three pages need two calls,
            // and one before the first would put out a blank sheet.
            if (index > 0) {
                device.newPage();
            }
            frame.Paint(document, index, pages);
            // Layout may leave another font on the painter, as the star list does when it shrinks
            // to fit, and PaintBody may change pen and font. Each page therefore starts from the
            // body font, and its changes are undone.
            painter.save();
            painter.setFont(BodyFont());
            document.PaintBody(painter, index, body);
            painter.restore();
            if (eachPage) {
                eachPage();
            }
        }
    } catch (const WorkCancelled&) {
        if (printing != nullptr) {
            printing->abort(); // before the painter ends: the pages so far are not printed
        }
        throw;
    }
    // A PDF writer puts out the closing parts of its file here, after the last call of `eachPage`.
    painter.end();
}

namespace {

// The document as a PDF written onto the device; `eachPage` as PaintDocument's.
void WritePdf(PrintedDocument& document, QIODevice& device, QWidget* progressParent,
              const std::function<void()>& eachPage = {}) {
    QPdfWriter writer(&device);
    writer.setTitle(document.Title());
    writer.setCreator(QGuiApplication::applicationDisplayName());
    writer.setPageLayout(PageLayoutOf(document));
    PaintDocument(document, writer, progressParent, nullptr, eachPage);
}

} // namespace

// With no parent for a progress dialog, none is shown, however long the document is.
std::string PdfOf(PrintedDocument& document) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WritePdf(document, buffer, nullptr);
    // Read only after WritePdf has returned: the painter has ended by then and the buffer holds
    // the whole file.
    return buffer.data().toStdString();
}

void SaveAsPdf(PrintedDocument& document, const std::string& fileName, QWidget* progressParent) {
    SaveDocumentFile(fileName, [&](FileReplacement& file) {
        ReplacementDevice device(file);
        // A full disk stops the painting at the page it meets, not after the last.
        WritePdf(document, device, progressParent, [&] { device.RaiseFailure(); });
        // The PDF's closing bytes are written after the last page's check, so a failure among them
        // shows only here.
        device.RaiseFailure();
    });
}

void ShowPrintPreview(QWidget* parent, PrintedDocument& document) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.Title());
    printer.setPageLayout(PageLayoutOf(document));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    // The signal comes for the preview's own pages and again when the user prints, and each time
    // the whole document is laid out and painted anew.
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview,
        [&document, &preview,
         previewEngine = static_cast<QPrintEngine*>(nullptr)](QPrinter* target) mutable {
            // The preview paints first, onto an engine of its own; any later
            // painting onto another engine prints.
            if (previewEngine == nullptr) {
                // Kept between calls by the mutable lambda and only ever compared, never used to
                // paint.
                previewEngine = target->printEngine();
            }
            const bool prints = target->printEngine() != previewEngine;
            // While the progress dialog lets events through, the preview must not
            // paint the pages it is about to replace.
            const PaintingHeldBack heldBack(preview);
            RunGuarded([&] {
                try {
                    PaintDocument(document, *target, &preview, prints ? target : nullptr);
                } catch (const WorkCancelled&) {
                    // Nothing to preview or print: the preview closes.
                    QMetaObject::invokeMethod(&preview, &QDialog::reject, Qt::QueuedConnection);
                    // The closing is queued, so it happens once this handler has returned to the
                    // event loop and not in the middle of the dialog's own painting.
                    throw;
                }
            });
        });
    preview.exec();
}

void SaveAsPdfWithDialog(QWidget* parent, PrintedDocument& document, const QString& startPath,
                         const std::string& readFile) {
    const std::string fileName =
        ChooseFile(parent, {QStringLiteral("Als PDF speichern"), startPath,
                            QStringLiteral("PDF-Dokumente (*.pdf);;") + AllFilesFilter(),
                            QFileDialog::AcceptSave, QStringLiteral("pdf"), true});
    if (fileName.empty()) {
        return;
    }
    // The callback agrees to any existing file because the dialog has already asked. The check has
    // to come before SaveAsPdf, which replaces the file.
    MayReplace(
        fileName, readFile, [](const HeldContents&) { return true; }, DatabaseStarFile());
    SaveAsPdf(document, fileName, parent);
}
