// Whole files read from their start to their end through a handle of their own, opened for
// reading only, so that a read-only file can be read and a star file bound in the database
// keeps its position; and whole files written as a replacement of the old content.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stars/mapped_file.h"
#include "stars/star_file.h"
#include "stars/star_file_system.h"
#include "stars/star_record.h"

// Raised when a name to be read names a folder or a device: "Das ist ein Ordner, keine Datei";
// its code is IsAFolder or IsADeviceOrPipe, by which a star file's reader tells it as such.
class NoFileFailure : public IoFailure {
public:
    explicit NoFileFailure(star_file_system::FileKind kind);
};

// Reads a file in turn until its end, however large the system says it is: plain files, named
// pipes and pipes from other programs alike. A folder or a device raises NoFileFailure.
class FileReader {
public:
    explicit FileReader(const std::string& fileName); // raises IoFailure
    // Only a plain file: a pipe, named or not, is refused as well, and opening never waits.
    struct PlainOnly {};
    FileReader(const std::string& fileName, PlainOnly);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Up to `size` bytes, fewer only at the end of the file; 0 there. Raises IoFailure.
    std::size_t Read(void* data, std::size_t size);

    // A plain file can be read again from its start; a pipe only once.
    bool IsPlainFile() const { return kind_ == star_file_system::FileKind::Plain; }
    // The size a plain file reports when opened, to make room for it; 0 for a pipe.
    std::int64_t ReportedSize() const { return reportedSize_; }

    // A plain file's reported size mapped into memory (see MappedFile); nothing for a pipe, an
    // empty file or where the file cannot be mapped, which is then read.
    std::unique_ptr<MappedFile> MapReportedSize() const;

private:
    int handle_ = -1;
    star_file_system::FileKind kind_ = star_file_system::FileKind::Plain;
    std::int64_t reportedSize_ = 0;
};

// Every byte of the named file. Raises IoFailure.
std::string ReadWholeFile(const std::string& fileName);

// Every byte of the named plain file, opened without waiting: a named pipe, a folder or a device
// raises NoFileFailure. For the program's own data files, which are never pipes.
std::string ReadWholePlainFile(const std::string& fileName);

// Every whole record of the named star file, in file order; a shorter trailing part is not
// read. Only a plain file is read, opened without waiting: a star file that another program has
// put a named pipe in place of raises NoFileFailure instead of waiting for a writer. Raises
// IoFailure.
std::vector<StarRecord> ReadEveryRecord(const std::string& fileName);

// Hands every whole record of the named star file to `each`, in file order, holding only a
// block of records at a time. Raises IoFailure, or what `each` raises.
void ForEachRecord(const std::string& fileName, const std::function<void(const StarRecord&)>& each);

// Writes the records as the whole new content of the named star file, replacing it only once
// every byte is on the disk: on a failure the file stays as it was and nothing else is left.
// Raises IoFailure.
void WriteEveryRecord(const std::string& fileName, const std::vector<StarRecord>& records);

// Puts the bytes in place of the named file in the same way. Raises IoFailure.
void ReplaceWholeFile(const std::string& fileName, std::string_view bytes);

// A new content for the named file written piece by piece, in place of the file only once
// Finish has put every byte on the disk. Until then the file stays as it was; a replacement
// left unfinished (a failure, a problem found halfway) leaves nothing behind. Raises IoFailure.
class FileReplacement {
public:
    explicit FileReplacement(const std::string& fileName);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    void Write(std::string_view bytes); // collected and written in blocks
    void Finish();

private:
    void WriteCollected();

    star_file_system::Replacement replacement_;
    std::string collected_;
};
