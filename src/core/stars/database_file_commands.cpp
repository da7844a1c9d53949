/*
 * Carries out the window's commands on a star file: creating, opening, appending, listing,
 * searching, changing, deleting and paging. They share one StarFile with its position,
 * FileOpenFlag for a file opened by a create or open command, CurrentStar as the buffer for
 * reading and writing, and ShownRecord, the index of the record in the fields. Searching and
 * paging set ShownRecord; changing and deleting need it to find their target. Commands that bind,
 * append, list or close reset it first, so that a later change cannot hit a record the fields no
 * longer stand for. File operations mostly run through Checked, which deals with their errors.
 */
#include "stars/database_file_commands.h"

#include <algorithm>
#include <cstring>

#include "stars/database_commands.h"
#include "stars/windows1252.h"

namespace {

void EnableFileButtons(DatabaseControls& controls) {
    for (EnabledSwitch* button :
         {&controls.Button5, &controls.Button6, &controls.Button7, &controls.Button9,
          &controls.Button10, &controls.Button11, &controls.Button15}) {
        button->SetEnabled(true);
    }
}

// The closing of the commands that close only what a file command opened. The flag follows
// the file: it is cleared even when the closing fails, so that the next command finds the
// file closed and the flag saying so.
void CloseWhenOpenedByFileCommand(StarDatabase& database) {
    if (!database.FileOpenFlag) {
        return;
    }
    database.FileOpenFlag = false;
    // Once the file is closed, an index into it must not serve a later change or deletion.
    database.ShownRecord.reset();
    Checked(database.StarFile, [&] { database.StarFile.CloseStarFile(); });
}

// A stored text as the name compared, so that comparing is byte against byte. None when no
// stored text can equal the name (more than 20 characters, or characters the code page lacks).
std::optional<RecordText> StoredFormOf(const std::string& name) {
    RecordText stored{};
    stored.Set(name);
    // The text is stored and read back: a name that was cut or had characters replaced comes back
    // different and therefore cannot match any record.
    if (stored.Get() != name) {
        return std::nullopt;
    }
    return stored;
}

bool SameText(const RecordText& a, const RecordText& b) {
    const auto length = [](const RecordText& text) {
        // The length comes from the file and may exceed the capacity; limiting it keeps memcmp
        // inside the character array.
        return std::min<unsigned>(text.length, RecordText::Capacity);
    };
    // Only the bytes within the length count, so remains of an older, longer text behind it do not
    // matter.
    return length(a) == length(b) && std::memcmp(a.chars, b.chars, length(a)) == 0;
}

// The record that changing and deleting act on: the one the fields show. A file that is not
// open fails first, as every operation on it does.
std::int64_t RecordToChange(StarDatabase& database) {
    // The index itself is not used; the call is there for its error check, which has to come
    // before the check of ShownRecord.
    Checked(database.StarFile, [&] { return database.StarFile.RecordIndex(); });
    if (!database.ShownRecord) {
        throw NoRecordShownFailure();
    }
    return *database.ShownRecord;
}

} // namespace

NoRecordShownFailure::NoRecordShownFailure()
    : Failure("Kein Datensatz angezeigt: erst suchen oder blättern") {}

void ClearFields(DatabaseControls& controls) {
    const StarEntryFields& entry = controls.entry;
    for (Field* field :
         {&entry.Edit1, &entry.Edit2, &entry.Edit3, &entry.Edit4, &entry.Edit5, &controls.Edit6,
          &controls.Edit7, &controls.Edit8, &entry.Edit9, &entry.Edit10}) {
        field->SetText("");
    }
    entry.CheckBox1.SetChecked(false);
}

void ClearAll(DatabaseControls& controls) {
    EmptyTableRows(controls.tab, StarDatabase::TableSlots);
    ClearFields(controls);
}

std::string RecordCountText(std::int64_t records) {
    // Only exactly one takes the singular; 0 gives "0 Datensätze".
    return records == 1 ? "1 Datensatz" : std::to_string(records) + " Datensätze";
}

std::string HeldRecordsText(std::string_view fileName, std::int64_t records) {
    return "Die Datei " + QuotedForMessage(fileName) + " enthält " + RecordCountText(records) + ".";
}

namespace {

// "Die Datensätze gehen dabei verloren." or, for a file without a whole record, its content.
std::string WhatIsLostText(const HeldContents& held) {
    return held.records > 0 ? "Die Datensätze gehen dabei verloren."
                            : "Ihr Inhalt geht dabei verloren.";
}

} // namespace

