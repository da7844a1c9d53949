// The star file the star database has open, for every window that writes a whole file of its
// own (a PDF, a picture, a worksheet): none of them replaces it, under whatever name it is
// chosen, for the database would go on working in the replaced file. The database window tells
// it while it lives; before and after there is none.
#pragma once

class StarRecordFile;

void SetDatabaseStarFile(const StarRecordFile* file);

// The database's star file (open or not), or none.
const StarRecordFile* DatabaseStarFile();
