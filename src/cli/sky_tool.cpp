/*
 * Shows the sky over a place as a terminal table or CSV, or writes a rotating star chart for that
 * place as a PDF. Run lets Read turn the arguments into a Request, then finds the place and loads
 * its time zone, which both uses need. From there a chart request goes to WriteChart, while
 * otherwise Objects gathers what to show, a SkyReport is computed, and WriteCsv or WriteTable
 * prints it. Clock time, data folder, decimal separator and the PDF writer come in through
 * SkyToolSettings. Wrong usage is thrown as UsageFailure and caught in Run; other failures leave
 * Run for RunAndTell.
 */
#include "sky_tool.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <new>
#include <optional>
#include <string_view>

#include "catalogue/catalogue_lookup.h"
#include "catalogue/sky_catalogue.h"
#include "descriptor_output.h"
#include "exchange/formula_guard.h"
#include "exchange/star_csv_columns.h"
#include "exchange/star_csv_writer.h"
#include "numeric/failures.h"
#include "numeric/numbers.h"
#include "numeric/utf8_text.h"
#include "planisphere/planisphere_chart.h"
#include "planisphere/planisphere_texts.h"
#include "planisphere/star_file_stars.h"
#include "sky/places.h"
#include "sky/sky_report.h"
#include "sky/time_zone.h"
#include "sky_view/sky_texts.h"
#include "sky_view/star_objects.h"
#include "star_tool.h"
#include "stars/windows1252.h"
#include "tool_streams.h"

