// The star database window's commands that work without a file: the window's creation step,
// entering a star into the table, showing the table and starting the count again; and what
// every command shares: emptying the fields and the table's rows.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "database/database_outcome.h"
#include "database/star_database.h"
#include "numeric/utf8_text.h"
#include "stars/star_file_texts.h"

// The table has a header row 0 and one row per slot, each of StarTableColumns columns.
inline constexpr int StarTableRows = StarDatabase::TableSlots + 1;

// Empties the nine cells of rows 1 to rows, row by row; 0 does nothing. The header row is
// never touched.
void EmptyTableRows(DatabaseOutcome& outcome, int rows);
// Empties the ten fields, the file name and the search field included, and unchecks the box.
void ClearFields(DatabaseOutcome& outcome);
// Rows 1 to 17 of the table, then the fields.
void ClearAll(DatabaseOutcome& outcome);

// The part of the file name that entering a star keeps.
std::string KeptFileName(std::string_view fileName);

// EntryCounter as decimal text.
std::string EntryCounterText(const StarDatabase& database);

struct StoredStar {
    std::string counterText; // the next slot's number, or "Ende" once the table is full
    bool tableFull;          // entering is disabled from now on
};

// The record built from the entry fields becomes CurrentStar and waits to be written with the
// others entered; while a slot is free it goes into slot EntryCounter, which then moves on.
StoredStar StoreEnteredStar(StarDatabase& database, const StarRecord& entered);

// "Leeren"'s part of the state: the count starts again at slot 1, which takes a copy of
// CurrentStar so that an overview right afterwards shows the last record built or read in
// row 1. Returns the counter's text.
std::string RestartEntryCount(StarDatabase& database);

// The window's creation step: table rows and fields empty, the counter, the header row.
DatabaseOutcome StartDatabase(StarDatabase& database, const DatabaseTexts& texts);

// "Stern erfassen": the fields become the current star and fill the next slot of the table;
// the fields are emptied except for the file name, which keeps its first 20 characters (the
// opening commands open the whole name while the field shows them). A text that a record
// cannot hold as typed is refused, naming its field, and nothing is stored.
DatabaseOutcome EnterStar(StarDatabase& database, const DatabaseTexts& texts);

// "Übersicht": rows 1 to 17 show slots 1 to 17, filled or not.
DatabaseOutcome ShowOverview(StarDatabase& database, const DatabaseTexts& texts);

// "Leeren": table and fields empty, the count starts again from slot 1, and entering is
// possible again. Entered stars not yet written are dropped only after the user agreed.
DatabaseOutcome ClearDatabase(StarDatabase& database, const DatabaseTexts& texts);
