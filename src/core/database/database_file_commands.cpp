#include "database/database_file_commands.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "database/database_buttons.h"
#include "database/database_commands.h"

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
std::int64_t RecordToChange(StarDatabase& database) {
    CheckedStarFile(database.StarFile).RecordIndex();
    if (!database.ShownRecord) {
        throw NoRecordShownFailure();
    }
    return *database.ShownRecord;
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

} // namespace

NoRecordShownFailure::NoRecordShownFailure()
    : Failure("Kein Datensatz angezeigt: erst suchen oder blättern") {}

DatabaseOutcome CreateStarFile(StarDatabase& database, const DatabaseTexts& texts) {
    const std::string name = texts.fileName;
    DatabaseOutcome asking = Revealing();
    std::optional<HeldContents> held;
    asking = RunCommand([&](DatabaseOutcome&) { held = ContentsToAgreeOn(name, ""); },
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
            database.ShownRecord.reset();
            file.BindName(texts.fileName);
            file.OpenExisting();
            if (file.TakeError() != 0) {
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
    return RunCommand([&](DatabaseOutcome&) {
        CheckedStarFile file(database.StarFile);
        database.ShownRecord.reset();
        if (!database.FileOpenFlag) {
            file.OpenExisting();
        }
        {
            // The end is counted and written while no other program appends.
            const AppendingLock lock(database.StarFile);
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
            database.ShownRecord = file.RecordIndex() - 1;
        } else {
            outcome.Write(DatabaseField::FileName, WrongNameText);
        }
        outcome.Write(DatabaseField::RecordNumber, EntryCounterText(database));
    });
}

DatabaseOutcome SaveChangedStar(StarDatabase& database, const DatabaseTexts& texts) {
    return RunCommand([&](DatabaseOutcome&) {
        CheckedStarFile file(database.StarFile);
        const std::int64_t record = RecordToChange(database);
        RecordFromTexts(texts, database.CurrentStar);
        file.OpenExisting();
        file.MoveTo(record);
        file.WriteNext(database.CurrentStar);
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
        const std::int64_t record = RecordToChange(database);
        file.MoveTo(record);
        for (RecordText* text : star.Texts()) {
            text->length = 0;
        }
        star.northFlag = 0;
        outcome.Check(false);
        file.WriteNext(star);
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
        database.ShownRecord = database.StarFile.RecordIndex() - 1;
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
        database.ShownRecord = database.StarFile.RecordIndex();
        if (*database.ShownRecord == 0) {
            AtTheStart(outcome);
        }
    });
}
