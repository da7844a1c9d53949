#include "database/database_file_commands.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "database/database_buttons.h"
#include "database/database_commands.h"
#include "stars/star_file_kinds.h"
#include "stars/star_file_system.h"
#include "stars/windows1252.h"

namespace {

// A command that begins by revealing the window's work controls.
DatabaseOutcome Revealing() {
    DatabaseOutcome outcome;
    outcome.revealWorkControls = true;
    return outcome;
}

// The closing of the commands that close only what a file command opened. The flag follows
// the file: it is cleared even when the closing fails, so that the next command finds the
// file closed and the flag saying so.
void CloseWhenOpenedByFileCommand(StarDatabase& database) {
    if (!database.FileOpenFlag) {
        return;
    }
    database.FileOpenFlag = false;
    database.ShownRecord.reset();
    CheckedStarFile(database.StarFile).CloseStarFile();
}

// A stored text as the name compared, so that comparing is byte against byte. None when no
// stored text can equal the name (more than 20 characters, or characters the code page lacks).
std::optional<RecordText> StoredFormOf(const std::string& name) {
    RecordText stored{};
    stored.Set(name);
    if (stored.Get() != name) {
        return std::nullopt;
    }
    return stored;
}

bool SameText(const RecordText& a, const RecordText& b) {
    const auto length = [](const RecordText& text) {
        return std::min<unsigned>(text.length, RecordText::Capacity);
    };
    return length(a) == length(b) && std::memcmp(a.chars, b.chars, length(a)) == 0;
}

// The record that changing and deleting act on: the one the fields show. A file that is not
// open fails first, as every operation on it does.
ShownStar RecordToChange(StarDatabase& database) {
    CheckedStarFile(database.StarFile).RecordIndex();
    if (!database.ShownRecord) {
        throw NoRecordShownFailure();
    }
    return *database.ShownRecord;
}

// The record just read into CurrentStar, at that place of the open file, is the one the fields
// show.
void ShowsRecordRead(StarDatabase& database, std::int64_t record) {
    database.ShownRecord =
        ShownStar{record, CheckedStarFile(database.StarFile).Identity(), database.CurrentStar};
}

// True when the open file holds at the shown place what was read there.
bool StillHolds(StarDatabase& database, const ShownStar& shown) {
    CheckedStarFile file(database.StarFile);
    file.MoveTo(shown.record);
    if (file.AtEnd()) {
        return false;
    }
    StarRecord now{};
    file.ReadNext(now);
    return std::memcmp(&now, &shown.asRead, sizeof now) == 0;
}

// Writes the record over the one the fields show, once the open file is still the file it was
// read from, the name still names it, and no other program has changed the record meanwhile;
// otherwise nothing is written. The position is just after the record then.
void WriteOverShown(StarDatabase& database, const ShownStar& shown, const StarRecord& record) {
    CheckedStarFile file(database.StarFile);
    file.CheckStillWritable();
    if (file.Identity() != shown.file) {
        throw StarFileFailure(star_file_system::ReplacedMeanwhile, database.StarFile.BoundName());
    }
    const AppendingLock lock(database.StarFile, database.Patience);
    if (!StillHolds(database, shown)) {
        throw RecordChangedFailure(database.StarFile.BoundName());
    }
    file.MoveTo(shown.record);
    file.WriteNext(record);
    database.ShownRecord->asRead = record;
}

// Creating once the user has agreed, or had nothing to agree to.
DatabaseOutcome CreateNamedStarFile(StarDatabase& database, const std::string& name) {
    return RunCommand([&](DatabaseOutcome& outcome) {
        database.ShownRecord.reset();
        database.StarFile.BindName(name);
        CheckedStarFile(database.StarFile).CreateEmpty();
        database.FileOpenFlag = true;
        EnableFileButtons(outcome);
    });
}

bool IsStarFileRefusal(int code) {
    return code == star_file_system::IsAFolder || code == star_file_system::IsADeviceOrPipe ||
           code == star_file_system::IsACsvFile;
}

// "DS in Datei schreiben" once the user has agreed to lose `agreedTrailingBytes` after the last
// whole record (0: nothing agreed yet).
DatabaseOutcome Append(StarDatabase& database, std::int64_t agreedTrailingBytes) {
    return RunCommand([&](DatabaseOutcome& outcome) {
        CheckedStarFile file(database.StarFile);
        database.ShownRecord.reset();
        if (!database.FileOpenFlag) {
            file.OpenExisting();
        }
        {
            // The end is counted and written while no other program appends.
            const AppendingLock lock(database.StarFile, database.Patience);
            const std::int64_t bytes = file.SizeInBytes();
            file.CheckStillWritable();
            const std::int64_t trailing = BytesAfterLastRecord(bytes);
            if (trailing != 0 && trailing != agreedTrailingBytes) {
                outcome.question = DatabaseQuestion{
                    TrailingBytesQuestionText(database.StarFile.BoundName(), trailing),
                    [trailing](StarDatabase& agreed) { return Append(agreed, trailing); },
                    {}};
                return;
            }
            file.MoveTo(file.RecordCount());
            std::vector<StarRecord>& unwritten = database.UnwrittenStars;
            if (unwritten.empty()) {
                file.WriteNext(database.CurrentStar);
            }
            // Each star written leaves the waiting ones at once: a failing write keeps the
            // rest, and the file the whole records written before it.
            while (!unwritten.empty()) {
                file.WriteNext(unwritten.front());
                unwritten.erase(unwritten.begin());
            }
        }
        file.CloseStarFile();
        database.FileOpenFlag = false;
    });
}

} // namespace

