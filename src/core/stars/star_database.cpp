#include "stars/star_database.h"

#include <string>

void RecordFromFields(const StarEntryFields& fields, StarRecord& record) {
    record.name.Set(fields.Edit1.Text());
    record.constellation.Set(fields.Edit2.Text());
    record.spectralClass.Set(fields.Edit3.Text());
    record.rightAscension.Set(fields.Edit4.Text());
    record.declination.Set(fields.Edit5.Text());
    record.magnitude.Set(fields.Edit9.Text());
    record.distance.Set(fields.Edit10.Text());
    record.SetNorth(fields.CheckBox1.IsChecked());
}

void ShowRecordInFields(const StarRecord& record, const StarEntryFields& fields) {
    fields.Edit1.SetText(record.name.Get());
    fields.Edit2.SetText(record.constellation.Get());
    fields.Edit3.SetText(record.spectralClass.Get());
    fields.Edit4.SetText(record.rightAscension.Get());
    fields.Edit5.SetText(record.declination.Get());
    fields.Edit9.SetText(record.magnitude.Get());
    fields.Edit10.SetText(record.distance.Get());
    fields.CheckBox1.SetChecked(record.northFlag != 0);
}

void ShowRecordInRow(const StarRecord& record, int row, TableCells& table) {
    table.SetCell(row, 0, std::to_string(row));
    const RecordText* texts[] = {
        &record.name,        &record.constellation, &record.spectralClass, &record.rightAscension,
        &record.declination, &record.magnitude,     &record.distance,      &record.northText};
    int column = 1;
    for (const RecordText* text : texts) {
        table.SetCell(row, column++, text->Get());
    }
}
