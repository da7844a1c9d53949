// Printing and PDF: the star list of the star database window's "Extras" menu, the two star
// diagrams of their window, and a worked solution. The PDFs' text is read back with pdftotext,
// their pages drawn with pdftoppm; the print preview is opened and its pages counted; a full
// disk and a read-only folder are told and leave no file behind. The tests share the one
// window, in a temporary folder that is the current folder; each opens the star file it prints.
#include <algorithm>
#include <cerrno>
#include <numeric>
#include <set>
#include <vector>

#include <QAbstractItemView>
#include <QAction>
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "Unit2.h"
#include "child_process.h"
#include "database_snapshot.h"
#include "failure_box.h"
#include "pages/worked_solution.h"
#include "picture_files.h"
#include "replace_question.h"
#include "solution_printing.h"
#include "star_charts_module.h"
#include "star_database_window.h"
#include "star_list_document.h"
#include "star_test_files.h"
#include "stars/replacing.h"
#include "stars/star_file_system.h"
#include "stars/whole_files.h"
#include "ui_test_support.h"

namespace {

// One page of a PDF file drawn at 30 dots per inch.
QImage PdfPagePicture(const QString& path, int page) {
    // Passing the same number to -f and -l limits pdftoppm to a single page, counted from 1. If
    // the output is not a readable PNG, fromData gives a null image, which callers check with
    // isNull.
    const QString number = QString::number(page);
    return QImage::fromData(
        Poppler(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-f"), number,
                 QStringLiteral("-l"), number, QStringLiteral("-png"), path}),
        "PNG");
}

// The share of the picture's pixels that are not white.
double InkedShare(const QImage& picture) {
    qint64 inked = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The comparison is exact, so the grey edge pixels of smoothed lines and letters count
            // as inked too.
            inked += picture.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        }
    }
    // A null picture would mean dividing by zero, so it counts as blank. The factors become double
    // before they are multiplied; a picture of 200 by 300 pixels with 3000 inked ones gives 3000 /
    // 60000 = 0.05.
    return picture.isNull() ? 0 : double(inked) / (double(picture.width()) * picture.height());
}

// The size of the largest word of a PDF file, in points: the lesser side of its box, so that
// the axis titles set upright count by their height too. The texts of a chart painted onto the
// page keep their size against the chart.
double LargestWord(const QString& path) {
    // With -bbox pdftotext writes one word element with its box for each word instead of plain
    // text, and the last "-" sends the result to standard output.
    const QString boxes = QString::fromUtf8(
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    // The captures stand in the order xMin, yMin, xMax, yMax, so 3 minus 1 is the width and 4
    // minus 2 the height. Static, so the pattern is compiled only once.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" "
                       "xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">"));
    double largest = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(boxes)) {
        const double width = match.captured(3).toDouble() - match.captured(1).toDouble();
        const double height = match.captured(4).toDouble() - match.captured(2).toDouble();
        // A level word 40 wide and 9 high gives 9, and so does an upright one 9 wide and 60 high.
        // With no word found the result stays 0, which the caller's lower bound turns into a
        // failure.
        largest = std::max(largest, std::min(width, height));
    }
    return largest;
}

// The numbers of the fixture's stars ("Stern 12") on a page, in order.
std::vector<int> StarNumbers(const QString& page) {
    std::vector<int> numbers;
    // The blank after "Stern" keeps out the heading "Sternbild" and the line "Sterndatei: ...",
    // which stand on the same pages.
    static const QRegularExpression name(QStringLiteral("\\bStern (\\d+)\\b"));
    for (const QRegularExpressionMatch& match : name.globalMatch(page)) {
        numbers.push_back(match.captured(1).toInt());
    }
    return numbers;
}

// Of the 40 records, 7, 14, 21, 28 and 35 are deleted, so 35 stay to be listed. The count must be
// large enough for the list to need a second page, which the list test checks.
constexpr int FixtureRecords = 40;