std::string EmptyingQuestionText(std::string_view fileName, const HeldContents& held) {
    return HeldContentsText(fileName, held) + "\nSoll sie geleert werden? " + WhatIsLostText(held);
}

std::string ReplacingQuestionText(std::string_view fileName, const HeldContents& held) {
    return HeldContentsText(fileName, held) + "\nSoll sie ersetzt werden? " + WhatIsLostText(held);
}

void CreateStarFile(StarDatabase& database, DatabaseControls& controls, YesNoQuestion& question) {
    const std::string name = controls.Edit7.Text();
    // The question comes before any change: after a "no", the bound file, ShownRecord and the flag
    // are as they were.
    if (!MayReplace(name, "", [&](const HeldContents& held) {
            return question.AnswerIsYes(EmptyingQuestionText(name, held));
        })) {
        return;
    }
    StarFile& file = database.StarFile;
    database.ShownRecord.reset();
    file.BindName(name);
    Checked(file, [&] { file.CreateEmpty(); });
    // Set only after CreateEmpty has passed its check, so the flag does not claim a file that was
    // not created.
    database.FileOpenFlag = true;
    EnableFileButtons(controls);
}

void OpenKnownStarFile(StarDatabase& database, DatabaseControls& controls) {
    StarFile& file = database.StarFile;
    database.ShownRecord.reset();
    file.BindName(controls.Edit7.Text());
    // Not run through Checked: a failed opening is an expected answer here. TakeError fetches the
    // error, and the file name field then shows WrongNameText.
    file.OpenExisting();
    if (file.TakeError() != 0) {
        controls.Edit7.SetText(WrongNameText);
    } else {
        database.FileOpenFlag = true;
    }
    EnableFileButtons(controls);
}

void OpenExampleStarFile(StarDatabase& database, DatabaseControls& controls) {
    StarFile& file = database.StarFile;
    database.ShownRecord.reset();
    file.BindName(ExampleFileName);
    Checked(file, [&] { file.OpenExisting(); });
    // The example's name is bound directly and does not appear in the file name field, which is
    // emptied.
    controls.Edit7.SetText("");
    database.FileOpenFlag = true;
    EnableFileButtons(controls);
}

void AppendCurrentStar(StarDatabase& database) {
    StarFile& file = database.StarFile;
    database.ShownRecord.reset();
    // With the flag set the file is already open and is used as it is.
    if (!database.FileOpenFlag) {
        Checked(file, [&] { file.OpenExisting(); });
    }
    {
        // The end is counted and written while no other program appends.
        const AppendingLock lock(file);
        // Indexes start at 0, so the count is also the position behind the last record: with 3
        // records at 0 to 2, the new one goes to 3. Counting outside the lock could let two
        // programs choose the same place.
        const std::int64_t count = Checked(file, [&] { return file.RecordCount(); });
        Checked(file, [&] { file.MoveTo(count); });
        Checked(file, [&] { file.WriteNext(database.CurrentStar); });
    }
    // Closes the file whoever opened it, and the flag follows, so the next append or listing opens
    // it again.
    Checked(file, [&] { file.CloseStarFile(); });
    database.FileOpenFlag = false;
}

void ListStarFile(StarDatabase& database, DatabaseControls& controls) {
    StarFile& file = database.StarFile;
    database.ShownRecord.reset();
    // A file that is already open is not opened anew, so the listing starts at its present
    // position.
    if (!database.FileOpenFlag) {
        Checked(file, [&] { file.OpenExisting(); });
    }
    const ReadAheadScope readAhead(file);
    for (int row = 1; !Checked(file, [&] { return file.AtEnd(); }); ++row) {
        Checked(file, [&] { file.ReadNext(database.CurrentStar); });
        // Records beyond the last table row are still read, up to the end of the file. CurrentStar
        // is therefore the last record read, not the last one shown.
        if (row <= StarDatabase::TableSlots) {
            ShowRecordInRow(database.CurrentStar, row, controls.tab);
        }
    }
}

void CloseStarFileAndClear(StarDatabase& database, DatabaseControls& controls) {
    ClearAll(controls);
    // Needed here as well, because the closing below returns early when the flag is not set.
    database.ShownRecord.reset();
    CloseWhenOpenedByFileCommand(database);
}

