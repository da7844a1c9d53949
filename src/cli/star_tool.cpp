#include "star_tool.h"

#include <algorithm>
#include <array>
#include <exception>
#include <sstream>

#include "exchange/star_csv_writer.h"
#include "exchange/star_exchange.h"
#include "numeric/failures.h"
#include "numeric/utf8_text.h"
#include "stars/database_commands.h"
#include "stars/database_file_commands.h"
#include "stars/star_file.h"
#include "stars/whole_files.h"
#include "stars/windows1252.h"

namespace {

constexpr const char* ProgramName = "zenitor-sterne";

constexpr const char* HelpText =
    "Aufruf: zenitor-sterne BEFEHL ARGUMENTE\n"
    "\n"
    "Sterndateien der Sterndatenbank von Zenitor und Tabellen (CSV) für LibreOffice Calc\n"
    "und Excel.\n"
    "\n"
    "Befehle:\n"
    "  export STERNDATEI [CSVDATEI]\n"
    "      schreibt alle Datensätze der Sterndatei als CSV-Datei (UTF-8 mit BOM, \";\"\n"
    "      zwischen den Feldern); ohne CSVDATEI auf die Standardausgabe\n"
    "  import CSVDATEI STERNDATEI [--ersetzen]\n"
    "      macht aus einer CSV-Datei (UTF-8 oder Windows-1252, \";\" oder \",\", eine\n"
    "      Kopfzeile) eine Sterndatei. Jede Zeile wird zuerst geprüft; hat eine Zeile ein\n"
    "      Problem, wird nichts geschrieben. Eine Sterndatei, die schon Datensätze enthält,\n"
    "      wird nur mit --ersetzen ersetzt.\n"
    "  list STERNDATEI\n"
    "      zeigt die Datensätze als Tabelle\n"
    "  --help\n"
    "      zeigt diese Hilfe\n"
    "\n"
    "Spalten der CSV-Datei: Name;Sternbild;Spektralklasse;Rektaszension (h);\n"
    "Deklination (°);Größenklasse;Entfernung (pc);Nördl.Sternhimmel (\"ja\" oder \"nein\")\n"
    "\n"
    "Rückgabewert: 0 bei Erfolg, 1 bei fehlerhafter Eingabe, 2 bei falschem Aufruf.\n";

struct Streams {
    std::ostream& out;
    std::ostream& err;

    void Tell(const std::string& message) const {
        err << ProgramName << ": " << TextForFailureBox(message) << "\n";
    }
};

// Wrong usage: what is wrong, and where help is.
int Usage(const Streams& streams, const std::string& message) {
    streams.Tell(message);
    streams.err << "Hilfe: " << ProgramName << " --help\n";
    return ToolWrongUsage;
}

// Runs one step on one file. A command names two files, so an I/O failure is told with the name
// of the file it met: "„sterne.txt“: Datei nicht gefunden".
template <class Step> auto OnFile(const std::string& file, Step&& step) {
    try {
        return step();
    } catch (const IoFailure& failure) {
        throw Failure("„" + file + "“: " + failure.what());
    }
}

int Export(const std::vector<std::string>& files, const Streams& streams) {
    const std::vector<StarRecord> records =
        OnFile(files[0], [&] { return ReadEveryRecord(files[0]); });
    if (files.size() == 1) {
        streams.out << StarCsvText(records);
        streams.out.flush();
        return streams.out ? ToolSucceeded : ToolBadInput;
    }
    OnFile(files[1], [&] { ReplaceWholeFile(files[1], StarCsvText(records)); });
    streams.Tell(WrittenRecordsText(records.size(), files[1]));
    return ToolSucceeded;
}

int Import(const std::vector<std::string>& files, bool replace, const Streams& streams) {
    const std::string& csvFile = files[0];
    const std::string& starFile = files[1];
    const std::vector<StarRecord> records =
        OnFile(csvFile, [&] { return ReadStarCsvFile(csvFile); });
    if (const std::int64_t held = RecordsInFile(starFile); held > 0 && !replace) {
        streams.Tell(HeldRecordsText(starFile, held) + " Sie wird nur mit " +
                     std::string(ReplaceOption) + " ersetzt");
        return ToolBadInput;
    }
    OnFile(starFile, [&] { WriteEveryRecord(starFile, records); });
    streams.Tell(WrittenRecordsText(records.size(), starFile));
    return ToolSucceeded;
}

struct Command {
    const char* name;
    std::size_t fewestFiles;
    std::size_t mostFiles;
    const char* arguments; // as the usage message names them
};

constexpr std::array<Command, 3> Commands = {{
    {"export", 1, 2, "STERNDATEI [CSVDATEI]"},
    {"import", 2, 2, "CSVDATEI STERNDATEI [--ersetzen]"},
    {"list", 1, 1, "STERNDATEI"},
}};

int Run(const std::vector<std::string>& arguments, const Streams& streams) {
    if (arguments.empty()) {
        return Usage(streams, "Befehl fehlt");
    }
    const std::string& name = arguments[0];
    if (name == "--help" || name == "-h") {
        streams.out << HelpText;
        return ToolSucceeded;
    }
    const auto command = std::find_if(Commands.begin(), Commands.end(),
                                      [&](const Command& c) { return name == c.name; });
    if (command == Commands.end()) {
        return Usage(streams, "unbekannter Befehl „" + name + "“");
    }
    std::vector<std::string> files;
    bool replace = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (name == "import" && argument == ReplaceOption) {
            replace = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            return Usage(streams, "unbekannte Option „" + argument + "“");
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() < command->fewestFiles || files.size() > command->mostFiles) {
        return Usage(streams, std::string("Aufruf: ") + ProgramName + " " + command->name + " " +
                                  command->arguments);
    }
    if (name == "export") {
        return Export(files, streams);
    }
    if (name == "import") {
        return Import(files, replace, streams);
    }
    streams.out << OnFile(files[0], [&] { return StarTableText(files[0]); });
    return ToolSucceeded;
}

} // namespace

std::string StarTableText(const std::string& starFile) {
    const std::vector<StarRecord> records = ReadEveryRecord(starFile);
    std::vector<std::array<std::string, StarTableColumns>> rows;
    rows.reserve(records.size() + 1);
    rows.emplace_back();
    std::copy(StarTableHeader.begin(), StarTableHeader.end(), rows[0].begin());
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto& row = rows.emplace_back();
        row[0] = std::to_string(i + 1);
        const auto texts = records[i].Texts();
        for (std::size_t column = 1; column < StarTableColumns; ++column) {
            row[column] = ControlsAsBlanks(texts[column - 1]->Get());
        }
    }
    std::array<std::size_t, StarTableColumns> widths{};
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < StarTableColumns; ++column) {
            widths[column] = std::max(widths[column], CharacterCount(row[column]));
        }
    }
    std::string table;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t column = 0; column < StarTableColumns; ++column) {
            if (column > 0) {
                line += "  ";
            }
            const std::size_t padding = widths[column] - CharacterCount(row[column]);
            // Numbers stand to the right, texts to the left.
            line += column == 0 ? std::string(padding, ' ') + row[column]
                                : row[column] + std::string(padding, ' ');
        }
        line.erase(line.find_last_not_of(' ') + 1);
        table += line + "\n";
    }
    return table;
}

int RunStarTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const Streams streams{out, err};
    try {
        return Run(arguments, streams);
    } catch (const Failure& failure) {
        streams.Tell(failure.ShownMessage());
    } catch (const std::exception& fault) {
        streams.Tell(std::string("Interner Fehler: ") + fault.what());
    }
    return ToolBadInput;
}