NoRecordShownFailure::NoRecordShownFailure()
    : Failure("Kein Datensatz angezeigt: erst suchen oder blättern") {}

RecordChangedFailure::RecordChangedFailure(std::string_view fileName)
    : Failure("Der angezeigte Datensatz wurde inzwischen von einem anderen Programm in der Datei " +
              QuotedForMessage(fileName) +
              " geändert; es wird nichts geschrieben. Bitte neu öffnen.") {}

PlaceholderNameFailure::PlaceholderNameFailure()
    : FieldFailure(DatabaseField::FileName,
                   QuotedForMessage(WrongNameText) +
                       " ist kein Dateiname, sondern die Meldung, dass eine Datei nicht geöffnet "
                       "werden konnte; bitte den Namen der Sterndatei eingeben") {}

std::string NameToOpen(const StarDatabase& database, const DatabaseTexts& texts) {
    if (database.CutName && database.CutName->shown == texts.fileName) {
        return database.CutName->whole;
    }
    return texts.fileName;
}

DatabaseOutcome CreateStarFile(StarDatabase& database, const DatabaseTexts& texts) {
    const std::string name = NameToOpen(database, texts);
    DatabaseOutcome asking = Revealing();
    std::optional<HeldContents> held;
    asking = RunCommand(
        [&](DatabaseOutcome&) {
            if (name == WrongNameText) {
                throw PlaceholderNameFailure();
            }
            CheckIsStarFile(name);
            held = ContentsToAgreeOn(name, "");
        },
        std::move(asking));
    if (asking.failure) {
        return asking;
    }
    if (held) {
        asking.question = DatabaseQuestion{
            EmptyingQuestionText(name, *held),
            [name](StarDatabase& agreed) { return CreateNamedStarFile(agreed, name); },
            {}};
        return asking;
    }
    DatabaseOutcome created = CreateNamedStarFile(database, name);
    created.revealWorkControls = true;
    return created;
}

DatabaseOutcome OpenKnownStarFile(StarDatabase& database, const DatabaseTexts& texts) {
    return RunCommand(
        [&](DatabaseOutcome& outcome) {
            StarRecordFile& file = database.StarFile;
            const std::string name = NameToOpen(database, texts);
            database.ShownRecord.reset();
            file.BindName(name);
            file.OpenExisting();
            const int code = file.TakeError();
            if (IsStarFileRefusal(code)) {
                // No wrong name: a file of the wrong kind, said as such.
                EnableFileButtons(outcome);
                throw StarFileFailure(code, name);
            }
            if (code != 0) {
                outcome.Write(DatabaseField::FileName, WrongNameText);
            } else {
                database.FileOpenFlag = true;
            }
            EnableFileButtons(outcome);
        },
        Revealing());
}

DatabaseOutcome OpenExampleStarFile(StarDatabase& database, const DatabaseTexts&) {
    return RunCommand(
        [&](DatabaseOutcome& outcome) {
            database.ShownRecord.reset();
            database.StarFile.BindName(ExampleFileName);
            CheckedStarFile(database.StarFile).OpenExisting();
            outcome.Write(DatabaseField::FileName, "");
            database.FileOpenFlag = true;
            EnableFileButtons(outcome);
        },
        Revealing());
}

DatabaseOutcome AppendCurrentStar(StarDatabase& database, const DatabaseTexts&) {
    return Append(database, 0);
}