namespace {

constexpr const char* ProgramName = "zenitor-himmel";

// Some defaults named in this text are set elsewhere: height 0 in Request, paper A4 in WriteChart.
// They have to change together.
constexpr const char* HelpText =
    "Aufruf: zenitor-himmel (--ort NAME | --breite GRAD --laenge GRAD [--hoehe M]\n"
    "                        --zeitzone ZONE) [--datum JJJJ-MM-TT] [--zeit HH:MM[:SS]]\n"
    "                       [--objekte NAME,…] [--sterne STERNDATEI] [--csv]\n"
    "       zenitor-himmel --drehbare-sternkarte KARTE.pdf (--ort NAME | --breite GRAD\n"
    "                       --laenge GRAD [--hoehe M] --zeitzone ZONE) [--papier A4|A3]\n"
    "                       [--grenzgroesse 4|4,5|5] [--sterne STERNDATEI]\n"
    "                       [--datum JJJJ-MM-TT] [--ersetzen]\n"
    "\n"
    "Zeigt den Himmel über einem Ort zu einer Ortszeit: für jedes Objekt Rektaszension und\n"
    "Deklination des Datums, Höhe ohne und mit Refraktion, Azimut (von Norden über Osten),\n"
    "Himmelsrichtung, Aufgang, Kulmination und Untergang am Tag (Ortszeit 00:00 bis 24:00),\n"
    "Sichtbarkeit, beim Mond den beleuchteten Teil und die Phase; dazu die Dämmerungen.\n"
    "\n"
    "Mit --drehbare-sternkarte schreibt es eine drehbare Sternkarte für den Ort als PDF-Datei\n"
    "zum Ausdrucken und Ausschneiden: Sternscheibe und Deckblatt mit dem Fenster des Horizonts,\n"
    "die Uhrzeit in der Normalzeit der Zone (MEZ), für die Länge des Orts gestellt.\n"
    "\n"
    "Optionen:\n"
    "  --ort NAME           ein Ort der Ortsliste (Deutschland, Österreich, Schweiz)\n"
    "  --breite GRAD        geographische Breite, Norden positiv\n"
    "  --laenge GRAD        geographische Länge, Osten positiv\n"
    "  --hoehe M            Höhe über dem Meer in Metern (ohne: 0)\n"
    "  --zeitzone ZONE      Zeitzone, etwa Europe/Berlin oder Africa/Windhoek\n"
    "  --datum JJJJ-MM-TT   Datum (ohne: heute); bei der Sternkarte ihr Jahr\n"
    "  --zeit HH:MM[:SS]    Ortszeit (ohne: jetzt)\n"
    "  --objekte NAME,…     Sonne, Mond, Planeten (Merkur … Neptun), Sterne des Katalogs\n"
    "                       nach Name (Wega), Bezeichnung (Alp Lyr) oder HR-Nummer; ohne:\n"
    "                       Sonne, Mond, die Planeten und die Sterne heller als 1,5 mag\n"
    "  --sterne STERNDATEI  dazu jeder Datensatz einer Sterndatei (auf der Sternkarte\n"
    "                       markiert und benannt)\n"
    "  --csv                als CSV-Datei (UTF-8 mit BOM, \";\" zwischen den Feldern)\n"
    "  --drehbare-sternkarte KARTE.pdf\n"
    "                       statt der Tabelle eine drehbare Sternkarte in diese Datei\n"
    "  --papier A4|A3       Papiergröße der Sternkarte (ohne: A4)\n"
    "  --grenzgroesse G     die schwächsten Sterne der Karte: 4, 4,5 oder 5 mag (ohne: 4,5)\n"
    "  --ersetzen           eine Sternkarte, die nicht leer ist, ersetzen\n"
    "  --help               zeigt diese Hilfe\n"
    "\n"
    "Zahlen mit dem Dezimaltrennzeichen der Ländereinstellungen oder einem Punkt. Zeiten\n"
    "sind Ortszeiten der Zeitzone des Orts; eine Ortszeit, die es wegen der Sommerzeit nicht\n"
    "oder zweimal gibt, wird abgelehnt. Auf- und Untergang: Mitte (Sterne, Planeten) oder\n"
    "oberer Rand (Sonne, Mond) 0°34′ unter dem Horizont; Refraktion für 1010 hPa und 10 °C.\n"
    "\n"
    "Beispiele: zenitor-himmel --ort Wien --datum 2024-08-12 --zeit 22:00\n"
    "           zenitor-himmel --drehbare-sternkarte karte.pdf --ort Aachen --papier A3\n"
    "\n"
    "Rückgabewert: 0 bei Erfolg, 1 bei fehlerhafter Eingabe (unbekannter Ort, Objekt oder\n"
    "Zeitzone, Wert außerhalb seines Bereichs, Ortszeit, die es nicht gibt, Datei nicht\n"
    "lesbar, Sternkarte, die nur mit --ersetzen ersetzt wird), 2 bei falschem Aufruf.\n";

using Streams = ToolStreams;

// Wrong usage: raised while reading the arguments, told with the hint to the help.
class UsageFailure : public Failure {
public:
    using Failure::Failure;
};

// What the arguments ask for; an empty optional means that the option was not given. After Read
// either place is set, or latitude, longitude and zone are all three set, and FindPlace
// dereferences them on the strength of that.
struct Request {
    std::optional<std::string> place;
    std::optional<double> latitude;
    std::optional<double> longitude;
    // Not an optional, because a missing height is simply 0 and does not count as a missing part
    // of a typed place.
    double elevation = 0.0;
    std::optional<std::string> zone;
    // Without it the table uses today in the place's zone. A chart uses only the year, given or
    // current.
    std::optional<CivilDate> date;
    std::optional<ClockTime> time;
    std::optional<std::string> objects;
    std::optional<std::string> starFile;
    bool csv = false;
    // A rotating star chart instead of the table.
    std::optional<std::string> chartFile;
    std::optional<PaperFormat> paper;
    std::optional<double> magnitudeLimit;
    bool replace = false;
};

// The options that may take the next argument as their value. A new option with a value needs an
// entry here as well as a branch in Read; without the entry only the form "--name=value" would
// reach it, and a value after a blank would be read as an argument of its own.
constexpr std::string_view ValueOptions[] = {"--ort",
                                             "--breite",
                                             "--laenge",
                                             "--hoehe",
                                             "--zeitzone",
                                             "--datum",
                                             "--zeit",
                                             "--objekte",
                                             "--sterne",
                                             "--papier",
                                             "--drehbare-sternkarte",
                                             "--grenzgroesse"};

// The options of the table that a star chart has no use for, and those of the chart alone.
constexpr std::string_view TableOnlyOptions[] = {"--zeit", "--objekte", "--csv"};
// --datum and --sterne stand in neither list because the table and the chart both take them.
constexpr std::string_view ChartOnlyOptions[] = {"--papier", "--grenzgroesse", ReplaceOption};

// A number with the regional separator or a point.
double Number(const std::string& option, const std::string& text, char separator) {
    if (const std::optional<double> value = ReadSkyNumber(text, separator)) {
        return *value;
    }
    throw UsageFailure(option + ": eine Zahl erwartet, nicht " + QuotedForMessage(text));
}

// 4, 4,5 or 5, with a comma or a point whatever the regional settings: the message names the
// three with a comma, and under the C locale's point that "4,5" would be refused.
double MagnitudeLimit(const std::string& text) {
    // Each separator is tried in turn; a text that does not parse and a number that is not one of
    // the limits both lead on to the next. "4,5" succeeds in the first round, while "6" fails in
    // both and reaches the message below.
    for (const char candidate : {',', '.'}) {
        try {
            const double value = static_cast<double>(ParseNumber(text, candidate));
            // An exact comparison of doubles works here, since 4, 4.5 and 5 have exact binary
            // values.
            if (std::find(PlanisphereMagnitudeLimits.begin(), PlanisphereMagnitudeLimits.end(),
                          value) != PlanisphereMagnitudeLimits.end()) {
                return value;
            }
        } catch (const Failure&) {
        }
    }
    throw UsageFailure("--grenzgroesse: 4, 4,5 oder 5 erwartet, nicht " + QuotedForMessage(text));
}

// The option as given, without its value.
std::string_view OptionName(std::string_view argument) {
    // Without a "=" find gives npos, and substr then returns the whole argument. The result is a
    // view into the argument and must not outlive it.
    return argument.substr(0, argument.find('='));
}

// A chart takes no options of the table, the table none of the chart.
void CheckChartOptions(const std::vector<std::string>& arguments, const Request& request) {
    // Goes through the arguments rather than the request, so that the message can name the option
    // that does not fit. Read calls this after its loop, because --drehbare-sternkarte may stand
    // behind the options it rules out.
    for (const std::string& argument : arguments) {
        const std::string_view option = OptionName(argument);
        const auto among = [&](const auto& options) {
            return std::find(std::begin(options), std::end(options), option) != std::end(options);
        };
        if (request.chartFile && among(TableOnlyOptions)) {
            throw UsageFailure(std::string(option) + " passt nicht zu --drehbare-sternkarte");
        }
        if (!request.chartFile && among(ChartOnlyOptions)) {
            throw UsageFailure(std::string(option) + " nur mit --drehbare-sternkarte");
        }
    }
}

// Throws UsageFailure at the first argument that is wrong. A repeated option overwrites its
// earlier value, and rules about options that belong together wait until all arguments are read.
Request Read(const std::vector<std::string>& arguments, char separator) {
    Request request;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        std::string option = arguments[index];
        std::string value;
        // This program takes no bare arguments, so an empty one and a lone "-" are refused here
        // too.
        if (option.size() <= 1 || option[0] != '-') {
            throw UsageFailure("überzähliges Argument " + QuotedForMessage(option));
        }
        // Cuts at the first "=", so a value may itself contain one.
        if (const auto equals = option.find('='); equals != std::string::npos) {
            value = option.substr(equals + 1);
            option.erase(equals);
        } else if (std::find(std::begin(ValueOptions), std::end(ValueOptions), option) !=
                   std::end(ValueOptions)) {
            if (index + 1 == arguments.size()) {
                throw UsageFailure("Wert für " + option + " fehlt");
            }
            // A value may begin with "-": in "--breite -22.5" the second argument is a southern
            // latitude, not an option. Moving the index on keeps the loop from reading it again.
            value = arguments[++index];
        }
        if (option == "--ort") {
            request.place = value;
        } else if (option == "--breite") {
            request.latitude = Number(option, value, separator);
        } else if (option == "--laenge") {
            request.longitude = Number(option, value, separator);
        } else if (option == "--hoehe") {
            request.elevation = Number(option, value, separator);
        } else if (option == "--zeitzone") {
            request.zone = value;
        } else if (option == "--datum") {
            request.date = ParseIsoDate(value);
            // An empty result means that the text is no date; it must not stay in the request,
            // where it would mean "today".
            if (!request.date) {
                throw UsageFailure("--datum: ein Datum JJJJ-MM-TT erwartet, nicht " +
                                   QuotedForMessage(value));
            }
        } else if (option == "--zeit") {
            request.time = ParseClockTime(value);
            if (!request.time) {
                throw UsageFailure("--zeit: eine Uhrzeit HH:MM oder HH:MM:SS erwartet, nicht " +
                                   QuotedForMessage(value));
            }
        } else if (option == "--objekte") {
            request.objects = value;
        } else if (option == "--sterne") {
            request.starFile = value;
        } else if (option == "--csv" && value.empty() && arguments[index] == "--csv") {
            // The condition also compares the argument as typed, because "--csv=" splits into the
            // same name and an empty value. That form falls through to the unknown options.
            request.csv = true;
        } else if (option == "--drehbare-sternkarte") {
            // Catches both "--drehbare-sternkarte=" and an empty argument after the option, so a
            // chartFile that is set is never an empty name.
            if (value.empty()) {
                throw UsageFailure("--drehbare-sternkarte: der Name der PDF-Datei fehlt");
            }
            request.chartFile = value;
        } else if (option == "--papier") {
            const PaperChoice* paper = FindPaper(value);
            if (paper == nullptr) {
                throw UsageFailure("--papier: A4 oder A3 erwartet, nicht " +
                                   QuotedForMessage(value));
            }
            request.paper = paper->format;
        } else if (option == "--grenzgroesse") {
            request.magnitudeLimit = MagnitudeLimit(value);
        } else if (option == ReplaceOption && value.empty() && arguments[index] == ReplaceOption) {
            // Matched against the argument as typed, as with --csv, so "--ersetzen=" is no consent
            // to replace a file.
            request.replace = true;
        } else {
            throw UsageFailure("unbekannte Option " + QuotedForMessage(arguments[index]));
        }
    }
    CheckChartOptions(arguments, request);
    // One of the three is enough to count as a typed place; the height is left out, since alone it
    // names no place.
    const bool typed = request.latitude || request.longitude || request.zone;
    if (request.place && typed) {
        throw UsageFailure("--ort oder --breite, --laenge und --zeitzone, nicht beides");
    }
    if (!request.place && !typed) {
        throw UsageFailure("der Ort fehlt: --ort NAME oder --breite, --laenge und --zeitzone");
    }
    // Names the first part that is missing: with only --breite given, the message asks for
    // --laenge, and with both of these for --zeitzone.
    if (typed && !(request.latitude && request.longitude && request.zone)) {
        throw UsageFailure(std::string(!request.latitude    ? "--breite"
                                       : !request.longitude ? "--laenge"
                                                            : "--zeitzone") +
                           " fehlt");
    }
    return request;
}

