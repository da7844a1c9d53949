/*
 * Reads and writes star records through a system handle, keeping the position in whole records and
 * turning it into a byte offset for each access. A name must be bound before the file can be
 * opened; reads and writes then advance the position only when they succeed. Failures are not
 * thrown where they happen: the code waits in pending_ until TakeError or RaisePending clears it.
 * With read-ahead on, ReadNext serves records from a block in memory, which has to be dropped
 * before anything makes it stale.
 */
#include "stars/star_file.h"

#include <cstring>
#include <utility>

#include "stars/star_file_system.h"

namespace {

constexpr std::size_t RecordSize = sizeof(StarRecord);

// The codes of the file layer itself.
constexpr int NotOpenForWriting = 5;
constexpr int ReadPastEnd = 100;
constexpr int NeverBound = 102;
constexpr int NotOpen = 103;

// A read-ahead block of whole records, just under 1 MiB.
constexpr std::size_t ReadAheadBytes = (std::size_t{1} << 20) / RecordSize * RecordSize;

} // namespace

std::string IoErrorMessage(int code) {
    switch (code) {
    case 2:
        return "Datei nicht gefunden";
    case 3:
        return "Ungültiger Dateiname";
    case 4:
        return "Zu viele geöffnete Dateien";
    case 5:
        return "Dateizugriff verweigert";
    case 100:
        return "Versuch hinter dem Dateiende zu lesen";
    case 101:
        return "Zu wenig Speicherplatz";
    case 106:
        return "Ungültige numerische Eingabe";
    case star_file_system::SymbolicLinkLoop:
        return "Die symbolischen Verknüpfungen des Namens bilden eine Schleife";
    case star_file_system::OutOfMemory:
        return OutOfMemoryFailure::Message;
    default:
        return "E/A-Fehler " + std::to_string(code);
    }
}

IoFailure::IoFailure(int code) : Failure(IoErrorMessage(code)), code_(code) {}

IoFailure::IoFailure(int code, std::string message) : Failure(std::move(message)), code_(code) {}

StarFile::~StarFile() {
    if (IsOpen()) {
        // The code of a failed closing is dropped, since no caller is left to take it.
        star_file_system::Close(handle_);
    }
}

bool StarFile::IsOpen() const {
    return handle_ >= 0;
}

bool StarFile::IsBound() const {
    return bound_;
}

void StarFile::Fail(int code) {
    // A later failure replaces an earlier one, while a later success leaves the earlier code
    // pending.
    if (code != 0) {
        pending_ = code;
    }
}

bool StarFile::ByteOffsetWhenOpen(std::int64_t record, int notOpenCode, std::int64_t& offset) {
    if (!IsOpen()) {
        Fail(notOpenCode);
        return false;
    }
    const int code = star_file_system::ByteOffsetOfRecord(record, RecordSize, offset);
    Fail(code);
    return code == 0;
}

void StarFile::SetReadAhead(bool on) {
    readAhead_ = on;
    // Dropped when switching on as well, so that the first read of a command goes to the file.
    DropReadAhead();
    if (!on) {
        aheadBlock_.reset();
    }
}

bool StarFile::LockForAppending() {
    return IsOpen() && star_file_system::LockForAppending(handle_) == 0;
}

void StarFile::UnlockAfterAppending() {
    if (IsOpen()) {
        star_file_system::UnlockAfterAppending(handle_);
    }
}

void StarFile::DropReadAhead() {
    aheadBytes_ = 0;
    aheadOffset_ = 0;
}

const unsigned char* StarFile::AheadRecord() const {
    if (aheadBytes_ == 0) {
        return nullptr;
    }
    const std::int64_t offset = position_ * static_cast<std::int64_t>(RecordSize);
    // With a block of 5 records starting at record 10, positions 10 to 14 are served; 9 gives a
    // negative start and 15 would end past aheadBytes_. A record only partly in the block counts
    // as absent.
    const std::int64_t start = offset - aheadOffset_;
    if (start < 0 ||
        start + static_cast<std::int64_t>(RecordSize) > static_cast<std::int64_t>(aheadBytes_)) {
        return nullptr;
    }
    return aheadBlock_.get() + start;
}

int StarFile::FillReadAhead(std::int64_t offset) {
    // Allocated at the first fill and reused until read-ahead is switched off. The memory starts
    // uninitialised, so nothing beyond aheadBytes_ may be read from it.
    if (!aheadBlock_) {
        aheadBlock_ = std::make_unique_for_overwrite<unsigned char[]>(ReadAheadBytes);
    }
    std::size_t got = 0;
    const int code =
        star_file_system::ReadAt(handle_, offset, aheadBlock_.get(), ReadAheadBytes, got);
    // After a failed read no byte of the block counts, even if some arrived.
    aheadBytes_ = code == 0 ? got : 0;
    aheadOffset_ = offset;
    return code;
}

