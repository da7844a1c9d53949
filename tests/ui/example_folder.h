// A temporary folder that is the current folder while a test program runs, holding a copy of
// the example star file as "sterne.txt", where "Beispieldatei" looks for it.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "ui_test_support.h"

class ExampleFolder {
public:
    // From initTestCase; false when the folder or the copy cannot be made.
    bool Enter() {
        startFolder_ = EnterFolderWithExampleFile(folder_, QStringLiteral(ZENITOR_EXAMPLE_FILE));
        return !startFolder_.isEmpty();
    }

    // From cleanupTestCase.
    void Leave() { QDir::setCurrent(startFolder_); }

private:
    QTemporaryDir folder_;
    QString startFolder_;
};
