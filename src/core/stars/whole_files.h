// Whole files read at once through a handle of their own, opened for reading only, so that a
// read-only file can be read and a star file bound in the database keeps its position.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stars/star_record.h"

// The whole records in the named file; 0 when there is no such file or it cannot be read.
std::int64_t RecordsInFile(const std::string& fileName);

// Every byte of the named file. Raises IoFailure when the file cannot be read.
std::string ReadWholeFile(const std::string& fileName);

// Every whole record of the named star file, in file order; a shorter trailing part is not
// read. Raises IoFailure when the file cannot be read.
std::vector<StarRecord> ReadEveryRecord(const std::string& fileName);

// Writes the records as the whole new content of the named star file, replacing it only once
// every byte is on the disk: on a failure the file stays as it was and nothing else is left.
// Raises IoFailure.
void WriteEveryRecord(const std::string& fileName, const std::vector<StarRecord>& records);

// Puts the bytes in place of the named file in the same way. Raises IoFailure.
void ReplaceWholeFile(const std::string& fileName, const std::string& bytes);
