/*
 * Runs a modal file dialog from a request and turns the choice into an encoded path, and builds
 * default paths beside an existing file.
 */
#include "file_dialogs.h"

#include <QFile>
#include <QFileInfo>

std::string ChooseFile(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent, request.title, request.startPath, request.filter);
    dialog.setAcceptMode(request.mode);
    dialog.setFileMode(request.mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                               : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Qt's option is the negative of the request's flag.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    // File names are bytes in the system's encoding, as Qt hands them to the system.
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

QString PathBeside(const std::string& fileName, const QString& ending) {
    const QFileInfo file(QFile::decodeName(fileName.c_str()));
    // Only the last suffix is replaced: "/x/sterne.alt.txt" with ".pdf" becomes
    // "/x/sterne.alt.pdf".
    return file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + ending;
}

QString AllFilesFilter() {
    return QStringLiteral("Alle Dateien (*)");
}
