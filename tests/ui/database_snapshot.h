// The state of the star database and its window, to show that a command left it as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTableWidget>

#include "Unit2.h"

// Everything of the database and its window that a command reading the bound file through a
// handle of its own must leave alone.
struct DatabaseSnapshot {
    std::int64_t position;            // -1 while no file is open
    std::vector<unsigned char> state; // CurrentStar and the table, byte for byte
    bool fileOpenFlag;
    std::optional<std::int64_t> shownRecord;
    std::int32_t entryCounter;
    QStringList controls; // every edit, the box and every cell
    QByteArray fileBytes;

    bool operator==(const DatabaseSnapshot&) const = default;
};

inline DatabaseSnapshot Snapshot(TForm2* form2, const QString& path) {
    StarDatabase& database = form2->Database();
    DatabaseSnapshot snapshot;
    // Asked of a closed file, the position would be an error kept for the next file command.
    snapshot.position = database.StarFile.IsOpen() ? database.StarFile.RecordIndex() : -1;
    const auto* current = reinterpret_cast<const unsigned char*>(&database.CurrentStar);
    snapshot.state.assign(current, current + sizeof(StarRecord));
    const auto* table = reinterpret_cast<const unsigned char*>(database.StarTable.data());
    snapshot.state.insert(snapshot.state.end(), table, table + sizeof(database.StarTable));
    snapshot.fileOpenFlag = database.FileOpenFlag;
    if (database.ShownRecord) {
        snapshot.shownRecord = database.ShownRecord->record;
    }
    snapshot.entryCounter = database.EntryCounter;
    for (const QLineEdit* edit : form2->findChildren<QLineEdit*>()) {
        snapshot.controls << edit->objectName() + QLatin1Char('=') + edit->text();
    }
    snapshot.controls << QString::number(form2->CheckBox1->isChecked());
    for (int row = 0; row < form2->tab->rowCount(); ++row) {
        for (int column = 0; column < form2->tab->columnCount(); ++column) {
            const QTableWidgetItem* item = form2->tab->item(row, column);
            snapshot.controls << (item == nullptr ? QString() : item->text());
        }
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        snapshot.fileBytes = file.readAll();
    }
    return snapshot;
}
