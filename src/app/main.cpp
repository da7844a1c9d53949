#include <QApplication>

#include "startup.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    CreateWindows();
    return application.exec();
}
