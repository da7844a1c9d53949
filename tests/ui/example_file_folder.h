// A temporary folder, made the current folder, that holds a writable copy of the example file
// as "sterne.txt", for tests that work on it as a user does; the current folder of before
// comes back when the folder goes. The test program defines ZENITOR_EXAMPLE_FILE.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class ExampleFileFolder {
public:
    // From initTestCase: false when the folder or the copy cannot be made.
    bool Enter() {
        return folder_.isValid() && QDir::setCurrent(folder_.path()) &&
               QFile::copy(QStringLiteral(ZENITOR_EXAMPLE_FILE), FileName) &&
               QFile::setPermissions(FileName, QFile::ReadOwner | QFile::WriteOwner);
    }
    ~ExampleFileFolder() { QDir::setCurrent(start_); }

    QString FilePath(const QString& name) const { return folder_.filePath(name); }

    static inline const QString FileName = QStringLiteral("sterne.txt");

private:
    QString start_ = QDir::currentPath();
    QTemporaryDir folder_;
};
