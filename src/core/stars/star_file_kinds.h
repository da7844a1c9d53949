// What a star file is, one rule for the window and the command line: a plain file of 169-byte
// records, never a folder, a device or a spreadsheet's star list (CSV); a pipe only where a
// command reads the file once from its start to its end. Bytes after the last whole record are
// no record: they are read by nobody and written over by nothing the user has not agreed to.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The name of the first column of a spreadsheet's star list, with which its header line begins.
inline constexpr std::string_view StarCsvFirstHeader = "Name";

// True when the bytes begin as a spreadsheet's star list does (a byte-order mark or the first
// column's name and a separator): a star file never does, for its first byte is the length of a
// name.
bool BeginsLikeStarCsv(std::string_view bytes);

// Where a star file is wanted: a file of records read and written in place, or a file read once
// from its start to its end, which may be a pipe.
enum class StarFileUse { Records, ReadThrough };

// 0 when the named file can be a star file for that use, or names nothing yet; else the code of
// why not: IsAFolder, IsADeviceOrPipe or IsACsvFile (star_file_system.h). Nothing is opened but a
// plain file, for its first bytes.
int StarFileRefusal(const std::string& name, StarFileUse use = StarFileUse::Records);

// Raises StarFileFailure naming the file when it can be no star file for that use.
void CheckIsStarFile(const std::string& name, StarFileUse use = StarFileUse::Records);

// The bytes of a file of that size after its last whole record.
std::int64_t BytesAfterLastRecord(std::int64_t size);