// A list of more pages than are printed without a progress dialog.
constexpr int LongListRecords = 3000;

// Every seventh record of the fixture is deleted, as "gesuchten DS löschen" deletes it.
bool IsDeletedInFixture(int number) {
    return number % 7 == 0;
}

// Record number n stands at index n - 1. The deleted ones keep their place, emptied rather than
// left out, so the list has blank records to pass over in the middle of the file.
std::vector<StarRecord> Fixture() {
    std::vector<StarRecord> records;
    for (int number = 1; number <= FixtureRecords; ++number) {
        StarRecord record = NumberedStar(number);
        if (IsDeletedInFixture(number)) {
            for (RecordText* text : record.Texts()) {
                text->length = 0;
            }
            record.northFlag = 0;
        }
        records.push_back(record);
    }
    return records;
}

// Today's date as the pages carry it, either side of a midnight passed during the test.
bool CarriesTheDate(const QString& page, const QDate& before) {
    // The caller takes its date before the printing and this function takes another afterwards. A
    // page printed just before or just after midnight matches one of the two.
    const QString format = QStringLiteral("dd.MM.yyyy");
    return page.contains(before.toString(format)) ||
           page.contains(QDate::currentDate().toString(format));
}

} // namespace

class PrintingUiTest : public QObject {
    Q_OBJECT

private:
    TForm2* form2 = nullptr;
    QTemporaryDir folder;
    QString startFolder;

    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // Hidden files are listed as well, so a temporary file left behind by a failed save shows up
    // in a comparison.
    QStringList FolderFiles() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    void OpenStarFile(const QString& name) {
        Click(form2->Button7); // "Datei schließen "
        TypeInto(form2->Edit7, name);
        Click(form2->Button4); // "bekannte Datei öffnen"
        // A failing QVERIFY returns only from this helper. The failure is recorded, but the
        // calling test runs on with whatever state the window has.
        QVERIFY(form2->Database().StarFile.IsBound());
    }

    // The star list saved as a PDF file by "Als PDF speichern…".
    void SaveListAsPdf(const QString& path) {
        const QList<DialogSeen> seen =
            AnswerDialogs([&] { form2->SavePdfAction->trigger(); }, {path});
        QCOMPARE(seen.size(), 1);
    }

    // Null when triggering the action has opened no charts.
    QWidget* ChartsWindow() {
        form2->StarChartsAction->trigger();
        StarDiagrams* charts = form2->OpenedStarCharts();
        return charts != nullptr ? charts->Window() : nullptr;
    }

private slots:
    void initTestCase() {
        startFolder = EnterFolderWithExampleFile(folder, QStringLiteral(ZENITOR_EXAMPLE_FILE));
        QVERIFY(!startFolder.isEmpty());
        // Written before the window is shown, so the file is there when the first test opens it by
        // its bare name.
        WriteEveryRecord(Path("vierzig.txt").toStdString(), Fixture());
        form2 = ShowStarDatabase();
        QVERIFY(form2 != nullptr);
    }

