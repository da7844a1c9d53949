#include "stars/whole_files.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "stars/star_file.h"
#include "stars/star_file_system.h"

namespace {

void RaiseUnlessZero(int code) {
    if (code != 0) {
        throw IoFailure(code);
    }
}

// Opens the named file for reading, lets `fill` read it (given the handle and the file's size,
// answering a code) and closes it again; a code of either is raised.
template <class Fill> void ReadFromStart(const std::string& fileName, Fill&& fill) {
    int handle = -1;
    RaiseUnlessZero(star_file_system::OpenForReading(fileName, handle));
    int code = 0;
    try {
        std::int64_t size = 0;
        code = star_file_system::SizeInBytes(handle, size);
        if (code == 0) {
            code = fill(handle, size);
        }
    } catch (...) {
        star_file_system::Close(handle);
        throw;
    }
    const int closing = star_file_system::Close(handle);
    RaiseUnlessZero(code != 0 ? code : closing);
}

} // namespace

std::int64_t RecordsInFile(const std::string& fileName) {
    std::error_code error;
    const std::filesystem::path path(fileName);
    if (!std::filesystem::is_regular_file(path, error)) {
        return 0;
    }
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<std::int64_t>(bytes / sizeof(StarRecord));
}

std::string ReadWholeFile(const std::string& fileName) {
    std::string bytes;
    ReadFromStart(fileName, [&](int handle, std::int64_t size) {
        bytes.resize(static_cast<std::size_t>(size));
        std::size_t got = 0;
        const int code = star_file_system::ReadAt(handle, 0, bytes.data(), bytes.size(), got);
        bytes.resize(got); // a file shortened meanwhile
        return code;
    });
    return bytes;
}

std::vector<StarRecord> ReadEveryRecord(const std::string& fileName) {
    std::vector<StarRecord> records;
    ReadFromStart(fileName, [&](int handle, std::int64_t size) {
        records.resize(static_cast<std::size_t>(size) / sizeof(StarRecord));
        std::size_t got = 0;
        const int code = star_file_system::ReadAt(handle, 0, records.data(),
                                                  records.size() * sizeof(StarRecord), got);
        records.resize(got / sizeof(StarRecord)); // a file shortened meanwhile
        return code;
    });
    return records;
}

void WriteEveryRecord(const std::string& fileName, const std::vector<StarRecord>& records) {
    RaiseUnlessZero(star_file_system::ReplaceWhole(fileName, records.data(),
                                                   records.size() * sizeof(StarRecord)));
}

void ReplaceWholeFile(const std::string& fileName, const std::string& bytes) {
    RaiseUnlessZero(star_file_system::ReplaceWhole(fileName, bytes.data(), bytes.size()));
}
