// The pupils' stars of a star file as stars of the sky: each record's name, right ascension and
// declination as the calculator's number rules read them (J2000, no proper motion).
#pragma once

#include <string>
#include <vector>

#include "sky/sky_objects.h"

struct StarFileStars {
    std::vector<SkyObject> stars; // in the file's order
    // One German line for each record left out because its right ascension or declination
    // cannot be read: "Datensatz 3 „Wega“ ausgelassen: Rektaszension „x“ nicht lesbar".
    std::vector<std::string> skipped;
};

// Every record of the named star file but the blanked ones, names with their control characters
// as blanks. Raises a Failure naming the file when it cannot be read.
StarFileStars ReadStarFileStars(const std::string& fileName);
