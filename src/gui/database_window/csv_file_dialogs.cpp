/*
 * The three choosers differ only in what they pass to one shared function: title, suggested path,
 * filters, open or save mode, suffix and whether to ask before replacing a file. Its answer is
 * returned unchanged.
 */
#include "csv_file_dialogs.h"

#include <QMessageBox>
#include <QString>

#include "failure_box.h"
#include "file_dialogs.h"
#include "numeric/failures.h"

namespace {

// Qt separates filters by two semicolons. The string is built at program start, so
// AllFilesFilter() must not rely on anything main() sets up.
const QString CsvFiles = QStringLiteral("CSV-Dateien (*.csv);;") + AllFilesFilter();

} // namespace

std::string ChooseCsvFileToWrite(QWidget* parent, const std::string& starFile) {
    return ChooseFile(parent, {QStringLiteral("Als CSV exportieren"),
                               PathBeside(starFile, QStringLiteral(".csv")), CsvFiles,
                               QFileDialog::AcceptSave, QStringLiteral("csv"), true});
}

std::string ChooseCsvFileToRead(QWidget* parent) {
    return ChooseFile(parent, {QStringLiteral("Aus CSV importieren"), QString(), CsvFiles,
                               QFileDialog::AcceptOpen, QString(), false});
}

std::string ChooseStarFileToWrite(QWidget* parent) {
    return ChooseFile(parent, {QStringLiteral("Neue Sterndatei speichern"), QString(),
                               QStringLiteral("Sterndateien (*.txt);;") + AllFilesFilter(),
                               QFileDialog::AcceptSave, QStringLiteral("txt"), false});
}

void TellWritten(QWidget* parent, const std::string& text) {
    QMessageBox box(QMessageBox::Information, ApplicationTitle(),
                    QString::fromStdString(TextForFailureBox(text)), QMessageBox::Ok, parent);
    // Left to guess, Qt could take a name containing tags for rich text and show it altered.
    box.setTextFormat(Qt::PlainText); // the text holds a file name
    box.exec();
}
