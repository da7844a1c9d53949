// The data of the star diagrams: a sky chart and a Hertzsprung-Russell diagram of every star
// of a star file, and the stars that cannot be placed, with the German reason why.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "charts/rgb.h"
#include "charts/stellar_class.h"
#include "stars/star_record.h"
#include "stars/whole_files.h"

struct StarDatabase;

// The stars of the charts and the table refer to the file's records by their index, so that a
// file of a million stars is held once, as its records, and names and texts are read from them
// when shown.
using StarIndex = std::uint32_t;
// A reason a star is left out, by its index in StarCharts::reasons; 0 is none.
using ReasonIndex = std::uint32_t;

struct SkyPoint {
    StarIndex star;
    int dotDiameter;       // pixels: the brighter, the bigger
    double rightAscension; // hours
    double declination;    // degrees
    double magnitude;
};

struct DiagramPoint {
    StarIndex star;
    LuminosityGroup group;
    Rgb colour;
    double spectralPosition; // see SpectralAxisPosition
    double absoluteMagnitude;
};

struct LeftOutStar {
    StarIndex star;
    ReasonIndex reason; // "Rektaszension fehlt", "Entfernung 0", ... joined by ", "
};

// Under a chart, in the window and on paper, the list of the stars it leaves out: its caption
// and a line per star (StarCharts::LeftOutLine), "Sirius: Entfernung fehlt".
inline constexpr char LeftOutCaption[] = "nicht darstellbar:";

// A star of the file as a table lists it: its record (whose texts it shows as typed), the values
// the charts read from them (none where a text cannot be read) and why the star is missing
// from a chart.
struct StarTableRow {
    StarIndex star;
    // "Sternkarte: Rektaszension fehlt; HR-Diagramm: Entfernung 0"; none on both charts.
    ReasonIndex leftOutReason;
    std::optional<double> rightAscensionHours;
    std::optional<double> declinationDegrees;
    std::optional<double> magnitudeValue;
    std::optional<double> distanceParsecs;
    std::optional<double> spectralPosition;  // see SpectralAxisPosition
    std::optional<double> absoluteMagnitude; // where the star lies in the diagram
};

struct StarCharts {
    std::vector<StarRecord> records; // the file's, deleted ones too
    std::vector<SkyPoint> sky;
    std::vector<LeftOutStar> skyLeftOut;
    std::vector<DiagramPoint> diagram;
    std::vector<LeftOutStar> diagramLeftOut;
    std::vector<StarTableRow> table; // every star of the file, in the file's order
    // Each reason once, however many stars it leaves out; the first is empty.
    std::vector<std::string> reasons{std::string()};

    // The star's name as on the charts: "(ohne Namen)" for a record without one.
    std::string Name(StarIndex star) const;
    const std::string& Reason(ReasonIndex reason) const { return reasons.at(reason); }
    // "Sirius: Entfernung 0", as the lists of stars left out show it.
    std::string LeftOutLine(const LeftOutStar& star) const;
};

// A column of the table of the stars: its heading, its text of a row (in the decimal separator
// given) and the value it sorts by; a column without values sorts by its texts, a row without
// a value after those with one.
struct ChartTableColumn {
    std::string_view heading;
    std::string (*text)(const StarCharts& charts, const StarTableRow& row, char separator);
    std::optional<double> (*value)(const StarTableRow& row); // null: sorted by the texts
};

// The table's columns, in order.
std::span<const ChartTableColumn> ChartTableColumns();

// The keys the rows of the table sort by in the column, one a row: its value, or for a column
// of texts the rank of its text among the rows' texts (equal texts, equal ranks); NaN for a
// row without a value. SortKeyLess orders them ascending, NaN last.
std::vector<double> ChartTableSortKeys(const StarCharts& charts, std::size_t column);
inline bool SortKeyLess(double a, double b) {
    return !std::isnan(a) && (std::isnan(b) || a < b);
}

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
// `progress` (when given) is told the number of records gone through, every few thousand; it
// may raise WorkCancelled to stop.
StarCharts ChartsOfRecords(std::vector<StarRecord> records,
                           const std::function<void(std::size_t done)>& progress = {});

// The charts of the file bound in the database, which stays exactly as it is: its file, its
// position, its current star and its table are not touched.
StarCharts ChartsOfBoundFile(const StarDatabase& database);
