/*
 * Turns the text records of a star file into the points, left-out lists and table rows of the star
 * charts, and gives the table its columns and sort keys. ChartsOfRecords hands the records to a
 * ChartsMaker, which reads each record's texts once and tries the star on the sky chart, then in
 * the diagram, then writes its table row from both outcomes. Points, rows and left-out entries
 * carry the star's index into the kept records, and reasons are shared through an index as well.
 * The column functions at the end work on the finished StarCharts and fetch texts from the records
 * when asked.
 */
#include "charts/star_charts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>
#include <numbers>
#include <numeric>
#include <unordered_map>

#include "charts/record_values.h"
#include "database/star_database.h"
#include "numeric/numbers.h"
#include "stars/star_file.h"

namespace {

// Collects the reasons a star cannot be placed.
class Reasons {
public:
    void Add(const std::string& reason) { parts_.push_back(reason); }
    // Adds the reason a value was not read, named after the value.
    void AddUnless(const RecordValue& value, const std::string& what) {
        // A value that was read adds nothing, so callers pass each value without testing it first.
        switch (value.state) {
        case RecordValue::State::Read:
            return;
        case RecordValue::State::Missing:
            return Add(what + " fehlt");
        case RecordValue::State::Unreadable:
            return Add(what + " nicht lesbar");
        case RecordValue::State::OutOfRange:
            return Add(what + " außerhalb des Bereichs");
        }
    }
    bool Any() const { return !parts_.empty(); }
    std::string Text(const std::string& separator = ", ") const {
        std::string text;
        for (const std::string& part : parts_) {
            text += text.empty() ? part : separator + part;
        }
        return text;
    }

private:
    std::vector<std::string> parts_;
};

// The diagram shows magnitudes from -30 to +30, beyond all stars; a value outside would squeeze
// every star into one line and give the axis labels of hundreds of digits.
constexpr double MostDiagramMagnitude = 30.0;
// The words repeat the limit above, so the two must change together.
constexpr const char* DiagramMagnitudeRange = " außerhalb von -30 bis +30";

// Both ends belong to the range; a NaN fails the comparisons and so counts as outside.
bool WithinDiagram(double magnitude) {
    return magnitude >= -MostDiagramMagnitude && magnitude <= MostDiagramMagnitude;
}

std::string ShownName(const StarRecord& record) {
    std::string name = record.name.Get();
    return name.empty() ? "(ohne Namen)" : name;
}

// The values of a record the charts read.
struct ReadValues {
    RecordValue rightAscension;
    RecordValue declination;
    RecordValue magnitude;
    RecordValue distance;
    std::optional<SpectralClass> spectralClass;
};

// The initialisers fill ReadValues by position, so their order must follow the order of its
// fields.
ReadValues ReadValuesOf(const StarRecord& record) {
    return {ReadRightAscension(record.rightAscension.Get()),
            ReadDeclination(record.declination.Get()), ReadRecordNumber(record.magnitude.Get()),
            ReadRecordNumber(record.distance.Get()), ReadSpectralClass(record.spectralClass.Get())};
}

std::optional<double> ValueIfRead(const RecordValue& value) {
    return value.IsRead() ? std::optional<double>(value.value) : std::nullopt;
}

// The charts being made: each reason is kept once.
class ChartsMaker {
public:
    // The empty reason is entered as index 0 to match the empty first entry that
    // StarCharts::reasons starts with; without it IndexOf would number an empty text anew.
    explicit ChartsMaker(std::vector<StarRecord> records) {
        charts_.records = std::move(records);
        const std::size_t count = charts_.records.size();
        charts_.sky.reserve(count);
        charts_.diagram.reserve(count);
        charts_.table.reserve(count);
        reasonIndices_.emplace(std::string(), 0);
    }

    // The order of the steps matters: the table row needs both reasons, and takes the absolute
    // magnitude from the diagram point added just before. A deleted record gets no row, so a row's
    // place in the table can differ from its star index.
    void Add(StarIndex star) {
        const StarRecord& record = charts_.records[star];
        if (IsDeleted(record)) {
            return; // appears nowhere
        }
        const ReadValues values = ReadValuesOf(record);
        const std::string skyReason = PlaceOnSky(star, values);
        const std::string diagramReason = PlaceInDiagram(star, record, values);
        AddTableRow(star, values, skyReason, diagramReason);
    }

