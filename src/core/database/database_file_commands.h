// The star database window's file commands: creating, opening, appending, listing and closing
// a star file, and searching, changing, deleting and browsing its records. Each is a function
// of the database's state and the window's texts returning what the window must show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "database/database_outcome.h"
#include "database/star_database.h"
#include "numeric/failures.h"
#include "stars/replacing.h"
#include "stars/star_file_texts.h"

inline constexpr const char* ExampleFileName = "sterne.txt";
inline constexpr const char* WrongNameText = "falscher Name";

// Raised by changing or deleting when the entry fields show no record of the open file.
class NoRecordShownFailure : public Failure {
public:
    NoRecordShownFailure();
};

// "Neue Datei anlegen": creates the file named in the file name field, or empties it; a file
// that holds something is emptied only when the user answers yes. After "Nein" nothing has
// changed.
DatabaseOutcome CreateStarFile(StarDatabase& database, const DatabaseTexts& texts);

// "bekannte Datei öffnen": opens the named file; a failed opening shows "falscher Name" in the
// file name field instead of a failure.
DatabaseOutcome OpenKnownStarFile(StarDatabase& database, const DatabaseTexts& texts);

// "Beispieldatei": opens "sterne.txt" from the current folder; a failed opening is a failure.
DatabaseOutcome OpenExampleStarFile(StarDatabase& database, const DatabaseTexts& texts);

// "DS in Datei schreiben": appends every star entered and not yet written, in the order
// entered, or, with none waiting, CurrentStar, whatever it holds; then closes the file. Other
// programs appending to the same file at the same time wait for each other: no record is lost.
DatabaseOutcome AppendCurrentStar(StarDatabase& database, const DatabaseTexts& texts);

// "Dateiinhalt ausgeben": empties the table's rows, then reads the file from its position to its
// end, showing the first 17 records read in rows 1 to 17.
DatabaseOutcome ListStarFile(StarDatabase& database, const DatabaseTexts& texts);

// "Datei schließen " and the file part of "Ende": empties table and fields, then closes the
// file when a file command opened it.
DatabaseOutcome CloseStarFileAndClear(StarDatabase& database, const DatabaseTexts& texts);

// "DS suchen und ausgeben": reads the file from its start to the first record whose name is
// exactly the searched name and shows it; otherwise "falscher Name" in the file name field.
DatabaseOutcome SearchStar(StarDatabase& database, const DatabaseTexts& texts);

// "geänderten DS speichern": writes the entry fields over the record they show.
DatabaseOutcome SaveChangedStar(StarDatabase& database, const DatabaseTexts& texts);

// "gesuchten DS löschen": blanks the record the fields show when its name field names the
// searched star.
DatabaseOutcome DeleteSearchedStar(StarDatabase& database, const DatabaseTexts& texts);

// ">" and "<": the next and the previous record.
DatabaseOutcome ShowNextStar(StarDatabase& database, const DatabaseTexts& texts);
DatabaseOutcome ShowPreviousStar(StarDatabase& database, const DatabaseTexts& texts);
