// Star files to and from CSV files, as the window's "Extras" menu and the command line program
// use them. Star files are read through a handle of their own and written only as a whole: a
// temporary file beside the target, renamed over it once every byte is on the disk.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "numeric/failures.h"
#include "stars/star_record.h"

struct StarDatabase;

// Every record of the star file as CSV text. Raises IoFailure.
std::string StarFileAsCsv(const std::string& starFile);

// Writes every record of the star file into the CSV file, replacing it whole; the number of
// records written. Raises IoFailure.
std::size_t ExportStarFileToCsv(const std::string& starFile, const std::string& csvFile);

// The records of the CSV file, all checked. Raises IoFailure or StarCsvFailure.
std::vector<StarRecord> ReadStarCsvFile(const std::string& csvFile);

// "17 Datensätze nach „…“ geschrieben", told when an export or import has succeeded.
std::string WrittenRecordsText(std::size_t records, const std::string& fileName);

// Raised when a file to be replaced is the star file the database has open: the database would
// go on working in the replaced file.
class StarFileInUseFailure : public Failure {
public:
    explicit StarFileInUseFailure(const std::string& starFile);
};

// Raises StarFileInUseFailure when the named file is the one the database has open.
void CheckNotOpenInDatabase(const StarDatabase& database, const std::string& starFile);