// Where the data files are.
std::string DataFile(const SkyToolSettings& settings, std::string_view name) {
    return settings.dataFolder + "/" + std::string(name);
}

// A typed place is built from the request alone; the list of places is read from disk only for
// --ort.
Place FindPlace(const Request& request, const SkyToolSettings& settings) {
    if (!request.place) {
        return TypedPlace(*request.latitude, *request.longitude, request.elevation, *request.zone);
    }
    const std::vector<Place> places = ReadPlaces(DataFile(settings, PlacesFileName));
    const PlaceSearch search(places);
    if (const Place* place = search.FindPlace(*request.place)) {
        // Returned by value, because the place found belongs to data that ends with this function.
        return *place;
    }
    std::string message = "unbekannter Ort " + QuotedForMessage(*request.place);
    // Similar names become a hint of the form "(gemeint: A, B?)"; without any the bracket is left
    // out.
    const std::vector<const Place*> near = search.Find(*request.place, 5);
    if (!near.empty()) {
        message += " (gemeint: ";
        for (std::size_t i = 0; i < near.size(); ++i) {
            message += (i > 0 ? ", " : "") + near[i]->name;
        }
        message += "?)";
    }
    // A plain Failure, not a UsageFailure: the call is well formed and only its content is wrong,
    // which the help text lists under exit status 1 instead of 2.
    throw Failure(message);
}

