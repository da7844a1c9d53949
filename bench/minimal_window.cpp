// One empty window and nothing else: the start-up cost of Qt Widgets itself, measured beside
// zenitor by startup_benchmark.sh.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.resize(259, 313);
    window.show();
    return application.exec();
}
