// A temporary folder that is the current folder while a test program runs, holding a copy of
// the example star file as "sterne.txt", where "Beispieldatei" looks for it.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class ExampleFolder {
public:
    // From initTestCase; false when the folder or the copy cannot be made.
    bool Enter() {
        startFolder_ = QDir::currentPath();
        const QString copy = QStringLiteral("sterne.txt");
        return folder_.isValid() && QDir::setCurrent(folder_.path()) &&
               QFile::copy(QStringLiteral(ZENITOR_EXAMPLE_FILE), copy) &&
               QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    }

    // From cleanupTestCase.
    void Leave() { QDir::setCurrent(startFolder_); }

private:
    QTemporaryDir folder_;
    QString startFolder_;
};
