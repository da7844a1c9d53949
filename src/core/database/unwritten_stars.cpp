/*
 * Guards commands that would lose stars not yet written. AfterAskingToDiscard either runs the
 * command directly or wraps it in a question, and the two ending commands pass their work through
 * it, marking the result with Leaving.
 */
#include "database/unwritten_stars.h"

#include <string>
#include <utility>

#include "database/database_file_commands.h"
#include "database/star_database.h"
#include "stars/windows1252.h"

namespace {

// A failed command keeps the window open, because `leave` is set only when the outcome holds no
// failure.
DatabaseOutcome Leaving(DatabaseOutcome outcome) {
    outcome.leave = !outcome.failure;
    return outcome;
}

} // namespace

std::string DiscardingQuestionText(std::size_t stars, std::string_view fileName) {
    std::string text = stars == 1 ? "1 erfasster Stern ist noch "
                                  : std::to_string(stars) + " erfasste Sterne sind noch ";
    text += fileName.empty() ? "in keine Datei geschrieben."
                             : "nicht in der Datei " + QuotedForMessage(fileName) + " geschrieben.";
    return text + " Trotzdem verwerfen?";
}

DatabaseOutcome AfterAskingToDiscard(StarDatabase& database, const FollowingCommand& command) {
    if (database.UnwrittenStars.empty()) {
        return command(database);
    }
    DatabaseOutcome asking;
    // The command is copied into the answer, which runs later. The stars are dropped before it
    // starts, so they stay dropped even if it then fails.
    asking.question = DatabaseQuestion{
        DiscardingQuestionText(database.UnwrittenStars.size(), database.StarFile.BoundName()),
        [command](StarDatabase& agreed) {
            agreed.UnwrittenStars.clear();
            return command(agreed);
        },
        {}};
    return asking;
}

DatabaseOutcome EndDatabaseWork(StarDatabase& database, const DatabaseTexts& texts) {
    // `texts` is captured by value, since the answer may come after the caller's texts are gone.
    return AfterAskingToDiscard(database, [texts](StarDatabase& ending) {
        return Leaving(CloseStarFileAndClear(ending, texts));
    });
}

DatabaseOutcome EndProgram(StarDatabase& database, const DatabaseTexts&) {
    // An empty outcome has no failure, so Leaving always sets `leave` here.
    return AfterAskingToDiscard(database, [](StarDatabase&) { return Leaving({}); });
}
