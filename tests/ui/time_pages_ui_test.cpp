#include <QtTest>

#include "ui_test_support.h"

class TimePagesUiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartProgramOnce(); }
};

QTEST_MAIN(TimePagesUiTest)
#include "time_pages_ui_test.moc"
