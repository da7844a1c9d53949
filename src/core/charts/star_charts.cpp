#include "charts/star_charts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "charts/record_values.h"
#include "stars/star_database.h"
#include "stars/star_file.h"

namespace {

// Collects the reasons a star cannot be placed.
class Reasons {
public:
    void Add(const std::string& reason) { text_ += text_.empty() ? reason : ", " + reason; }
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
    bool Any() const { return !text_.empty(); }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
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

void PlaceOnSky(const std::string& name, const StarRecord& record, const RecordValue& magnitude,
                StarCharts& charts) {
    const RecordValue rightAscension = ReadRightAscension(record.rightAscension.Get());
    const RecordValue declination = ReadDeclination(record.declination.Get());
    Reasons reasons;
    reasons.AddUnless(rightAscension, "Rektaszension");
    reasons.AddUnless(declination, "Deklination");
    reasons.AddUnless(magnitude, "Größenklasse");
    if (reasons.Any()) {
        charts.skyLeftOut.push_back({name, reasons.Text()});
        return;
    }
    charts.sky.push_back({name, rightAscension.value, declination.value, magnitude.value,
                          DotDiameter(magnitude.value)});
}

void PlaceInDiagram(const std::string& name, const StarRecord& record, const RecordValue& magnitude,
                    StarCharts& charts) {
    const std::string spectralText = record.spectralClass.Get();
    const std::optional<SpectralClass> spectralClass = ReadSpectralClass(spectralText);
    const RecordValue distance = ReadRecordNumber(record.distance.Get());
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
        return;
    }
    charts.diagram.push_back({name, SpectralAxisPosition(*spectralClass), absoluteMagnitude,
                              spectralClass->group, SpectralColour(spectralClass->classIndex)});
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
    for (const StarRecord& record : records) {
        if (IsDeleted(record)) {
            continue;
        }
        const std::string name = ShownName(record);
        const RecordValue magnitude = ReadRecordNumber(record.magnitude.Get());
        PlaceOnSky(name, record, magnitude, charts);
        PlaceInDiagram(name, record, magnitude, charts);
    }
    return charts;
}

StarCharts ChartsOfBoundFile(const StarDatabase& database) {
    return ChartsOfRecords(ReadEveryRecord(database.StarFile.BoundName()));
}
