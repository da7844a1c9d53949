/*
 * Holds a single pointer for the whole process, replaced by the setter and not owned here.
 */
#include "database_star_file.h"

namespace {

const StarRecordFile* databaseStarFile = nullptr;

} // namespace

void SetDatabaseStarFile(const StarRecordFile* file) {
    databaseStarFile = file;
}

const StarRecordFile* DatabaseStarFile() {
    return databaseStarFile;
}