    // The constructor reserved room for every record in each list; what deleted and left-out stars
    // did not use is given back here. The charts are moved out, so this is the last call on a
    // maker.
    StarCharts Made() {
        charts_.sky.shrink_to_fit();
        charts_.diagram.shrink_to_fit();
        charts_.table.shrink_to_fit();
        return std::move(charts_);
    }

private:
    // The next free index is offered with the text; emplace keeps the old entry when the text is
    // already known. With only the empty reason present, the first new text gets 1 and is pushed
    // to place 1, so map and list stay in step.
    ReasonIndex IndexOf(const std::string& reason) {
        const auto [place, added] =
            reasonIndices_.emplace(reason, static_cast<ReasonIndex>(charts_.reasons.size()));
        if (added) {
            charts_.reasons.push_back(reason);
        }
        return place->second;
    }

    // Places the star on the sky chart, or returns why it cannot be placed.
    std::string PlaceOnSky(StarIndex star, const ReadValues& values) {
        // All three values are checked before deciding, so a star lacking two of them names both,
        // as in "Rektaszension fehlt, Deklination fehlt".
        Reasons reasons;
        reasons.AddUnless(values.rightAscension, "Rektaszension");
        reasons.AddUnless(values.declination, "Deklination");
        reasons.AddUnless(values.magnitude, "Größenklasse");
        if (reasons.Any()) {
            charts_.skyLeftOut.push_back({star, IndexOf(reasons.Text())});
            return reasons.Text();
        }
        charts_.sky.push_back({star, DotDiameter(values.magnitude.value),
                               values.rightAscension.value, values.declination.value,
                               values.magnitude.value});
        return {};
    }

    // Places the star in the diagram, or returns why it cannot be placed.
    std::string PlaceInDiagram(StarIndex star, const StarRecord& record, const ReadValues& values) {
        const std::optional<SpectralClass>& spectralClass = values.spectralClass;
        const RecordValue& magnitude = values.magnitude;
        const RecordValue& distance = values.distance;
        Reasons reasons;
        // No spectral class can mean an empty text or an unknown one; the text itself tells which,
        // and one of spaces alone counts as missing.
        if (!spectralClass) {
            const std::string spectralText = record.spectralClass.Get();
            reasons.Add(spectralText.find_first_not_of(' ') == std::string::npos
                            ? "Spektralklasse fehlt"
                            : "Spektralklasse unbekannt");
        }
        reasons.AddUnless(magnitude, "Größenklasse");
        // An unread magnitude has already given its reason above, so its value is looked at only
        // when it was read.
        if (magnitude.IsRead() && !WithinDiagram(magnitude.value)) {
            reasons.Add(std::string("Größenklasse") + DiagramMagnitudeRange);
        }
        // The logarithm in AbsoluteMagnitude needs a positive distance, so zero and negative ones
        // are turned away with reasons of their own. The last branch is left with positive
        // distances, which add nothing, and unread ones.
        if (distance.IsRead() && distance.value == 0.0) {
            reasons.Add("Entfernung 0");
        } else if (distance.IsRead() && distance.value < 0.0) {
            reasons.Add("Entfernung negativ");
        } else {
            reasons.AddUnless(distance, "Entfernung");
        }
        // The 0.0 is only a filler: with a reason present the function returns before the value is
        // stored.
        const double absoluteMagnitude =
            reasons.Any() ? 0.0 : AbsoluteMagnitude(magnitude.value, distance.value);
        // An apparent magnitude within the limits can still lead outside them: 30 at 1 pc gives 30
        // - 5 * (-1) = 35.
        if (!reasons.Any() && !WithinDiagram(absoluteMagnitude)) {
            reasons.Add(std::string("absolute Helligkeit") + DiagramMagnitudeRange);
        }
        if (reasons.Any()) {
            charts_.diagramLeftOut.push_back({star, IndexOf(reasons.Text())});
            return reasons.Text();
        }
        charts_.diagram.push_back({star, spectralClass->group,
                                   SpectralColour(spectralClass->classIndex),
                                   SpectralAxisPosition(*spectralClass), absoluteMagnitude});
        return {};
    }

