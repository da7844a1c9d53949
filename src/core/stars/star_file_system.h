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

// Opens the named file for reading and writing, shared with other programs (no locks).
// With `createEmpty` the file is created, or an existing one emptied.
int Open(const std::string& name, bool createEmpty, int& handle);

// Opens an existing file for reading only, shared with other programs.
int OpenForReading(const std::string& name, int& handle);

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

// Puts a whole new content in place of the named file, or creates it: the bytes go into a
// temporary file in the same folder, are flushed to the disk and the temporary file is renamed
// over the target. On any failure the temporary file is removed and the target stays exactly as
// it was. A target that exists must be writable; the new file keeps its permissions. A symbolic
// link is followed, so the file it names is replaced and the link stays.
int ReplaceWhole(const std::string& name, const void* data, std::size_t size);

// For tests: the next write system call stores at most `bytes` bytes and then fails with the
// system error `error`.
void InjectWriteFaultForTesting(std::size_t bytes, int error);

} // namespace star_file_system
