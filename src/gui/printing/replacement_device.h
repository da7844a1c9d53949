// A Qt device that writes into the replacement of a file, so that a PDF writer puts each page
// into the temporary file beside the target as it finishes it, instead of the whole document
// into memory.
#pragma once

#include <exception>

#include <QIODevice>

class FileReplacement;

class ReplacementDevice : public QIODevice {
public:
    // Opened for writing; `file` must outlive the device.
    explicit ReplacementDevice(FileReplacement& file);

    // Raises the failure of the file met while writing, if any. Qt's writers cannot pass a
    // failure on: once one is met the device takes every later byte without writing it, and
    // the one who finished the document calls this.
    void RaiseFailure() const;

    bool isSequential() const override { return true; }

protected:
    qint64 writeData(const char* data, qint64 size) override;
    qint64 readData(char* data, qint64 size) override;

private:
    FileReplacement& file_;
    std::exception_ptr failure_;
};
