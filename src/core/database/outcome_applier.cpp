/*
 * Plays an outcome back onto a view, part by part. ApplyOutcome calls itself for the command that
 * follows an answer, so a chain of questions is worked off depth first, and a failure anywhere in
 * it makes every level return false.
 */
#include "database/outcome_applier.h"

#include <variant>

namespace {

void ApplyWrite(const DatabaseWrite& write, DatabaseView& view) {
    if (const auto* field = std::get_if<FieldText>(&write)) {
        view.SetField(field->field, field->text);
    } else if (const auto* box = std::get_if<NorthBox>(&write)) {
        view.SetNorth(box->checked);
    } else if (const auto* cell = std::get_if<TableCell>(&write)) {
        view.SetCell(cell->row, cell->column, cell->text);
    } else if (const auto* button = std::get_if<ButtonState>(&write)) {
        view.SetButton(button->button, button->enabled);
    }
}

} // namespace

bool ApplyOutcome(const DatabaseOutcome& outcome, StarDatabase& database, DatabaseView& view,
                  const std::function<void()>& leave) {
    if (outcome.revealWorkControls) {
        view.RevealWorkControls();
    }
    for (const DatabaseWrite& write : outcome.writes) {
        ApplyWrite(write, view);
    }
    // The writes are already shown at this point; returning here skips the question, `leave` and
    // the message.
    if (outcome.failure) {
        view.ShowFailure(*outcome.failure);
        return false;
    }
    if (outcome.question) {
        const FollowingCommand& follow = view.AnswerIsYes(outcome.question->text)
                                             ? outcome.question->afterYes
                                             : outcome.question->afterNo;
        // An empty `follow` counts as success, and this outcome goes on to its own `leave` and
        // message. A nested outcome that leaves calls `leave` itself, before control comes back
        // here.
        if (follow && !ApplyOutcome(follow(database), database, view, leave)) {
            return false;
        }
    }
    if (outcome.leave && leave) {
        leave();
    }
    if (!outcome.told.empty()) {
        view.Tell(outcome.told);
    }
    return true;
}
