#include "stars/star_database.h"

#include <array>
#include <string>

namespace {

struct EntryText {
    Field& field;
    RecordText StarRecord::*text;
};

// The entry fields beside the record texts they hold, in record order.
std::array<EntryText, 7> EntryTexts(const StarEntryFields& fields) {
    return {{{fields.Edit1, &StarRecord::name},
             {fields.Edit2, &StarRecord::constellation},
             {fields.Edit3, &StarRecord::spectralClass},
             {fields.Edit4, &StarRecord::rightAscension},
             {fields.Edit5, &StarRecord::declination},
             {fields.Edit9, &StarRecord::magnitude},
             {fields.Edit10, &StarRecord::distance}}};
}

} // namespace

void RecordFromFields(const StarEntryFields& fields, StarRecord& record) {
    for (const EntryText& entry : EntryTexts(fields)) {
        (record.*entry.text).Set(entry.field.Text());
    }
    record.SetNorth(fields.CheckBox1.IsChecked());
}

void ShowRecordInFields(const StarRecord& record, const StarEntryFields& fields) {
    for (const EntryText& entry : EntryTexts(fields)) {
        entry.field.SetText((record.*entry.text).Get());
    }
    fields.CheckBox1.SetChecked(record.northFlag != 0);
}

void ShowRecordInRow(const StarRecord& record, int row, TableCells& table) {
    table.SetCell(row, 0, std::to_string(row));
    int column = 1;
    for (const RecordText* text : record.Texts()) {
        table.SetCell(row, column++, text->Get());
    }
}
