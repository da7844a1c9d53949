#include "charts/star_charts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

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
constexpr const char* DiagramMagnitudeRange = " außerhalb von -30 bis +30";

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

ReadValues ReadValuesOf(const StarRecord& record) {
    return {ReadRightAscension(record.rightAscension.Get()),
            ReadDeclination(record.declination.Get()), ReadRecordNumber(record.magnitude.Get()),
            ReadRecordNumber(record.distance.Get()), ReadSpectralClass(record.spectralClass.Get())};
}

std::optional<double> ValueIfRead(const RecordValue& value) {
    return value.IsRead() ? std::optional<double>(value.value) : std::nullopt;
}

// Places the star on the sky chart, or returns why it cannot be placed.
std::string PlaceOnSky(const std::string& name, const ReadValues& values, StarCharts& charts) {
    Reasons reasons;
    reasons.AddUnless(values.rightAscension, "Rektaszension");
    reasons.AddUnless(values.declination, "Deklination");
    reasons.AddUnless(values.magnitude, "Größenklasse");
    if (reasons.Any()) {
        charts.skyLeftOut.push_back({name, reasons.Text()});
        return reasons.Text();
    }
    charts.sky.push_back({name, values.rightAscension.value, values.declination.value,
                          values.magnitude.value, DotDiameter(values.magnitude.value)});
    return {};
}

// Places the star in the diagram, or returns why it cannot be placed.
std::string PlaceInDiagram(const std::string& name, const StarRecord& record,
                           const ReadValues& values, StarCharts& charts) {
    const std::string spectralText = record.spectralClass.Get();
    const std::optional<SpectralClass>& spectralClass = values.spectralClass;
    const RecordValue& magnitude = values.magnitude;
    const RecordValue& distance = values.distance;
    Reasons reasons;
    if (!spectralClass) {
        reasons.Add(spectralText.find_first_not_of(' ') == std::string::npos
                        ? "Spektralklasse fehlt"
                        : "Spektralklasse unbekannt");
    }
    reasons.AddUnless(magnitude, "Größenklasse");
    if (magnitude.IsRead() && !WithinDiagram(magnitude.value)) {
        reasons.Add(std::string("Größenklasse") + DiagramMagnitudeRange);
    }
    if (distance.IsRead() && distance.value == 0.0) {
        reasons.Add("Entfernung 0");
    } else if (distance.IsRead() && distance.value < 0.0) {
        reasons.Add("Entfernung negativ");
    } else {
        reasons.AddUnless(distance, "Entfernung");
    }
    const double absoluteMagnitude =
        reasons.Any() ? 0.0 : AbsoluteMagnitude(magnitude.value, distance.value);
    if (!reasons.Any() && !WithinDiagram(absoluteMagnitude)) {
        reasons.Add(std::string("absolute Helligkeit") + DiagramMagnitudeRange);
    }
    if (reasons.Any()) {
        charts.diagramLeftOut.push_back({name, reasons.Text()});
        return reasons.Text();
    }
    charts.diagram.push_back({name, SpectralAxisPosition(*spectralClass), absoluteMagnitude,
                              spectralClass->group, SpectralColour(spectralClass->classIndex)});
    return {};
}

// The star's row of the table, once it has been placed on the charts.
StarTableRow TableRow(const std::string& name, const StarRecord& record, const ReadValues& values,
                      const std::string& skyReason, const std::string& diagramReason,
                      const StarCharts& charts) {
    StarTableRow row{
        .name = name,
        .rightAscension = record.rightAscension.Get(),
        .declination = record.declination.Get(),
        .magnitude = record.magnitude.Get(),
        .spectralClass = record.spectralClass.Get(),
        .distance = record.distance.Get(),
        .rightAscensionHours = ValueIfRead(values.rightAscension),
        .declinationDegrees = ValueIfRead(values.declination),
        .magnitudeValue = ValueIfRead(values.magnitude),
        .distanceParsecs = ValueIfRead(values.distance),
        .spectralPosition = values.spectralClass
                                ? std::optional<double>(SpectralAxisPosition(*values.spectralClass))
                                : std::nullopt,
        .absoluteMagnitude = std::nullopt,
        .leftOutReason = {},
    };
    if (diagramReason.empty()) {
        row.absoluteMagnitude = charts.diagram.back().absoluteMagnitude;
    }
    Reasons reasons;
    if (!skyReason.empty()) {
        reasons.Add("Sternkarte: " + skyReason);
    }
    if (!diagramReason.empty()) {
        reasons.Add("HR-Diagramm: " + diagramReason);
    }
    row.leftOutReason = reasons.Text("; ");
    return row;
}

} // namespace

double AbsoluteMagnitude(double apparentMagnitude, double distanceParsecs) {
    return apparentMagnitude - 5.0 * std::log10(distanceParsecs / 10.0);
}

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
    return Colours.at(static_cast<std::size_t>(std::clamp(classIndex, 0, 6)));
}

std::string LeftOutLine(const LeftOutStar& star) {
    return star.name + ": " + star.reason;
}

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

StarCharts ChartsOfRecords(const std::vector<StarRecord>& records) {
    StarCharts charts;
    charts.sky.reserve(records.size());
    charts.diagram.reserve(records.size());
    charts.table.reserve(records.size());
    for (const StarRecord& record : records) {
        if (IsDeleted(record)) {
            continue;
        }
        const std::string name = ShownName(record);
        const ReadValues values = ReadValuesOf(record);
        const std::string skyReason = PlaceOnSky(name, values, charts);
        const std::string diagramReason = PlaceInDiagram(name, record, values, charts);
        charts.table.push_back(TableRow(name, record, values, skyReason, diagramReason, charts));
    }
    return charts;
}

StarCharts ChartsOfBoundFile(const StarDatabase& database) {
    return ChartsOfRecords(ReadEveryRecord(database.StarFile.BoundName()));
}

namespace {

template <std::string StarTableRow::*Text> std::string TextOf(const StarTableRow& row, char) {
    return row.*Text;
}

template <std::optional<double> StarTableRow::*Value>
std::optional<double> ValueOf(const StarTableRow& row) {
    return row.*Value;
}

// Absolute magnitudes with two decimals.
std::string AbsoluteMagnitudeText(const StarTableRow& row, char separator) {
    return row.absoluteMagnitude ? FormatFixed(*row.absoluteMagnitude, 15, 2, separator)
                                 : std::string();
}

} // namespace

std::span<const ChartTableColumn> ChartTableColumns() {
    static constexpr ChartTableColumn columns[] = {
        {"Name", TextOf<&StarTableRow::name>, nullptr},
        {"Rektaszension (h)", TextOf<&StarTableRow::rightAscension>,
         ValueOf<&StarTableRow::rightAscensionHours>},
        {"Deklination (°)", TextOf<&StarTableRow::declination>,
         ValueOf<&StarTableRow::declinationDegrees>},
        {"Größenklasse", TextOf<&StarTableRow::magnitude>, ValueOf<&StarTableRow::magnitudeValue>},
        {"Spektralklasse", TextOf<&StarTableRow::spectralClass>,
         ValueOf<&StarTableRow::spectralPosition>},
        {"Entfernung (pc)", TextOf<&StarTableRow::distance>,
         ValueOf<&StarTableRow::distanceParsecs>},
        {"absolute Helligkeit M", AbsoluteMagnitudeText, ValueOf<&StarTableRow::absoluteMagnitude>},
        {"nicht darstellbar", TextOf<&StarTableRow::leftOutReason>, nullptr},
    };
    return columns;
}
