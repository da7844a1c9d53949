// Printed documents onto paper and into PDF files: "Drucken…" shows the print preview, from
// which the document is printed; "Als PDF speichern…" asks for a file name and saves the
// document as vector graphics and text.
#pragma once

#include <functional>
#include <string>

#include <QString>

class PrintedDocument;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

// Paints every page of the document onto the device, laid out for its page. A document of more
// than LongWorkPdfPages pages is painted under a progress dialog over `progressParent` (none
// when null); its "Abbrechen" stops the painting with WorkCancelled, and the print job of
// `printing` (the device, when it prints rather than paints for a preview) is aborted, so that
// nothing is printed. `eachPage` (when given) is called after each page; what it raises stops
// the painting.
void PaintDocument(PrintedDocument& document, QPagedPaintDevice& device,
                   QWidget* progressParent = nullptr, QPrinter* printing = nullptr,
                   const std::function<void()>& eachPage = {});

// The document as the bytes of a PDF file: A4, 15 mm margins.
std::string PdfOf(PrintedDocument& document);

// Saves the document as a PDF file, page by page into a temporary file beside it, which
// replaces the file only once every byte is on the disk. Raises DocumentNotSavedFailure naming
// the file and the cause; with the progress dialog (see PaintDocument) "Abbrechen" raises
// WorkCancelled. Either way the file stays as it was and no temporary file is left.
void SaveAsPdf(PrintedDocument& document, const std::string& fileName,
               QWidget* progressParent = nullptr);

// "Drucken…": the print preview of the document, with its own "Drucken" button. A long
// document is painted under a progress dialog, for the preview and for the printer; its
// "Abbrechen" closes the preview and prints nothing.
void ShowPrintPreview(QWidget* parent, PrintedDocument& document);

// "Als PDF speichern…": asks for the file, starting at the given path, and saves the document
// there, a long one under a progress dialog. Cancelling either saves nothing. The dialog asks
// before an existing file; the file the document was read from (empty: none) is never written over.
void SaveAsPdfWithDialog(QWidget* parent, PrintedDocument& document, const QString& startPath,
                         const std::string& readFile);
