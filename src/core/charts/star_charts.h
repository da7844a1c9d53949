// The data of the star diagrams: a sky chart and a Hertzsprung-Russell diagram of every star
// of a star file, and the stars that cannot be placed, with the German reason why.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "charts/stellar_class.h"
#include "stars/star_record.h"
#include "stars/whole_files.h"

struct StarDatabase;

struct Rgb {
    std::uint8_t red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct SkyPoint {
    std::string name;
    double rightAscension; // hours
    double declination;    // degrees
    double magnitude;
    int dotDiameter; // pixels: the brighter, the bigger
};

struct DiagramPoint {
    std::string name;
    double spectralPosition; // see SpectralAxisPosition
    double absoluteMagnitude;
    LuminosityGroup group;
    Rgb colour;
};

struct LeftOutStar {
    std::string name;
    std::string reason; // "Rektaszension fehlt", "Entfernung 0", ... joined by ", "
};

// Under a chart, in the window and on paper, the list of the stars it leaves out: its caption
// and a line per star, "Sirius: Entfernung fehlt".
inline constexpr char LeftOutCaption[] = "nicht darstellbar:";
std::string LeftOutLine(const LeftOutStar& star);

// A star of the file as a table lists it: its texts as typed, the values the charts read from
// them (none where a text cannot be read) and why the star is missing from a chart.
struct StarTableRow {
    std::string name; // as on the charts
    std::string rightAscension;
    std::string declination;
    std::string magnitude;
    std::string spectralClass;
    std::string distance;
    std::optional<double> rightAscensionHours;
    std::optional<double> declinationDegrees;
    std::optional<double> magnitudeValue;
    std::optional<double> distanceParsecs;
    std::optional<double> spectralPosition;  // see SpectralAxisPosition
    std::optional<double> absoluteMagnitude; // where the star lies in the diagram
    // "Sternkarte: Rektaszension fehlt; HR-Diagramm: Entfernung 0"; empty on both charts.
    std::string leftOutReason;
};

// A column of the table of the stars: its heading, its text of a row (in the decimal separator
// given) and the value it sorts by; a column without values sorts by its texts, a row without
// a value after those with one.
struct ChartTableColumn {
    std::string_view heading;
    std::string (*text)(const StarTableRow& row, char separator);
    std::optional<double> (*value)(const StarTableRow& row); // null: sorted by the texts
};

// The table's columns, in order.
std::span<const ChartTableColumn> ChartTableColumns();

struct StarCharts {
    std::vector<SkyPoint> sky;
    std::vector<LeftOutStar> skyLeftOut;
    std::vector<DiagramPoint> diagram;
    std::vector<LeftOutStar> diagramLeftOut;
    std::vector<StarTableRow> table; // every star of the file, in the file's order
};

struct EclipticPoint {
    double rightAscension; // hours
    double declination;    // degrees
};

// The obliquity of the ecliptic, J2000, in degrees.
inline constexpr double EclipticObliquity = 23.4393;

// M = m - 5 log10(r / 10 pc); the distance must be positive.
double AbsoluteMagnitude(double apparentMagnitude, double distanceParsecs);

// The dot of a star on the sky chart: 14 pixels at magnitude 0, 2 pixels more or less per
// magnitude, never below 4 or above 20.
int DotDiameter(double magnitude);

// From blue (O) to red (M).
Rgb SpectralColour(int classIndex);

// The ecliptic from 0 h to 24 h in equal steps of right ascension, both ends included.
std::vector<EclipticPoint> EclipticLine(int steps);

// A record whose texts are all empty is a deleted one and appears nowhere. The diagram leaves
// out a star whose magnitude or absolute magnitude lies outside -30 to +30.
StarCharts ChartsOfRecords(const std::vector<StarRecord>& records);

// The charts of the file bound in the database, which stays exactly as it is: its file, its
// position, its current star and its table are not touched.
StarCharts ChartsOfBoundFile(const StarDatabase& database);