    void cleanupTestCase() {
        // Without the write right, anything inside the folder could not be removed. If the folder
        // was never made, the call merely returns false.
        QFile::setPermissions(Path("gesperrt"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The process must not stand in the temporary folder when that is deleted; some platforms
        // refuse to remove a current folder.
        QDir::setCurrent(startFolder);
    }

    // Both are in "Extras", by their names, and need a bound star file.
    void theMenuOffersPrintingWhileAFileIsBound() {
        for (QAction* action : {form2->PrintAction, form2->SavePdfAction}) {
            QVERIFY(form2->ExtrasMenu->actions().contains(action));
        }
        QCOMPARE(form2->PrintAction->text(), QString::fromUtf8("Drucken…"));
        QCOMPARE(form2->SavePdfAction->text(), QString::fromUtf8("Als PDF speichern…"));
        QCOMPARE(form2->PrintAction->objectName(), QStringLiteral("PrintAction"));
        QCOMPARE(form2->SavePdfAction->objectName(), QStringLiteral("SavePdfAction"));
        QVERIFY(!form2->PrintAction->isEnabled()); // no file bound yet
        QVERIFY(!form2->SavePdfAction->isEnabled());

        OpenStarFile(QStringLiteral("vierzig.txt"));
        QVERIFY(form2->PrintAction->isEnabled());
        QVERIFY(form2->SavePdfAction->isEnabled());
    }

    void theListHoldsEveryRecordButTheDeletedOnEveryPageItsHeadings() {
        OpenStarFile(QStringLiteral("vierzig.txt"));
        Click(form2->Button12); // ">": the database stands somewhere in the file
        const DatabaseSnapshot before = Snapshot(form2, QStringLiteral("vierzig.txt"));
        const QDate today = QDate::currentDate();

        const QList<DialogSeen> seen =
            AnswerDialogs([&] { form2->SavePdfAction->trigger(); }, {Path("liste.pdf")});

        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].kind, QStringLiteral("file"));
        QCOMPARE(seen[0].title, QStringLiteral("Als PDF speichern"));
        QCOMPARE(seen[0].filters.first(), QStringLiteral("PDF-Dokumente (*.pdf)"));
        QVERIFY(Snapshot(form2, QStringLiteral("vierzig.txt")) == before);

        const QStringList pages = PdfPageTexts(Path("liste.pdf"));
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        std::vector<int> listed;
        for (int page = 0; page < pages.size(); ++page) {
            const QString& text = pages[page];
            QVERIFY2(text.contains(QStringLiteral("Sterndatei: vierzig.txt")), qPrintable(text));
            QVERIFY2(CarriesTheDate(text, today), qPrintable(text));
            QVERIFY2(
                text.contains(QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pages.size())),
                qPrintable(text));
            for (const char* heading : {"Nr.", "Name", "Sternbild", "Spektralk.", "Rektaszen.",
                                        "Deklinat.", "Größenkl.", "Entf.in pc", "nördl.SHi."}) {
                QVERIFY2(text.contains(QString::fromUtf8(heading)), heading);
            }
            const std::vector<int> onPage = StarNumbers(text);
            QVERIFY2(!onPage.empty(), qPrintable(text));
            listed.insert(listed.end(), onPage.begin(), onPage.end());
        }
        std::vector<int> expected;
        for (int number = 1; number <= FixtureRecords; ++number) {
            if (!IsDeletedInFixture(number)) {
                expected.push_back(number);
            }
        }
        QCOMPARE(listed, expected);
    }

    // As many pages as the PDF file of the same list.
    void thePreviewShowsAsManyPages() {
        OpenStarFile(QStringLiteral("vierzig.txt"));
        SaveListAsPdf(Path("vorschau.pdf"));
        const auto listPages = static_cast<int>(PdfPageTexts(Path("vorschau.pdf")).size());
        QVERIFY(listPages >= 2);
        const QList<DialogSeen> seen =
            AnswerDialogs([&] { form2->PrintAction->trigger(); }, {QStringLiteral("Schließen")});
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].kind, QStringLiteral("preview"));
        QCOMPARE(seen[0].pages, listPages);
    }

    void theStarFileReadIsNeverWrittenOver() {
        OpenStarFile(QStringLiteral("vierzig.txt"));
        const QByteArray before = FileBytes(Path("vierzig.txt"));
        const QList<DialogSeen> seen =
            AnswerDialogs([&] { form2->SavePdfAction->trigger(); },
                          {Path("vierzig.txt"), YesButtonAnswer, QStringLiteral("OK")});
        QCOMPARE(seen.size(), 3); // the dialog's own question, then the refusal
        QCOMPARE(seen[2].icon, QMessageBox::Critical);
        // The file read is the one the database has open: refused as such, as every command is.
        QVERIFY2(seen[2].text.contains(QString::fromUtf8("in der Sterndatenbank geöffnet")),
                 qPrintable(seen[2].text));
        QCOMPARE(FileBytes(Path("vierzig.txt")), before);
    }

    // No other window replaces the star file the database has open, under whatever name it is
    // chosen: not a worked solution's PDF, not a picture, not a worksheet.
    void theOpenStarFileIsNeverReplacedByAnotherWindow() {
        OpenStarFile(QStringLiteral("vierzig.txt"));
        const QByteArray before = FileBytes(Path("vierzig.txt"));
        const QList<DialogSeen> seen = AnswerDialogs(
            [&] {
                RunGuarded([&] { SaveSolutionAsPdf(form2, QStringLiteral("Kepler"), "T = 1\n"); });
            },
            {QStringLiteral("./vierzig.txt"), YesButtonAnswer, QStringLiteral("OK")});
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.last().icon, QMessageBox::Critical);
        QVERIFY2(seen.last().text.contains(QString::fromUtf8("in der Sterndatenbank geöffnet")),
                 qPrintable(seen.last().text));
        QVERIFY_THROWS_EXCEPTION(StarFileInUseFailure,
                                 SavePicture(form2, QStringLiteral("./vierzig.txt"), {}, {}));
        QVERIFY_THROWS_EXCEPTION(StarFileInUseFailure,
                                 MayReplaceAfterAsking(form2, Path("vierzig.txt").toStdString()));
        QCOMPARE(FileBytes(Path("vierzig.txt")), before);
        QVERIFY(form2->Database().StarFile.IsOpen());
    }

    void aFullDiskIsToldAndLeavesNoFile() {
        OpenStarFile(QStringLiteral("vierzig.txt"));
        const QStringList files = FolderFiles();
        star_file_system::InjectWriteFaultForTesting(1000, ENOSPC);
        const QList<DialogSeen> seen = AnswerDialogs([&] { form2->SavePdfAction->trigger(); },
                                                     {Path("voll.pdf"), QStringLiteral("OK")});
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[1].icon, QMessageBox::Critical);
        QCOMPARE(seen[1].text, QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden: "
                                              "Zu wenig Speicherplatz.")
                                   .arg(Path("voll.pdf")));
        QCOMPARE(FolderFiles(), files);
    }

    // A list of many pages is saved under a progress dialog, page by page: whole when left to
    // run; "Abbrechen" leaves the file as it was and nothing beside it.
    void aLongListIsSavedWholeUnderItsProgressDialog() {
        std::vector<StarRecord> records;
        for (int number = 1; number <= LongListRecords; ++number) {
            records.push_back(NumberedStar(number));
        }
        WriteEveryRecord(Path("lang.txt").toStdString(), records);
        OpenStarFile(QStringLiteral("lang.txt"));
        QVERIFY(ProgressShownBy(
            [&] { AnswerDialogs([&] { form2->SavePdfAction->trigger(); }, {Path("lang.pdf")}); }));
        const QStringList pages = PdfPageTexts(Path("lang.pdf"));
        QVERIFY2(pages.size() > 50, qPrintable(QString::number(pages.size())));
        std::vector<int> listed;
        for (int page = 0; page < pages.size(); ++page) {
            QVERIFY(pages[page].contains(
                QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pages.size())));
            const std::vector<int> onPage = StarNumbers(pages[page]);
            listed.insert(listed.end(), onPage.begin(), onPage.end());
        }
        std::vector<int> expected(LongListRecords);
        std::iota(expected.begin(), expected.end(), 1);
        QCOMPARE(listed, expected);
    }

    void aCancelledListLeavesTheFileAndTheFolderAsTheyWere() {
        QVERIFY(WriteFileBytes(Path("lang.pdf"), "alt"));
        const QStringList files = FolderFiles();
        QVERIFY(CancelProgressOf([&] {
            AnswerDialogs([&] { form2->SavePdfAction->trigger(); },
                          {Path("lang.pdf"), YesButtonAnswer});
        }));
        QCOMPARE(FileBytes(Path("lang.pdf")), QByteArray("alt"));
        QCOMPARE(FolderFiles(), files);
    }

    // "Abbrechen" while the preview of a long list is painted closes the preview.
    void aCancelledPreviewCloses() {
        const QStringList files = FolderFiles();
        QList<DialogSeen> seen;
        QVERIFY(CancelProgressOf([&] {
            seen = AnswerDialogs([&] { form2->PrintAction->trigger(); },
                                 {QStringLiteral("Schließen")});
        }));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].kind, QStringLiteral("preview"));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(FolderFiles(), files);
    }

    // kill -9 cannot be caught: the temporary file of the PDF stays, but the target is the old
    // file, whole. A program that saves a list of 100,000 stars is killed once its temporary
    // file holds the first pages.
    void killedWhileSavingTheListLeavesTheTarget() {
        std::vector<StarRecord> records;
        for (int number = 1; number <= 100'000; ++number) {
            records.push_back(NumberedStar(number));
        }
        WriteEveryRecord(Path("gross.txt").toStdString(), records);
        QVERIFY(WriteFileBytes(Path("gross.pdf"), "alt"));
        const QStringList files = FolderFiles();
        QProcess writer;
        writer.start(QStringLiteral(ZENITOR_LIST_PDF_WRITER),
                     {Path("gross.txt"), Path("gross.pdf")});
        QVERIFY(writer.waitForStarted());
        QElapsedTimer waiting;
        waiting.start();
        QFileInfoList temporary;
        while (writer.state() == QProcess::Running && waiting.elapsed() < 60'000) {
            temporary = QDir(folder.path())
                            .entryInfoList({QStringLiteral(".gross.pdf.neu-*")},
                                           QDir::Files | QDir::Hidden);
            if (!temporary.isEmpty() && temporary.first().size() > 0) {
                break;
            }
            QThread::msleep(1);
        }
        writer.kill();
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        QVERIFY2(!temporary.isEmpty() && temporary.first().size() > 0,
                 "the program was not killed while it wrote");
        QCOMPARE(FileBytes(Path("gross.pdf")), QByteArray("alt"));
        QStringList left = FolderFiles();
        for (const QString& file : files) {
            left.removeOne(file);
        }
        QCOMPARE(left, QStringList{temporary.first().fileName()});
        QFile::remove(temporary.first().filePath());
    }

    // The columns are measured from a sample of the rows; a text outside it that is wider than
    // all of the sample's widens its column: no text reaches into the next column.
    void aWideTextOutsideTheSampleWidensItsColumn() {
        std::vector<StarRecord> records(3000, NumberedStar(1));
        for (StarRecord& record : records) {
            record.name.Set(std::string(20, 'i')); // the longest names by their characters
        }
        const QString wide = QStringLiteral("WWWWWWWWWWWWWW");
        records[1500].name.Set(wide.toStdString());
        StarListDocument list(std::move(records), "breit.txt", QDate(2025, 1, 1));
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        QPainter painter(&writer);
        QFont font = painter.font();
        font.setPointSizeF(10);
        painter.setFont(font);
        list.Layout(painter, QSizeF(writer.width(), writer.height()));
        const QFontMetricsF metrics(list.Font(), &writer);
        QVERIFY2(list.Padding() + metrics.horizontalAdvance(wide) <= list.ColumnWidths()[1],
                 qPrintable(QStringLiteral("%1 in %2")
                                .arg(metrics.horizontalAdvance(wide))
                                .arg(list.ColumnWidths()[1])));
        painter.end();
    }

    void bothDiagramsOnAPageEachAsVectorsAndText() {
        // Replaces vierzig.txt as the bound file for this and the following tests; the pages must
        // name the new file, and Sirius is looked for in both diagrams.
        OpenStarFile(QStringLiteral("sterne.txt"));
        QWidget* charts = ChartsWindow();
        QVERIFY(charts != nullptr);
        QTRY_VERIFY(charts->isVisible());
        auto* save = Find<QPushButton>(charts, "SavePdfButton");
        QCOMPARE(save->text(), QString::fromUtf8("Als PDF speichern…"));
        QCOMPARE(Find<QPushButton>(charts, "PrintButton")->text(), QString::fromUtf8("Drucken…"));

        const QList<DialogSeen> seen = AnswerDialogs([&] { Click(save); }, {Path("karten.pdf")});
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QStringLiteral("Als PDF speichern"));

        // pdftotext finds only real text, so a diagram placed on the page as a picture would fail
        // the word checks below.
        const QStringList pages = PdfPageTexts(Path("karten.pdf"));
        QCOMPARE(pages.size(), 2);
        const QStringList sky = {QStringLiteral("Sternkarte"), QStringLiteral("Rektaszension (h)"),
                                 QStringLiteral("Deklination"), QStringLiteral("Sirius"),
                                 QStringLiteral("Seite 1 von 2")};
        const QStringList diagram = {QStringLiteral("Hertzsprung-Russell-Diagramm"),
                                     QStringLiteral("Spektralklasse"),
                                     QStringLiteral("absolute Helligkeit"),
                                     QStringLiteral("Sirius"), QStringLiteral("Seite 2 von 2")};
        const std::pair<const QStringList*, QString> expected[] = {{&sky, pages[0]},
                                                                   {&diagram, pages[1]}};
        for (const auto& [words, text] : expected) {
            QVERIFY2(text.contains(QStringLiteral("Sterndatei: sterne.txt")), qPrintable(text));
            for (const QString& word : *words) {
                QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" in ") + text));
            }
        }
        const double largest = LargestWord(Path("karten.pdf"));
        // A chart painted at the wrong scale would have its lettering shrunk or blown up with it.
        // The bounds are in points, and 0, meaning no words at all, fails too.
        QVERIFY2(largest > 3 && largest < 20, qPrintable(QString::number(largest)));
        for (int page = 1; page <= 2; ++page) {
            const QImage picture = PdfPagePicture(Path("karten.pdf"), page);
            QVERIFY(!picture.isNull());
            // Text alone could be right while the drawing is absent, so more than a twentieth of
            // the page must differ from white.
            QVERIFY2(InkedShare(picture) > 0.05, qPrintable(QString::number(InkedShare(picture))));
        }
    }

    void theDiagramsPreviewShowsTwoPages() {
        OpenStarFile(QStringLiteral("sterne.txt"));
        QWidget* charts = ChartsWindow();
        QVERIFY(charts != nullptr);
        const QList<DialogSeen> seen =
            AnswerDialogs([&] { Click(Find<QPushButton>(charts, "PrintButton")); },
                          {QStringLiteral("Schließen")});
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].pages, 2);
        charts->close();
    }

    // The stars a chart cannot place are printed under it as the window lists them; a list too
    // long for the page goes on on pages of its own, before the next chart.
    void starsThatCannotBePlacedArePrintedUnderTheirChart() {
        OpenStarFile(QStringLiteral("vierzig.txt"));
        QWidget* charts = ChartsWindow();
        QVERIFY(charts != nullptr);
        QTRY_VERIFY(charts->isVisible());
        QStringList shown[2];
        const char* lists[] = {"SkyLeftOutList", "DiagramLeftOutList"};
        for (int chart = 0; chart < 2; ++chart) {
            const QAbstractItemModel* list = Find<QAbstractItemView>(charts, lists[chart])->model();
            for (int row = 0; row < list->rowCount(); ++row) {
                shown[chart].append(list->index(row, 0).data().toString());
            }
        }
        // The fixture's right ascensions run past 24 h, its subclasses past 9.
        QVERIFY(shown[0].size() > 10);
        QVERIFY(shown[1].size() > 20);
        QVERIFY(shown[1].first().startsWith(QStringLiteral("Stern 10: ")));

        AnswerDialogs([&] { Click(Find<QPushButton>(charts, "SavePdfButton")); },
                      {Path("vierzig-karten.pdf")});
        const QStringList pages = PdfPageTexts(Path("vierzig-karten.pdf"));
        QVERIFY2(pages.size() > 2, qPrintable(QString::number(pages.size())));
        // Every line in the window's order, the sky's before the diagram; each chart's page
        // carries the caption and the list's first line under the chart.
        const QString all = pages.join(QLatin1Char('\f'));
        qsizetype at = 0;
        for (const QStringList& lines : shown) {
            for (const QString& line : lines) {
                const qsizetype found = all.indexOf(line + QLatin1Char('\n'), at);
                QVERIFY2(found >= at, qPrintable(line));
                at = found + line.size();
            }
        }
        for (int chart = 0; chart < 2; ++chart) {
            const QString title = chart == 0 ? QStringLiteral("Sternkarte")
                                             : QStringLiteral("Hertzsprung-Russell-Diagramm");
            const auto page = std::find_if(pages.begin(), pages.end(), [&](const QString& text) {
                return text.contains(title) &&
                       text.contains(QStringLiteral("Rektaszension (h)")) == (chart == 0);
            });
            QVERIFY2(page != pages.end(), qPrintable(title));
            QVERIFY2(page->contains(QStringLiteral("nicht darstellbar:")), qPrintable(*page));
            QVERIFY2(page->contains(shown[chart].first()), qPrintable(*page));
            QVERIFY(InkedShare(PdfPagePicture(Path("vierzig-karten.pdf"),
                                              static_cast<int>(page - pages.begin()) + 1)) > 0.05);
        }
        const QList<DialogSeen> seen =
            AnswerDialogs([&] { Click(Find<QPushButton>(charts, "PrintButton")); },
                          {QStringLiteral("Schließen")});
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].pages, static_cast<int>(pages.size()));
        charts->close();
    }

    // A file whose stars no chart can place lists them all, on pages of their own: the PDF of
    // the diagrams is long work then, and "Abbrechen" leaves the file as it was.
    void aCancelledPdfOfTheDiagramsLeavesTheFile() {
        std::vector<StarRecord> records;
        for (int number = 1; number <= LongListRecords; ++number) {
            StarRecord record = NumberedStar(number);
            record.rightAscension.Set("?");
            record.spectralClass.Set("Q");
            records.push_back(record);
        }
        WriteEveryRecord(Path("ungenau.txt").toStdString(), records);
        OpenStarFile(QStringLiteral("ungenau.txt"));
        QWidget* charts = ChartsWindow();
        QVERIFY(charts != nullptr);
        QTRY_VERIFY(charts->isVisible());
        QCOMPARE(Find<QAbstractItemView>(charts, "SkyLeftOutList")->model()->rowCount(),
                 LongListRecords);
        QVERIFY(WriteFileBytes(Path("ungenau-diagramme.pdf"), "alt"));
        const QStringList files = FolderFiles();
        QVERIFY(CancelProgressOf([&] {
            AnswerDialogs([&] { Click(Find<QPushButton>(charts, "SavePdfButton")); },
                          {Path("ungenau-diagramme.pdf"), YesButtonAnswer});
        }));
        QCOMPARE(FileBytes(Path("ungenau-diagramme.pdf")), QByteArray("alt"));
        QCOMPARE(FolderFiles(), files);
        charts->close();
    }

    void aSolutionIsPrintedWholeUnderItsPageTitle() {
        WorkedSolution solution;
        // In textbook notation: superscripts, "·" and the true minus reach the PDF's text.
        solution.given = {"T1 = 1 Jahr", "r1 = 1 AE", "T2 = 1,88 Jahre", "m = 5,974 · 10²⁴ kg",
                          "t = −1,5 · 10⁻¹⁷"};
        solution.sought = {"r2 in AE"};
        solution.formulas = {"T1² / T2² = r1³ / r2³", "r2 = ∛(T2² · r1³ / T1²)"};
        for (int step = 1; step <= 40; ++step) { // a long solution takes more than one page
            solution.calculation.push_back("Schritt " + std::to_string(step) +
                                           ": r2 = ∛(1,88² · 1³ / 1²) AE");
        }
        solution.results = {"r2 = 1,5233 AE"};
        const std::string text = SolutionText(solution);

        const QList<DialogSeen> seen =
            AnswerDialogs([&] { SaveSolutionAsPdf(form2, QStringLiteral("Kepler"), text); },
                          {Path("rechenweg.pdf")});
        QCOMPARE(seen.size(), 1);
        const QStringList pages = PdfPageTexts(Path("rechenweg.pdf"));
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        QString all;
        for (const QString& page : pages) {
            QVERIFY(page.contains(QStringLiteral("Rechenweg: Kepler")));
            all += page;
        }
        for (const QString& line : QString::fromStdString(text).split(QLatin1Char('\n'))) {
            QVERIFY2(all.contains(line.trimmed()), qPrintable(line));
        }

        const QList<DialogSeen> previewed = AnswerDialogs(
            [&] { PrintSolution(form2, QStringLiteral("Kepler"), text); }, {QStringLiteral("x")});
        QCOMPARE(previewed.size(), 1);
        QCOMPARE(previewed[0].pages, pages.size());
    }

    // A long line is wrapped between the parts of a sum, never inside "1,98 · 10²⁰".
    void aPowerOfTenStaysOnOneLine() {
        WorkedSolution solution;
        std::string sum = "F = 1,98 · 10²⁰ N";
        for (int part = 0; part < 40; ++part) {
            sum += " + 1,98 · 10²⁰ N";
        }
        solution.calculation = {sum};
        solution.results = {"F = 8,118 · 10²¹ N"};
        const std::string text = SolutionText(solution);
        AnswerDialogs([&] { SaveSolutionAsPdf(form2, QStringLiteral("Gravitation"), text); },
                      {Path("potenzen.pdf")});
        const QStringList lines =
            PdfPageTexts(Path("potenzen.pdf")).join(QLatin1Char('\n')).split(QLatin1Char('\n'));
        int powers = 0;
        for (const QString& line : lines) {
            const QString shown = line.trimmed();
            powers += static_cast<int>(shown.count(QStringLiteral("1,98 · 10²⁰ N")));
            QVERIFY2(!shown.endsWith(QStringLiteral("·")) &&
                         !shown.endsWith(QStringLiteral("1,98")),
                     qPrintable(shown));
            QVERIFY2(!shown.startsWith(QStringLiteral("·")) &&
                         !shown.startsWith(QStringLiteral("10")),
                     qPrintable(shown));
        }
        QCOMPARE(powers, 41); // every one whole, on the lines the long line took
    }

    // Last: the test program gives up root's power to write everywhere for good.
    void aReadOnlyFolderIsToldAndGetsNoFile() {
        OpenStarFile(QStringLiteral("vierzig.txt"));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("gesperrt")));
        QVERIFY(QFile::setPermissions(Path("gesperrt"), QFile::ReadOwner | QFile::ExeOwner));
        const std::string dropped = DropFileAccessPower();
        if (dropped.rfind("SKIP: ", 0) == 0 && ::geteuid() == 0) {
            QSKIP(dropped.c_str());
        }
        QVERIFY2(dropped.empty() || ::geteuid() != 0, dropped.c_str());

        const QList<DialogSeen> seen =
            AnswerDialogs([&] { form2->SavePdfAction->trigger(); },
                          {Path("gesperrt/liste.pdf"), QStringLiteral("OK")});
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[1].icon, QMessageBox::Critical);
        QCOMPARE(seen[1].text, QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden: "
                                              "Dateizugriff verweigert.")
                                   .arg(Path("gesperrt/liste.pdf")));
        QVERIFY(
            QDir(Path("gesperrt")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
};

QTEST_MAIN(PrintingUiTest)
#include "printing_ui_test.moc"
