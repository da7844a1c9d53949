/*
 * Turns the point a command has reached into enabled or disabled buttons on the DatabaseOutcome it
 * is given. A rule names only the buttons it changes, and paired rules undo each other, as
 * EnableEntering does for DisableEnteringWhenFull.
 */
#include "database/database_buttons.h"

#include "database/star_database.h"

void EnableFileButtons(DatabaseOutcome& outcome) {
    for (const DatabaseButton button :
         {DatabaseButton::AppendStar, DatabaseButton::ListFile, DatabaseButton::CloseFile,
          DatabaseButton::SearchStar, DatabaseButton::SaveChange, DatabaseButton::DeleteStar,
          DatabaseButton::Clear}) {
        outcome.Enable(button, true);
    }
}

void EnableAfterOverview(DatabaseOutcome& outcome) {
    outcome.Enable(DatabaseButton::AppendStar, true);
    outcome.Enable(DatabaseButton::Clear, true);
}

void DisableEnteringWhenFull(DatabaseOutcome& outcome, bool tableFull) {
    // False leaves the button as it is instead of enabling it.
    if (tableFull) {
        outcome.Enable(DatabaseButton::EnterStar, false);
    }
}

void EnableEntering(DatabaseOutcome& outcome) {
    outcome.Enable(DatabaseButton::EnterStar, true);
}

void AtTheEnd(DatabaseOutcome& outcome) {
    outcome.Enable(DatabaseButton::NextRecord, false);
    // Undoes what AtTheStart disabled, so that browsing can turn round.
    outcome.Enable(DatabaseButton::PreviousRecord, true);
}

void AtTheStart(DatabaseOutcome& outcome) {
    outcome.Enable(DatabaseButton::PreviousRecord, false);
    outcome.Enable(DatabaseButton::NextRecord, true);
}

bool BoundFileCommandsEnabled(const StarDatabase& database) {
    return database.StarFile.IsBound();
}
