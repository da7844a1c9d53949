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

// Raised by changing or deleting when another program has changed the record shown since it
// was read: nothing is written over what the user has not seen.
class RecordChangedFailure : public Failure {
public:
    explicit RecordChangedFailure(std::string_view fileName);
};

// Raised by "Neue Datei anlegen" for the window's own "falscher Name" in the file name field.
class PlaceholderNameFailure : public FieldFailure {
public:
    PlaceholderNameFailure();
};

// The name the opening commands open: the text of the file name field, or the whole name while
// the field shows the part of it that entering a star kept.
std::string NameToOpen(const StarDatabase& database, const DatabaseTexts& texts);

// "Neue Datei anlegen": creates the file named in the file name field, or empties it; a file
// that holds something is emptied only when the user answers yes. After "Nein" nothing has
// changed. A folder, a device, a pipe and a spreadsheet's star list are refused unasked.
DatabaseOutcome CreateStarFile(StarDatabase& database, const DatabaseTexts& texts);

// "bekannte Datei öffnen": opens the named file, for reading only when it may not be written; a
// failed opening shows "falscher Name" in the file name field instead of a failure. A folder, a
// device, a pipe and a spreadsheet's star list are failures that say so, the name kept.
DatabaseOutcome OpenKnownStarFile(StarDatabase& database, const DatabaseTexts& texts);

// "Beispieldatei": opens "sterne.txt" from the current folder; a failed opening is a failure.
DatabaseOutcome OpenExampleStarFile(StarDatabase& database, const DatabaseTexts& texts);

// "DS in Datei schreiben": appends every star entered and not yet written, in the order
// entered, or, with none waiting, CurrentStar, whatever it holds; then closes the file. Other
// programs appending to the same file at the same time wait for each other: no record is lost;
// a program that keeps the file locked longer than the patience allows ends it with a failure.
// Nothing is written into a file opened for reading only, or one the name no longer names; a
// file whose last bytes are no whole record is written only after the user agreed to lose them.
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

// "geänderten DS speichern": writes the entry fields over the record they show, when the file
// and the record are still the ones read.
DatabaseOutcome SaveChangedStar(StarDatabase& database, const DatabaseTexts& texts);

// "gesuchten DS löschen": blanks the record the fields show when its name field names the
// searched star.
DatabaseOutcome DeleteSearchedStar(StarDatabase& database, const DatabaseTexts& texts);

// ">" and "<": the next and the previous record.
DatabaseOutcome ShowNextStar(StarDatabase& database, const DatabaseTexts& texts);
DatabaseOutcome ShowPreviousStar(StarDatabase& database, const DatabaseTexts& texts);
