// Star files to and from CSV through the star database window's "Extras" menu: the open file
// exported and imported again under another name with the dialogs answered by the test, the
// database untouched by the export, the question before a file with records is replaced, and
// the failures of a faulty CSV file and of the file the database has open. The tests share the
// one window, in a temporary folder that is the current folder; each writes the files it reads
// and opens the example file where it needs a bound one.
#include <functional>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "Unit2.h"
#include "database/database_file_commands.h"
#include "database_snapshot.h"
#include "exchange/star_exchange.h"
#include "star_database_window.h"
#include "ui_test_support.h"

namespace {

// Decodes the bytes as UTF-8, so umlauts in the texts built by the exchange functions compare
// equal to what the dialogs show.
QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The eight column names, semicolon-separated, with the non-ASCII letters spelled as UTF-8 bytes.
// The literal has to break after \x9F: a hex escape takes in every hex digit that follows, and the
// "e" of "enklasse" is one. The byte order mark is not part of it; the export test puts it in
// front itself.
const QByteArray CsvHeader =
    "Name;Sternbild;Spektralklasse;Rektaszension (h);Deklination (\xC2\xB0);"
    "Gr\xC3\xB6\xC3\x9F"
    "enklasse;Entfernung (pc);N\xC3\xB6rdl.Sternhimmel\r\n";

} // namespace

// Qt Test runs the private slots in the order they are declared, between initTestCase and
// cleanupTestCase. Only the menu test depends on its place: it must come before any test that
// opens the example file.
class StarCsvUiTest : public QObject {
    Q_OBJECT

private:
    TForm2* form2 = nullptr;
    QTemporaryDir folder;
    // The current folder before the tests; empty is taken as a failure to set up the temporary
    // one.
    QString startFolder;

    // The full path, as the dialogs are answered with it and the messages quote it. The plain
    // "sterne.txt" used elsewhere reaches the same folder through the current folder.
    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    void WriteFile(const char* name, const QByteArray& bytes) const {
        // A failed QVERIFY returns from this helper only: the test is marked as failed, but its
        // remaining lines still run.
        QVERIFY(WriteFileBytes(Path(name), bytes));
    }

    // Two stars, one with every field and one with its name only.
    void WriteTwoStarsCsv() const {
        // Semicolons separate the fields, so the decimal commas need no quoting. The seven
        // semicolons after "Sirius" and before "nein" leave the six fields between them empty and
        // still make eight columns.
        WriteFile("zwei.csv", CsvHeader + "Wega;Leier;A0V;18,62;38,78;0,03;7,68;ja\r\n"
                                          "Sirius;;;;;;;nein\r\n");
    }

    // "Beispieldatei": the example file bound, at its first record.
    void OpenExampleFile() {
        Click(form2->Button14);
        QVERIFY(form2->ExportCsvAction->isEnabled());
    }

private slots:
    void initTestCase() {
        startFolder = EnterFolderWithExampleFile(folder, QStringLiteral(ZENITOR_EXAMPLE_FILE));
        QVERIFY(!startFolder.isEmpty());
        form2 = ShowStarDatabase();
        QVERIFY(form2 != nullptr);
    }

    // Leaves the temporary folder before the QTemporaryDir member removes it on destruction.
    void cleanupTestCase() { QDir::setCurrent(startFolder); }

    // Both are in "Extras", by their names; export needs a bound star file, import none.
    void theMenuOffersBoth() {
        for (QAction* action : {form2->ExportCsvAction, form2->ImportCsvAction}) {
            QVERIFY(form2->ExtrasMenu->actions().contains(action));
        }
        // Looking up by object name also requires the action to be a child of the menu, which
        // being listed in its actions does not show.
        QCOMPARE(form2->ExtrasMenu->findChild<QAction*>(QStringLiteral("ExportCsvAction")),
                 form2->ExportCsvAction);
        QCOMPARE(form2->ExtrasMenu->findChild<QAction*>(QStringLiteral("ImportCsvAction")),
                 form2->ImportCsvAction);
        QCOMPARE(form2->ExportCsvAction->text(), QString::fromUtf8("Als CSV exportieren…"));
        QCOMPARE(form2->ImportCsvAction->text(), QString::fromUtf8("Aus CSV importieren…"));
        QVERIFY(!form2->ExportCsvAction->isEnabled()); // no file bound yet
        QVERIFY(form2->ImportCsvAction->isEnabled());

        // The helper checks that the export entry, disabled a moment ago, is enabled once a file
        // is bound.
        OpenExampleFile();
    }

