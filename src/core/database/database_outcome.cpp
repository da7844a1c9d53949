#include "database/database_outcome.h"

#include <algorithm>
#include <new>

#include "numeric/failures.h"

const std::string& DatabaseTexts::Entry(DatabaseField field) const {
    const auto* found = std::find(EntryFields.begin(), EntryFields.end(), field);
    return entry.at(static_cast<std::size_t>(found - EntryFields.begin()));
}

DatabaseOutcome RunCommand(const std::function<void(DatabaseOutcome&)>& steps,
                           DatabaseOutcome outcome) {
    try {
        steps(outcome);
    } catch (const Failure& failure) {
        outcome.failure =
            DatabaseFailure{failure.what(), failure.ShownMessage(), std::current_exception()};
    } catch (const std::bad_alloc&) {
        outcome.failure = DatabaseFailure{OutOfMemoryFailure::Message, OutOfMemoryFailure::Message,
                                          std::current_exception()};
    }
    return outcome;
}
