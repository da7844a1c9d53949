// How a window applies a command's outcome, the same for the star database window and for the
// window the tests play: the work controls revealed first, the writes in order, then a failure
// (which ends it), else the question asked and what follows the answer applied the same way,
// then leaving the window where the command is done with it, and last the message told. The
// window says only how each of these is shown.
#pragma once

#include <functional>
#include <string>

#include "database/database_outcome.h"

struct StarDatabase;

// What a window does with each part of an outcome.
class DatabaseView {
public:
    virtual void RevealWorkControls() = 0;
    virtual void SetField(DatabaseField field, const std::string& text) = 0;
    virtual void SetNorth(bool checked) = 0;
    virtual void SetCell(int row, int column, const std::string& text) = 0;
    virtual void SetButton(DatabaseButton button, bool enabled) = 0;
    virtual void ShowFailure(const DatabaseFailure& failure) = 0;
    // True when the user answers "Ja"; "Nein" is the default.
    virtual bool AnswerIsYes(const std::string& question) = 0;
    virtual void Tell(const std::string& message) = 0;

protected:
    ~DatabaseView() = default;
};

// Applies the outcome to the view; true when it, and what followed the answer to its question,
// ended without a failure. `leave` runs when the outcome, or what followed the answer, leaves
// the window.
bool ApplyOutcome(const DatabaseOutcome& outcome, StarDatabase& database, DatabaseView& view,
                  const std::function<void()>& leave = {});