// Every readable record of the star file; those left out are told.
std::vector<SkyObject> StarsOfFile(const std::string& file, const Streams& streams) {
    StarFileStars read = ReadStarFileStars(file);
    for (const std::string& skipped : read.skipped) {
        streams.Tell(skipped);
    }
    // The move has to be written out: stars is a member of a local object, and a return moves by
    // itself only for a whole local variable.
    return std::move(read.stars);
}

// Lists the objects in the order of the output: those named by --objekte, or the default choice,
// and after them the records of the star file. Nothing is removed as a duplicate, so a star named
// twice appears twice.
std::vector<SkyObject> Objects(const Request& request, const SkyToolSettings& settings,
                               const Streams& streams) {
    std::vector<SkyObject> objects;
    // Held outside the lambda, so that the stars stay in place until the function ends, for the
    // lookup and the pointers it returns.
    std::optional<std::vector<CatalogueStar>> catalogue;
    // Reads the catalogue at the first call and returns the same vector afterwards. "--objekte
    // Sonne,Mond" thus never opens the catalogue file. The return type is spelled out because a
    // lambda would otherwise return a copy.
    const auto stars = [&]() -> const std::vector<CatalogueStar>& {
        if (!catalogue) {
            catalogue = ReadCatalogueStars(DataFile(settings, CatalogueStarsFileName));
        }
        return *catalogue;
    };
    if (!request.objects) {
        objects = DefaultSkyObjects(stars());
    } else {
        std::string_view rest = *request.objects;
        // Built at the first name that is no body of the solar system and reused for the names
        // after it.
        std::optional<CatalogueLookup> lookup;
        while (true) {
            const auto comma = rest.find(',');
            std::string name(rest.substr(0, comma));
            // Trims blanks at both ends and keeps those inside, as in "Alp Lyr". A name of blanks
            // only becomes empty: the first erase gets npos and clears everything, and in the
            // second npos + 1 wraps to 0.
            name.erase(0, name.find_first_not_of(' '));
            name.erase(name.find_last_not_of(' ') + 1);
            if (const SkyObject* body = FindSolarSystemObject(name)) {
                objects.push_back(*body);
            } else {
                if (!lookup) {
                    lookup.emplace(stars());
                }
                // An empty name, as between the commas of "Sonne,,Mond", is not looked up but
                // reported as unknown.
                const CatalogueStar* star = name.empty() ? nullptr : lookup->FindStar(name);
                if (star == nullptr) {
                    throw Failure("unbekanntes Objekt " + QuotedForMessage(name) +
                                  " (Sonne, Mond, Merkur … Neptun oder ein Stern des Katalogs)");
                }
                objects.push_back(CatalogueStarObject(*star));
            }
            if (comma == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(comma + 1);
        }
    }
    if (request.starFile) {
        const std::vector<SkyObject> stars = StarsOfFile(*request.starFile, streams);
        objects.insert(objects.end(), stars.begin(), stars.end());
    }
    return objects;
}

// ---- Output -------------------------------------------------------------------------------

constexpr std::size_t ColumnCount = 17;
using Row = std::array<std::string, ColumnCount>;

// The position in this list is the column number that ObjectRow, TwilightRow and TextColumns use,
// so a new or moved column has to be changed in all of them. With too few heads the array still
// compiles and leaves the last ones empty.
constexpr std::array<std::string_view, ColumnCount> CsvHeads = {"Objekt",
                                                                "Art",
                                                                "Rektaszension (h)",
                                                                "Deklination (°)",
                                                                "Höhe (°)",
                                                                "Höhe mit Refraktion (°)",
                                                                "Azimut (°)",
                                                                "Himmelsrichtung",
                                                                "Aufgang",
                                                                "Azimut Aufgang (°)",
                                                                "Kulmination",
                                                                "Kulminationshöhe (°)",
                                                                "Untergang",
                                                                "Azimut Untergang (°)",
                                                                "Sichtbarkeit",
                                                                "Beleuchtet (%)",
                                                                "Phase"};

// Fills one row for both outputs; WriteCsv asks for 4 decimals and WriteTable for 1. Rises,
// culminations and sets are lists, since a day may hold none or more than one, and Joined puts
// each list into a single field.
Row ObjectRow(const ObjectReport& object, const SkyTexts& f, int decimals) {
    const ApparentPlace& p = object.place;
    const ObjectDay& d = object.day;
    // Generic, because it serves horizon events and culminations alike, which are different types
    // with a time each.
    const auto clock = [&](const auto& event) { return f.Clock(event.time); };
    const auto azimuth = [&](const HorizonEvent& e) { return f.Angle(e.azimuth, decimals); };
    const auto height = [&](const Culmination& c) { return f.Angle(c.altitude, decimals); };
    Row row;
    row[0] = object.object.name;
    row[1] = std::string(KindName(object.object.kind));
    row[2] = f.Angle(p.rightAscension, decimals);
    row[3] = f.Angle(p.declination, decimals);
    row[4] = f.Angle(p.altitude, decimals);
    row[5] = f.Angle(p.refractedAltitude, decimals);
    row[6] = f.Angle(p.azimuth, decimals);
    row[7] = std::string(object.compassPoint);
    row[8] = f.Joined(d.rises, clock);
    row[9] = f.Joined(d.rises, azimuth);
    row[10] = f.Joined(d.culminations, clock);
    row[11] = f.Joined(d.culminations, height);
    row[12] = f.Joined(d.sets, clock);
    row[13] = f.Joined(d.sets, azimuth);
    row[14] = std::string(VisibilityText(d.visibility));
    // Rows without a Moon phase keep fields 15 and 16 empty, and WriteTable recognises them by
    // that.
    if (object.moonPhase) {
        // The fraction becomes a percentage: 0.25 gives 25, with one decimal whatever the caller
        // asked for the angles.
        row[15] = f.Angle(object.moonPhase->illuminatedFraction * 100.0, 1);
        row[16] = std::string(MoonPhaseName(object.moonPhase->elongation));
    }
    return row;
}

// Puts twilight into the columns of the objects: the start of morning twilight under the rise (8)
// and the end of evening twilight under the set (12). The other fields stay empty.
Row TwilightRow(const TwilightReport& twilight, const SkyTexts& f) {
    const auto clock = [&](double t) { return f.Clock(t); };
    Row row;
    row[0] = std::string(TwilightName(twilight.kind));
    row[1] = "Dämmerung";
    row[8] = f.Joined(twilight.day.morningBegins, clock);
    row[12] = f.Joined(twilight.day.eveningEnds, clock);
    return row;
}

void WriteCsv(const SkyReport& report, const SkyTexts& f, std::ostream& out) {
    // Generic, since the heads are an array of string views and the rows are arrays of strings.
    const auto line = [&](const auto& fields) {
        std::string text;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // The formula guard comes first and CsvField second, because the field has to be
            // quoted in its final form. The ";" written here has to stay the same character as
            // StarCsvSeparator.
            text += (i > 0 ? ";" : "") +
                    CsvField(GuardedAgainstFormulas(std::string(fields[i])), StarCsvSeparator);
        }
        out << text << "\r\n";
    };
    // Has to be the very first output, as a byte order mark counts only at the start of a file; it
    // lets spreadsheet programs read the umlauts as UTF-8.
    out << Utf8ByteOrderMark;
    line(CsvHeads);
    for (const ObjectReport& object : report.objects) {
        line(ObjectRow(object, f, 4));
    }
    for (const TwilightReport& twilight : report.twilight) {
        line(TwilightRow(twilight, f));
    }
}

