/*
 * Carries out the export and import between star files and CSV files as commands whose failures
 * end up in the outcome. Both check the pair of files before any work on them. The import may need
 * two rounds: a first outcome that only asks, and a second one, made by the answer, that does the
 * writing.
 */
#include "database/exchange_commands.h"

#include <optional>

#include "database/star_database.h"
#include "stars/replacing.h"
#include "stars/star_file_kinds.h"
#include "stars/star_file_texts.h"

DatabaseOutcome ExportBoundStarFile(const StarDatabase& database, const std::string& csvFile) {
    return RunCommand([&](DatabaseOutcome& outcome) {
        const std::string starFile = database.StarFile.BoundName();
        // Called for its refusals alone, so the contents it returns are ignored.
        ContentsToAgreeOn(csvFile, starFile, &database.StarFile); // the dialog has asked already
        // The bound name may name a pipe by now, put there by another program: never waited for.
        CheckIsStarFile(starFile);
        const std::size_t written = ExportStarFileToCsv(starFile, csvFile);
        outcome.told = WrittenRecordsText(written, csvFile);
    });
}

namespace {

DatabaseOutcome Import(const CheckedStarCsv& csv, const std::string& starFile) {
    return RunCommand([&](DatabaseOutcome& outcome) {
        ImportStarCsv(csv, starFile);
        outcome.told = WrittenRecordsText(csv.records, starFile);
    });
}

} // namespace

DatabaseOutcome ImportIntoStarFile(const StarDatabase& database, const CheckedStarCsv& csv,
                                   const std::string& starFile) {
    // Declared outside the steps because the decision below needs it after RunCommand has
    // returned.
    std::optional<HeldContents> held;
    DatabaseOutcome asking = RunCommand([&](DatabaseOutcome&) {
        held = ContentsToAgreeOn(starFile, csv.fileName, &database.StarFile);
        CheckIsStarFile(starFile);
    });
    if (asking.failure) {
        return asking;
    }
    // Nothing would be lost, so the import runs at once and its outcome replaces `asking`.
    if (!held) {
        return Import(csv, starFile);
    }
    // The answer comes after this function has returned, so `starFile` is captured by value.
    asking.question =
        DatabaseQuestion{ReplacingQuestionText(starFile, *held),
                         [&csv, starFile](StarDatabase&) { return Import(csv, starFile); },
                         {}};
    return asking;
}
