// The star database window's "Extras" commands between star files and CSV files, once the
// user has chosen the files: what they do to the files and what the window tells afterwards.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "database/database_outcome.h"
#include "exchange/star_exchange.h"

struct StarDatabase;

// "Als CSV exportieren…": every record of the bound star file into the chosen CSV file, read
// through a handle of its own, so that the database's position, current star, fields and table
// stay as they are. The file dialog has asked before an existing file; the star file read and
// the star file open in the database are never written over.
DatabaseOutcome ExportBoundStarFile(const StarDatabase& database, const std::string& csvFile);

// "Aus CSV importieren…": the checked CSV file becomes the chosen star file. A star file that
// holds something is replaced only after a question as "Neue Datei anlegen" asks it, and never
// while the database has it open or when it is the CSV file itself. The question's answer reads
// `csv`, which is not copied: answer it while `csv` lives. `progress` is ImportStarCsv's: when
// it raises WorkCancelled, that passes on (no failure) and the star file stays as it was.
DatabaseOutcome ImportIntoStarFile(const StarDatabase& database, const CheckedStarCsv& csv,
                                   const std::string& starFile,
                                   std::function<void(std::size_t done)> progress = {});
