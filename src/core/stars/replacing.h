// Replace only on purpose: the one rule every command that writes a whole file follows, on the
// command line and in the windows. A file is written over only when it is missing or empty, or
// when the user agreed (the window's question, the command line's --ersetzen); the file a
// command reads from is never written over, under whatever name it is given, and neither is the
// star file the database has open.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/failures.h"

class StarRecordFile;

// What a file to be written over holds now.
struct HeldContents {
    std::int64_t bytes = 0;   // 0 for a missing or empty file
    std::int64_t records = 0; // whole star records

    // A file of some bytes but no whole record holds something too: a pupil's notes.
    bool Any() const { return bytes > 0; }
};

// What the named plain file holds; nothing for a missing file or one that is no plain file,
// which writing refuses anyway.
HeldContents ContentsOf(const std::string& fileName);

// True when the two names name one file, or will once it is written: for files that exist the
// same device and inode (links and hard links included); for a file still to be written the
// same name in the same folder, once the links of both names are followed.
bool NameTheSameFile(const std::string& first, const std::string& second);

// Raised when a command would write over the file it reads from.
class SameFileFailure : public Failure {
public:
    explicit SameFileFailure(std::string_view fileName);
};

// Raised when a file to be replaced is the star file the database has open: the database would
// go on working in the replaced file.
class StarFileInUseFailure : public Failure {
public:
    explicit StarFileInUseFailure(const std::string& starFile);
};

// Raises StarFileInUseFailure when the named file is the one the database has open.
void CheckNotOpenInDatabase(const StarRecordFile& openStarFile, const std::string& starFile);

// The rule: raises StarFileInUseFailure when `target` is the star file the database has open
// (`openStarFile`; none: the command works beside no database), then SameFileFailure when it
// is the file `source` names (empty: the command reads no file). Returns what the target holds when
// the user has to agree before it is written over; none when it may be written now.
std::optional<HeldContents> ContentsToAgreeOn(const std::string& target, const std::string& source,
                                              const StarRecordFile* openStarFile = nullptr);

// Asked only about a file that holds something: true when the user agrees to lose it.
using ReplaceConsent = std::function<bool(const HeldContents& held)>;

// The rule with the user's way to agree: true when the target may be written now.
bool MayReplace(const std::string& target, const std::string& source, const ReplaceConsent& consent,
                const StarRecordFile* openStarFile = nullptr);
