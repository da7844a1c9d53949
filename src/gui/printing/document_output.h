// Printed documents onto paper and into PDF files: "Drucken…" shows the print preview, from
// which the document is printed; "Als PDF speichern…" asks for a file name and saves the
// document as vector graphics and text.
#pragma once

#include <string>

#include <QString>

class PrintedDocument;
class QPagedPaintDevice;
class QWidget;

// Paints every page of the document onto the device, laid out for its page.
void PaintDocument(PrintedDocument& document, QPagedPaintDevice& device);

// The document as the bytes of a PDF file: A4, 15 mm margins.
std::string PdfOf(PrintedDocument& document);

// Saves the document as a PDF file, replacing it only once every byte is on the disk. Raises
// DocumentNotSavedFailure naming the file and the cause.
void SaveAsPdf(PrintedDocument& document, const std::string& fileName);

// "Drucken…": the print preview of the document, with its own "Drucken" button.
void ShowPrintPreview(QWidget* parent, PrintedDocument& document);

// "Als PDF speichern…": asks for the file, starting at the given path, and saves the document
// there. Cancelling saves nothing. The dialog asks before an existing file; the file the
// document was read from (empty: none) is never written over.
void SaveAsPdfWithDialog(QWidget* parent, PrintedDocument& document, const QString& startPath,
                         const std::string& readFile);
