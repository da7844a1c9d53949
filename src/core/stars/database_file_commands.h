// The data side of the star database window's file commands: creating, opening, appending,
// listing and closing a star file, and searching, changing, deleting and browsing its records.
// Each command works on the database's state and on the window's controls as the core sees
// them; the window reveals its work controls first where a command begins with that and shows
// a failure raised here in its failure box.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numeric/failures.h"
#include "stars/replacing.h"
#include "stars/star_database.h"

// A button as the commands see it: enabled or not.
class EnabledSwitch {
public:
    virtual ~EnabledSwitch() = default;
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

// A yes/no question to the user; true for "Ja".
class YesNoQuestion {
public:
    virtual ~YesNoQuestion() = default;
    virtual bool AnswerIsYes(const std::string& text) = 0;
};

// The controls of the database window that the file commands read and write.
struct DatabaseControls {
    StarEntryFields entry;
    Field& Edit6; // "DS-Nr.:"
    Field& Edit7; // file name, and the place of "falscher Name"
    Field& Edit8; // name searched for or to delete
    TableCells& tab;
    // Enabled by every opening command.
    EnabledSwitch& Button5;  // "DS in Datei schreiben"
    EnabledSwitch& Button6;  // "Dateiinhalt ausgeben"
    EnabledSwitch& Button7;  // "Datei schließen "
    EnabledSwitch& Button9;  // "DS suchen und ausgeben"
    EnabledSwitch& Button10; // "geänderten DS speichern"
    EnabledSwitch& Button11; // "gesuchten DS löschen"
    EnabledSwitch& Button15; // "Leeren"
    // Browsing.
    EnabledSwitch& Button12; // ">"
    EnabledSwitch& Button13; // "<"
};

inline constexpr const char* ExampleFileName = "sterne.txt";
inline constexpr const char* WrongNameText = "falscher Name";

// Raised by changing or deleting when the entry fields show no record of the open file.
class NoRecordShownFailure : public Failure {
public:
    NoRecordShownFailure();
};

// Empties the ten fields, the file name and the search field included, and unchecks the box.
void ClearFields(DatabaseControls& controls);
// Rows 1 to 17 of the table, then the fields.
void ClearAll(DatabaseControls& controls);

// "1 Datensatz", "3 Datensätze".
std::string RecordCountText(std::int64_t records);
// "Die Datei „…“ enthält 3 Datensätze."
std::string HeldRecordsText(std::string_view fileName, std::int64_t records);
// The question asked before a file that holds something is emptied.
std::string EmptyingQuestionText(std::string_view fileName, const HeldContents& held);
// The question asked before a file that holds something is replaced by other records.
std::string ReplacingQuestionText(std::string_view fileName, const HeldContents& held);

// "Neue Datei anlegen": creates the file named in Edit7, or empties it; a file that holds
// something is emptied only when the user answers yes. After "Nein" nothing has changed.
void CreateStarFile(StarDatabase& database, DatabaseControls& controls, YesNoQuestion& question);

// "bekannte Datei öffnen": opens the file named in Edit7; a failed opening shows
// "falscher Name" in Edit7 instead of a failure.
void OpenKnownStarFile(StarDatabase& database, DatabaseControls& controls);

// "Beispieldatei": opens "sterne.txt" from the current folder; a failed opening is a failure.
void OpenExampleStarFile(StarDatabase& database, DatabaseControls& controls);

// "DS in Datei schreiben": appends CurrentStar, whatever it holds, and closes the file. Other
// programs appending to the same file at the same time wait for each other: no record is lost.
void AppendCurrentStar(StarDatabase& database);

// "Dateiinhalt ausgeben": reads the file from its position to its end, showing the first 17
// records read in rows 1 to 17. The table is not cleared first.
void ListStarFile(StarDatabase& database, DatabaseControls& controls);

// "Datei schließen " and the file part of "Ende": empties table and fields, then closes the
// file when a file command opened it.
void CloseStarFileAndClear(StarDatabase& database, DatabaseControls& controls);

// "DS suchen und ausgeben": reads the file from its start to the first record whose name is
// exactly the text of Edit8 and shows it; otherwise "falscher Name" in Edit7.
void SearchStar(StarDatabase& database, DatabaseControls& controls);

// "geänderten DS speichern": writes the entry fields over the record they show.
void SaveChangedStar(StarDatabase& database, DatabaseControls& controls);

// "gesuchten DS löschen": blanks the record the fields show when Edit1 names the star of Edit8.
void DeleteSearchedStar(StarDatabase& database, DatabaseControls& controls);

// ">" and "<": the next and the previous record.
void ShowNextStar(StarDatabase& database, DatabaseControls& controls);
void ShowPreviousStar(StarDatabase& database, DatabaseControls& controls);
