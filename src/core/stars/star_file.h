// A file of star records, read and written a whole record at a time, with a pending error
// code in the manner of a record file: a failing operation sets the code, a checked use raises
// it as an IoFailure.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "numeric/failures.h"
#include "stars/star_record.h"

// The I/O failure, carrying its code: "Datei nicht gefunden", "Dateizugriff verweigert", ...
// and "E/A-Fehler <code>" for the rest.
class IoFailure : public Failure {
public:
    explicit IoFailure(int code);
    int Code() const { return code_; }

private:
    int code_;
};

// The German message for an I/O error code.
std::string IoErrorMessage(int code);

// A star file is never bound, closed (bound to a name) or open. Every operation that fails sets
// the pending code and otherwise leaves it as it was:
//   5    WriteNext on a file that is not open
//   100  ReadNext with less than a whole record left
//   101  WriteNext could not store the whole record (disk full, quota, file size limit)
//   102  OpenExisting or CreateEmpty on a file never bound to a name
//   103  any other operation on a file that is not open
//   131  MoveTo before the start of the file
// and the system's refusals as the platform file maps them (2, 3, 4, 5, 101, 1000 + errno).
// A failed read leaves the record and the position as they were; a failed write leaves the
// file as it was, never holding part of a record, and the position where it was.
// Files are opened read-write with no locks. A file removed or replaced by another program
// while open is still the file this object reads and writes, until it is closed.
class StarFile {
public:
    StarFile() = default;
    StarFile(const StarFile&) = delete;
    StarFile& operator=(const StarFile&) = delete;
    ~StarFile();

    // Closes a file still open first; a failure of that closing leaves its code pending.
    void BindName(const std::string& name);
    void OpenExisting();
    void CreateEmpty();
    std::int64_t RecordCount(); // whole records; a shorter trailing part is not counted
    std::int64_t RecordIndex();
    bool AtEnd();
    void MoveTo(std::int64_t record);
    void ReadNext(StarRecord& record);
    void WriteNext(const StarRecord& record);
    void CloseStarFile();
    int TakeError();

    bool IsOpen() const;
    bool IsBound() const;

    // Checked use: after running an operation, raises the pending code as an IoFailure.
    void RaisePending();

private:
    void Fail(int code); // keeps the code pending unless it is 0
    // The byte offset of a record of the open file; false, with the code pending, when the file
    // is not open (notOpenCode) or the record lies outside the range of file offsets.
    bool ByteOffsetWhenOpen(std::int64_t record, int notOpenCode, std::int64_t& offset);
    void Open(bool createEmpty);
    void CloseHandle();

    std::string name_;
    bool bound_ = false;
    int handle_ = -1;
    std::int64_t position_ = 0; // in whole records
    int pending_ = 0;
};

// Runs one operation of a star file checked: afterwards a pending code is raised.
template <class Operation> auto Checked(StarFile& file, Operation&& operation) {
    if constexpr (std::is_void_v<decltype(operation())>) {
        operation();
        file.RaisePending();
    } else {
        auto result = operation();
        file.RaisePending();
        return result;
    }
}
