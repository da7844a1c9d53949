#include "stars/star_file.h"

#include <cstring>
#include <thread>
#include <utility>

#include "stars/star_file_kinds.h"
#include "stars/star_file_system.h"
#include "stars/windows1252.h"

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
    case star_file_system::IsAFolder:
        return "Das ist ein Ordner, keine Datei";
    case star_file_system::IsADeviceOrPipe:
        return "Das ist ein Gerät oder eine Pipe, keine Datei";
    case star_file_system::IsACsvFile:
        return "Das ist eine CSV-Datei und keine Sterndatei";
    case star_file_system::ReplacedMeanwhile:
        return "Die Datei wurde inzwischen von einem anderen Programm ersetzt oder gelöscht. "
               "Bitte neu öffnen.";
    case star_file_system::OpenedReadOnly:
        return "Die Datei ist schreibgeschützt und nur zum Lesen geöffnet; es wird nichts "
               "geschrieben";
    case star_file_system::WrittenByAnother:
        return "Die Datei wird gerade von einem anderen Programm beschrieben. Bitte später noch "
               "einmal.";
    default:
        return "E/A-Fehler " + std::to_string(code);
    }
}

std::string StarFileMessage(int code, std::string_view fileName) {
    const std::string quoted = QuotedForMessage(fileName);
    switch (code) {
    case star_file_system::IsAFolder:
        return quoted + " ist ein Ordner, keine Sterndatei";
    case star_file_system::IsADeviceOrPipe:
        return quoted + " ist ein Gerät oder eine Pipe, keine Sterndatei";
    case star_file_system::IsACsvFile:
        return quoted + " ist eine CSV-Datei und keine Sterndatei";
    case star_file_system::ReplacedMeanwhile:
        return "Die Datei " + quoted +
               " wurde inzwischen von einem anderen Programm ersetzt oder gelöscht. Bitte neu "
               "öffnen.";
    case star_file_system::OpenedReadOnly:
        return "Die Sterndatei " + quoted +
               " ist schreibgeschützt und darum nur zum Lesen geöffnet; es wird nichts geschrieben";
    case star_file_system::WrittenByAnother:
        return "Die Sterndatei " + quoted +
               " wird gerade von einem anderen Programm beschrieben. Bitte später noch einmal.";
    default:
        return IoErrorMessage(code);
    }
}

IoFailure::IoFailure(int code) : Failure(IoErrorMessage(code)), code_(code) {}

StarFileFailure::StarFileFailure(int code, std::string_view fileName)
    : IoFailure(code, StarFileMessage(code, fileName)) {}

IoFailure::IoFailure(int code, std::string message) : Failure(std::move(message)), code_(code) {}

StarRecordFile::~StarRecordFile() {
    if (IsOpen()) {
        star_file_system::Close(handle_);
    }
}

bool StarRecordFile::IsOpen() const {
    return handle_ >= 0;
}

bool StarRecordFile::IsBound() const {
    return bound_;
}

void StarRecordFile::Fail(int code) {
    if (code != 0) {
        pending_ = code;
    }
}

bool StarRecordFile::ByteOffsetWhenOpen(std::int64_t record, int notOpenCode,
                                        std::int64_t& offset) {
    if (!IsOpen()) {
        Fail(notOpenCode);
        return false;
    }
    const int code = star_file_system::ByteOffsetOfRecord(record, RecordSize, offset);
    Fail(code);
    return code == 0;
}

void StarRecordFile::SetReadAhead(bool on) {
    readAhead_ = on;
    DropReadAhead();
    if (!on) {
        aheadBlock_.reset();
    }
}

