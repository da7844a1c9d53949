#include <QtTest>

#include "ui_test_support.h"

class DistancePagesUiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartProgramOnce(); }
};

QTEST_MAIN(DistancePagesUiTest)
#include "distance_pages_ui_test.moc"
