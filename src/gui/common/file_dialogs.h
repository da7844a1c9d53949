// Qt's file dialog as the program's commands ask for file names, in German.
#pragma once

#include <string>

#include <QFileDialog>
#include <QString>

class QWidget;

struct FileDialogRequest {
    QString title;
    QString startPath;
    QString filter;
    QFileDialog::AcceptMode mode;
    QString defaultSuffix; // given to a name typed without its ending
    bool confirmOverwrite;
};

// The chosen file's name, in the system's encoding; empty when cancelled.
std::string ChooseFile(QWidget* parent, const FileDialogRequest& request);

// A path beside the named file, with its base name and the ending: "/x/sterne" + ".pdf".
QString PathBeside(const std::string& fileName, const QString& ending);

// "Alle Dateien (*)", the last filter of every dialog.
QString AllFilesFilter();