StarRecordFile::Locking StarRecordFile::LockForAppending(const LockPatience& patience) {
    if (!IsOpen()) {
        return Locking::Unlocked;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience.longest;
    bool waited = false;
    Locking locking = Locking::Busy;
    while (true) {
        bool taken = false;
        if (star_file_system::TryLockForAppending(handle_, taken) != 0) {
            locking = Locking::Unlocked;
            break;
        }
        if (taken) {
            locking = Locking::Locked;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        if (!waited && patience.waiting) {
            patience.waiting(true);
        }
        waited = true;
        if (patience.pause) {
            patience.pause(patience.step);
        } else {
            std::this_thread::sleep_for(patience.step);
        }
    }
    if (waited && patience.waiting) {
        patience.waiting(false);
    }
    return locking;
}

void StarRecordFile::UnlockAfterAppending() {
    if (IsOpen()) {
        star_file_system::UnlockAfterAppending(handle_);
    }
}

void StarRecordFile::DropReadAhead() {
    aheadBytes_ = 0;
    aheadOffset_ = 0;
}

const unsigned char* StarRecordFile::AheadRecord() const {
    if (aheadBytes_ == 0) {
        return nullptr;
    }
    const std::int64_t offset = position_ * static_cast<std::int64_t>(RecordSize);
    const std::int64_t start = offset - aheadOffset_;
    if (start < 0 ||
        start + static_cast<std::int64_t>(RecordSize) > static_cast<std::int64_t>(aheadBytes_)) {
        return nullptr;
    }
    return aheadBlock_.get() + start;
}

int StarRecordFile::FillReadAhead(std::int64_t offset) {
    if (!aheadBlock_) {
        aheadBlock_ = std::make_unique_for_overwrite<unsigned char[]>(ReadAheadBytes);
    }
    std::size_t got = 0;
    const int code =
        star_file_system::ReadAt(handle_, offset, aheadBlock_.get(), ReadAheadBytes, got);
    aheadBytes_ = code == 0 ? got : 0;
    aheadOffset_ = offset;
    return code;
}

void StarRecordFile::CloseHandle() {
    DropReadAhead();
    const int code = star_file_system::Close(handle_);
    handle_ = -1;
    readOnly_ = false;
    position_ = 0;
    Fail(code);
}

void StarRecordFile::BindName(const std::string& name) {
    // A file still open would stay open with nothing using it: close it first.
    if (IsOpen()) {
        CloseHandle();
    }
    name_ = name;
    bound_ = true;
}

void StarRecordFile::Open(bool createEmpty) {
    if (!bound_) {
        Fail(NeverBound);
        return;
    }
    if (IsOpen()) {
        CloseHandle();
    }
    // A spreadsheet's star list is refused before an emptying could lose it.
    if (const int refusal = StarFileRefusal(name_); refusal != 0) {
        Fail(refusal);
        return;
    }
    int handle = -1;
    bool readOnly = false;
    if (const int code = star_file_system::Open(name_, createEmpty, handle, readOnly); code != 0) {
        Fail(code);
        return;
    }
    star_file_system::FileIdentity identity;
    if (const int code = star_file_system::IdentityOf(handle, identity); code != 0) {
        star_file_system::Close(handle);
        Fail(code);
        return;
    }
    handle_ = handle;
    identity_ = identity;
    readOnly_ = readOnly;
    position_ = 0;
}

std::int64_t StarRecordFile::SizeInBytes() {
    if (!IsOpen()) {
        Fail(NotOpen);
        return -1;
    }
    std::int64_t bytes = 0;
    if (const int code = star_file_system::SizeInBytes(handle_, bytes); code != 0) {
        Fail(code);
        return -1;
    }
    return bytes;
}

star_file_system::FileIdentity StarRecordFile::Identity() {
    if (!IsOpen()) {
        Fail(NotOpen);
        return {};
    }
    return identity_;
}

void StarRecordFile::OpenExisting() {
    Open(false);
}

void StarRecordFile::CreateEmpty() {
    Open(true);
}

std::int64_t StarRecordFile::RecordCount() {
    const std::int64_t bytes = SizeInBytes();
    return bytes < 0 ? -1 : bytes / static_cast<std::int64_t>(RecordSize);
}

std::int64_t StarRecordFile::RecordIndex() {
    if (!IsOpen()) {
        Fail(NotOpen);
        return -1;
    }
    return position_;
}

bool StarRecordFile::AtEnd() {
    // A record waiting in the read-ahead block is proof enough that the end is not reached.
    if (IsOpen() && AheadRecord() != nullptr) {
        return false;
    }
    // On a closed file both parts fail and answer -1, so the file counts as at its end.
    const std::int64_t index = RecordIndex();
    const std::int64_t count = RecordCount();
    return index >= count;
}

void StarRecordFile::MoveTo(std::int64_t record) {
    std::int64_t offset = 0;
    if (!ByteOffsetWhenOpen(record, NotOpen, offset)) {
        return;
    }
    DropReadAhead();
    position_ = record;
}

void StarRecordFile::ReadNext(StarRecord& record) {
    // A record waiting in the read-ahead block lies in the open file, at a valid offset.
    const auto takeAhead = [&] {
        const unsigned char* ahead = AheadRecord();
        if (ahead != nullptr) {
            std::memcpy(&record, ahead, RecordSize);
            ++position_;
        }
        return ahead != nullptr;
    };
    if (readAhead_ && IsOpen() && takeAhead()) {
        return;
    }
    std::int64_t offset = 0;
    if (!ByteOffsetWhenOpen(position_, NotOpen, offset)) {
        return;
    }
    if (readAhead_) {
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

void StarRecordFile::WriteNext(const StarRecord& record) {
    std::int64_t offset = 0;
    if (!ByteOffsetWhenOpen(position_, NotOpenForWriting, offset) || !CheckStillWritable()) {
        return;
    }
    DropReadAhead();
    if (const int code = star_file_system::WriteWholeAt(handle_, offset, &record, RecordSize);
        code != 0) {
        Fail(code);
        return;
    }
    ++position_;
}

bool StarRecordFile::CheckStillWritable() {
    if (!IsOpen()) {
        Fail(NotOpenForWriting);
        return false;
    }
    if (readOnly_) {
        Fail(star_file_system::OpenedReadOnly);
        return false;
    }
    // Never into a file the name no longer names: the record would be in no file.
    const int code = star_file_system::StillNamedBy(identity_, name_);
    Fail(code);
    return code == 0;
}

void StarRecordFile::CloseStarFile() {
    if (!IsOpen()) {
        Fail(NotOpen);
        return;
    }
    CloseHandle();
}

int StarRecordFile::TakeError() {
    const int code = pending_;
    pending_ = 0;
    return code;
}

void StarRecordFile::RaisePending() {
    if (pending_ != 0) {
        throw StarFileFailure(TakeError(), name_);
    }
}

AppendingLock::AppendingLock(StarRecordFile& file, const LockPatience& patience)
    : file_(file), locked_(false) {
    const StarRecordFile::Locking locking = file.LockForAppending(patience);
    if (locking == StarRecordFile::Locking::Busy) {
        throw StarFileFailure(star_file_system::WrittenByAnother, file.BoundName());
    }
    locked_ = locking == StarRecordFile::Locking::Locked;
}