void StarFile::CloseHandle() {
    DropReadAhead();
    const int code = star_file_system::Close(handle_);
    // The handle is given up even when closing failed, so it is never closed a second time.
    handle_ = -1;
    position_ = 0;
    Fail(code);
}

void StarFile::BindName(const std::string& name) {
    // A file still open would stay open with nothing using it: close it first.
    if (IsOpen()) {
        CloseHandle();
    }
    name_ = name;
    bound_ = true;
}

void StarFile::Open(bool createEmpty) {
    if (!bound_) {
        Fail(NeverBound);
        return;
    }
    // If this closing fails, its code stays pending even when the opening below succeeds.
    if (IsOpen()) {
        CloseHandle();
    }
    int handle = -1;
    // On failure the file stays closed but bound, so opening can be tried again without BindName.
    if (const int code = star_file_system::Open(name_, createEmpty, handle); code != 0) {
        Fail(code);
        return;
    }
    handle_ = handle;
    position_ = 0;
}

void StarFile::OpenExisting() {
    Open(false);
}

void StarFile::CreateEmpty() {
    Open(true);
}

std::int64_t StarFile::RecordCount() {
    if (!IsOpen()) {
        Fail(NotOpen);
        return -1;
    }
    std::int64_t bytes = 0;
    if (const int code = star_file_system::SizeInBytes(handle_, bytes); code != 0) {
        Fail(code);
        return -1;
    }
    return bytes / static_cast<std::int64_t>(RecordSize);
}

std::int64_t StarFile::RecordIndex() {
    if (!IsOpen()) {
        Fail(NotOpen);
        return -1;
    }
    return position_;
}

bool StarFile::AtEnd() {
    // A record waiting in the read-ahead block is proof enough that the end is not reached.
    if (IsOpen() && AheadRecord() != nullptr) {
        return false;
    }
    // On a closed file both parts fail and answer -1, so the file counts as at its end.
    const std::int64_t index = RecordIndex();
    // A failed size query also gives -1, which every position reaches, so a loop that runs until
    // AtEnd stops and the code stays pending.
    const std::int64_t count = RecordCount();
    return index >= count;
}

void StarFile::MoveTo(std::int64_t record) {
    std::int64_t offset = 0;
    // The file's size is not checked: a position past the last record is accepted, and only the
    // next ReadNext fails there. A refused record number leaves position and block untouched.
    if (!ByteOffsetWhenOpen(record, NotOpen, offset)) {
        return;
    }
    DropReadAhead();
    position_ = record;
}

void StarFile::ReadNext(StarRecord& record) {
    // A record waiting in the read-ahead block lies in the open file, at a valid offset.
    const auto takeAhead = [&] {
        const unsigned char* ahead = AheadRecord();
        if (ahead != nullptr) {
            std::memcpy(&record, ahead, RecordSize);
            ++position_;
        }
        return ahead != nullptr;
    };
    // The quick way: while the block holds the next record, no system call is made.
    if (readAhead_ && IsOpen() && takeAhead()) {
        return;
    }
    std::int64_t offset = 0;
    if (!ByteOffsetWhenOpen(position_, NotOpen, offset)) {
        return;
    }
    if (readAhead_) {
        // The new block starts exactly at the wanted record, so if that record is still not whole
        // in it, the file ends before the record does.
        if (const int code = FillReadAhead(offset); code != 0) {
            Fail(code);
        } else if (!takeAhead()) {
            Fail(ReadPastEnd);
        }
        return;
    }
    // Read into a copy: a record that is not whole leaves the caller's record as it was.
    StarRecord read;
    std::size_t got = 0;
    if (const int code = star_file_system::ReadAt(handle_, offset, &read, RecordSize, got);
        code != 0) {
        Fail(code);
        return;
    }
    if (got < RecordSize) {
        Fail(ReadPastEnd);
        return;
    }
    record = read;
    ++position_;
}

void StarFile::WriteNext(const StarRecord& record) {
    std::int64_t offset = 0;
    if (!ByteOffsetWhenOpen(position_, NotOpenForWriting, offset)) {
        return;
    }
    // Dropped before the write, so that even after a failed one no later read gets old bytes from
    // the block.
    DropReadAhead();
    if (const int code = star_file_system::WriteWholeAt(handle_, offset, &record, RecordSize);
        code != 0) {
        Fail(code);
        return;
    }
    ++position_;
}

void StarFile::CloseStarFile() {
    if (!IsOpen()) {
        Fail(NotOpen);
        return;
    }
    CloseHandle();
}

int StarFile::TakeError() {
    const int code = pending_;
    pending_ = 0;
    return code;
}

void StarFile::RaisePending() {
    if (pending_ != 0) {
        // TakeError clears the code before the throw, so one failure is raised once and does not
        // surface again at the next checked use.
        throw IoFailure(TakeError());
    }
}
