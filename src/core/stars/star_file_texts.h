// The German texts about star files that the database window, the command line program and the
// CSV exchange all tell: the heads of a table of records, counts of records with their plural,
// what a file holds, the questions before a file is emptied or replaced, and what an export or
// import wrote.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "stars/replacing.h"

// A table of records has nine columns: the number, then the record's eight texts.
inline constexpr int StarTableColumns = 9;

// The header row's texts, columns 0 to 8.
inline constexpr std::array<std::string_view, StarTableColumns> StarTableHeader = {
    "Nr.",       "Name",      "Sternbild",  "Spektralk.", "Rektaszen.",
    "Deklinat.", "Größenkl.", "Entf.in pc", "nördl.SHi."};

// "1 Datensatz", "3 Datensätze".
std::string RecordCountText(std::int64_t records);

// "Die Datei „…“ enthält 3 Datensätze." or, without a whole record,
// "Die Datei „…“ ist nicht leer (12 Bytes)."
std::string HeldContentsText(std::string_view fileName, const HeldContents& held);

// The question asked before a file that holds something is emptied.
std::string EmptyingQuestionText(std::string_view fileName, const HeldContents& held);
// The question asked before a file that holds something is replaced by other records.
std::string ReplacingQuestionText(std::string_view fileName, const HeldContents& held);
// The same about a file of another kind (a PDF), told by its size: "Die Datei „blatt.pdf“ ist
// nicht leer (48213 Bytes).\nSoll sie ersetzt werden? Ihr Inhalt geht dabei verloren."
std::string ReplacingOtherFileQuestionText(std::string_view fileName, const HeldContents& held);

// The question asked before a record is appended to a file whose last bytes are no whole
// record: they would be written over.
std::string TrailingBytesQuestionText(std::string_view fileName, std::int64_t bytes);

// "17 Datensätze nach „…“ geschrieben", told when an export or import has succeeded.
std::string WrittenRecordsText(std::size_t records, std::string_view fileName);
