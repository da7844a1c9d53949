// Replace only on purpose: the one rule every command that writes a whole file follows, on the
// command line and in the windows. A file is written over only when it is missing or empty, or
// when the user agreed (the window's question, the command line's --ersetzen); the file a
// command reads from is never written over, under whatever name it is given.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "numeric/failures.h"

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

// "Die Datei „…“ enthält 3 Datensätze." or, without a whole record,
// "Die Datei „…“ ist nicht leer (12 Bytes)."
std::string HeldContentsText(std::string_view fileName, const HeldContents& held);

// Raised when a command would write over the file it reads from.
class SameFileFailure : public Failure {
public:
    explicit SameFileFailure(std::string_view fileName);
};

// Asked only about a file that holds something: true when the user agrees to lose it.
using ReplaceConsent = std::function<bool(const HeldContents& held)>;

// The rule: raises SameFileFailure when `target` is the file `source` names (empty: the command
// reads no file); true when the target may be written now.
bool MayReplace(const std::string& target, const std::string& source,
                const ReplaceConsent& consent);
