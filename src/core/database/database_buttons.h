// Which buttons of the star database window each command enables or disables, and which of the
// window's "Extras" need a bound star file: the one home of these rules.
#pragma once

#include "database/database_outcome.h"

struct StarDatabase;

// Every opening command, whether it opened the file or not: appending, listing, closing,
// searching, changing, deleting and "Leeren".
void EnableFileButtons(DatabaseOutcome& outcome);
// "Übersicht": appending and "Leeren".
void EnableAfterOverview(DatabaseOutcome& outcome);
// "Stern erfassen" once the table is full: entering stops until "Leeren".
void DisableEnteringWhenFull(DatabaseOutcome& outcome, bool tableFull);
// "Leeren": entering is possible again.
void EnableEntering(DatabaseOutcome& outcome);
// ">" at the end of the file: only "<" goes on.
void AtTheEnd(DatabaseOutcome& outcome);
// "<" back at the first record: only ">" goes on.
void AtTheStart(DatabaseOutcome& outcome);

// "Sterndiagramme…", "Als CSV exportieren…", "Drucken…" and "Als PDF speichern…" work on the
// bound star file.
bool BoundFileCommandsEnabled(const StarDatabase& database);
