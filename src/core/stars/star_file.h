// A file of star records, read and written a whole record at a time, with a pending error
// code in the manner of a record file: a failing operation sets the code, a checked use raises
// it as an IoFailure.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "numeric/failures.h"
#include "stars/star_file_system.h"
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

// The message for a code met by the named star file: the file layer's refusals name the file
// ("„k.txt“ ist ein Ordner, keine Sterndatei"), every other code has its own message.
std::string StarFileMessage(int code, std::string_view fileName);

// The I/O failure of a star file, with the message StarFileMessage gives.
class StarFileFailure : public IoFailure {
public:
    StarFileFailure(int code, std::string_view fileName);
};

// How long a write waits for the lock another program holds, and how the waiting passes: the
// window keeps itself drawn and answering, a program without a window sleeps.
struct LockPatience {
    std::chrono::milliseconds longest{5000};
    std::chrono::milliseconds step{50};
    // Told true before the first pause and false after the last, when there is one.
    std::function<void(bool waiting)> waiting;
    // Passes the time of one step; empty: the thread sleeps.
    std::function<void(std::chrono::milliseconds)> pause;
};

// A star file is never bound, closed (bound to a name) or open. Every operation that fails sets
// the pending code and otherwise leaves it as it was:
//   5    WriteNext on a file that is not open
//   100  ReadNext with less than a whole record left
//   101  WriteNext could not store the whole record (disk full, quota, file size limit)
//   102  OpenExisting or CreateEmpty on a file never bound to a name
//   103  any other operation on a file that is not open
//   131  MoveTo before the start of the file
//   140  opening a folder, 141 a device, a pipe or a socket, 142 a spreadsheet's star list
//   143  WriteNext after another program removed, renamed or replaced the file
//   144  WriteNext on a file opened for reading only
// and the system's refusals as the platform file maps them (2, 3, 4, 5, 101, 1000 + errno).
// A failed read leaves the record and the position as they were; a failed write leaves the
// file as it was, never holding part of a record, and the position where it was.
// Files are opened read-write with no locks but the one of a write; a file that may only be
// read is opened for reading. A file removed or replaced by another program while open is still
// the file this object reads, until it is closed, but nothing is written into it any more: a
// record written there would be in no file the user can open.
//
// A command that reads many records in a row (a listing, a search) switches read-ahead on for
// its own duration: ReadNext then fetches records in blocks of about 1 MiB and hands them out
// one by one, and AtEnd answers from the block while it holds the next record. Any write, move,
// opening or closing drops the block, and so does switching read-ahead off, so that a file
// changed by another program is read afresh by the next command.
class StarRecordFile {
public:
    StarRecordFile() = default;
    StarRecordFile(const StarRecordFile&) = delete;
    StarRecordFile& operator=(const StarRecordFile&) = delete;
    ~StarRecordFile();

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

    // True when WriteNext may write: the file is open (else 5), for writing (else 144), and its
    // name still names it (else 143).
    bool CheckStillWritable();

    bool IsOpen() const;
    bool IsBound() const;
    // Open for reading only: the file may be read but not written.
    bool IsReadOnly() const { return readOnly_; }
    // The size of the open file in bytes; -1, with 103 pending, when it is not open.
    std::int64_t SizeInBytes();
    // Which file the open file is; 103 pending when it is not open.
    star_file_system::FileIdentity Identity();
    // The name the file is bound to; empty when it never was.
    const std::string& BoundName() const { return name_; }

    void SetReadAhead(bool on);

    // An advisory lock of the open file that other programs writing to it wait for, taken
    // within the patience's time; best effort, never a pending code: a file system without such
    // locks is written unlocked. Closing the file ends the lock too.
    enum class Locking { Locked, Unlocked, Busy };
    Locking LockForAppending(const LockPatience& patience);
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
    bool readOnly_ = false;
    star_file_system::FileIdentity identity_; // of the open file, as opened
    std::int64_t position_ = 0;               // in whole records
    int pending_ = 0;

    bool readAhead_ = false;
    std::unique_ptr<unsigned char[]> aheadBlock_; // while read-ahead is on
    std::size_t aheadBytes_ = 0;                  // bytes of the file from aheadOffset_ on
    std::int64_t aheadOffset_ = 0;
};

// The short name, as most code speaks of a star file.
using StarFile = StarRecordFile;

// Read-ahead for the duration of one command: switched off, and the block dropped, at the end
// of the scope, also when the command fails.
class ReadAheadScope {
public:
    explicit ReadAheadScope(StarRecordFile& file) : file_(file) { file_.SetReadAhead(true); }
    ~ReadAheadScope() { file_.SetReadAhead(false); }
    ReadAheadScope(const ReadAheadScope&) = delete;
    ReadAheadScope& operator=(const ReadAheadScope&) = delete;

private:
    StarRecordFile& file_;
};

// The lock for writing for the duration of one write, also when the write fails. Raises
// StarFileFailure (145) when another program keeps the lock beyond the patience's time.
class AppendingLock {
public:
    AppendingLock(StarRecordFile& file, const LockPatience& patience);
    ~AppendingLock() {
        if (locked_) {
            file_.UnlockAfterAppending();
        }
    }
    AppendingLock(const AppendingLock&) = delete;
    AppendingLock& operator=(const AppendingLock&) = delete;

private:
    StarRecordFile& file_;
    bool locked_;
};

// A star file whose operations raise their failure at once: each runs the operation of the file
// it wraps and then raises the pending code as an IoFailure.
class CheckedStarFile {
public:
    explicit CheckedStarFile(StarRecordFile& file) : file_(file) {}

    void OpenExisting() { Raise(&StarRecordFile::OpenExisting); }
    void CreateEmpty() { Raise(&StarRecordFile::CreateEmpty); }
    std::int64_t RecordCount() { return Raise(&StarRecordFile::RecordCount); }
    std::int64_t RecordIndex() { return Raise(&StarRecordFile::RecordIndex); }
    bool AtEnd() { return Raise(&StarRecordFile::AtEnd); }
    void MoveTo(std::int64_t record) { Raise(&StarRecordFile::MoveTo, record); }
    void ReadNext(StarRecord& record) { Raise(&StarRecordFile::ReadNext, record); }
    void WriteNext(const StarRecord& record) { Raise(&StarRecordFile::WriteNext, record); }
    void CloseStarFile() { Raise(&StarRecordFile::CloseStarFile); }
    void CheckStillWritable() { Raise(&StarRecordFile::CheckStillWritable); }
    std::int64_t SizeInBytes() { return Raise(&StarRecordFile::SizeInBytes); }
    star_file_system::FileIdentity Identity() { return Raise(&StarRecordFile::Identity); }

    StarRecordFile& Unchecked() { return file_; }

private:
    template <class Result, class... Parameters, class... Arguments>
    Result Raise(Result (StarRecordFile::*operation)(Parameters...), Arguments&&... arguments) {
        if constexpr (std::is_void_v<Result>) {
            (file_.*operation)(std::forward<Arguments>(arguments)...);
            file_.RaisePending();
        } else {
            Result result = (file_.*operation)(std::forward<Arguments>(arguments)...);
            file_.RaisePending();
            return result;
        }
    }

    StarRecordFile& file_;
};

// Runs one operation of a star file checked: afterwards a pending code is raised.
template <class Operation> auto Checked(StarRecordFile& file, Operation&& operation) {
    if constexpr (std::is_void_v<decltype(operation())>) {
        operation();
        file.RaisePending();
    } else {
        auto result = operation();
        file.RaisePending();
        return result;
    }
}
