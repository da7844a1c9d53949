// zenitor-blatt: worksheets and their answer keys as PDF files on the command line.
#include <iostream>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QtGlobal>

#include "sheet_tool.h"
#include "stars/star_file_system.h"

namespace {

// Qt's own notes about its platform (no runtime folder, and the like) are no message of this
// program; only its critical ones are shown.
void OnlyCriticalMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << message.toStdString() << "\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    // Ctrl+C or a kill leave no temporary file, a file size limit its message.
    star_file_system::RemoveTemporaryFilesOnSignals();
    qInstallMessageHandler(OnlyCriticalMessages);
    // The program shows no window: it lays out and writes PDF files on any machine, a display
    // or not.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    QGuiApplication application(argc, argv);
    return RunSheetTool(arguments, std::cout, std::cerr);
}
