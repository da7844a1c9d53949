/*
 * Moves star data between records, the window's entry texts and the writes of an outcome.
 * EntryTexts and EntryFields run in the same order, so one index picks the matching member, text
 * and field; a change to one array must be made in the other and in the order of
 * DatabaseTexts::entry.
 */
#include "database/star_database.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace {

// The record texts the entry fields hold, in the order of EntryFields.
constexpr std::array<RecordText StarRecord::*, 7> EntryTexts = {
    &StarRecord::name,           &StarRecord::constellation, &StarRecord::spectralClass,
    &StarRecord::rightAscension, &StarRecord::declination,   &StarRecord::magnitude,
    &StarRecord::distance};

} // namespace

void RecordFromTexts(const DatabaseTexts& texts, StarRecord& record) {
    for (std::size_t index = 0; index < EntryTexts.size(); ++index) {
        (record.*EntryTexts[index]).Set(texts.entry[index]);
    }
    record.SetNorth(texts.north);
}

// Checks without changing a record, stopping at the first problem in EntryFields order.
void CheckStorable(const DatabaseTexts& texts) {
    for (std::size_t index = 0; index < EntryFields.size(); ++index) {
        std::string problem = StarTextProblem(texts.entry[index], FieldCaption(EntryFields[index]));
        if (!problem.empty()) {
            throw FieldFailure(EntryFields[index], std::move(problem));
        }
    }
}

void ShowRecordInFields(const StarRecord& record, DatabaseOutcome& outcome) {
    for (std::size_t index = 0; index < EntryTexts.size(); ++index) {
        outcome.Write(EntryFields[index], (record.*EntryTexts[index]).Get());
    }
    // Any flag value other than 0 checks the box.
    outcome.Check(record.northFlag != 0);
}

// Column 0 takes the row number and the texts follow from column 1: for row 3, cell (3, 0) is "3"
// and the first text goes to (3, 1).
void ShowRecordInRow(const StarRecord& record, int row, DatabaseOutcome& outcome) {
    outcome.Cell(row, 0, std::to_string(row));
    int column = 1;
    for (const RecordText* text : record.Texts()) {
        outcome.Cell(row, column++, text->Get());
    }
}
