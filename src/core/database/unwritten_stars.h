// The stars entered with "Stern erfassen" and not yet written to the star file: the question
// before they are dropped, and the commands that would drop them ("Leeren", "Ende" and the end of
// the program), which ask it first.
#pragma once

#include <cstddef>
#include <string_view>

#include "database/database_outcome.h"

struct StarDatabase;

// "3 erfasste Sterne sind noch nicht in der Datei „klasse7b.txt“ geschrieben. Trotzdem
// verwerfen?"; with no file bound (empty name) "… sind noch in keine Datei geschrieben. …".
std::string DiscardingQuestionText(std::size_t stars, std::string_view fileName);

// Runs `command` at once while no entered star waits to be written. Otherwise the outcome asks
// first: "Ja" drops the unwritten stars, then runs `command`; "Nein" leaves everything as it was.
DatabaseOutcome AfterAskingToDiscard(StarDatabase& database, const FollowingCommand& command);

// "Ende": after asking about the unwritten stars, closes like "Datei schließen " and leaves
// the window (the main window comes to the front); a failed closing stays in the window.
DatabaseOutcome EndDatabaseWork(StarDatabase& database, const DatabaseTexts& texts);

// The end of the program, asked for by the main window: leaves (the program may end) at once, or
// after "Ja" to the question about the unwritten stars. Nothing of the database changes but
// that; the file is closed with the program.
DatabaseOutcome EndProgram(StarDatabase& database, const DatabaseTexts& texts);
