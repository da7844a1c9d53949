/*
 * Moves star records between the entered record, the slots and the table's cells. EntryCounter
 * ties the commands together: it is the number of the next slot to fill and stands one past
 * TableSlots when the table is full.
 */
#include "stars/database_commands.h"

void WriteTableHeader(TableCells& table) {
    for (int column = 0; column < StarTableColumns; ++column) {
        table.SetCell(0, column, std::string(StarTableHeader[static_cast<std::size_t>(column)]));
    }
}

void EmptyTableRows(TableCells& table, int rows) {
    for (int row = 1; row <= rows; ++row) {
        for (int column = 0; column < StarTableColumns; ++column) {
            table.SetCell(row, column, "");
        }
    }
}

std::string KeptFileName(std::string_view fileName) {
    return FirstCharacters(fileName, RecordText::Capacity);
}

std::string EntryCounterText(const StarDatabase& database) {
    return std::to_string(database.EntryCounter);
}

StoredStar StoreEnteredStar(StarDatabase& database, const StarRecord& entered) {
    database.ShownRecord.reset(); // the fields are emptied
    database.CurrentStar = entered;
    // With 17 slots, the star entered at counter 17 is stored and moves it to 18, which gives
    // "Ende"; after that only CurrentStar changes.
    if (database.EntryCounter <= StarDatabase::TableSlots) {
        database.Slot(database.EntryCounter) = database.CurrentStar;
        ++database.EntryCounter;
    }
    const bool full = database.EntryCounter > StarDatabase::TableSlots;
    return {full ? "Ende" : EntryCounterText(database), full};
}

void ShowStarTable(const StarDatabase& database, TableCells& table) {
    for (int row = 1; row <= StarDatabase::TableSlots; ++row) {
        // Row 0 is the header, so row 1 shows element 0.
        ShowRecordInRow(database.StarTable[static_cast<std::size_t>(row - 1)], row, table);
    }
}

std::string RestartEntryCount(StarDatabase& database) {
    database.ShownRecord.reset(); // the fields are emptied
    database.EntryCounter = 1;
    // The counter stays at 1, so the next star entered replaces this copy.
    database.Slot(1) = database.CurrentStar;
    return EntryCounterText(database);
}
