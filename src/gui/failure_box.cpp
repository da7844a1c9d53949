#include "failure_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QtGlobal>

QString ApplicationTitle() {
    const QString programPath = QCoreApplication::applicationFilePath();
    return QString::fromStdString(ApplicationTitleFromProgramPath(programPath.toStdString()));
}

namespace {

void ShowMessageBox(const QString& text) {
    // Without a parent the box is application-modal: no other window takes input while it is
    // open.
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok);
    box.setObjectName("FailureBox");
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void ShowFailureBox(const Failure& failure) {
    ShowMessageBox(QString::fromStdString(TextForFailureBox(failure.what())));
}

void ShowUnexpectedFault(const char* what) {
    qWarning("Unexpected fault in a handler: %s", what);
    ShowMessageBox(QString::fromUtf8("Interner Fehler."));
}
