#include <QtTest>

#include "ui_test_support.h"

class ConversionPagesUiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartProgramOnce(); }
};

QTEST_MAIN(ConversionPagesUiTest)
#include "conversion_pages_ui_test.moc"
