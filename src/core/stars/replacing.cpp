/*
 * Decides whether a target may be written over: the source file itself is refused, an empty or
 * missing target is allowed, and otherwise the caller's consent decides.
 */
#include "stars/replacing.h"

#include <filesystem>
#include <system_error>

#include "stars/database_file_commands.h"
#include "stars/star_record.h"
#include "stars/windows1252.h"

HeldContents ContentsOf(const std::string& fileName) {
    std::error_code error;
    const std::filesystem::path path(fileName);
    if (!std::filesystem::is_regular_file(path, error)) {
        return {};
    }
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    // The file may vanish after the first check; file_size then returns the largest uintmax_t,
    // which must not become a size.
    if (error) {
        return {};
    }
    return {static_cast<std::int64_t>(bytes),
            static_cast<std::int64_t>(bytes / sizeof(StarRecord))};
}

std::string HeldContentsText(std::string_view fileName, const HeldContents& held) {
    if (held.records > 0) {
        return HeldRecordsText(fileName, held.records);
    }
    return "Die Datei " + QuotedForMessage(fileName) + " ist nicht leer (" +
           (held.bytes == 1 ? std::string("1 Byte") : std::to_string(held.bytes) + " Bytes") + ").";
}

SameFileFailure::SameFileFailure(std::string_view fileName)
    : Failure("Die Datei " + QuotedForMessage(fileName) +
              " wird gelesen und darum nicht überschrieben; bitte eine andere Zieldatei "
              "nennen") {}

bool MayReplace(const std::string& target, const std::string& source,
                const ReplaceConsent& consent) {
    std::error_code error;
    // Compares the files themselves, so another path to the source is caught too; if the target is
    // missing, the answer is false and the command goes on.
    if (!source.empty() && std::filesystem::equivalent(source, target, error)) {
        throw SameFileFailure(target);
    }
    const HeldContents held = ContentsOf(target);
    return !held.Any() || consent(held);
}