// The terminal's table: the columns that fit a line, angles to a tenth of a degree.
constexpr std::array<std::size_t, 11> TextColumns = {0, 1, 5, 6, 7, 8, 10, 11, 12, 14, 15};
// One short head for each entry of TextColumns, in the same order. "Höhe" stands over column 5,
// the altitude with refraction; the one without it appears only in the CSV.
constexpr std::array<std::string_view, 11> TextHeads = {
    "Objekt",  "Art",        "Höhe",      "Azimut",       "Richt.",    "Aufgang",
    "Kulmin.", "Kulm.-Höhe", "Untergang", "Sichtbarkeit", "Beleuchtet"};

// Works in two passes: all rows are collected first, since the width of a column is known only
// after its last cell, and then they are written.
void WriteTable(const SkyReport& report, const SkyTexts& f, std::ostream& out) {
    std::vector<std::array<std::string, TextColumns.size()>> rows;
    std::array<std::string, TextColumns.size()> head;
    std::copy(TextHeads.begin(), TextHeads.end(), head.begin());
    rows.push_back(head);
    const auto pick = [&](const Row& row) {
        std::array<std::string, TextColumns.size()> picked;
        for (std::size_t i = 0; i < TextColumns.size(); ++i) {
            picked[i] = row[TextColumns[i]];
        }
        // Joins the phase to the illuminated part, so that "87,3" becomes "87,3 % (…)" with the
        // phase name in the bracket. This needs column 15 to stay the last entry of TextColumns.
        if (!row[16].empty()) {
            picked.back() += " % (" + row[16] + ")";
        }
        return picked;
    };
    for (const ObjectReport& object : report.objects) {
        Row row = ObjectRow(object, f, 1);
        // Altitude and azimuth get their unit in the cell, because the short heads name none as
        // the CSV heads do. The numbers are columns of the full row, so this has to happen before
        // pick.
        for (const std::size_t angle : {5u, 6u}) {
            row[angle] += "°";
        }
        rows.push_back(pick(row));
    }
    for (const TwilightReport& twilight : report.twilight) {
        rows.push_back(pick(TwilightRow(twilight, f)));
    }
    // The braces set all widths to 0, the start that the maximum below needs.
    std::array<std::size_t, TextColumns.size()> widths{};
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Counts characters and not bytes: "Höhe" has 4 characters but 5 bytes in UTF-8, and
            // size() would push the columns out of line.
            widths[i] = std::max(widths[i], CharacterCount(row[i]));
        }
    }
    for (const auto& row : rows) {
        std::string text;
        for (std::size_t i = 0; i < row.size(); ++i) {
            text += row[i];
            if (i + 1 < row.size()) {
                // Fills up to the column width and adds two blanks as a gap: a cell of 4
                // characters in a column of 6 gets 4 blanks. The subtraction cannot go below zero,
                // because the width is the maximum over these same cells.
                text += std::string(widths[i] - CharacterCount(row[i]) + 2, ' ');
            }
        }
        // Removes the blanks left where the last cells are empty, as in the twilight rows.
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << "\n";
    }
}

