#include "exchange/star_exchange.h"

#include <filesystem>
#include <system_error>

#include "exchange/star_csv_reader.h"
#include "exchange/star_csv_writer.h"
#include "stars/database_file_commands.h"
#include "stars/star_database.h"
#include "stars/whole_files.h"

std::string StarFileAsCsv(const std::string& starFile) {
    return StarCsvText(ReadEveryRecord(starFile));
}

std::size_t ExportStarFileToCsv(const std::string& starFile, const std::string& csvFile) {
    const std::vector<StarRecord> records = ReadEveryRecord(starFile);
    ReplaceWholeFile(csvFile, StarCsvText(records));
    return records.size();
}

std::vector<StarRecord> ReadStarCsvFile(const std::string& csvFile) {
    return StarRecordsOfCsv(ReadWholeFile(csvFile), csvFile);
}

std::string WrittenRecordsText(std::size_t records, const std::string& fileName) {
    return RecordCountText(static_cast<std::int64_t>(records)) + " nach „" + fileName +
           "“ geschrieben";
}

StarFileInUseFailure::StarFileInUseFailure(const std::string& starFile)
    : Failure("Die Sterndatei „" + starFile +
              "“ ist in der Sterndatenbank geöffnet und wird nicht ersetzt; erst die Datei "
              "schließen") {}

void CheckNotOpenInDatabase(const StarDatabase& database, const std::string& starFile) {
    const ::StarFile& open = database.StarFile;
    std::error_code error;
    if (open.IsOpen() && std::filesystem::equivalent(open.BoundName(), starFile, error)) {
        throw StarFileInUseFailure(starFile);
    }
}
