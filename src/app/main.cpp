#include <QApplication>

#include "command_line.h"
#include "stars/star_file_system.h"
#include "startup.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = AnswerInformationOption(argc, argv)) {
        return *status;
    }
    // Qt takes its own options out of argc and argv.
    QApplication application(argc, argv);
    const std::optional<std::string> startMessage = TakeStartMessage(argc, argv);
    const ZoomChoice zoom = TakeZoomOption(argc, argv);
    if (zoom.exitStatus) {
        return *zoom.exitStatus;
    }
    if (const std::optional<int> status = RejectRemainingArguments(argc, argv)) {
        return *status;
    }
    // A write cut short by the end of a session leaves no temporary file.
    star_file_system::RemoveTemporaryFilesOnSignals();
    CreateWindows(zoom.percent);
    if (startMessage) {
        ShowStartMessage(QString::fromLocal8Bit(*startMessage));
    }
    return application.exec();
}
