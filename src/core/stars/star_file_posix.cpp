// The system calls of star files on POSIX systems, and the mapping of the system's error
// numbers onto the codes of the file layer.
#include "stars/star_file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace star_file_system {
namespace {

constexpr int MissingFile = 2;
constexpr int BadPath = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessRefused = 5;
constexpr int DiskFull = 101;
constexpr int NegativeSeek = 131;
constexpr int OtherSystemErrorBase = 1000;

struct WriteFault {
    std::size_t bytes;
    int error;
};
std::optional<WriteFault> injectedWriteFault;

int CodeOfError(int error) {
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
    return CodeOfError(error);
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
    // A name holding a NUL character would name a different file than the one typed.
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
        return CodeOfError(error);
    }
    handle = opened;
    return 0;
}

// The file a replacement puts its bytes in place of: the one a symbolic link names, or the
// name itself.
std::string ReplacedPath(const std::string& name) {
    struct stat link {};
    if (::lstat(name.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char* resolved = ::realpath(name.c_str(), nullptr); resolved != nullptr) {
            std::string path = resolved;
            std::free(resolved);
            return path;
        }
    }
    return name;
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
    if (!S_ISREG(info.st_mode)) {
        return AccessRefused;
    }
    const int probe = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (probe < 0) {
        return CodeOfError(errno);
    }
    ::close(probe);
    return 0;
}

// Writes, flushes and closes the temporary file; the first error, or 0.
int FillAndClose(int handle, const void* data, std::size_t size, mode_t mode) {
    int error = ::fchmod(handle, mode) < 0 ? errno : 0;
    if (error == 0) {
        error = WriteAll(handle, 0, data, size);
    }
    if (error == 0 && ::fsync(handle) < 0) {
        error = errno;
    }
    if (::close(handle) < 0 && error == 0 && errno != EINTR) {
        error = errno;
    }
    return error;
}

// Best effort: the rename reaches the disk with its folder.
void SyncFolder(const std::string& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

} // namespace

int Open(const std::string& name, bool createEmpty, int& handle) {
    int flags = O_RDWR;
    if (createEmpty) {
        flags |= O_CREAT | O_TRUNC;
    }
    return OpenWithFlags(name, flags, createEmpty, handle);
}

int OpenForReading(const std::string& name, int& handle) {
    return OpenWithFlags(name, O_RDONLY, false, handle);
}

int Close(int handle) {
    // On Linux the handle is released even when close() reports an error: never retry.
    if (::close(handle) < 0 && errno != EINTR) {
        return CodeOfError(errno);
    }
    return 0;
}

int SizeInBytes(int handle, std::int64_t& size) {
    struct stat info {};
    if (::fstat(handle, &info) < 0) {
        return CodeOfError(errno);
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
        return CodeOfError(EOVERFLOW);
    }
    return 0;
}

int ReadAt(int handle, std::int64_t offset, void* data, std::size_t size, std::size_t& got) {
    auto* bytes = static_cast<unsigned char*>(data);
    got = 0;
    while (got < size) {
        const ssize_t read = ::pread(handle, bytes + got, size - got,
                                     static_cast<off_t>(offset + static_cast<std::int64_t>(got)));
        if (read < 0) {
            if (errno == EINTR) {
                continue;
            }
            return CodeOfError(errno);
        }
        if (read == 0) {
            break;
        }
        got += static_cast<std::size_t>(read);
    }
    return 0;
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
    return CodeOfError(error);
}

int ReplaceWhole(const std::string& name, const void* data, std::size_t size) {
    if (name.empty() || name.find('\0') != std::string::npos) {
        return BadPath;
    }
    const std::string path = ReplacedPath(name);
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists) {
        if (const int code = CheckReplaceable(path, existing); code != 0) {
            return code;
        }
    }
    const std::string folder = FolderOf(path);
    const auto slash = path.find_last_of('/');
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temporary = folder + "/." + base + ".neu-XXXXXX";
    const int handle = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (handle < 0) {
        return CodeOfOpenError(errno, path, true);
    }
    int error = FillAndClose(handle, data, size, ModeOfReplacement(exists ? &existing : nullptr));
    if (error == 0) {
        if (exists) {
            // Best effort: root replacing another user's file leaves it that user's.
            [[maybe_unused]] const int ignored =
                ::chown(temporary.c_str(), existing.st_uid, existing.st_gid);
        }
        if (::rename(temporary.c_str(), path.c_str()) < 0) {
            error = errno;
        }
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return CodeOfError(error);
    }
    SyncFolder(folder);
    return 0;
}

void InjectWriteFaultForTesting(std::size_t bytes, int error) {
    injectedWriteFault = WriteFault{bytes, error};
}

} // namespace star_file_system