void SearchStar(StarDatabase& database, DatabaseControls& controls) {
    StarFile& file = database.StarFile;
    controls.Edit7.SetText("");
    const std::string searched = controls.Edit8.Text();
    database.ShownRecord.reset();
    Checked(file, [&] { file.OpenExisting(); });
    // A name that cannot be stored gives no value. The loop then still reads to the end without a
    // match, and the search ends as not found.
    const std::optional<RecordText> wanted = StoredFormOf(searched);
    bool found = false;
    {
        const ReadAheadScope readAhead(file);
        // Testing found first stops the reading at the first match and leaves the position
        // directly behind it.
        while (!found && !Checked(file, [&] { return file.AtEnd(); })) {
            Checked(file, [&] { file.ReadNext(database.CurrentStar); });
            found = wanted && SameText(database.CurrentStar.name, *wanted);
        }
    }
    if (found) {
        ShowRecordInFields(database.CurrentStar, controls.entry);
        // Reading has moved the position on by one: after a match at index 2, RecordIndex gives 3
        // and ShownRecord becomes 2.
        database.ShownRecord = Checked(file, [&] { return file.RecordIndex(); }) - 1;
    } else {
        controls.Edit7.SetText(WrongNameText);
    }
    controls.Edit6.SetText(EntryCounterText(database));
}

void SaveChangedStar(StarDatabase& database, DatabaseControls& controls) {
    StarFile& file = database.StarFile;
    // Comes before the fields are read, so that without a shown record CurrentStar keeps its
    // content.
    const std::int64_t record = RecordToChange(database);
    RecordFromFields(controls.entry, database.CurrentStar);
    Checked(file, [&] { file.OpenExisting(); });
    // The position may have moved since the record was shown, so it is set explicitly before
    // writing.
    Checked(file, [&] { file.MoveTo(record); });
    Checked(file, [&] { file.WriteNext(database.CurrentStar); });
    CloseWhenOpenedByFileCommand(database);
}

void DeleteSearchedStar(StarDatabase& database, DatabaseControls& controls) {
    StarFile& file = database.StarFile;
    const std::string searched = controls.Edit8.Text();
    StarRecord& star = database.CurrentStar;
    // The name in the entry field is put into CurrentStar, and it must equal the searched name. If
    // it does not, the command ends without a message and the file is unchanged, but CurrentStar
    // keeps the new name.
    star.name.Set(controls.entry.Edit1.Text());
    const std::optional<RecordText> wanted = StoredFormOf(searched);
    if (!wanted || !SameText(star.name, *wanted)) {
        return;
    }
    const std::int64_t record = RecordToChange(database);
    Checked(file, [&] { file.MoveTo(record); });
    for (RecordText* text : star.Texts()) {
        // Deleting overwrites the record with empty texts in its own place. No other record moves,
        // so their indexes stay valid. Because star refers to CurrentStar, that is emptied too.
        text->length = 0;
    }
    star.northFlag = 0;
    controls.entry.CheckBox1.SetChecked(false);
    Checked(file, [&] { file.WriteNext(star); });
}

void ShowNextStar(StarDatabase& database, DatabaseControls& controls) {
    StarFile& file = database.StarFile;
    // At the end nothing is read; the fields keep the last record and only the direction buttons
    // change.
    if (Checked(file, [&] { return file.AtEnd(); })) {
        controls.Button12.SetEnabled(false);
        controls.Button13.SetEnabled(true);
        return;
    }
    Checked(file, [&] { file.ReadNext(database.CurrentStar); });
    ShowRecordInFields(database.CurrentStar, controls.entry);
    // The position now stands behind the record shown, hence the minus one.
    database.ShownRecord = file.RecordIndex() - 1;
}

void ShowPreviousStar(StarDatabase& database, DatabaseControls& controls) {
    StarFile& file = database.StarFile;
    const auto stepBack = [&] {
        const std::int64_t index = Checked(file, [&] { return file.RecordIndex(); });
        Checked(file, [&] { file.MoveTo(index - 1); });
    };
    // After paging forward through 5 records the position is 5 and the fields show record 4. The
    // first step back only moves to 4, since reading there would show the same record again.
    if (Checked(file, [&] { return file.AtEnd(); })) {
        stepBack();
        return;
    }
    stepBack();
    Checked(file, [&] { file.ReadNext(database.CurrentStar); });
    ShowRecordInFields(database.CurrentStar, controls.entry);
    // Reading moved the position forward again; this puts it back on the record shown. From
    // position 4 the command goes to 3, reads record 3, stands at 4 and returns to 3, so the next
    // call shows record 2.
    stepBack();
    database.ShownRecord = file.RecordIndex();
    // Before the first record there is nothing to step to; disabling the button prevents a move to
    // index -1.
    if (*database.ShownRecord == 0) {
        controls.Button13.SetEnabled(false);
        controls.Button12.SetEnabled(true);
    }
}
