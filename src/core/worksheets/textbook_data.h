// The bodies, stars and places a worksheet's tasks speak of, with their values as a school
// textbook gives them: rounded, with a decimal comma and powers of ten as "5,97E24", exactly as
// a pupil would type them into the calculator.
#pragma once

#include <span>
#include <string_view>

// A body of the solar system with the German words a task needs to speak of it.
struct SolarBody {
    std::string_view nominative; // at the start of a sentence: "Mars", "Die Erde", "Der Mond"
    std::string_view accusative; // "den Mars", "die Erde", "Io"
    std::string_view dative;     // "dem Mars", "der Erde", "Io"
    std::string_view genitive;   // "des Mars", "der Erde", "von Io"
    std::string_view possessive; // "sein" or "ihr"
    std::string_view mass;       // kg
    std::string_view radius;     // km, at the equator
    std::string_view gravity;    // m/s² at the surface
};

// A planet: the body and its orbit about the sun, its turn about itself and the light's way to
// it from the sun.
struct Planet {
    std::string_view period;      // years
    std::string_view orbitRadius; // AE, the mean distance from the sun
    std::string_view orbitKm;     // km
    std::string_view rotation;    // hours, the sidereal rotation
    std::string_view lightTime;   // seconds the sunlight needs to reach it
    SolarBody body;
};

// A moon and its orbit about its planet.
struct Moon {
    std::string_view planet;  // the nominative of the planet it circles: "Die Erde"
    std::string_view period;  // days
    std::string_view orbitKm; // km, the mean distance from the planet
    SolarBody body;
};

// A star of the example star file, with its values from there and its parallax.
struct TableStar {
    std::string_view nominative;  // "Sirius", "Der Polarstern"
    std::string_view dative;      // "Sirius", "dem Polarstern"
    std::string_view possessive;  // "sein" or "ihr"
    std::string_view magnitude;   // the apparent magnitude m
    std::string_view parsecs;     // the distance in pc
    std::string_view parallax;    // arcseconds, the reciprocal of the distance, three digits
    std::string_view declination; // degrees
    // The right ascension in hours and minutes, the declination in degrees and arc minutes,
    // each part with the sign of the angle.
    std::string_view hours;
    std::string_view minutes;
    std::string_view degrees;
    std::string_view arcMinutes;
};

// A town with its place on the earth; the longitude is counted east.
struct Town {
    std::string_view name;
    std::string_view longitudeEast;   // degrees
    std::string_view latitudeDegrees; // the latitude north in degrees, minutes and seconds
    std::string_view latitudeMinutes;
    std::string_view latitudeSeconds;
};

// A temperature in a sentence: "{}" stands where the value with its scale goes.
struct TemperatureFact {
    std::string_view sentence; // "Auf der Venus herrschen im Mittel {}."
    std::string_view value;
    bool kelvin; // the value in kelvins, else in degrees Celsius
    // The same temperature in degrees Fahrenheit and Rankine, whole degrees, for a value in
    // degrees Celsius.
    std::string_view fahrenheit;
    std::string_view rankine;
    std::string_view body; // what it speaks of: "Venus", "Mond"
};

// An apparent diameter in a sentence, "{}" where the value with its unit goes.
struct AngleFact {
    std::string_view sentence;
    std::string_view value;
    std::string_view body; // what it speaks of: "Sonne", "Orionnebel"
};

// A star with the values the star physics pages work with. Its name stands in sentences as
// "der Stern Sirius A".
struct PhysicalStar {
    std::string_view name;        // "Sirius A"
    std::string_view temperature; // K, the effective temperature of the surface
    std::string_view radius;      // solar radii
    std::string_view luminosity;  // solar luminosities
    std::string_view mass;        // solar masses; empty for a star no longer on the main sequence
};

// A galaxy or a cluster of galaxies and its redshift.
struct Galaxy {
    std::string_view nominative; // "Der Virgo-Haufen", "Die Sombrero-Galaxie M 104"
    std::string_view genitive;   // "des Virgo-Haufens", "der Sombrero-Galaxie M 104"
    std::string_view redshift;
};

// A spacecraft on a nearly circular orbit about a body of the solar system.
struct Spacecraft {
    std::string_view nominative; // "Die Internationale Raumstation ISS"
    std::string_view centre;     // the nominative of the body it circles: "Die Erde"
    std::string_view height;     // km above the body's surface (its radius of the tables)
};

// A place of the earth far from Germany, by its latitude. (Not "Place": the sky's places are
// linked into the same program, and two types of one name break it.)
struct FarPlace {
    std::string_view name;     // "Kapstadt"
    std::string_view latitude; // degrees, north positive
};

const SolarBody& Sun();
// The planet the moon circles.
const Planet& PlanetOf(const Moon& moon);
// Every table of the textbook.
struct TextbookTables {
    std::span<const Planet> planets;
    std::span<const Moon> moons;
    std::span<const TableStar> stars; // the example file's, in its order
    std::span<const Town> towns;
    std::span<const TemperatureFact> temperatures;
    std::span<const AngleFact> arcMinutes; // values in arc minutes
    std::span<const AngleFact> arcSeconds; // values in arc seconds
    std::span<const PhysicalStar> physicalStars;
    std::span<const Galaxy> galaxies;
    std::span<const Spacecraft> spacecraft;
    std::span<const FarPlace> places;
};

// The body of the solar system by its nominative ("Die Sonne", "Die Erde", "Mars", "Der Mond").
const SolarBody& BodyNamed(std::string_view nominative);

const TextbookTables& Textbook();
