#include <iostream>
#include <new>

#include <QApplication>
#include <QtGlobal>

#include "command_line.h"
#include "stars/star_file_system.h"
#include "startup.h"

namespace {

QtMessageHandler qtsOwnHandler = nullptr;

// Qt's messages go where they always went; before Qt ends the program on a fatal one (no
// display, no platform plugin, no pipe for an event loop), a German line says that it ends.
void TellBeforeEnding(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::cerr << "zenitor: Das Programm muss enden: " << message.toStdString() << "\n";
    }
    if (qtsOwnHandler != nullptr) {
        qtsOwnHandler(type, context, message);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = AnswerInformationOption(argc, argv)) {
        return *status;
    }
    if (const std::optional<int> status = RefuseTooFewOpenFiles()) {
        return *status;
    }
    // A write cut short by the end of a session leaves no temporary file, and a file size limit
    // is told as a full disk.
    star_file_system::RemoveTemporaryFilesOnSignals();
    qtsOwnHandler = qInstallMessageHandler(TellBeforeEnding);
    try {
        // Qt takes its own options out of argc and argv.
        QApplication application(argc, argv);
        const std::optional<std::string> startMessage = TakeStartMessage(argc, argv);
        const bool skyWindow = TakeSkyWindowOption(argc, argv);
        const ZoomChoice zoom = TakeZoomOption(argc, argv);
        if (zoom.exitStatus) {
            return *zoom.exitStatus;
        }
        if (const std::optional<int> status = RejectRemainingArguments(argc, argv)) {
            return *status;
        }
        CreateWindows(zoom.percent);
        if (skyWindow) {
            ShowSkyWindow();
        }
        if (startMessage) {
            ShowStartMessage(QString::fromLocal8Bit(*startMessage));
        }
        // Every handler runs guarded: a failure, memory running out too, is told in a box.
        return application.exec();
    } catch (const std::bad_alloc&) {
        std::cerr << "zenitor: Zu wenig Arbeitsspeicher, um das Programm zu starten.\n";
        return 1;
    }
}