    void exportWritesTheFileAndLeavesTheDatabaseAsItWas() {
        // With an old export.csv in place the save dialog would first ask its own question, and
        // the two answers below would no longer match the dialogs.
        QFile::remove(Path("export.csv"));
        OpenExampleFile();
        // Moves off the first record, position 0, to position 2 and types into a field, so the
        // snapshot differs from that of a freshly opened file.
        Click(form2->Button12); // ">"
        Click(form2->Button12);
        TypeInto(form2->Edit8, QStringLiteral("Wega"));
        const DatabaseSnapshot before = Snapshot(form2, QStringLiteral("sterne.txt"));
        QCOMPARE(before.position, 2);

        // One answer for each expected dialog, in order: a path for a file dialog, a button's text
        // for a message box. The result lists the dialogs that appeared.
        const QList<DialogSeen> seen = AnswerDialogs([&] { form2->ExportCsvAction->trigger(); },
                                                     {Path("export.csv"), QStringLiteral("OK")});

        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].kind, QStringLiteral("file"));
        QCOMPARE(seen[0].title, QStringLiteral("Als CSV exportieren"));
        QCOMPARE(seen[0].filters.first(), QStringLiteral("CSV-Dateien (*.csv)"));
        QCOMPARE(seen[1].icon, QMessageBox::Information);
        QCOMPARE(seen[1].text,
                 Utf8(WrittenRecordsText(17, Path("export.csv").toStdString())) + QLatin1Char('.'));
        QVERIFY(Snapshot(form2, QStringLiteral("sterne.txt")) == before);
        QCOMPARE(FileBytes(Path("export.csv")),
                 QByteArray::fromStdString(StarFileAsCsv("sterne.txt")));
        QVERIFY(FileBytes(Path("export.csv")).startsWith("\xEF\xBB\xBF" + CsvHeader));
    }

    void importUnderAnotherNameGivesTheSameFile() {
        // Written here rather than taken from the export test, so this test can run alone.
        WriteFile("export.csv", QByteArray::fromStdString(StarFileAsCsv("sterne.txt")));
        // A kopie.txt with records would bring up the replacing question as an extra dialog.
        QFile::remove(Path("kopie.txt"));
        const QList<DialogSeen> seen =
            AnswerDialogs([&] { form2->ImportCsvAction->trigger(); },
                          {Path("export.csv"), Path("kopie.txt"), QStringLiteral("OK")});

        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen[0].title, QStringLiteral("Aus CSV importieren"));
        QCOMPARE(seen[1].title, QStringLiteral("Neue Sterndatei speichern"));
        QCOMPARE(seen[2].text,
                 Utf8(WrittenRecordsText(17, Path("kopie.txt").toStdString())) + QLatin1Char('.'));
        // Compares bytes, not just values: CSV and back must reproduce the star file exactly.
        QCOMPARE(FileBytes(Path("kopie.txt")), FileBytes(QStringLiteral("sterne.txt")));
    }

    void aFileWithRecordsIsReplacedOnlyAfterYes() {
        WriteTwoStarsCsv();
        WriteFile("kopie.txt", FileBytes(QStringLiteral("sterne.txt")));
        const QByteArray copy = FileBytes(Path("kopie.txt"));
        const auto importTwo = [&](const QString& answer) {
            return AnswerDialogs(
                [&] { form2->ImportCsvAction->trigger(); },
                {Path("zwei.csv"), Path("kopie.txt"), answer, QStringLiteral("OK")});
        };

        // After "Nein" no further dialog follows, so the fourth answer, "OK", stays unused and
        // three dialogs are seen.
        const QList<DialogSeen> refused = importTwo(QStringLiteral("Nein"));
        QCOMPARE(refused.size(), 3);
        QCOMPARE(refused[2].icon, QMessageBox::Question);
        // The pair is size in bytes and number of records: 17 records of 169 bytes are 2873 bytes.
        QCOMPARE(refused[2].text,
                 Utf8(ReplacingQuestionText(Path("kopie.txt").toStdString(), {17 * 169, 17})));
        QCOMPARE(FileBytes(Path("kopie.txt")), copy);

        QCOMPARE(importTwo(QStringLiteral("Ja")).size(), 4);
        // 338 bytes for two stars: had the new records only been written over the start of the old
        // file, it would still have 2873.
        QCOMPARE(FileBytes(Path("kopie.txt")).size(), 2 * 169);
    }

    void aFaultyCsvFileIsToldBeforeAStarFileIsAskedFor() {
        WriteFile("fehler.csv", CsvHeader + "Wega;Leier;A0V;18,62;38,78;0,03;7,68;vielleicht\r\n");
        const QList<DialogSeen> seen = AnswerDialogs([&] { form2->ImportCsvAction->trigger(); },
                                                     {Path("fehler.csv"), QStringLiteral("OK")});
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[1].icon, QMessageBox::Critical);
        QCOMPARE(seen[1].text,
                 QStringLiteral("Die CSV-Datei „%1“ wurde nicht übernommen (1 Problem):\n"
                                "Zeile 2: Nördl.Sternhimmel „vielleicht“ statt „ja“ oder „nein“.")
                     .arg(Path("fehler.csv")));
    }

    void theFileTheDatabaseHasOpenIsNotReplaced() {
        WriteTwoStarsCsv();
        // Opened after the CSV file is written, so that the import's target is the file the
        // database holds open.
        OpenExampleFile();
        const QByteArray before = FileBytes(QStringLiteral("sterne.txt"));
        const QList<DialogSeen> seen =
            AnswerDialogs([&] { form2->ImportCsvAction->trigger(); },
                          {Path("zwei.csv"), Path("sterne.txt"), QStringLiteral("OK")});
        // The third dialog is already the refusal: no replacing question comes first, although the
        // target holds 17 records.
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen[2].icon, QMessageBox::Critical);
        QVERIFY2(seen[2].text.contains(QString::fromUtf8("in der Sterndatenbank geöffnet")),
                 qPrintable(seen[2].text));
        QCOMPARE(FileBytes(QStringLiteral("sterne.txt")), before);
    }

    // A pupil's notes hold no record, but they are no empty file either.
    void aFileWithoutARecordIsReplacedOnlyAfterYes() {
        WriteTwoStarsCsv();
        // Twelve characters and the line feed make the 13 bytes the question names, fewer than the
        // 169 of a single record.
        WriteFile("notizen.txt", "Sirius, Wega\n");
        const QList<DialogSeen> seen =
            AnswerDialogs([&] { form2->ImportCsvAction->trigger(); },
                          {Path("zwei.csv"), Path("notizen.txt"), QStringLiteral("Nein")});
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen[2].icon, QMessageBox::Question);
        QCOMPARE(seen[2].text,
                 QStringLiteral("Die Datei „%1“ ist nicht leer (13 Bytes).\nSoll sie ersetzt "
                                "werden? Ihr Inhalt geht dabei verloren.")
                     .arg(Path("notizen.txt")));
        QCOMPARE(FileBytes(Path("notizen.txt")), QByteArray("Sirius, Wega\n"));
    }

    void importNeverWritesOverTheCsvFileItReads() {
        WriteTwoStarsCsv();
        const QByteArray before = FileBytes(Path("zwei.csv"));
        // Source and target are the same path. The CSV file is not empty, yet the refusal appears
        // in place of the replacing question.
        const QList<DialogSeen> seen =
            AnswerDialogs([&] { form2->ImportCsvAction->trigger(); },
                          {Path("zwei.csv"), Path("zwei.csv"), QStringLiteral("OK")});
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen[2].icon, QMessageBox::Critical);
        QCOMPARE(seen[2].text, QStringLiteral("Die Datei „%1“ wird gelesen und darum nicht "
                                              "überschrieben; bitte eine andere Zieldatei nennen.")
                                   .arg(Path("zwei.csv")));
        QCOMPARE(FileBytes(Path("zwei.csv")), before);
    }

    // Closed, the star file stays bound and can be exported, but not onto itself, even after
    // the dialog's question was answered with yes.
    void exportNeverWritesOverTheStarFileItReads() {
        OpenExampleFile();
        // Closing matters here: the refusal below must come from the file being the export's
        // source, not from the database having it open.
        Click(form2->Button7); // "Datei schließen "
        QVERIFY(form2->ExportCsvAction->isEnabled());
        const QByteArray before = FileBytes(QStringLiteral("sterne.txt"));
        // YesButtonAnswer is for the file dialog's own overwrite question, which comes before the
        // export's check; the "Ja" used above answers the import's question.
        const QList<DialogSeen> seen =
            AnswerDialogs([&] { form2->ExportCsvAction->trigger(); },
                          {Path("sterne.txt"), YesButtonAnswer, QStringLiteral("OK")});
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen[1].kind, QStringLiteral("box")); // the dialog's own question
        QCOMPARE(seen[2].icon, QMessageBox::Critical);
        QCOMPARE(seen[2].text, QStringLiteral("Die Datei „%1“ wird gelesen und darum nicht "
                                              "überschrieben; bitte eine andere Zieldatei nennen.")
                                   .arg(Path("sterne.txt")));
        QCOMPARE(FileBytes(QStringLiteral("sterne.txt")), before);
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// it.
QTEST_MAIN(StarCsvUiTest)
#include "star_csv_ui_test.moc"
