// The system calls of star files on POSIX systems, and the mapping of the system's error
// numbers onto the codes of the file layer.
#include "stars/star_file_system.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace star_file_system {
namespace {

constexpr int MissingFile = 2;
constexpr int BadPath = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int DiskFull = 101;
constexpr int NegativeSeek = 131;
constexpr int OtherSystemErrorBase = 1000;
static_assert(SymbolicLinkLoop == OtherSystemErrorBase + ELOOP);
static_assert(OutOfMemory == OtherSystemErrorBase + ENOMEM);

struct WriteFault {
    std::size_t bytes;
    int error;
};
std::optional<WriteFault> injectedWriteFault;

} // namespace

int CodeOfSystemError(int error) {
    switch (error) {
    case ENOENT:
        return MissingFile;
    case ENOTDIR:
    case ENAMETOOLONG:
        return BadPath;
    case EMFILE:
    case ENFILE:
        return TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return AccessRefused;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return DiskFull;
    default:
        return OtherSystemErrorBase + error;
    }
}

namespace {

FileKind KindOfMode(mode_t mode) {
    if (S_ISREG(mode)) {
        return FileKind::Plain;
    }
    if (S_ISDIR(mode)) {
        return FileKind::Folder;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return FileKind::Device;
    }
    return FileKind::Stream;
}

bool IsUsableName(const std::string& name) {
    // A name holding a NUL character would name a different file than the one typed.
    return !name.empty() && name.find('\0') == std::string::npos;
}

bool FolderExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The folder that holds the named file: "." for a bare name.
std::string FolderOf(const std::string& name) {
    const auto slash = name.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : name.substr(0, slash);
}

// open() answers ENOENT both for a missing file and for a missing folder on the path (and for
// an empty name); only the missing file is code 2.
int CodeOfOpenError(int error, const std::string& name, bool createEmpty) {
    if (error == ENOENT) {
        if (name.empty() || createEmpty || !FolderExists(FolderOf(name))) {
            return BadPath;
        }
        return MissingFile;
    }
    return CodeOfSystemError(error);
}

// One write system call, or the injected fault of a test.
ssize_t WriteOnce(int handle, const unsigned char* data, std::size_t size, off_t offset) {
    if (injectedWriteFault) {
        const WriteFault fault = *injectedWriteFault;
        injectedWriteFault.reset();
        if (fault.bytes == 0) {
            errno = fault.error;
            return -1;
        }
        size = std::min(size, fault.bytes);
        const ssize_t written = ::pwrite(handle, data, size, offset);
        if (written >= 0) {
            // The rest of the record meets the fault on the next call.
            injectedWriteFault = WriteFault{0, fault.error};
        }
        return written;
    }
    return ::pwrite(handle, data, size, offset);
}

// Writes until every byte is stored; returns the error that stopped it, or 0.
int WriteAll(int handle, std::int64_t offset, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t written =
            WriteOnce(handle, bytes + done, size - done,
                      static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return ENOSPC;
        }
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

int OpenWithFlags(const std::string& name, int flags, bool createEmpty, int& handle) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer forever.
    flags |= O_CLOEXEC | O_NONBLOCK;
    if (name.find('\0') != std::string::npos) {
        return BadPath;
    }
    int opened = -1;
    do {
        opened = ::open(name.c_str(), flags, 0666);
    } while (opened < 0 && errno == EINTR);
    if (opened < 0) {
        return CodeOfOpenError(errno, name, createEmpty);
    }
    const int status = ::fcntl(opened, F_GETFL);
    if (status < 0 || ::fcntl(opened, F_SETFL, status & ~O_NONBLOCK) < 0) {
        const int error = errno;
        ::close(opened);
        return CodeOfSystemError(error);
    }
    handle = opened;
    return 0;
}

// The file a replacement puts its bytes in place of: the one a symbolic link names, followed
// link by link as the system does (a link that names nothing yet names the file to create), or
// the name itself. Fails with SymbolicLinkLoop after as many links as the system follows.
int ReplacedPath(const std::string& name, std::string& path) {
    constexpr int MostLinks = 40;
    path = name;
    // A name that leads to something is that thing: a plain file, or what is refused as no
    // file (the system's own links, such as /dev/stdout, lead to a pipe or a terminal).
    struct stat existing {};
    if (::stat(name.c_str(), &existing) == 0) {
        if (char* resolved = ::realpath(name.c_str(), nullptr); resolved != nullptr) {
            path = resolved;
            std::free(resolved);
        }
        return 0;
    }
    for (int links = 0; links <= MostLinks; ++links) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return 0;
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            return CodeOfSystemError(errno);
        }
        target.resize(static_cast<std::size_t>(length));
        // A relative link is read from the folder that holds it.
        path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
    }
    return SymbolicLinkLoop;
}

