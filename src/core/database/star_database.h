// The state of the star database for the whole run, and the conversions between a record and
// what the database window shows of it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/database_outcome.h"
#include "stars/star_file.h"
#include "stars/star_record.h"

// The entry texts and the box as a record holds them: each text stored as StarRecord's texts
// store it, the other bytes of the record as they were.
void RecordFromTexts(const DatabaseTexts& texts, StarRecord& record);
// Refuses, as a FieldFailure naming the first such field, an entry text that a record cannot
// hold as typed: a character outside Windows-1252, more than 20 characters.
void CheckStorable(const DatabaseTexts& texts);
// The record's texts into the entry fields and its flag into the box.
void ShowRecordInFields(const StarRecord& record, DatabaseOutcome& outcome);
// The record as row `row` of the table: its number, then its eight texts.
void ShowRecordInRow(const StarRecord& record, int row, DatabaseOutcome& outcome);

// The record of the open file that the entry fields show: where it is, in which file, and its
// bytes as read, so that changing and deleting write nothing once another program has changed
// either.
struct ShownStar {
    std::int64_t record;
    star_file_system::FileIdentity file;
    StarRecord asRead;
};

// A file name that entering a star cut to its first 20 characters, and the whole name: the
// opening commands take the whole name while the field shows the cut one.
struct CutFileName {
    std::string shown;
    std::string whole;
};

struct StarDatabase {
    static constexpr int TableSlots = 17;

    StarRecord CurrentStar{};
    std::array<StarRecord, TableSlots> StarTable{}; // slots 1 to 17, use Slot()
    std::int32_t EntryCounter = 1;
    StarRecordFile StarFile;
    bool FileOpenFlag = false;
    // The record of the open file that the entry fields show, the one that changing and
    // deleting act on; none when they show no record of it.
    std::optional<ShownStar> ShownRecord;
    // The records entered with "Stern erfassen" and not yet written, in the order entered:
    // "DS in Datei schreiben" appends them all, and what would drop them asks first.
    std::vector<StarRecord> UnwrittenStars;
    std::optional<CutFileName> CutName;
    // How long a write waits while another program writes the file, and how the window waits.
    LockPatience Patience;

    StarRecord& Slot(int number) { return StarTable.at(static_cast<std::size_t>(number - 1)); }
};
