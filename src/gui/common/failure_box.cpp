#include "failure_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QtGlobal>

#include "screen_fit.h"
#include "window/application_title.h"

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

// Selects the field's text when the field next gets the focus, which it does once its window is
// active again. Selected before, the text would lose its selection: a line edit that has no
// focus when its window is activated drops its selection.
class SelectOnFocus : public QObject {
public:
    explicit SelectOnFocus(QLineEdit& field) : QObject(&field), field_(field) {
        field.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &field_ && event->type() == QEvent::FocusIn) {
            field_.selectAll();
            field_.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QLineEdit& field_;
};

// Puts the cursor into the window's field of that name, its text selected, so that the text
// that failed can be typed over at once.
void SelectField(QWidget* window, const std::string& name) {
    if (window == nullptr || name.empty()) {
        return;
    }
    for (QLineEdit* field : window->findChildren<QLineEdit*>(QString::fromStdString(name))) {
        if (field->isVisible()) {
            ScrollIntoView(field);
            if (field->hasFocus()) {
                field->selectAll();
            } else {
                new SelectOnFocus(*field);
                field->setFocus(Qt::OtherFocusReason);
            }
            window->activateWindow(); // back from the box
            return;
        }
    }
}

} // namespace

void ShowFailureBox(const Failure& failure) {
    ShowFailureMessage(failure.ShownMessage(), failure.FieldName());
}

void ShowFailureMessage(const std::string& shownMessage, const std::string& fieldName) {
    // The window the failing handler ran for, before the box takes the activation from it.
    QWidget* window = QApplication::activeWindow();
    ShowMessageBox(QString::fromStdString(TextForFailureBox(shownMessage)));
    SelectField(window, fieldName);
}

void ShowUnexpectedFault(const char* what) {
    qWarning("Unexpected fault in a handler: %s", what);
    ShowMessageBox(QString::fromUtf8("Interner Fehler."));
}
