// The state of the star database for the whole run, and the conversions between a record and
// the controls of the database window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "numeric/fields.h"
#include "stars/star_file.h"
#include "stars/star_record.h"

class CheckField {
public:
    virtual ~CheckField() = default;
    virtual bool IsChecked() const = 0;
    virtual void SetChecked(bool checked) = 0;
};

class TableCells {
public:
    virtual ~TableCells() = default;
    virtual void SetCell(int row, int column, const std::string& text) = 0;
};

// The entry controls of the database window.
struct StarEntryFields {
    Field& Edit1;  // name
    Field& Edit2;  // constellation
    Field& Edit3;  // spectral class
    Field& Edit4;  // right ascension
    Field& Edit5;  // declination
    Field& Edit9;  // magnitude
    Field& Edit10; // distance
    CheckField& CheckBox1;
};

void RecordFromFields(const StarEntryFields& fields, StarRecord& record);
void ShowRecordInFields(const StarRecord& record, const StarEntryFields& fields);
void ShowRecordInRow(const StarRecord& record, int row, TableCells& table);

struct StarDatabase {
    static constexpr int TableSlots = 17;

    StarRecord CurrentStar{};
    std::array<StarRecord, TableSlots> StarTable{}; // slots 1 to 17, use Slot()
    std::int32_t EntryCounter = 1;
    ::StarFile StarFile;
    bool FileOpenFlag = false;
    // The record of the open file that the entry fields show, the one that changing and
    // deleting act on; none when they show no record of it.
    std::optional<std::int64_t> ShownRecord;

    StarRecord& Slot(int number) { return StarTable.at(static_cast<std::size_t>(number - 1)); }
};
