// A file of star records, read and written a whole record at a time, with a pending error
// code in the manner of a record file: a failing operation sets the code, a checked use raises
// it as an IoFailure.
#pragma once

#include <cstdint>
#include <memory>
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

protected:
    // A failure of the code with a message that says more than the code's own.
    IoFailure(int code, std::string message);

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
// Files are opened read-write with no locks but the one of an append. A file removed or replaced by
// another program while open is still the file this object reads and writes, until it is closed.
//
// A command that reads many records in a row (a listing, a search) switches read-ahead on for
// its own duration: ReadNext then fetches records in blocks of about 1 MiB and hands them out
// one by one, and AtEnd answers from the block while it holds the next record. Any write, move,
// opening or closing drops the block, and so does switching read-ahead off, so that a file
// changed by another program is read afresh by the next command.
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
    // The name the file is bound to; empty when it never was.
    const std::string& BoundName() const { return name_; }

    void SetReadAhead(bool on);

    // An advisory lock of the open file that other programs appending to it wait for; best
    // effort, never a pending code: a file system without such locks appends unlocked. Closing
    // the file ends the lock too.
    bool LockForAppending();
    void UnlockAfterAppending();

    // Checked use: after running an operation, raises the pending code as an IoFailure.
    void RaisePending();

private:
    void Fail(int code); // keeps the code pending unless it is 0
    // The byte offset of a record of the open file; false, with the code pending, when the file
    // is not open (notOpenCode) or the record lies outside the range of file offsets.
    bool ByteOffsetWhenOpen(std::int64_t record, int notOpenCode, std::int64_t& offset);
    void Open(bool createEmpty);
    void CloseHandle();
    void DropReadAhead();
    // The record at the position, whole within the read-ahead block, or null.
    const unsigned char* AheadRecord() const;
    // Fills the block from the position on; the system's code or 0.
    int FillReadAhead(std::int64_t offset);

    std::string name_;
    bool bound_ = false;
    int handle_ = -1;
    std::int64_t position_ = 0; // in whole records
    int pending_ = 0;

    bool readAhead_ = false;
    std::unique_ptr<unsigned char[]> aheadBlock_; // while read-ahead is on
    std::size_t aheadBytes_ = 0;                  // bytes of the file from aheadOffset_ on
    std::int64_t aheadOffset_ = 0;
};

// Read-ahead for the duration of one command: switched off, and the block dropped, at the end
// of the scope, also when the command fails.
class ReadAheadScope {
public:
    explicit ReadAheadScope(StarFile& file) : file_(file) { file_.SetReadAhead(true); }
    ~ReadAheadScope() { file_.SetReadAhead(false); }
    ReadAheadScope(const ReadAheadScope&) = delete;
    ReadAheadScope& operator=(const ReadAheadScope&) = delete;

private:
    StarFile& file_;
};

// The lock for appending for the duration of one append, also when the append fails.
class AppendingLock {
public:
    explicit AppendingLock(StarFile& file) : file_(file), locked_(file.LockForAppending()) {}
    ~AppendingLock() {
        if (locked_) {
            file_.UnlockAfterAppending();
        }
    }
    AppendingLock(const AppendingLock&) = delete;
    AppendingLock& operator=(const AppendingLock&) = delete;

private:
    StarFile& file_;
    bool locked_;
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
