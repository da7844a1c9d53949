/*
 * Passes a Qt writer's bytes on to a FileReplacement and keeps the first exception, to be raised
 * later outside Qt's code.
 */
#include "replacement_device.h"

#include <string_view>

#include "stars/whole_files.h"

ReplacementDevice::ReplacementDevice(FileReplacement& file) : file_(file) {
    open(QIODevice::WriteOnly);
}

void ReplacementDevice::RaiseFailure() const {
    // The failure stays stored, so every later call raises it again.
    if (failure_) {
        std::rethrow_exception(failure_);
    }
}

qint64 ReplacementDevice::writeData(const char* data, qint64 size) {
    // Called from within Qt's writer, where nothing may be raised.
    if (!failure_) {
        try {
            file_.Write(std::string_view(data, static_cast<std::size_t>(size)));
        } catch (...) {
            failure_ = std::current_exception();
        }
    }
    // Reported as fully written even after a failure, so the writer carries on until RaiseFailure
    // is called.
    return size;
}

qint64 ReplacementDevice::readData(char*, qint64) {
    return -1; // written only
}
