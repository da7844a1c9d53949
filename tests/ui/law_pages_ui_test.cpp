#include <QtTest>

#include "ui_test_support.h"

class LawPagesUiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartProgramOnce(); }
};

QTEST_MAIN(LawPagesUiTest)
#include "law_pages_ui_test.moc"
