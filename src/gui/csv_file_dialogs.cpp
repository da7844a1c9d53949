/*
 * Runs the modal dialogs around the star files' CSV exchange: choosing the file to export to, the
 * file to import from and the star file to create, then telling the user a result. The three
 * choosers only fill in a request; one shared helper shows the dialog. It returns the name as
 * bytes in the system's encoding, or an empty string when nothing was chosen, so a caller must
 * test for that first.
 */
#include "csv_file_dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QString>

#include "failure_box.h"
#include "numeric/failures.h"

namespace {

const QString AllFiles = QStringLiteral("Alle Dateien (*)");
const QString CsvFiles = QStringLiteral("CSV-Dateien (*.csv)");

// The choosers fill this by position, so a new or moved member must be matched in each braced list
// below.
struct DialogRequest {
    QString title;
    QString startPath;
    QString filter;
    QFileDialog::AcceptMode mode;
    QString defaultSuffix;
    bool confirmOverwrite;
};

// File names are bytes in the system's encoding, as Qt hands them to the system.
std::string FileNameOf(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::string Choose(QWidget* parent, const DialogRequest& request) {
    QFileDialog dialog(parent, request.title, request.startPath, request.filter);
    dialog.setAcceptMode(request.mode);
    dialog.setFileMode(request.mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                               : QFileDialog::ExistingFile);
    // A name typed without its ending gets the one of the kind of file.
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The option is a negation: a request without confirmOverwrite switches Qt's own question off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return FileNameOf(dialog.selectedFiles().constFirst());
}

} // namespace

// Proposes the star file's own folder and name. Only the last ending is replaced: "a.b.txt" gives
// "a.b.csv".
std::string ChooseCsvFileToWrite(QWidget* parent, const std::string& starFile) {
    const QFileInfo star(QFile::decodeName(starFile.c_str()));
    const QString start =
        star.absolutePath() + QLatin1Char('/') + star.completeBaseName() + QStringLiteral(".csv");
    return Choose(parent, {QStringLiteral("Als CSV exportieren"), start,
                           CsvFiles + QStringLiteral(";;") + AllFiles, QFileDialog::AcceptSave,
                           QStringLiteral("csv"), true});
}

std::string ChooseCsvFileToRead(QWidget* parent) {
    return Choose(parent, {QStringLiteral("Aus CSV importieren"), QString(),
                           CsvFiles + QStringLiteral(";;") + AllFiles, QFileDialog::AcceptOpen,
                           QString(), false});
}

// The dialog asks nothing about overwriting, so the name returned may be that of an existing file.
std::string ChooseStarFileToWrite(QWidget* parent) {
    return Choose(parent, {QStringLiteral("Neue Sterndatei speichern"), QString(),
                           QStringLiteral("Sterndateien (*.txt);;") + AllFiles,
                           QFileDialog::AcceptSave, QStringLiteral("txt"), false});
}

void TellWritten(QWidget* parent, const std::string& text) {
    QMessageBox box(QMessageBox::Information, ApplicationTitle(),
                    QString::fromStdString(TextForFailureBox(text)), QMessageBox::Ok, parent);
    // Left to detect the format itself, Qt could take a name containing tags for rich text.
    box.setTextFormat(Qt::PlainText); // the text holds a file name
    box.exec();
}
