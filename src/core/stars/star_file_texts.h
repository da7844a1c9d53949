// The German texts about star files that the database window, the command line program and the
// CSV exchange all tell: counts of records with their plural, what a file holds, the questions
// before a file is emptied or replaced, and what an export or import wrote.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "stars/replacing.h"

// "1 Datensatz", "3 Datensätze".
std::string RecordCountText(std::int64_t records);

// "Die Datei „…“ enthält 3 Datensätze." or, without a whole record,
// "Die Datei „…“ ist nicht leer (12 Bytes)."
std::string HeldContentsText(std::string_view fileName, const HeldContents& held);

// The question asked before a file that holds something is emptied.
std::string EmptyingQuestionText(std::string_view fileName, const HeldContents& held);
// The question asked before a file that holds something is replaced by other records.
std::string ReplacingQuestionText(std::string_view fileName, const HeldContents& held);

// "17 Datensätze nach „…“ geschrieben", told when an export or import has succeeded.
std::string WrittenRecordsText(std::size_t records, std::string_view fileName);
