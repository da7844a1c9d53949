// The system calls of star files, in one small platform file. Every function answers 0 or the
// code of the file layer for what went wrong: 2 a missing file, 3 a bad path, 4 too many open
// files, 5 refused access, 101 a disk that is full, 131 a position before the start, and
// 1000 + the system's error number for everything else ("E/A-Fehler 10xx"), so that no
// message ever claims a cause the system did not give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace star_file_system {

// Refused access: no right to read or write, or no file of the kind needed.
inline constexpr int AccessRefused = 5;

// Two system errors among the others whose messages say what happened.
inline constexpr int SymbolicLinkLoop = 1040; // 1000 + ELOOP
inline constexpr int OutOfMemory = 1012;      // 1000 + ENOMEM

// The file layer's refusals of a name that is no file of the kind wanted, and of a write that
// would go where it must not.
inline constexpr int IsAFolder = 140;
inline constexpr int IsADeviceOrPipe = 141;
inline constexpr int IsACsvFile = 142;        // a spreadsheet's star list named as a star file
inline constexpr int ReplacedMeanwhile = 143; // the name no longer names the open file
inline constexpr int OpenedReadOnly = 144;    // a write into a file open for reading only
inline constexpr int WrittenByAnother = 145;  // another program kept the lock too long

// The code of a system error number, as every function here answers it.
int CodeOfSystemError(int error);

// Opens the named plain file for reading and writing, shared with other programs (no locks).
// With `createEmpty` the file is created, or an existing one emptied. A folder is IsAFolder, a
// device, a pipe or a socket IsADeviceOrPipe: neither is opened (a device is never touched) nor
// created. An existing file that may be read but not written opens for reading only, with
// `readOnly` set, unless it is to be emptied.
int Open(const std::string& name, bool createEmpty, int& handle, bool& readOnly);

// Which file a handle holds, and which one a name names: the same file when both agree.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};
int IdentityOf(int handle, FileIdentity& identity);

// 0 while the name still names the file of that identity, which the caller holds open;
// ReplacedMeanwhile once another program has removed or renamed it, or put another file in its
// place.
int StillNamedBy(const FileIdentity& open, const std::string& name);

// The first bytes of the named plain file, up to `size`; `got` is 0 for a missing file, a file
// of no bytes and anything that is no plain file, which is never opened.
int FirstBytesOf(const std::string& name, void* data, std::size_t size, std::size_t& got);

// Opens an existing file for reading only, shared with other programs. A named pipe is opened as
// programs that read it do: once a program opens it for writing.
int OpenForReading(const std::string& name, int& handle);

// Opens an existing file for reading only without ever waiting, a named pipe without a writer
// too: for a file that must be a plain one, whose kind the caller checks.
int OpenForReadingWithoutWaiting(const std::string& name, int& handle);

// What an open file is: a plain file has a size and can be read again; a pipe or a socket is a
// stream, read once until its writer ends it; folders and devices are no files to read.
enum class FileKind { Plain, Stream, Folder, Device };

// The kind of the open file, and the size the system reports for a plain file (0 for others).
int KindOf(int handle, FileKind& kind, std::int64_t& size);

// The kind of file the name names, following links; `exists` is false for a name that names
// nothing (yet).
int KindOfName(const std::string& name, FileKind& kind, bool& exists);

// The refusal of a kind of file where a plain file is wanted: IsAFolder, IsADeviceOrPipe, or 0
// for a plain file.
int RefusalOfKind(FileKind kind);

// Reads on from the file's current position until `size` bytes are read or the file ends, however
// few bytes each read gives: `got` is the number read. Works on pipes as well as on plain files.
int ReadOn(int handle, void* data, std::size_t size, std::size_t& got);

int Close(int handle);

int SizeInBytes(int handle, std::int64_t& size);

// The byte offset of a record: a record number below 0 is refused with 131.
int ByteOffsetOfRecord(std::int64_t record, std::size_t recordSize, std::int64_t& offset);

// Reads up to `size` bytes at `offset`; `got` is the number read before the end of the file.
int ReadAt(int handle, std::int64_t offset, void* data, std::size_t size, std::size_t& got);

// Writes all `size` bytes at `offset`, or none of them: when a write stores only part of them,
// the bytes it overwrote and the old file size are put back, so the file never holds part of
// a record. A write stopped for lack of space (disk full, quota, file size limit) is 101.
int WriteWholeAt(int handle, std::int64_t offset, const void* data, std::size_t size);

// A whole new content for the named file, or a new file: the bytes go piece by piece into a
// temporary file of a unique name (".NAME.neu-XXXXXX") in the same folder; Finish flushes it to
// the disk and renames it over the target. A replacement that fails or is never finished
// removes its temporary file, also when the program is ended by a signal (see
// RemoveTemporaryFilesOnSignals), and the target stays exactly as it was. A target that exists
// must be a writable plain file (a folder is IsAFolder, a device or a pipe IsADeviceOrPipe); the
// new file keeps its permissions. A symbolic link is followed, however many lead on, so the file
// it names is replaced, or created when it does not exist yet, and the link stays.
//
// A temporary file is locked while it is written. For a name so long that the temporary name
// would pass the system's limit, the temporary name takes only the beginning of it. Once a
// replacement has succeeded, the temporary files of the same target that programs ended by
// force (kill -9, a power cut) left behind are removed: those not written to for an hour that no
// program holds locked.
class Replacement {
public:
    Replacement() = default;
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement(); // removes the temporary file of a replacement not finished

    int Begin(const std::string& name);
    int Write(const void* data, std::size_t size);
    int Finish();

private:
    int Fail(int error); // removes the temporary file; the code of the system error
    void Abandon();
    void RemoveStaleTemporaries() const;

    std::string path_; // the file replaced: the one a link names, or the name itself
    std::string temporary_;
    int handle_ = -1;
    std::int64_t written_ = 0;
    bool exists_ = false;
    unsigned mode_ = 0;
    unsigned owner_ = 0;
    unsigned group_ = 0;
};

// The file a replacement of the name writes: the name itself, or the file its symbolic links
// lead to, which need not exist yet.
int PathWrittenFor(const std::string& name, std::string& path);

// A whole replacement of the named file by the bytes, begun, written and finished.
int ReplaceWhole(const std::string& name, const void* data, std::size_t size);

// How old a temporary file left behind must be before a later replacement removes it.
inline constexpr int StaleTemporarySeconds = 3600;

// The temporary name beside `path` with its six X for mkostemp: ".NAME.neu-XXXXXX", the name
// shortened to fit the system's limit of a name.
std::string TemporaryPattern(const std::string& path);

// From now on SIGINT, SIGTERM and SIGHUP first remove the temporary file of a replacement under
// way, then end the program as they would have. Signals the program was told to ignore stay
// ignored. SIGXFSZ is ignored: a write beyond a file size limit (ulimit -f) then fails as a
// full disk does, with its message, instead of ending the program.
void RemoveTemporaryFilesOnSignals();

// Tries once to take an advisory lock of the whole open file for appending to it: `taken` is
// false while another program holds it. A file system without such locks answers its code, and
// its files are written unlocked. The lock ends when the file is closed or UnlockAfterAppending
// is called. Programs that append through this lock never write two records at the same place.
int TryLockForAppending(int handle, bool& taken);
int UnlockAfterAppending(int handle);

// For tests: the next write system call stores at most `bytes` bytes and then fails with the
// system error `error`.
void InjectWriteFaultForTesting(std::size_t bytes, int error);

} // namespace star_file_system
