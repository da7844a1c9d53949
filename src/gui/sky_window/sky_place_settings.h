// The place the window "Sternhimmel" showed last, kept in the program's settings file: a town
// of the list by its name, any other place by its latitude, longitude, elevation and zone.
#pragma once

#include <optional>

#include "sky/places.h"

// The place remembered, when it is a town of the search or a sound typed place; none else.
std::optional<Place> RememberedPlace(const PlaceSearch& search);

// Remembers the place for the next run. Raises a Failure when the file cannot be written.
void RememberPlace(const Place& place);

// The place to start from the first time: the town that fits the desktop's time zone, as
// DefaultPlaceName gives it; none when the search does not know it.
std::optional<Place> StartingPlace(const PlaceSearch& search);