    // The star's row of the table, once it has been placed on the charts.
    void AddTableRow(StarIndex star, const ReadValues& values, const std::string& skyReason,
                     const std::string& diagramReason) {
        // The two charts' reasons are joined by "; " because each may already hold commas. The
        // joined text gets an index in the same list as the single reasons.
        Reasons reasons;
        if (!skyReason.empty()) {
            reasons.Add("Sternkarte: " + skyReason);
        }
        if (!diagramReason.empty()) {
            reasons.Add("HR-Diagramm: " + diagramReason);
        }
        // An empty diagramReason means PlaceInDiagram has just added this star's point, so the
        // last point of the diagram is its own. For a star left out, back() would be another
        // star's point or none at all.
        charts_.table.push_back({
            .star = star,
            .leftOutReason = reasons.Any() ? IndexOf(reasons.Text("; ")) : 0,
            .rightAscensionHours = ValueIfRead(values.rightAscension),
            .declinationDegrees = ValueIfRead(values.declination),
            .magnitudeValue = ValueIfRead(values.magnitude),
            .distanceParsecs = ValueIfRead(values.distance),
            .spectralPosition = values.spectralClass ? std::optional<double>(SpectralAxisPosition(
                                                           *values.spectralClass))
                                                     : std::nullopt,
            .absoluteMagnitude =
                diagramReason.empty()
                    ? std::optional<double>(charts_.diagram.back().absoluteMagnitude)
                    : std::nullopt,
        });
    }

    StarCharts charts_;
    // Maps each reason's text to its index in charts_.reasons.
    std::unordered_map<std::string, ReasonIndex> reasonIndices_;
};

// How often making the charts tells its progress.
constexpr std::size_t ProgressEvery = 4096;

} // namespace

// At 10 pc the logarithm is 0 and both magnitudes agree; magnitude 5 at 100 pc gives 5 - 5 * 1 =
// 0.
double AbsoluteMagnitude(double apparentMagnitude, double distanceParsecs) {
    return apparentMagnitude - 5.0 * std::log10(distanceParsecs / 10.0);
}

// Clamping comes before rounding, so even a huge magnitude stays within what an int holds.
// Magnitude 1.3 gives 11.4, hence 11 pixels; from -3 on the bright side it stays 20, from 5 on the
// faint side 4.
int DotDiameter(double magnitude) {
    return static_cast<int>(std::lround(std::clamp(14.0 - 2.0 * magnitude, 4.0, 20.0)));
}

Rgb SpectralColour(int classIndex) {
    static constexpr std::array<Rgb, 7> Colours = {{
        {30, 60, 255},   // O
        {70, 130, 255},  // B
        {110, 185, 235}, // A
        {190, 190, 70},  // F
        {235, 180, 30},  // G
        {240, 115, 30},  // K
        {215, 30, 30},   // M
    }};
    // An index outside 0 to 6 takes the colour at the nearer end, so at() does not throw.
    return Colours.at(static_cast<std::size_t>(std::clamp(classIndex, 0, 6)));
}

// The number of steps must be at least 1, since the hours are divided by it. With 4 steps, step 1
// lies at 6 h, or 90 degrees, where the sine is 1 and the declination equals the obliquity,
// 23.4393.
std::vector<EclipticPoint> EclipticLine(int steps) {
    constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;
    const double tangentOfObliquity = std::tan(EclipticObliquity / DegreesPerRadian);
    std::vector<EclipticPoint> line;
    line.reserve(static_cast<std::size_t>(steps) + 1);
    for (int step = 0; step <= steps; ++step) {
        const double hours = 24.0 * step / steps;
        const double angle = hours * 15.0 / DegreesPerRadian;
        line.push_back({hours, std::atan(tangentOfObliquity * std::sin(angle)) * DegreesPerRadian});
    }
    return line;
}

StarCharts ChartsOfRecords(std::vector<StarRecord> records,
                           const std::function<void(std::size_t done)>& progress) {
    // Star indices have 32 bits; a larger count would be cut short by the cast below.
    if (records.size() > std::numeric_limits<StarIndex>::max()) {
        throw std::bad_alloc(); // beyond any file a window can show
    }
    const auto count = static_cast<StarIndex>(records.size());
    ChartsMaker maker(std::move(records));
    for (StarIndex star = 0; star < count; ++star) {
        // Told at 0, 4096, 8192 and so on, before that record is handled, and not once more at the
        // end. An exception from the callback leaves the function and the half-made charts are
        // dropped.
        if (progress && star % ProgressEvery == 0) {
            progress(star);
        }
        maker.Add(star);
    }
    return maker.Made();
}

// Only the name of the bound file is taken from the database; the records are read through that
// name.
StarCharts ChartsOfBoundFile(const StarDatabase& database) {
    return ChartsOfRecords(ReadEveryRecord(database.StarFile.BoundName()));
}

std::string StarCharts::Name(StarIndex star) const {
    return ShownName(records.at(star));
}