// Builds the line above the table: place, coordinates, height, zone with its offset, local date
// and time, and sidereal time. A place without a name appears as "Ort". The height is rounded to
// whole metres, so 172.6 is shown as 173.
std::string HeaderLine(const SkyReport& report, const SkyTexts& f) {
    const Place& place = report.place;
    std::string name = place.name.empty() ? "Ort" : place.name;
    return name + ", " + CoordinatesText(place, f, 4) + ", " +
           FormatFixed(std::round(place.elevation), 15, 0, f.separator) + " m, " + f.zone.Name() +
           " (" + GermanZoneAbbreviation(report.offset) + ", " +
           UtcOffsetText(report.offset.utcOffset) + "), " + GermanDateText(report.local.date) +
           " " + ClockText(report.local.time) + ", Sternzeit " +
           SiderealClockText(report.apparentSiderealTime) + "\n";
}

// ---- The rotating star chart -------------------------------------------------------------

int WriteChart(const Request& request, const Place& place, const TimeZone& zone,
               const SkyToolSettings& settings, const Streams& streams) {
    // The writer is set from outside and stays empty in a build without Qt; asking first avoids
    // computing a chart that could not be written.
    if (!settings.writePlanisphere) {
        throw Failure("Dieses zenitor-himmel ist ohne Qt gebaut und schreibt keine drehbare "
                      "Sternkarte");
    }
    const std::string& file = *request.chartFile;
    // Asked before the star file is read and the chart computed, so a refusal costs no work and
    // leaves the target as it is.
    if (const auto refused =
            RefusedReplacement(file, request.starFile.value_or(""), request.replace)) {
        streams.Tell(*refused);
        return ToolBadInput;
    }
    PlanisphereRequest wanted;
    wanted.place = place;
    // Of --datum only the year counts. Without it the year is that of the place's own clock: at
    // 23:30 UTC on 31 December it is already the new year in Berlin.
    wanted.year = request.date ? request.date->year : zone.LocalTimeAt(settings.now).date.year;
    wanted.paper = request.paper.value_or(PaperFormat::A4);
    wanted.magnitudeLimit = request.magnitudeLimit.value_or(DefaultPlanisphereMagnitudeLimit);
    if (request.starFile) {
        wanted.pupilStars = StarsOfFile(*request.starFile, streams);
    }
    const PlanisphereChart chart =
        MakePlanisphere(wanted, zone, ReadSkyCatalogue(settings.dataFolder));
    // The success message follows only after this call has returned; if writing throws, nothing is
    // reported as written.
    settings.writePlanisphere(chart, file);
    const PlanisphereTexts texts = TextsOf(chart);
    // A typed place's title holds its coordinates already.
    const std::string coordinates = place.name.empty() ? ""
                                                       : LatitudeText(place.latitude) + ", " +
                                                             LongitudeText(place.longitude) + ", ";
    streams.Tell(texts.title + " (" + coordinates + "Sternörter für " + std::to_string(chart.year) +
                 ", " + std::string(PaperOf(wanted.paper).name) + ") in " + QuotedForMessage(file) +
                 " geschrieben");
    // Told in addition to the success message; it does not change the exit status.
    if (!texts.offChart.empty()) {
        streams.Tell(texts.offChart);
    }
    return ToolSucceeded;
}

