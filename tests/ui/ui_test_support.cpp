#include "ui_test_support.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtGlobal>

#include "startup.h"

namespace {

// What the watchdog knows of the dialogs on the screen. A modal dialog that nobody answers, or
// that stays open after its answer, fails the running test at once and is closed, so that the
// test program goes on instead of waiting for its time limit.
struct ModalWatch {
    // While armed, the next modal message box is the one the test expects (ExpectFailureBox).
    bool armed = false;
    FailureBoxSeen seen;
    // Dialogs whose answer is queued: left alone until it has run, also while a box they
    // opened is on top of them.
    QList<QPointer<QWidget>> awaitingAnswer;
    // Dialogs whose answer has run: one of them still open did not take its answer.
    QList<QPointer<QWidget>> answered;
    // While set, the progress dialog of long work is expected, for the test to cancel.
    bool progressExpected = false;
};

ModalWatch& Watch() {
    static ModalWatch watch;
    return watch;
}

// Queues the answer, which the dialog's own event loop runs first thing, before any timer;
// until it has run, the watchdog leaves the dialog alone.
void QueueAnswer(QWidget* dialog, const std::function<void()>& answer) {
    Watch().awaitingAnswer.append(dialog);
    QPointer<QWidget> guard(dialog);
    QMetaObject::invokeMethod(
        dialog,
        [guard, answer] {
            answer();
            Watch().awaitingAnswer.removeAll(guard);
            if (guard) {
                Watch().answered.append(guard);
            }
        },
        Qt::QueuedConnection);
}

// What a dialog is and says, for the failure message: its kind, title and text.
QString Described(QWidget* dialog) {
    const QString title = dialog->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        QString text = box->text();
        if (!box->informativeText().isEmpty()) {
            text += QLatin1Char(' ') + box->informativeText();
        }
        return QStringLiteral("message box \"%1\" saying \"%2\"").arg(title, text);
    }
    if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
        return QStringLiteral("file dialog \"%1\" in %2").arg(title, files->directory().path());
    }
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            texts << label->text();
        }
    }
    return QStringLiteral("dialog \"%1\" (%2 %3) saying \"%4\"")
        .arg(title, QString::fromLatin1(dialog->metaObject()->className()), dialog->objectName(),
             texts.join(QStringLiteral(" | ")));
}

void Dismiss(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

void ReadAndClose(QMessageBox* box) {
    FailureBoxSeen& seen = Watch().seen;
    seen.shown = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
    seen.textFormat = box->textFormat();
    seen.frame = box->frameGeometry();
    seen.availableScreen = box->screen()->availableGeometry();
    for (QAbstractButton* button : box->buttons()) {
        seen.buttons << button->text();
    }
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok != nullptr) {
        ok->click();
    } else {
        box->reject();
    }
}

void CheckForModalDialog() {
    ModalWatch& watch = Watch();
    watch.awaitingAnswer.removeAll(nullptr);
    watch.answered.removeAll(nullptr);
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || watch.awaitingAnswer.contains(modal)) {
        return;
    }
    if (Watch().progressExpected && modal->objectName() == QStringLiteral("WorkProgressDialog")) {
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (watch.armed && box != nullptr && !watch.seen.shown) {
        ReadAndClose(box);
        return;
    }
    const bool stuck = watch.answered.contains(modal);
    QTest::qFail(qPrintable(QStringLiteral("%1 %2; the watchdog closed it")
                                .arg(stuck ? QStringLiteral("stayed open after its answer:")
                                           : QStringLiteral("unexpected modal"),
                                     Described(modal))),
                 __FILE__, __LINE__);
    Dismiss(modal);
}

void StartWatchdog() {
    auto* watchdog = new QTimer(qApp);
    watchdog->setInterval(20);
    QObject::connect(watchdog, &QTimer::timeout, qApp, &CheckForModalDialog);
    watchdog->start();
}

bool IsGermanLocale() {
    const QByteArray locale = qgetenv("LC_ALL").isEmpty() ? qgetenv("LANG") : qgetenv("LC_ALL");
    return locale.startsWith("de");
}

} // namespace

namespace {

// Runs the trigger while the progress dialogs of its work are expected; every millisecond
// `look` is shown the one on the screen.
void RunExpectingProgress(const std::function<void()>& trigger,
                          const std::function<void(QProgressDialog& progress)>& look) {
    QTimer looker;
    QObject::connect(&looker, &QTimer::timeout, [&look] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* progress = qobject_cast<QProgressDialog*>(modal);
        if (progress != nullptr && modal->objectName() == QStringLiteral("WorkProgressDialog")) {
            look(*progress);
        }
    });
    Watch().progressExpected = true;
    looker.start(1);
    trigger();
    looker.stop();
    Watch().progressExpected = false;
}

} // namespace