DatabaseOutcome ListStarFile(StarDatabase& database, const DatabaseTexts&) {
    return RunCommand([&](DatabaseOutcome& outcome) {
        CheckedStarFile file(database.StarFile);
        database.ShownRecord.reset();
        if (!database.FileOpenFlag) {
            file.OpenExisting();
        }
        // No row keeps a star the file does not hold.
        EmptyTableRows(outcome, StarDatabase::TableSlots);
        const ReadAheadScope readAhead(database.StarFile);
        for (int row = 1; !file.AtEnd(); ++row) {
            file.ReadNext(database.CurrentStar);
            if (row <= StarDatabase::TableSlots) {
                ShowRecordInRow(database.CurrentStar, row, outcome);
            }
        }
    });
}

DatabaseOutcome CloseStarFileAndClear(StarDatabase& database, const DatabaseTexts&) {
    return RunCommand([&](DatabaseOutcome& outcome) {
        ClearAll(outcome);
        database.ShownRecord.reset();
        CloseWhenOpenedByFileCommand(database);
    });
}

DatabaseOutcome SearchStar(StarDatabase& database, const DatabaseTexts& texts) {
    return RunCommand([&](DatabaseOutcome& outcome) {
        CheckedStarFile file(database.StarFile);
        outcome.Write(DatabaseField::FileName, "");
        const std::string& searched = texts.searchedName;
        database.ShownRecord.reset();
        file.OpenExisting();
        const std::optional<RecordText> wanted = StoredFormOf(searched);
        bool found = false;
        {
            const ReadAheadScope readAhead(database.StarFile);
            while (!found && !file.AtEnd()) {
                file.ReadNext(database.CurrentStar);
                found = wanted && SameText(database.CurrentStar.name, *wanted);
            }
        }
        if (found) {
            ShowRecordInFields(database.CurrentStar, outcome);
            ShowsRecordRead(database, file.RecordIndex() - 1);
        } else {
            outcome.Write(DatabaseField::FileName, WrongNameText);
        }
        outcome.Write(DatabaseField::RecordNumber, EntryCounterText(database));
    });
}

DatabaseOutcome SaveChangedStar(StarDatabase& database, const DatabaseTexts& texts) {
    return RunCommand([&](DatabaseOutcome&) {
        CheckedStarFile file(database.StarFile);
        const ShownStar shown = RecordToChange(database);
        CheckStorable(texts);
        RecordFromTexts(texts, database.CurrentStar);
        file.OpenExisting();
        WriteOverShown(database, shown, database.CurrentStar);
        CloseWhenOpenedByFileCommand(database);
    });
}

DatabaseOutcome DeleteSearchedStar(StarDatabase& database, const DatabaseTexts& texts) {
    return RunCommand([&](DatabaseOutcome& outcome) {
        CheckedStarFile file(database.StarFile);
        StarRecord& star = database.CurrentStar;
        star.name.Set(texts.Entry(DatabaseField::Name));
        const std::optional<RecordText> wanted = StoredFormOf(texts.searchedName);
        if (!wanted || !SameText(star.name, *wanted)) {
            return;
        }
        const ShownStar shown = RecordToChange(database);
        file.MoveTo(shown.record);
        for (RecordText* text : star.Texts()) {
            text->length = 0;
        }
        star.northFlag = 0;
        outcome.Check(false);
        WriteOverShown(database, shown, star);
    });
}

DatabaseOutcome ShowNextStar(StarDatabase& database, const DatabaseTexts&) {
    return RunCommand([&](DatabaseOutcome& outcome) {
        CheckedStarFile file(database.StarFile);
        if (file.AtEnd()) {
            AtTheEnd(outcome);
            return;
        }
        file.ReadNext(database.CurrentStar);
        ShowRecordInFields(database.CurrentStar, outcome);
        ShowsRecordRead(database, database.StarFile.RecordIndex() - 1);
    });
}

DatabaseOutcome ShowPreviousStar(StarDatabase& database, const DatabaseTexts&) {
    return RunCommand([&](DatabaseOutcome& outcome) {
        CheckedStarFile file(database.StarFile);
        const auto stepBack = [&] { file.MoveTo(file.RecordIndex() - 1); };
        if (file.AtEnd()) {
            stepBack();
            return;
        }
        stepBack();
        file.ReadNext(database.CurrentStar);
        ShowRecordInFields(database.CurrentStar, outcome);
        stepBack();
        ShowsRecordRead(database, database.StarFile.RecordIndex());
        if (database.ShownRecord->record == 0) {
            AtTheStart(outcome);
        }
    });
}