int Run(const std::vector<std::string>& arguments, const SkyToolSettings& settings,
        const Streams& streams) {
    // Looks for help before anything is checked, so it is shown even next to arguments that Read
    // would refuse.
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            streams.out << HelpText;
            return ToolSucceeded;
        }
    }
    Request request;
    // Only the reading is guarded here, because UsageFailure is thrown nowhere else. Other
    // failures, such as an unknown place, pass through to RunAndTell.
    try {
        request = Read(arguments, settings.separator);
    } catch (const UsageFailure& failure) {
        return streams.Usage(failure.what());
    }
    // The place comes before the zone, since a place from the list brings its own zone name.
    const Place place = FindPlace(request, settings);
    const TimeZone zone = TimeZone::Load(place.zone, settings.zoneFolder);
    if (request.chartFile) {
        return WriteChart(request, place, zone, settings, streams);
    }
    const std::vector<SkyObject> objects = Objects(request, settings, streams);
    SkyReport report;
    // Without date and time the present instant is used directly. Going through local time would
    // fail in the hour that occurs twice when summer time ends, as such a local time is refused,
    // while the instant itself is unique.
    if (!request.date && !request.time) {
        report = ReportSkyAt(place, zone, settings.now, objects);
    } else {
        const CivilDateTime now = zone.LocalTimeAt(settings.now);
        // The part not given comes from the place's present local time: --zeit 22:00 alone means
        // today at 22:00, and --datum alone means the present time of day on that date.
        const CivilDateTime local{request.date.value_or(now.date), request.time.value_or(now.time)};
        report = ReportSky(place, zone, local, objects);
    }
    if (const std::string note = LeapSecondsNote(report, settings.separator); !note.empty()) {
        // ERFA's "dubious year": a warning, the sky is computed all the same.
        streams.Tell(note);
    }
    const SkyTexts formats{settings.separator, zone, report.day};
    if (request.csv) {
        // The CSV gets no header line, so that its first line holds the column heads.
        WriteCsv(report, formats, streams.out);
    } else {
        // HeaderLine ends its own line already; the second line break leaves an empty line before
        // the table.
        streams.out << HeaderLine(report, formats) << "\n";
        WriteTable(report, formats, streams.out);
    }
    return ToolSucceeded;
}

} // namespace

int RunSkyTool(const std::vector<std::string>& arguments, const SkyToolSettings& settings,
               std::ostream& out, std::ostream& err) {
    const Streams streams{out, err, ProgramName};
    return RunAndTell(streams, [&] { return Run(arguments, settings, streams); });
}