bool CancelProgressOf(const std::function<void()>& trigger, const QString& label) {
    bool cancelled = false;
    RunExpectingProgress(trigger, [&](QProgressDialog& progress) {
        if (cancelled || !progress.labelText().startsWith(label)) {
            return; // another part of the work
        }
        for (auto* button : progress.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Abbrechen")) {
                cancelled = true;
                button->click();
            }
        }
    });
    return cancelled;
}

bool ProgressShownBy(const std::function<void()>& trigger) {
    bool shown = false;
    RunExpectingProgress(trigger, [&](QProgressDialog&) { shown = true; });
    return shown;
}

void StartProgramOnce() {
    static bool started = false;
    if (started) {
        return;
    }
    started = true;
    QStandardPaths::setTestModeEnabled(true);
    // A large desktop font, as a pupil who needs large text sets it.
    if (const int points = qEnvironmentVariableIntValue("ZENITOR_TEST_DESKTOP_FONT_POINTS");
        points > 0) {
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    CreateWindows();
    StartWatchdog();
}

QWidget* Window(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name)) {
            return widget;
        }
    }
    qFatal("window %s is missing", name);
}

void FailMissingWidget(const QWidget* window, const char* name) {
    if (window == nullptr) {
        qFatal("%s is sought in a window that is not there", name);
    }
    qFatal("%s has no widget named %s of the expected kind", qPrintable(window->objectName()),
           name);
}

FailureBoxSeen ExpectFailureBox(const std::function<void()>& trigger) {
    Watch().armed = true;
    Watch().seen = FailureBoxSeen{};
    trigger();
    Watch().armed = false;
    return Watch().seen;
}

QChar ExpectedSeparator() {
    return IsGermanLocale() ? QLatin1Char(',') : QLatin1Char('.');
}

QString Localized(const char* textWithComma) {
    return QString::fromUtf8(textWithComma).replace(QLatin1Char(','), ExpectedSeparator());
}

void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Key by key, umlauts and "ß" included (QTest::keyClicks takes ASCII only): the key code of
    // a Latin-1 letter is the code of its upper case form.
    for (const QChar character : text) {
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, edit, key, QString(character), Qt::NoModifier);
    }
}

void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

namespace {

// Queues the click on the box's button; without a button the box is rejected.
void QueueClick(QMessageBox* box, QAbstractButton* button) {
    QPointer<QAbstractButton> target(button);
    QPointer<QMessageBox> guard(box);
    QueueAnswer(box, [target, guard] {
        if (target) {
            target->click();
        } else if (guard) {
            guard->reject();
        }
    });
}

// The box's button of that text; a failure of the test, naming the buttons there are, when
// there is none.
QAbstractButton* ButtonOf(QMessageBox* box, const QString& text) {
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text) {
            return button;
        }
    }
    if (text == YesButtonAnswer && box->button(QMessageBox::Yes) != nullptr) {
        return box->button(QMessageBox::Yes);
    }
    QStringList buttons;
    for (const QAbstractButton* button : box->buttons()) {
        buttons << button->text();
    }
    QTest::qFail(qPrintable(QStringLiteral("%1 has no button \"%2\", only \"%3\"; it is rejected")
                                .arg(Described(box), text, buttons.join(QStringLiteral("\", \"")))),
                 __FILE__, __LINE__);
    return nullptr;
}

// Reads a message box the moment it is shown and queues the click on the answer, which the
// box's own event loop runs first thing, before any timer.
class QuestionAnswerer : public QObject {
public:
    QuestionAnswerer(QString answer, QuestionBoxSeen& seen)
        : answer_(std::move(answer)), seen_(seen) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box == nullptr || event->type() != QEvent::Show || seen_.shown) {
            return false;
        }
        seen_.shown = true;
        seen_.title = box->windowTitle();
        seen_.text = box->text();
        seen_.icon = box->icon();
        seen_.applicationModal = box->windowModality() == Qt::ApplicationModal;
        seen_.textFormat = box->textFormat();
        for (QAbstractButton* button : box->buttons()) {
            seen_.buttons << button->text();
        }
        if (box->defaultButton() != nullptr) {
            seen_.defaultButton = box->defaultButton()->text();
        }
        QueueClick(box, ButtonOf(box, answer_));
        return false;
    }

private:
    QString answer_;
    QuestionBoxSeen& seen_;
};

} // namespace

