/*
 * Sets a worksheet and its key as PDF and writes them to one file or two. Pdf fills a text
 * document through SheetWriter, which appends paragraphs in the order of the calls, and prints it
 * into memory. WriteTasks and WriteKey go through the same tasks in the same order, so their
 * numbers agree. WriteWorksheet has the bytes of everything it will write before it changes a
 * file, and with two files it takes back a newly made sheet if the key cannot be written.
 */
#include "worksheet_pdf.h"

#include <filesystem>
#include <system_error>

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "numeric/failures.h"
#include "pages/worked_solution.h"
#include "stars/replacing.h"
#include "stars/whole_files.h"
#include "stars/windows1252.h"

namespace {

// The sheet's look: A4 with margins of 2 cm, 11-point text, 16-point titles, a little room above
// each task.
struct SheetLook {
    int bodyPoints = 11;
    int titlePoints = 16;
    int resolution = 300; // dots per inch of the PDF's page
    double marginMillimetres = 20;
    int spaceAboveHeading = 10;
    int spaceAboveLine = 2;
};
constexpr SheetLook kLook;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Stands in the titles of both the tasks and the key, so that a key in a file of its own can be
// matched to its sheet.
QString Number(const Worksheet& sheet) {
    return QStringLiteral("Blatt-Nr. %1").arg(sheet.number);
}

// Writes paragraphs into a document, each in one of a few looks.
class SheetWriter {
public:
    explicit SheetWriter(QTextDocument& document) : cursor_(&document) {}

    void Title(const QString& text) { Paragraph(text, kLook.titlePoints, true, 0); }
    void Heading(const QString& text) {
        Paragraph(text, kLook.bodyPoints, true, kLook.spaceAboveHeading);
    }
    // The indent counts levels of the document's indent width, not spaces.
    void Line(const QString& text, int indent = 0) {
        Paragraph(text, kLook.bodyPoints, false, kLook.spaceAboveLine, indent);
    }
    // Only remembers the break, which belongs to the format of the next paragraph; if none
    // follows, no page is added.
    void NewPage() { pageBreak_ = true; }

private:
    void Paragraph(const QString& text, int points, bool bold, int spaceAbove, int indent = 0) {
        QTextBlockFormat block;
        block.setTopMargin(spaceAbove);
        block.setIndent(indent);
        if (pageBreak_) {
            block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            // Cleared at once so that only one paragraph starts a new page.
            pageBreak_ = false;
        }
        QTextCharFormat characters;
        characters.setFontPointSize(points);
        characters.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        // A new QTextDocument already holds one empty block. The first paragraph takes that block
        // over; inserting another would leave an empty line at the top of the page.
        if (first_) {
            cursor_.setBlockFormat(block);
            cursor_.setBlockCharFormat(characters);
            first_ = false;
        } else {
            cursor_.insertBlock(block, characters);
        }
        cursor_.insertText(text, characters);
    }

