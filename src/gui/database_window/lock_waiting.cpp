#include "lock_waiting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWidget>

LockPatience WindowLockPatience(QWidget& window) {
    LockPatience patience;
    patience.waiting = [&window](bool waiting) {
        // Disabled, the window and the windows it owns take no click that would run another
        // command in the middle of this one.
        window.setEnabled(!waiting);
        if (waiting) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QApplication::restoreOverrideCursor();
        }
    };
    patience.pause = [](std::chrono::milliseconds step) {
        QElapsedTimer passed;
        passed.start();
        QEventLoop loop;
        QTimer::singleShot(step, &loop, &QEventLoop::quit);
        loop.exec();
        // A loop ended early (the program quitting) still lets the step pass.
        if (const qint64 left = step.count() - passed.elapsed(); left > 0) {
            QThread::msleep(static_cast<unsigned long>(left));
        }
    };
    return patience;
}