std::string StarCharts::LeftOutLine(const LeftOutStar& star) const {
    return Name(star.star) + ": " + Reason(star.reason);
}

namespace {

// The texts of the record as typed.
template <RecordText StarRecord::*Text>
std::string TextOf(const StarCharts& charts, const StarTableRow& row, char) {
    // The member pointer is a template argument, so each field gets a plain function that fits
    // ChartTableColumn::text. The separator goes unused because the text is shown as typed.
    return (charts.records.at(row.star).*Text).Get();
}

std::string NameText(const StarCharts& charts, const StarTableRow& row, char) {
    return charts.Name(row.star);
}

std::string ReasonText(const StarCharts& charts, const StarTableRow& row, char) {
    return charts.Reason(row.leftOutReason);
}

template <std::optional<double> StarTableRow::*Value>
std::optional<double> ValueOf(const StarTableRow& row) {
    return row.*Value;
}

// Absolute magnitudes with two decimals.
std::string AbsoluteMagnitudeText(const StarCharts&, const StarTableRow& row, char separator) {
    return row.absoluteMagnitude ? FormatFixed(*row.absoluteMagnitude, 15, 2, separator)
                                 : std::string();
}

// The ranks of the rows' texts: equal texts, equal ranks.
std::vector<double> TextRanks(const StarCharts& charts, const ChartTableColumn& column) {
    // Sorts star rows by index rather than moving the texts, then numbers the distinct texts in
    // that order. Names "Vega", "Deneb", "Vega" sort as rows 1, 0, 2 and get the ranks 1, 0, 1.
    const std::size_t count = charts.table.size();
    std::vector<std::string> texts;
    texts.reserve(count);
    for (const StarTableRow& row : charts.table) {
        texts.push_back(column.text(charts, row, '.'));
    }
    std::vector<StarIndex> order(count);
    std::iota(order.begin(), order.end(), StarIndex{0});
    // Texts compare byte by byte, so capitals come before small letters and umlauts after both.
    std::stable_sort(order.begin(), order.end(),
                     [&](StarIndex a, StarIndex b) { return texts[a] < texts[b]; });
    std::vector<double> ranks(count);
    double rank = 0;
    for (std::size_t place = 0; place < count; ++place) {
        // The rank rises only where the text differs from its neighbour's, which is enough because
        // equal texts stand together after sorting.
        if (place > 0 && texts[order[place]] != texts[order[place - 1]]) {
            ++rank;
        }
        ranks[order[place]] = rank;
    }
    return ranks;
}

} // namespace

std::span<const ChartTableColumn> ChartTableColumns() {
    // Static, as the returned span points into the array. A column's place here is the number
    // ChartTableSortKeys takes, and a null last entry makes it sort by its texts.
    static constexpr ChartTableColumn columns[] = {
        {"Name", NameText, nullptr},
        {"Rektaszension (h)", TextOf<&StarRecord::rightAscension>,
         ValueOf<&StarTableRow::rightAscensionHours>},
        {"Deklination (°)", TextOf<&StarRecord::declination>,
         ValueOf<&StarTableRow::declinationDegrees>},
        {"Größenklasse", TextOf<&StarRecord::magnitude>, ValueOf<&StarTableRow::magnitudeValue>},
        {"Spektralklasse", TextOf<&StarRecord::spectralClass>,
         ValueOf<&StarTableRow::spectralPosition>},
        {"Entfernung (pc)", TextOf<&StarRecord::distance>, ValueOf<&StarTableRow::distanceParsecs>},
        {"absolute Helligkeit M", AbsoluteMagnitudeText, ValueOf<&StarTableRow::absoluteMagnitude>},
        {"nicht darstellbar", ReasonText, nullptr},
    };
    return columns;
}

// The column must be a valid index into ChartTableColumns, as the access does not check it. Key i
// belongs to row i of the table, not to star i.
std::vector<double> ChartTableSortKeys(const StarCharts& charts, std::size_t column) {
    const ChartTableColumn& shown = ChartTableColumns()[column];
    if (shown.value == nullptr) {
        return TextRanks(charts, shown);
    }
    std::vector<double> keys;
    keys.reserve(charts.table.size());
    for (const StarTableRow& row : charts.table) {
        // NaN marks a row without a value; a plain < cannot order it, so the keys are to be
        // compared with SortKeyLess.
        keys.push_back(shown.value(row).value_or(std::numeric_limits<double>::quiet_NaN()));
    }
    return keys;
}
