// The data side of the star database window's commands that work without a file: entering a
// star into the table, showing the table, starting the count again, and the table's rows.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "numeric/utf8_text.h"
#include "stars/star_database.h"

// The table has a header row 0 and one row per slot, each of nine columns.
inline constexpr int StarTableRows = StarDatabase::TableSlots + 1;
inline constexpr int StarTableColumns = 9;

// The header row's texts, columns 0 to 8.
inline constexpr std::array<std::string_view, StarTableColumns> StarTableHeader = {
    "Nr.",       "Name",      "Sternbild",  "Spektralk.", "Rektaszen.",
    "Deklinat.", "Größenkl.", "Entf.in pc", "nördl.SHi."};

void WriteTableHeader(TableCells& table);

// Empties the nine cells of rows 1 to rows, row by row; 0 does nothing. The header row is
// never touched.
void EmptyTableRows(TableCells& table, int rows);

// The part of the file name that entering a star keeps.
std::string KeptFileName(std::string_view fileName);

// EntryCounter as decimal text.
std::string EntryCounterText(const StarDatabase& database);

struct StoredStar {
    std::string counterText; // the next slot's number, or "Ende" once the table is full
    bool tableFull;          // entering is disabled from now on
};

// "Stern erfassen": the record built from the entry fields becomes CurrentStar and, while a
// slot is free, goes into slot EntryCounter, which then moves on.
StoredStar StoreEnteredStar(StarDatabase& database, const StarRecord& entered);

// "Übersicht": rows 1 to 17 show slots 1 to 17, filled or not.
void ShowStarTable(const StarDatabase& database, TableCells& table);

// "Leeren": the count starts again at slot 1, which takes a copy of CurrentStar so that an
// overview right afterwards shows the last record built or read in row 1. Returns the
// counter's text.
std::string RestartEntryCount(StarDatabase& database);
