/*
 * Carries out the commands that need no file: each changes StarDatabase and fills a
 * DatabaseOutcome inside RunCommand. EntryCounter ties them together as the number of the next
 * free slot; entering a star moves it on and clearing sets it back to 1. Commands empty cells and
 * fields first and write the new contents afterwards, because the emptying would wipe them.
 */
#include "database/database_commands.h"

#include "database/database_buttons.h"
#include "database/unwritten_stars.h"

void EmptyTableRows(DatabaseOutcome& outcome, int rows) {
    for (int row = 1; row <= rows; ++row) {
        for (int column = 0; column < StarTableColumns; ++column) {
            outcome.Cell(row, column, "");
        }
    }
}

void ClearFields(DatabaseOutcome& outcome) {
    for (const DatabaseField field :
         {DatabaseField::Name, DatabaseField::Constellation, DatabaseField::SpectralClass,
          DatabaseField::RightAscension, DatabaseField::Declination, DatabaseField::RecordNumber,
          DatabaseField::FileName, DatabaseField::SearchedName, DatabaseField::Magnitude,
          DatabaseField::Distance}) {
        outcome.Write(field, "");
    }
    outcome.Check(false);
}

void ClearAll(DatabaseOutcome& outcome) {
    EmptyTableRows(outcome, StarDatabase::TableSlots);
    ClearFields(outcome);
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
    // Queued before the slot test, so a star entered with a full table still waits to be written.
    database.UnwrittenStars.push_back(entered);
    // The counter runs from 1 to TableSlots + 1, and the last value means full: with 17 slots, the
    // 17th star goes into slot 17, the counter becomes 18 and the text is "Ende".
    if (database.EntryCounter <= StarDatabase::TableSlots) {
        database.Slot(database.EntryCounter) = database.CurrentStar;
        ++database.EntryCounter;
    }
    const bool full = database.EntryCounter > StarDatabase::TableSlots;
    return {full ? "Ende" : EntryCounterText(database), full};
}

std::string RestartEntryCount(StarDatabase& database) {
    database.ShownRecord.reset(); // the fields are emptied
    database.EntryCounter = 1;
    // The counter stays at 1, so the next star entered overwrites this copy.
    database.Slot(1) = database.CurrentStar;
    return EntryCounterText(database);
}

DatabaseOutcome StartDatabase(StarDatabase& database, const DatabaseTexts&) {
    return RunCommand([&](DatabaseOutcome& outcome) {
        ClearAll(outcome);
        outcome.Write(DatabaseField::RecordNumber, EntryCounterText(database));
        for (int column = 0; column < StarTableColumns; ++column) {
            outcome.Cell(0, column, std::string(StarTableHeader[static_cast<std::size_t>(column)]));
        }
    });
}

DatabaseOutcome EnterStar(StarDatabase& database, const DatabaseTexts& texts) {
    DatabaseOutcome start;
    start.revealWorkControls = true;
    return RunCommand(
        [&](DatabaseOutcome& outcome) {
            // Comes before StoreEnteredStar, so that a refused text leaves the table, the queue
            // and the counter as they were.
            CheckStorable(texts);
            StarRecord entered{};
            RecordFromTexts(texts, entered);
            const StoredStar stored = StoreEnteredStar(database, entered);
            const std::string fileName = KeptFileName(texts.fileName);
            // The field shows the cut name; opening it again takes the whole one.
            if (fileName != texts.fileName) {
                database.CutName = CutFileName{fileName, texts.fileName};
            } else if (!database.CutName || database.CutName->shown != fileName) {
                // A short name that differs from the remembered cut one replaces it, so the old
                // pair goes. If the field still shows the cut name, the pair stays, and entering a
                // second star does not lose the whole name.
                database.CutName.reset();
            }
            ClearFields(outcome);
            outcome.Write(DatabaseField::FileName, fileName);
            outcome.Write(DatabaseField::RecordNumber, stored.counterText);
            DisableEnteringWhenFull(outcome, stored.tableFull);
        },
        std::move(start));
}

DatabaseOutcome ShowOverview(StarDatabase& database, const DatabaseTexts&) {
    return RunCommand([&](DatabaseOutcome& outcome) {
        EmptyTableRows(outcome, StarDatabase::TableSlots);
        EnableAfterOverview(outcome);
        for (int row = 1; row <= StarDatabase::TableSlots; ++row) {
            ShowRecordInRow(database.StarTable[static_cast<std::size_t>(row - 1)], row, outcome);
        }
    });
}

DatabaseOutcome ClearDatabase(StarDatabase& database, const DatabaseTexts&) {
    // The lambda receives the database as a parameter and captures nothing, so it does not depend
    // on this call's variables when it runs.
    return AfterAskingToDiscard(database, [](StarDatabase& clearing) {
        return RunCommand([&](DatabaseOutcome& outcome) {
            ClearAll(outcome);
            outcome.Write(DatabaseField::RecordNumber, RestartEntryCount(clearing));
            EnableEntering(outcome);
        });
    });
}