// The permissions of a new file: those of the file it replaces, else what the umask allows.
mode_t ModeOfReplacement(const struct stat* replaced) {
    if (replaced != nullptr) {
        return replaced->st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A target that exists must be a plain file this process may write.
int CheckReplaceable(const std::string& path, const struct stat& info) {
    // A folder, a device or a pipe is never replaced by a plain file.
    if (const int refusal = RefusalOfKind(KindOfMode(info.st_mode)); refusal != 0) {
        return refusal;
    }
    const int probe = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (probe < 0) {
        return CodeOfSystemError(errno);
    }
    ::close(probe);
    return 0;
}

// Best effort: the rename reaches the disk with its folder.
void SyncFolder(const std::string& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

// Reads until `size` bytes are read or the file ends, however few bytes each read gives:
// `readOnce(into, count, done)` reads once, as read() does, after `done` bytes.
template <class ReadOnce>
int ReadUntilFullOrEnd(void* data, std::size_t size, std::size_t& got, ReadOnce&& readOnce) {
    auto* bytes = static_cast<unsigned char*>(data);
    got = 0;
    while (got < size) {
        const ssize_t read = readOnce(bytes + got, size - got, got);
        if (read < 0) {
            if (errno == EINTR) {
                continue;
            }
            return CodeOfSystemError(errno);
        }
        if (read == 0) {
            break;
        }
        got += static_cast<std::size_t>(read);
    }
    return 0;
}

// The temporary file of the replacement under way, for the signal handler: the path is written
// while no signal handler looks at it (`temporaryKnown` is 0), then announced.
std::array<char, PATH_MAX + 1> temporaryPath{};
volatile std::sig_atomic_t temporaryKnown = 0;

constexpr std::array<int, 3> EndingSignals = {SIGINT, SIGTERM, SIGHUP};

// Blocks the ending signals for its lifetime, so that a temporary file cannot be made and
// lost before it is known.
class EndingSignalsBlocked {
public:
    EndingSignalsBlocked() {
        sigset_t blocked;
        sigemptyset(&blocked);
        for (const int signal : EndingSignals) {
            sigaddset(&blocked, signal);
        }
        pthread_sigmask(SIG_BLOCK, &blocked, &before_);
    }
    ~EndingSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    EndingSignalsBlocked(const EndingSignalsBlocked&) = delete;
    EndingSignalsBlocked& operator=(const EndingSignalsBlocked&) = delete;

private:
    sigset_t before_;
};

void AnnounceTemporary(const std::string& path) {
    temporaryKnown = 0;
    if (path.size() < temporaryPath.size()) {
        std::memcpy(temporaryPath.data(), path.c_str(), path.size() + 1);
        temporaryKnown = 1;
    }
}

void ForgetTemporary() {
    temporaryKnown = 0;
}

// Only async-signal-safe calls: unlink, signal, raise. The signal stays blocked while the
// handler runs and ends the program, with the default action, as soon as it returns.
extern "C" void RemoveTemporaryAndEnd(int signal) {
    const int savedError = errno;
    if (temporaryKnown != 0) {
        ::unlink(temporaryPath.data());
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    errno = savedError;
}

} // namespace

int Open(const std::string& name, bool createEmpty, int& handle, bool& readOnly) {
    readOnly = false;
    // Looked at before opening: opening a device may already act on it.
    struct stat info {};
    if (IsUsableName(name) && ::stat(name.c_str(), &info) == 0) {
        if (const int refusal = RefusalOfKind(KindOfMode(info.st_mode)); refusal != 0) {
            return refusal;
        }
    }
    int flags = O_RDWR;
    if (createEmpty) {
        flags |= O_CREAT | O_TRUNC;
    }
    int opened = -1;
    int code = OpenWithFlags(name, flags, createEmpty, opened);
    if (code == AccessRefused && !createEmpty &&
        OpenWithFlags(name, O_RDONLY, false, opened) == 0) {
        readOnly = true;
        code = 0;
    }
    if (code != 0) {
        return code;
    }
    // Another kind of file may have taken the name between the look and the opening.
    FileKind kind = FileKind::Plain;
    std::int64_t size = 0;
    code = KindOf(opened, kind, size);
    if (code == 0) {
        code = RefusalOfKind(kind);
    }
    if (code != 0) {
        ::close(opened);
        return code;
    }
    handle = opened;
    return 0;
}

int IdentityOf(int handle, FileIdentity& identity) {
    struct stat info {};
    if (::fstat(handle, &info) < 0) {
        return CodeOfSystemError(errno);
    }
    identity = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
    return 0;
}

int StillNamedBy(const FileIdentity& open, const std::string& name) {
    // While a handle holds the file, no other file can have its device and inode.
    struct stat named {};
    if (!IsUsableName(name) || ::stat(name.c_str(), &named) < 0) {
        const int error = IsUsableName(name) ? errno : ENOENT;
        return error == ENOENT || error == ENOTDIR ? ReplacedMeanwhile : CodeOfSystemError(error);
    }
    const FileIdentity now{static_cast<std::uint64_t>(named.st_dev),
                           static_cast<std::uint64_t>(named.st_ino)};
    return now == open ? 0 : ReplacedMeanwhile;
}

int FirstBytesOf(const std::string& name, void* data, std::size_t size, std::size_t& got) {
    got = 0;
    struct stat info {};
    if (!IsUsableName(name) || ::stat(name.c_str(), &info) < 0 || !S_ISREG(info.st_mode)) {
        return 0;
    }
    int handle = -1;
    if (OpenWithFlags(name, O_RDONLY, false, handle) != 0) {
        return 0; // what cannot be read here, the opening that follows tells
    }
    FileKind kind = FileKind::Plain;
    std::int64_t ignored = 0;
    int code = KindOf(handle, kind, ignored);
    if (code == 0 && kind == FileKind::Plain) {
        code = ReadAt(handle, 0, data, size, got);
    }
    ::close(handle);
    return code;
}

int KindOfName(const std::string& name, FileKind& kind, bool& exists) {
    exists = false;
    kind = FileKind::Plain;
    struct stat info {};
    if (!IsUsableName(name)) {
        return 0;
    }
    if (::stat(name.c_str(), &info) < 0) {
        return errno == ENOENT || errno == ENOTDIR ? 0 : CodeOfSystemError(errno);
    }
    exists = true;
    kind = KindOfMode(info.st_mode);
    return 0;
}

int RefusalOfKind(FileKind kind) {
    switch (kind) {
    case FileKind::Plain:
        return 0;
    case FileKind::Folder:
        return IsAFolder;
    case FileKind::Device:
    case FileKind::Stream:
        break;
    }
    return IsADeviceOrPipe;
}

int OpenForReading(const std::string& name, int& handle) {
    struct stat info {};
    if (::stat(name.c_str(), &info) == 0 && S_ISFIFO(info.st_mode)) {
        // Read until its writer ends it, as programs read pipes: wait for the writer.
        int opened = -1;
        do {
            opened = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        } while (opened < 0 && errno == EINTR);
        if (opened < 0) {
            return CodeOfOpenError(errno, name, false);
        }
        handle = opened;
        return 0;
    }
    return OpenWithFlags(name, O_RDONLY, false, handle);
}

int OpenForReadingWithoutWaiting(const std::string& name, int& handle) {
    return OpenWithFlags(name, O_RDONLY, false, handle);
}

int KindOf(int handle, FileKind& kind, std::int64_t& size) {
    struct stat info {};
    if (::fstat(handle, &info) < 0) {
        return CodeOfSystemError(errno);
    }
    kind = KindOfMode(info.st_mode);
    size = kind == FileKind::Plain ? info.st_size : 0;
    return 0;
}

int ReadOn(int handle, void* data, std::size_t size, std::size_t& got) {
    return ReadUntilFullOrEnd(data, size, got,
                              [handle](unsigned char* into, std::size_t count, std::size_t) {
                                  return ::read(handle, into, count);
                              });
}

int Close(int handle) {
    // On Linux the handle is released even when close() reports an error: never retry.
    if (::close(handle) < 0 && errno != EINTR) {
        return CodeOfSystemError(errno);
    }
    return 0;
}

int SizeInBytes(int handle, std::int64_t& size) {
    struct stat info {};
    if (::fstat(handle, &info) < 0) {
        return CodeOfSystemError(errno);
    }
    size = info.st_size;
    return 0;
}

int ByteOffsetOfRecord(std::int64_t record, std::size_t recordSize, std::int64_t& offset) {
    // The code Windows gives for a position before the start of a file, kept everywhere.
    if (record < 0) {
        return NegativeSeek;
    }
    // The whole record, up to its last byte, must lie within the range of file offsets.
    const auto size = static_cast<std::int64_t>(recordSize);
    std::int64_t end = 0;
    if (__builtin_mul_overflow(record, size, &offset) ||
        __builtin_add_overflow(offset, size, &end)) {
        return CodeOfSystemError(EOVERFLOW);
    }
    return 0;
}

int ReadAt(int handle, std::int64_t offset, void* data, std::size_t size, std::size_t& got) {
    return ReadUntilFullOrEnd(
        data, size, got,
        [handle, offset](unsigned char* into, std::size_t count, std::size_t done) {
            return ::pread(handle, into, count,
                           static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        });
}

int WriteWholeAt(int handle, std::int64_t offset, const void* data, std::size_t size) {
    std::int64_t oldSize = 0;
    if (const int code = SizeInBytes(handle, oldSize); code != 0) {
        return code;
    }
    // The bytes this write overwrites, to be put back if it stops halfway.
    std::vector<unsigned char> overwritten;
    if (offset < oldSize) {
        const auto count = static_cast<std::size_t>(
            std::min<std::int64_t>(oldSize - offset, static_cast<std::int64_t>(size)));
        overwritten.resize(count);
        std::size_t got = 0;
        if (const int code = ReadAt(handle, offset, overwritten.data(), count, got); code != 0) {
            return code;
        }
        overwritten.resize(got);
    }
    const int error = WriteAll(handle, offset, data, size);
    if (error == 0) {
        return 0;
    }
    // Best effort: what cannot be put back stays as the failed write left it.
    if (!overwritten.empty()) {
        WriteAll(handle, offset, overwritten.data(), overwritten.size());
    }
    if (offset + static_cast<std::int64_t>(size) > oldSize) {
        while (::ftruncate(handle, static_cast<off_t>(oldSize)) < 0 && errno == EINTR) {
        }
    }
    return CodeOfSystemError(error);
}

Replacement::~Replacement() {
    Abandon();
}

void Replacement::Abandon() {
    if (handle_ >= 0) {
        ::close(handle_);
        handle_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        ForgetTemporary();
        temporary_.clear();
    }
}

int Replacement::Fail(int error) {
    Abandon();
    return CodeOfSystemError(error);
}

std::string TemporaryPattern(const std::string& path) {
    constexpr std::string_view Ending = ".neu-XXXXXX";
    const auto slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // "." + base + Ending within the longest name a folder holds, cut between characters.
    const std::size_t longest = NAME_MAX - 1 - Ending.size();
    if (base.size() > longest) {
        std::size_t cut = longest;
        while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        base.resize(cut);
    }
    return FolderOf(path) + "/." + base + std::string(Ending);
}

int Replacement::Begin(const std::string& name) {
    Abandon();
    if (!IsUsableName(name)) {
        return BadPath;
    }
    if (const int code = ReplacedPath(name, path_); code != 0) {
        return code;
    }
    struct stat existing {};
    exists_ = ::stat(path_.c_str(), &existing) == 0;
    if (exists_) {
        if (const int code = CheckReplaceable(path_, existing); code != 0) {
            return code;
        }
        owner_ = existing.st_uid;
        group_ = existing.st_gid;
    }
    mode_ = ModeOfReplacement(exists_ ? &existing : nullptr);
    std::string temporary = TemporaryPattern(path_);
    {
        const EndingSignalsBlocked blocked;
        handle_ = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (handle_ < 0) {
            return CodeOfOpenError(errno, path_, true);
        }
        temporary_ = temporary;
        AnnounceTemporary(temporary_);
    }
    written_ = 0;
    // Locked while it is written, so that no later replacement takes it for one left behind.
    ::flock(handle_, LOCK_EX | LOCK_NB);
    if (::fchmod(handle_, static_cast<mode_t>(mode_)) < 0) {
        return Fail(errno);
    }
    return 0;
}

void Replacement::RemoveStaleTemporaries() const {
    const std::string pattern = TemporaryPattern(path_);
    const auto slash = pattern.find_last_of('/');
    const std::string folder = pattern.substr(0, slash);
    const std::string start = pattern.substr(slash + 1, pattern.size() - slash - 1 - 6);
    DIR* entries = ::opendir(folder.c_str());
    if (entries == nullptr) {
        return;
    }
    const int at = ::dirfd(entries);
    const std::time_t stale = std::time(nullptr) - StaleTemporarySeconds;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name.size() != start.size() + 6 || !name.starts_with(start)) {
            continue;
        }
        struct stat info {};
        if (::fstatat(at, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_mtime > stale) {
            continue;
        }
        const int left =
            ::openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (left < 0) {
            continue;
        }
        // A program still writing it holds its lock.
        if (::flock(left, LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(at, entry->d_name, 0);
        }
        ::close(left);
    }
    ::closedir(entries);
}

// A replacement's bytes are given to the disk in stretches of this many as they are written.
constexpr std::int64_t FlushedStretch = std::int64_t{8} << 20;

int Replacement::Write(const void* data, std::size_t size) {
    if (handle_ < 0) {
        return AccessRefused;
    }
    if (const int error = WriteAll(handle_, written_, data, size); error != 0) {
        return Fail(error);
    }
    const std::int64_t before = written_;
    written_ += static_cast<std::int64_t>(size);
    // Each full stretch is given to the disk at once, without waiting for it, so that the flush
    // of Finish has only the last to wait for: a 169 MB star file is then in place 40 ms sooner.
    if (written_ / FlushedStretch != before / FlushedStretch) {
        const std::int64_t end = written_ / FlushedStretch * FlushedStretch;
        ::sync_file_range(handle_, 0, end, SYNC_FILE_RANGE_WRITE); // only advice
    }
    return 0;
}

int Replacement::Finish() {
    if (handle_ < 0) {
        return AccessRefused;
    }
    if (::fsync(handle_) < 0) {
        return Fail(errno);
    }
    const int closing = ::close(handle_);
    handle_ = -1;
    if (closing < 0 && errno != EINTR) {
        return Fail(errno);
    }
    if (exists_) {
        // Best effort: root replacing another user's file leaves it that user's.
        [[maybe_unused]] const int ignored = ::chown(temporary_.c_str(), owner_, group_);
    }
    if (::rename(temporary_.c_str(), path_.c_str()) < 0) {
        return Fail(errno);
    }
    ForgetTemporary();
    temporary_.clear();
    SyncFolder(FolderOf(path_));
    RemoveStaleTemporaries();
    return 0;
}

int PathWrittenFor(const std::string& name, std::string& path) {
    return ReplacedPath(name, path);
}

int ReplaceWhole(const std::string& name, const void* data, std::size_t size) {
    Replacement replacement;
    int code = replacement.Begin(name);
    if (code == 0) {
        code = replacement.Write(data, size);
    }
    return code != 0 ? code : replacement.Finish();
}

void RemoveTemporaryFilesOnSignals() {
    std::signal(SIGXFSZ, SIG_IGN);
    for (const int signal : EndingSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = RemoveTemporaryAndEnd;
        sigemptyset(&action.sa_mask);
        for (const int other : EndingSignals) {
            sigaddset(&action.sa_mask, other);
        }
        ::sigaction(signal, &action, nullptr);
    }
}

int TryLockForAppending(int handle, bool& taken) {
    taken = false;
    while (::flock(handle, LOCK_EX | LOCK_NB) < 0) {
        if (errno == EWOULDBLOCK) {
            return 0;
        }
        if (errno != EINTR) {
            return CodeOfSystemError(errno);
        }
    }
    taken = true;
    return 0;
}

int UnlockAfterAppending(int handle) {
    return ::flock(handle, LOCK_UN) < 0 ? CodeOfSystemError(errno) : 0;
}

void AdviseLargePages(void* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (start + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t end = (start + size) / pageSize * pageSize;
    if (end > begin) {
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE); // only advice
    }
#else
    static_cast<void>(data);
    static_cast<void>(size);
#endif
}

void InjectWriteFaultForTesting(std::size_t bytes, int error) {
    injectedWriteFault = WriteFault{bytes, error};
}

} // namespace star_file_system
