#include "stars/replacing.h"

#include <filesystem>
#include <system_error>

#include "stars/star_file.h"
#include "stars/star_file_system.h"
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

bool NameTheSameFile(const std::string& first, const std::string& second) {
    std::string firstPath;
    std::string secondPath;
    if (star_file_system::PathWrittenFor(first, firstPath) != 0 ||
        star_file_system::PathWrittenFor(second, secondPath) != 0) {
        return false; // a loop of links names no file
    }
    std::error_code error;
    const bool firstExists = std::filesystem::exists(firstPath, error);
    const bool secondExists = std::filesystem::exists(secondPath, error);
    if (firstExists || secondExists) {
        return firstExists && secondExists &&
               std::filesystem::equivalent(firstPath, secondPath, error);
    }
    const std::filesystem::path a(firstPath);
    const std::filesystem::path b(secondPath);
    const auto folder = [](const std::filesystem::path& path) {
        return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    };
    return a.filename() == b.filename() && std::filesystem::equivalent(folder(a), folder(b), error);
}

SameFileFailure::SameFileFailure(std::string_view fileName)
    : Failure("Die Datei " + QuotedForMessage(fileName) +
              " wird gelesen und darum nicht überschrieben; bitte eine andere Zieldatei "
              "nennen") {}

StarFileInUseFailure::StarFileInUseFailure(const std::string& starFile)
    : Failure("Die Sterndatei " + QuotedForMessage(starFile) +
              " ist in der Sterndatenbank geöffnet und wird nicht ersetzt; erst die Datei "
              "schließen") {}

void CheckNotOpenInDatabase(const StarRecordFile& open, const std::string& starFile) {
    std::error_code error;
    if (open.IsOpen() && std::filesystem::equivalent(open.BoundName(), starFile, error)) {
        throw StarFileInUseFailure(starFile);
    }
}

std::optional<HeldContents> ContentsToAgreeOn(const std::string& target, const std::string& source,
                                              const StarRecordFile* openStarFile) {
    if (openStarFile != nullptr) {
        CheckNotOpenInDatabase(*openStarFile, target);
    }
    std::error_code error;
    if (!source.empty() && std::filesystem::equivalent(source, target, error)) {
        throw SameFileFailure(target);
    }
    const HeldContents held = ContentsOf(target);
    if (!held.Any()) {
        return std::nullopt;
    }
    return held;
}

bool MayReplace(const std::string& target, const std::string& source, const ReplaceConsent& consent,
                const StarRecordFile* openStarFile) {
    const std::optional<HeldContents> held = ContentsToAgreeOn(target, source, openStarFile);
    return !held || consent(*held);
}
