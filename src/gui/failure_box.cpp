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
    // The message may quote whatever the user typed or pasted: shown as it is, never as markup.
    // Qt wraps a long message to the screen's width.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void ShowFailureBox(const Failure& failure) {
    ShowFailureMessage(failure.ShownMessage());
}

void ShowFailureMessage(const std::string& shownMessage) {
    ShowMessageBox(QString::fromStdString(TextForFailureBox(shownMessage)));
}

void ShowUnexpectedFault(const char* what) {
    qWarning("Unexpected fault in a handler: %s", what);
    ShowMessageBox(QString::fromUtf8("Interner Fehler."));
}