QuestionBoxSeen AnswerQuestionBox(const std::function<void()>& trigger, const QString& answer) {
    QuestionBoxSeen seen;
    QuestionAnswerer answerer(answer, seen);
    qApp->installEventFilter(&answerer);
    trigger();
    qApp->removeEventFilter(&answerer);
    return seen;
}

namespace {

// Answers the dialogs a command opens, in order: a file dialog with a path, a message box with
// the text of one of its buttons. Each is read the moment it is shown, and its answer queued,
// so that the dialog's own event loop runs it first thing.
class DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(QStringList answers) : answers_(std::move(answers)) {}
    QList<DialogSeen> seen;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || answers_.isEmpty()) {
            return false;
        }
        if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
            seen.append(
                {QStringLiteral("file"), dialog->windowTitle(), QString(), dialog->nameFilters()});
            const QString path = answers_.takeFirst();
            QPointer<QFileDialog> guard(dialog);
            QueueAnswer(dialog, [guard, path] {
                if (guard) {
                    guard->selectFile(path);
                    // A focused name field keeps its text on selectFile: typed, as a user types
                    // the name.
                    if (auto* name = guard->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                        name->setText(QFileInfo(path).fileName());
                    }
                    static_cast<QDialog*>(guard.data())->accept(); // as "Speichern" does
                }
            });
        } else if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            seen.append({QStringLiteral("box"), box->windowTitle(), box->text(), {}, box->icon()});
            QueueClick(box, ButtonOf(box, answers_.takeFirst()));
        } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(watched)) {
            ReadPreview(preview);
        }
        return false;
    }

private:
    // The preview lays its pages out once it is shown; it is read then and closed.
    void ReadPreview(QPrintPreviewDialog* preview) {
        answers_.removeFirst();
        const auto index = seen.size();
        DialogSeen read;
        read.kind = QStringLiteral("preview");
        read.title = preview->windowTitle();
        seen.append(read);
        QPointer<QPrintPreviewDialog> guard(preview);
        QueueAnswer(preview, [this, guard, index] {
            if (!guard || !guard->isVisible()) {
                return; // closed already, as a cancelled painting closes it
            }
            if (auto* pages = guard->findChild<QPrintPreviewWidget*>()) {
                pages->updatePreview();
                seen[index].pages = pages->pageCount();
            }
            guard->reject();
        });
    }

    QStringList answers_;
};

} // namespace

QList<DialogSeen> AnswerDialogs(const std::function<void()>& trigger, const QStringList& answers) {
    DialogAnswerer answerer(answers);
    qApp->installEventFilter(&answerer);
    trigger();
    qApp->removeEventFilter(&answerer);
    return answerer.seen;
}

namespace {

class OwnDialogAnswerer : public QObject {
public:
    OwnDialogAnswerer(QString objectName, std::function<void(QDialog&)> answer)
        : objectName_(std::move(objectName)), answer_(std::move(answer)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog == nullptr || event->type() != QEvent::Show || answered_ ||
            dialog->objectName() != objectName_) {
            return false;
        }
        answered_ = true;
        QPointer<QDialog> guard(dialog);
        QueueAnswer(dialog, [answer = answer_, guard] {
            if (guard) {
                answer(*guard);
            }
        });
        return false;
    }

private:
    QString objectName_;
    std::function<void(QDialog&)> answer_;
    bool answered_ = false;
};

} // namespace

void AnswerOwnDialog(const std::function<void()>& trigger, const QString& objectName,
                     const std::function<void(QDialog&)>& answer) {
    OwnDialogAnswerer answerer(objectName, answer);
    qApp->installEventFilter(&answerer);
    trigger();
    qApp->removeEventFilter(&answerer);
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QString EnterFolderWithExampleFile(const QTemporaryDir& folder, const QString& exampleFile) {
    const QString before = QDir::currentPath();
    const QString copy = QStringLiteral("sterne.txt");
    if (!folder.isValid() || !QDir::setCurrent(folder.path()) || !QFile::copy(exampleFile, copy) ||
        !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner)) {
        return {};
    }
    return before;
}

QByteArray Poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return {};
    }
    return process.readAllStandardOutput();
}

QStringList PdfPageTexts(const QString& path) {
    QStringList pages = QString::fromUtf8(Poppler(QStringLiteral("pdftotext"),
                                                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                   path, QStringLiteral("-")}))
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast(); // after the last page's form feed
    }
    return pages;
}

namespace {

double Luminance(const QColor& colour) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

} // namespace

double Contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}
