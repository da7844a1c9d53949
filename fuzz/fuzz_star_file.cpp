// Plays the input as a sequence of operations on one StarFile (bind, open, create, count, index,
// at end, move, read, write, close, take the code, read-ahead, writes that fail at a chosen
// byte, checked uses) and the same sequence on a small in-memory model of the rules; after every
// operation the results and the file's bytes must agree, and the pending code wherever it is
// taken or raised (seeing it means taking it).
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "stars/star_file.h"
#include "stars/star_file_system.h"

namespace {

constexpr std::int64_t kRecordSize = sizeof(StarRecord);

// The file lives in memory (memfd) and is opened by its name under /proc, so a run leaves
// nothing behind, however it ends.
struct MemoryFile {
    int handle = ::memfd_create("star-file", MFD_CLOEXEC);
    std::string name = "/proc/self/fd/" + std::to_string(handle);
};

const MemoryFile& File() {
    static const MemoryFile file;
    if (file.handle < 0) {
        std::abort();
    }
    return file;
}

void SetFileBytes(const std::vector<unsigned char>& bytes) {
    const int handle = File().handle;
    if (::ftruncate(handle, 0) != 0 ||
        ::pwrite(handle, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
        std::abort();
    }
}

std::vector<unsigned char> FileBytes() {
    const int handle = File().handle;
    const off_t size = ::lseek(handle, 0, SEEK_END);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    if (size < 0 || ::pread(handle, bytes.data(), bytes.size(), 0) != size) {
        std::abort();
    }
    return bytes;
}

// The names a run binds: the file in memory, a file missing in an existing folder, and a file
// in a folder that does not exist.
enum class Name { Memory, MissingFile, MissingFolder };

std::string PathOf(Name name) {
    switch (name) {
    case Name::Memory:
        return File().name;
    case Name::MissingFile:
        return "/proc/self/fd/zenitor-missing";
    case Name::MissingFolder:
        break;
    }
    return "/zenitor-missing-folder/sterne.txt";
}

// The rules of a star file, on bytes in memory.
class Model {
public:
    explicit Model(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

    const std::vector<unsigned char>& Bytes() const { return bytes_; }
    int Pending() const { return pending_; }
    bool IsOpen() const { return open_; }

    void BindName(Name name) {
        open_ = false;
        bound_ = true;
        name_ = name;
    }

    void Open(bool createEmpty) {
        if (!bound_) {
            pending_ = 102;
            return;
        }
        open_ = false;
        switch (name_) {
        case Name::Memory:
            if (createEmpty) {
                bytes_.clear();
            }
            open_ = true;
            position_ = 0;
            return;
        case Name::MissingFile:
            // Creating a file under /proc/self/fd is refused as a bad path.
            pending_ = createEmpty ? 3 : 2;
            return;
        case Name::MissingFolder:
            pending_ = 3;
            return;
        }
    }

    std::int64_t RecordCount() {
        if (!open_) {
            pending_ = 103;
            return -1;
        }
        return static_cast<std::int64_t>(bytes_.size()) / kRecordSize;
    }

    std::int64_t RecordIndex() {
        if (!open_) {
            pending_ = 103;
            return -1;
        }
        return position_;
    }

    bool AtEnd() { return RecordIndex() >= RecordCount(); }

    void MoveTo(std::int64_t record) {
        if (!open_) {
            pending_ = 103;
        } else if (record < 0) {
            pending_ = 131;
        } else {
            position_ = record;
        }
    }

    // The bytes read, or nothing.
    bool ReadNext(unsigned char* record) {
        if (!open_) {
            pending_ = 103;
            return false;
        }
        const std::int64_t offset = position_ * kRecordSize;
        if (offset + kRecordSize > static_cast<std::int64_t>(bytes_.size())) {
            pending_ = 100;
            return false;
        }
        std::memcpy(record, bytes_.data() + offset, kRecordSize);
        ++position_;
        return true;
    }

    // `failCode` is the code of a write the system stops halfway, 0 for none.
    void WriteNext(const unsigned char* record, int failCode) {
        if (!open_) {
            pending_ = 5;
            return;
        }
        if (failCode != 0) {
            pending_ = failCode;
            return;
        }
        const auto offset = static_cast<std::size_t>(position_ * kRecordSize);
        if (bytes_.size() < offset + kRecordSize) {
            bytes_.resize(offset + kRecordSize, 0);
        }
        std::memcpy(bytes_.data() + offset, record, kRecordSize);
        ++position_;
    }

    void Close() {
        if (!open_) {
            pending_ = 103;
        }
        open_ = false;
    }

    int TakeError() {
        const int code = pending_;
        pending_ = 0;
        return code;
    }

private:
    std::vector<unsigned char> bytes_;
    bool bound_ = false;
    bool open_ = false;
    Name name_ = Name::Memory;
    std::int64_t position_ = 0;
    int pending_ = 0;
};

// Reads the input byte by byte; zeros once it is used up.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

[[noreturn]] void Disagree(int step, const char* operation, const char* what, long long expected,
                           long long actual) {
    std::fprintf(stderr, "step %d, %s: %s is %lld, the rules say %lld\n", step, operation, what,
                 actual, expected);
    std::abort();
}

void Compare(int step, const char* operation, const char* what, long long expected,
             long long actual) {
    if (expected != actual) {
        Disagree(step, operation, what, expected, actual);
    }
}

// A record with every byte set from a seed, so that each write leaves a different mark.
StarRecord PatternRecord(std::uint8_t seed) {
    StarRecord record;
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (std::int64_t i = 0; i < kRecordSize; ++i) {
        bytes[i] = static_cast<unsigned char>(seed * 31 + i * 7);
    }
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    // The file starts with up to four records and a trailing part.
    const std::size_t startSize = static_cast<std::size_t>(input.Byte()) * 3;
    std::vector<unsigned char> start(startSize);
    for (std::size_t i = 0; i < startSize; ++i) {
        start[i] = static_cast<unsigned char>(i * 13 + 1);
    }
    SetFileBytes(start);
    Model model(start);
    StarFile file;
    StarRecord read = PatternRecord(0);
    unsigned char expectedRead[sizeof(StarRecord)];
    std::memcpy(expectedRead, &read, sizeof read);

    for (int step = 0; !input.Empty() && step < 64; ++step) {
        const std::uint8_t operation = input.Byte();
        const char* name = "";
        switch (operation % 14) {
        case 0:
        case 1: {
            const auto bound = static_cast<Name>(input.Byte() % 3);
            name = "BindName";
            file.BindName(PathOf(bound));
            model.BindName(bound);
            break;
        }
        case 2:
            name = "OpenExisting";
            file.OpenExisting();
            model.Open(false);
            break;
        case 3:
            name = "CreateEmpty";
            file.CreateEmpty();
            model.Open(true);
            break;
        case 4:
            name = "RecordCount";
            Compare(step, name, "the count", model.RecordCount(), file.RecordCount());
            break;
        case 5:
            name = "RecordIndex";
            Compare(step, name, "the index", model.RecordIndex(), file.RecordIndex());
            break;
        case 6:
            name = "AtEnd";
            Compare(step, name, "the answer", model.AtEnd(), file.AtEnd());
            break;
        case 7: {
            name = "MoveTo";
            const std::int64_t record = static_cast<std::int8_t>(input.Byte()) / 8;
            file.MoveTo(record);
            model.MoveTo(record);
            break;
        }
        case 8:
            name = "ReadNext";
            file.ReadNext(read);
            model.ReadNext(expectedRead);
            if (std::memcmp(expectedRead, &read, sizeof read) != 0) {
                Disagree(step, name, "the record read", 0, 1);
            }
            break;
        case 9:
        case 10: {
            name = "WriteNext";
            const StarRecord record = PatternRecord(input.Byte());
            file.WriteNext(record);
            model.WriteNext(reinterpret_cast<const unsigned char*>(&record), 0);
            break;
        }
        case 11: {
            // A write the system stops after a chosen number of bytes, for lack of space or
            // with another error; only an open file reaches the system.
            name = "WriteNext failing";
            const StarRecord record = PatternRecord(input.Byte());
            const std::uint8_t fault = input.Byte();
            const std::size_t stopAt = fault % kRecordSize;
            const bool full = fault >= 128;
            if (model.IsOpen()) {
                star_file_system::InjectWriteFaultForTesting(stopAt, full ? ENOSPC : EIO);
            }
            file.WriteNext(record);
            model.WriteNext(reinterpret_cast<const unsigned char*>(&record),
                            full ? 101 : 1000 + EIO);
            break;
        }
        case 12:
            name = "CloseStarFile";
            file.CloseStarFile();
            model.Close();
            break;
        default:
            if (operation & 0x80) {
                name = "SetReadAhead";
                file.SetReadAhead((operation & 0x40) != 0);
            } else if (operation & 0x40) {
                // A checked use raises the pending code and takes it.
                name = "RaisePending";
                int raised = 0;
                try {
                    file.RaisePending();
                } catch (const IoFailure& failure) {
                    raised = failure.Code();
                }
                Compare(step, name, "the code raised", model.TakeError(), raised);
            } else {
                name = "TakeError";
                Compare(step, name, "the code", model.TakeError(), file.TakeError());
            }
            break;
        }
        if (FileBytes() != model.Bytes()) {
            Disagree(step, name, "the file's size", static_cast<long long>(model.Bytes().size()),
                     static_cast<long long>(FileBytes().size()));
        }
    }
    Compare(-1, "the end", "the pending code", model.TakeError(), file.TakeError());
    return 0;
}
