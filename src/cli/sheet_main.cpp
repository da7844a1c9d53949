// zenitor-blatt: worksheets and their answer keys as PDF files on the command line.
#include <iostream>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "sheet_tool.h"

int main(int argc, char** argv) {
    // The program shows no window: it lays out and writes PDF files on any machine, a display
    // or not.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    QGuiApplication application(argc, argv);
    return RunSheetTool(arguments, std::cout, std::cerr);
}