    QTextCursor cursor_;
    bool first_ = true;
    bool pageBreak_ = false;
};

// "(Rechner: Gesetze – 3.Kepl.Gesetz)", "(Rechner: Entfernungen – fotometrisch – nur  r)":
// where the pupil finds the task's page.
QString PageHint(const WorksheetTask& task) {
    // The task's kind is followed without a test, so it must be set.
    const PageDescription& page = task.kind->page();
    QString hint = QStringLiteral("(Rechner: ") + Text(std::string(page.group));
    // A page directly in its group has an empty `within`, and the middle step is left out together
    // with its dash, as in the first example above.
    if (!page.within.Empty()) {
        hint += QStringLiteral(" – ") + Text(std::string(page.within.caption));
    }
    return hint + QStringLiteral(" – ") + Text(std::string(page.title)) + QStringLiteral(")");
}

void WriteTasks(SheetWriter& writer, const Worksheet& sheet) {
    writer.Title(QStringLiteral("Aufgabenblatt Astronomie – ") + Number(sheet));
    writer.Line(QStringLiteral("Name: ____________________   Klasse: ______   Datum: __________"));
    for (std::size_t index = 0; index < sheet.tasks.size(); ++index) {
        const WorksheetTask& task = sheet.tasks[index];
        writer.Heading(QStringLiteral("Aufgabe %1 ").arg(index + 1) + PageHint(task));
        writer.Line(Text(task.question));
    }
}

// Each line of a text on a line of its own, kept as it is indented.
void WriteLines(SheetWriter& writer, const std::string& text) {
    // Empty parts are skipped, so neither blank lines nor a newline at the end make paragraphs.
    for (const QString& line : Text(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Two leading spaces become one level of indent and are cut off, so that a wrapped line
        // stays indented as a whole. Of four spaces, two remain in the text.
        const bool indented = line.startsWith(QLatin1String("  "));
        writer.Line(indented ? line.mid(2) : line, indented ? 1 : 0);
    }
}

void WriteKey(SheetWriter& writer, const Worksheet& sheet) {
    writer.Title(QStringLiteral("Lösungen – ") + Number(sheet));
    for (std::size_t index = 0; index < sheet.tasks.size(); ++index) {
        const WorksheetTask& task = sheet.tasks[index];
        writer.Heading(QStringLiteral("Aufgabe %1").arg(index + 1));
        writer.Line(QStringLiteral("Ergebnis:"));
        for (const std::string& result : task.answer.solution.results) {
            writer.Line(Text(result), 1);
        }
        // Works on a copy, as the sheet is const, and empties its results because they are already
        // listed above; SolutionText then gets only the rest.
        WorkedSolution steps = task.answer.solution;
        steps.results.clear();
        writer.Line(QStringLiteral("Rechenweg:"));
        WriteLines(writer, SolutionText(steps));
    }
}

// Tasks alone make the sheet, the key alone its own file, and both together one document with the
// key on a new page.
QByteArray Pdf(const Worksheet& sheet, bool tasks, bool key) {
    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(kLook.bodyPoints);
    // No ligatures: the PDF's text stays searchable and copies as it was written.
    font.setStyleStrategy(QFont::PreferNoShaping);
    // Set before any text is written: the paragraphs give only size and weight and take the family
    // from here.
    document.setDefaultFont(font);
    SheetWriter writer(document);
    if (tasks) {
        WriteTasks(writer, sheet);
    }
    if (key) {
        // A key on its own starts on the first page and needs no break.
        if (tasks) {
            writer.NewPage();
        }
        WriteKey(writer, sheet);
    }

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QStringLiteral("Aufgabenblatt ") + Number(sheet));
    pdf.setCreator(QStringLiteral("Zenitor"));
    pdf.setResolution(kLook.resolution);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(kLook.marginMillimetres, kLook.marginMillimetres,
                                            kLook.marginMillimetres, kLook.marginMillimetres),
                                  QPageLayout::Millimeter));
    // print breaks the text into pages and finishes the PDF before it returns, so the bytes are
    // complete although the writer still exists.
    document.print(&pdf);
    return bytes;
}

// Both files are written through here, and the name in the message tells which of them failed.
// Exceptions other than Failure pass through unchanged.
void Replace(const std::string& file, const QByteArray& bytes) {
    try {
        ReplaceWholeFile(file, bytes.toStdString());
    } catch (const Failure& failure) {
        throw Failure(QuotedForMessage(file) +
                      " konnte nicht geschrieben werden: " + failure.what());
    }
}

} // namespace

// With any placement other than AfterPageBreak the key is left out, and the caller gets it from
// KeyPdf.
QByteArray SheetPdf(const Worksheet& sheet, KeyPlacement key) {
    return Pdf(sheet, true, key == KeyPlacement::AfterPageBreak);
}

QByteArray KeyPdf(const Worksheet& sheet) {
    return Pdf(sheet, false, true);
}

// With one file for both, the key would replace the sheet just written.
void CheckTwoFiles(const std::string& sheetFile, const std::string& keyFile) {
    if (NameTheSameFile(sheetFile, keyFile)) {
        throw Failure("Aufgabenblatt und Lösungen brauchen zwei verschiedene Dateien");
    }
}

void WriteWorksheet(const Worksheet& sheet, const std::string& sheetFile, KeyPlacement key,
                    const std::string& keyFile) {
    const QByteArray sheetBytes = SheetPdf(sheet, key);
    // Everything is in one file here, so keyFile is neither checked nor used.
    if (key == KeyPlacement::AfterPageBreak) {
        Replace(sheetFile, sheetBytes);
        return;
    }
    CheckTwoFiles(sheetFile, keyFile);
    // Made before the first write, so that a failure in setting the key leaves both files as they
    // were.
    const QByteArray keyBytes = KeyPdf(sheet);
    std::error_code ignored;
    // Has to be asked before the sheet is written, as afterwards the file is there in either case.
    const bool sheetExisted = std::filesystem::exists(sheetFile, ignored);
    Replace(sheetFile, sheetBytes);
    try {
        Replace(keyFile, keyBytes);
    } catch (const Failure&) {
        // A sheet made by this call is removed, so that none is left without its key. One that
        // replaced an earlier file stays, with its new content.
        if (!sheetExisted) {
            // An error in removing is ignored so that the caller gets the failure of the key's
            // file, which is the one rethrown below.
            std::filesystem::remove(sheetFile, ignored);
        }
        throw;
    }
}
