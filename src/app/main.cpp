#include <QApplication>

#include "command_line.h"
#include "startup.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = AnswerInformationOption(argc, argv)) {
        return *status;
    }
    // Qt takes its own options out of argc and argv.
    QApplication application(argc, argv);
    if (const std::optional<int> status = RejectRemainingArguments(argc, argv)) {
        return *status;
    }
    CreateWindows();
    return application.exec();
}
