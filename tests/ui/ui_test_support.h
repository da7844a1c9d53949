// The fixture every window test program shares: the program's windows created once, widgets
// found by objectName, the failure box read and closed by the test, and a watchdog: a modal
// dialog that nobody answers, or that stays open after its answer, fails the running test at
// once with its title and text and is closed, so that the program goes on.
#pragma once

#include <functional>

#include <QIcon>
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Creates the program's windows with the program's own start-up, once per test program, with
// isolated settings and the modal-dialog watchdog running. Call it from initTestCase.
void StartProgramOnce();

// The top-level window with this objectName; aborts the test program when it is missing.
QWidget* Window(const char* name);

[[noreturn]] void FailMissingWidget(const QWidget* window, const char* name);

// The widget of this kind and objectName inside the window; aborts the test program when it is
// missing or there is no window to look in, since every later step would be meaningless.
template <class T> T* Find(QWidget* window, const char* name) {
    T* widget = window != nullptr ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (widget == nullptr) {
        FailMissingWidget(window, name);
    }
    return widget;
}

// Runs the trigger (a click that starts long work) and presses "Abbrechen" in the work's
// progress dialog as soon as it appears; true when it appeared with that button. With a label,
// only a dialog whose text begins so (a part of the work) is cancelled; the others run on.
bool CancelProgressOf(const std::function<void()>& trigger, const QString& label = {});

// Runs the trigger, letting the progress dialogs of its work run to their end; true when one
// appeared.
bool ProgressShownBy(const std::function<void()>& trigger);

// What a failure box showed before the test closed it with "OK".
struct FailureBoxSeen {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; // the texts of its buttons
    bool applicationModal = false;
    Qt::TextFormat textFormat = Qt::AutoText;
    QRect frame;           // on the screen, as shown
    QRect availableScreen; // the screen it is shown on, less any panels
};

// Runs the trigger (usually a click) expecting one failure box; the box is read and closed with
// its "OK" button, so the trigger returns.
FailureBoxSeen ExpectFailureBox(const std::function<void()>& trigger);

// The decimal separator the running locale must give: "," under German settings, else ".".
QChar ExpectedSeparator();

// A number text written with the decimal comma, in the running locale's separator.
QString Localized(const char* textWithComma);

// Clears an edit field and types the text into it, key by key.
class QLineEdit;
void TypeInto(QLineEdit* edit, const QString& text);

// Clicks a button with the mouse, as a user would.
class QAbstractButton;
void Click(QAbstractButton* button);

// What a question box showed before the test answered it.
struct QuestionBoxSeen : FailureBoxSeen {
    QString defaultButton;
};

// Runs the trigger expecting one question box and answers it with the button of that text
// ("Ja", "Nein"), so the trigger returns; a box without that button fails the test and is
// rejected.
QuestionBoxSeen AnswerQuestionBox(const std::function<void()>& trigger, const QString& answer);

// What a dialog showed before the test answered it.
struct DialogSeen {
    QString kind; // "file", "box" or "preview"
    QString title;
    QString text; // a box's text
    QStringList filters;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int pages = 0; // the pages a print preview shows
};

// The answer that clicks a box's "Yes" button in whatever language it speaks.
inline const QString YesButtonAnswer = QStringLiteral("<Yes>");

// Runs the trigger and answers the dialogs it opens, in order: a file dialog with a path, a
// message box with the text of one of its buttons (or YesButtonAnswer), a print preview with
// anything (it is read and closed). Each is read the moment it is shown, and its answer queued,
// so that the dialog's own event loop runs it first thing.
QList<DialogSeen> AnswerDialogs(const std::function<void()>& trigger, const QStringList& answers);

// Runs the trigger and, once the program's own dialog of that objectName is shown, hands it to
// `answer`, which fills it in and closes it, as its own event loop's first thing.
class QDialog;
void AnswerOwnDialog(const std::function<void()>& trigger, const QString& objectName,
                     const std::function<void(QDialog&)>& answer);

// Every byte of the file; empty when it cannot be read.
QByteArray FileBytes(const QString& path);

// Writes the bytes as the whole file; false when that fails.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);

// Makes the folder the current folder and copies the example file into it as a writable
// "sterne.txt"; returns the folder that was current before, empty when a step failed.
class QTemporaryDir;
QString EnterFolderWithExampleFile(const QTemporaryDir& folder, const QString& exampleFile);

// The output of a poppler tool (pdftotext, pdftoppm) run with the arguments; empty when it
// fails.
QByteArray Poppler(const QString& tool, const QStringList& arguments);

// The text of each page of a PDF file as pdftotext finds it.
QStringList PdfPageTexts(const QString& path);

// WCAG 2.1's contrast ratio of two sRGB colours, from 1 to 21, worked here from its definition
// (the relative luminances of the lighter and the darker colour, each plus 0.05, divided).
class QColor;
double Contrast(const QColor& a, const QColor& b);
