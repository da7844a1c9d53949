#include "star_tool.h"

#include <algorithm>
#include <array>
#include <exception>
#include <new>
#include <optional>

#include "descriptor_output.h"
#include "exchange/star_csv_reader.h"
#include "exchange/star_exchange.h"
#include "numeric/failures.h"
#include "star_table.h"
#include "stars/replacing.h"
#include "stars/star_file.h"
#include "stars/star_file_kinds.h"
#include "stars/star_file_system.h"
#include "stars/star_file_texts.h"
#include "stars/whole_files.h"
#include "stars/windows1252.h"
#include "tool_streams.h"

namespace {

constexpr const char* ProgramName = "zenitor-sterne";

constexpr const char* HelpText =
    "Aufruf: zenitor-sterne BEFEHL ARGUMENTE\n"
    "\n"
    "Sterndateien der Sterndatenbank von Zenitor und Tabellen (CSV) für LibreOffice Calc\n"
    "und Excel.\n"
    "\n"
    "Befehle:\n"
    "  export STERNDATEI [CSVDATEI] [--ersetzen]\n"
    "      schreibt alle Datensätze der Sterndatei als CSV-Datei (UTF-8 mit BOM, \";\"\n"
    "      zwischen den Feldern); ohne CSVDATEI auf die Standardausgabe. Ein Text, den eine\n"
    "      Tabellenkalkulation als Formel läse (Anfang =, +, -, @), erhält ein ' davor.\n"
    "  import CSVDATEI STERNDATEI [--ersetzen]\n"
    "      macht aus einer CSV-Datei (UTF-8 oder Windows-1252, \";\" oder \",\", eine\n"
    "      Kopfzeile) eine Sterndatei. Jede Zeile wird zuerst geprüft; hat eine Zeile ein\n"
    "      Problem, wird nichts geschrieben.\n"
    "  list STERNDATEI\n"
    "      zeigt die Datensätze als Tabelle\n"
    "  --help\n"
    "      zeigt diese Hilfe\n"
    "\n"
    "Eine Zieldatei, die nicht leer ist, wird nur mit --ersetzen ersetzt; die gelesene\n"
    "Datei wird nie überschrieben. Gelesene Dateien dürfen auch Pipes sein, etwa\n"
    "<(cat sterne.txt); Ordner, Geräte und CSV-Dateien sind keine Sterndateien. Auf der\n"
    "Standardausgabe werden Steuerzeichen der Texte als \\x1B geschrieben, in einer\n"
    "CSV-DATEI Byte für Byte.\n"
    "\n"
    "Spalten der CSV-Datei: Name;Sternbild;Spektralklasse;Rektaszension (h);\n"
    "Deklination (°);Größenklasse;Entfernung (pc);Nördl.Sternhimmel (\"ja\" oder \"nein\")\n"
    "\n"
    "Rückgabewert: 0 bei Erfolg, 1 bei fehlerhafter Eingabe, 2 bei falschem Aufruf.\n";

using Streams = ToolStreams;

// Raised when the standard output takes no more: a full disk, a closed pipe.
class OutputFailure : public Failure {
public:
    explicit OutputFailure(const std::ostream& out) : Failure(OutputFailureText(out)) {}
};

void Emit(std::ostream& out, std::string_view text) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Checked after each piece, so a long export or list stops at the first failed write instead
    // of reading the file to its end.
    if (!out) {
        throw OutputFailure(out);
    }
}

// Runs one step on one file. A command names two files, so an I/O failure is told with the name
// of the file it met: "„sterne.txt“: Datei nicht gefunden".
template <class Step> auto OnFile(const std::string& file, Step&& step) {
    try {
        return step();
    } catch (const IoFailure& failure) {
        // Thrown as a plain Failure, which an enclosing OnFile does not catch. Nested calls rely
        // on this: in Export a write error carries the CSV file's name from the inner OnFile, and
        // the outer one does not put the star file's name in front.
        throw Failure(QuotedForMessage(file) + ": " + failure.what());
    }
}

// The same for a star file, whose refusals name it themselves: "„ordner“ ist ein Ordner, keine
// Sterndatei".
template <class Step> auto OnStarFile(const std::string& file, Step&& step) {
    try {
        return step();
    } catch (const StarFileFailure&) {
        throw;
    } catch (const IoFailure& failure) {
        if (const int code = failure.Code();
            code == star_file_system::IsAFolder || code == star_file_system::IsADeviceOrPipe) {
            throw StarFileFailure(code, file);
        }
        throw Failure(QuotedForMessage(file) + ": " + failure.what());
    }
}

struct Command {
    const char* name;
    std::size_t fewestFiles;
    std::size_t mostFiles;
    bool replaces;         // takes --ersetzen
    const char* arguments; // as the usage message names them
};

// The commands rely on these limits when they index files: Export reads files[0] and, unless there
// is just one, files[1]; Import reads both, List only files[0]. A lower fewestFiles would let them
// read past the end of the vector.
constexpr std::array<Command, 3> Commands = {{
    {"export", 1, 2, true, "STERNDATEI [CSVDATEI] [--ersetzen]"},
    {"import", 2, 2, true, "CSVDATEI STERNDATEI [--ersetzen]"},
    {"list", 1, 1, false, "STERNDATEI"},
}};

std::string CallText(const Command& command) {
    return std::string("Aufruf: ") + ProgramName + " " + command.name + " " + command.arguments;
}

// The star file a command reads: a folder, a device or a spreadsheet's star list (mixed-up
// arguments, which would be read as garbage) is refused by name; a pipe is read once, by the
// command itself.
void CheckIsStarFileToRead(const std::string& starFile, const Command& command) {
    const int refusal = StarFileRefusal(starFile, StarFileUse::ReadThrough);
    if (refusal == star_file_system::IsACsvFile) {
        throw Failure(StarFileMessage(refusal, starFile) + "; " + CallText(command));
    }
    if (refusal != 0) {
        throw StarFileFailure(refusal, starFile);
    }
}

// Replace only on purpose: false, and said, when the target holds something and --ersetzen
// is not given.
bool MayWrite(const std::string& target, const std::string& source, bool replace,
              const Streams& streams) {
    if (const auto refused = RefusedReplacement(target, source, replace)) {
        streams.Tell(*refused);
        return false;
    }
    return true;
}

int Export(const std::vector<std::string>& files, bool replace, const Streams& streams,
           const Command& command) {
    const std::string& starFile = files[0];
    CheckIsStarFileToRead(starFile, command);
    if (files.size() == 1) {
        // A terminal would obey the control characters of a hostile file.
        OnStarFile(starFile, [&] {
            return WriteStarFileAsCsv(
                starFile, [&](std::string_view block) { Emit(streams.out, block); },
                CsvControls::Escaped);
        });
        return ToolSucceeded;
    }
    const std::string& csvFile = files[1];
    if (!MayWrite(csvFile, starFile, replace, streams)) {
        return ToolBadInput;
    }
    // Begun with the first block, once the star file is open: a missing star file is told first.
    std::optional<FileReplacement> replacement;
    const std::size_t records = OnStarFile(starFile, [&] {
        return WriteStarFileAsCsv(starFile, [&](std::string_view block) {
            OnFile(csvFile, [&] {
                if (!replacement) {
                    replacement.emplace(csvFile);
                }
                replacement->Write(block);
            });
        });
    });
    OnFile(csvFile, [&] { replacement->Finish(); });
    streams.Tell(WrittenRecordsText(records, csvFile));
    return ToolSucceeded;
}

// The CSV file is read and checked once, its records going into the new star file as they are
// read; the star file is put in place only when every line was right and it may be replaced.
// What is wrong is told in the order a reader expects: the CSV file's problems first, then the
// target's.
int Import(const std::vector<std::string>& files, bool replace, const Streams& streams) {
    const std::string& csvFile = files[0];
    const std::string& starFile = files[1];
    const StarCsvBytes bytes = OnFile(csvFile, [&] { return ReadStarCsvBytes(csvFile); });
    HeldContents held;
    std::exception_ptr targetFailure;
    bool mayWrite = false;
    try {
        mayWrite = MayReplace(starFile, csvFile, [&](const HeldContents& found) {
            held = found;
            return replace;
        });
        // No star file is made of a folder, a device or a spreadsheet's list, agreed or not.
        CheckIsStarFile(starFile);
    } catch (const Failure&) {
        targetFailure = std::current_exception();
    }
    std::optional<FileReplacement> replacement;
    std::size_t records = 0;
    ForEachStarOfCsvFile(bytes, csvFile, [&](StarBatch batch) {
        records += batch.size();
        if (!mayWrite || targetFailure) {
            return; // checked only
        }
        try {
            OnFile(starFile, [&] {
                if (!replacement) {
                    replacement.emplace(starFile);
                }
                replacement->Write(BytesOf(batch));
            });
        } catch (const Failure&) {
            targetFailure = std::current_exception();
            replacement.reset();
        }
    });
    if (targetFailure) {
        std::rethrow_exception(targetFailure);
    }
    if (!mayWrite) {
        streams.Tell(HeldContentsText(starFile, held) + " Sie wird nur mit " +
                     std::string(ReplaceOption) + " ersetzt");
        return ToolBadInput;
    }
    OnFile(starFile, [&] {
        if (!replacement) {
            replacement.emplace(starFile); // a list without stars: an empty star file
        }
        replacement->Finish();
    });
    streams.Tell(WrittenRecordsText(records, starFile));
    return ToolSucceeded;
}

int List(const std::string& starFile, const Streams& streams, const Command& command) {
    CheckIsStarFileToRead(starFile, command);
    OnStarFile(starFile, [&] {
        WriteStarTable(starFile, [&](std::string_view text) { Emit(streams.out, text); });
    });
    return ToolSucceeded;
}

int Run(const std::vector<std::string>& arguments, const Streams& streams) {
    if (arguments.empty()) {
        return streams.Usage("Befehl fehlt");
    }
    const std::string& name = arguments[0];
    if (name == "--help" || name == "-h") {
        Emit(streams.out, HelpText);
        return ToolSucceeded;
    }
    const auto command = std::find_if(Commands.begin(), Commands.end(),
                                      [&](const Command& c) { return name == c.name; });
    if (command == Commands.end()) {
        return streams.Usage("unbekannter Befehl " + QuotedForMessage(name));
    }
    std::vector<std::string> files;
    bool replace = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (command->replaces && argument == ReplaceOption) {
            replace = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            return streams.Usage("unbekannte Option " + QuotedForMessage(argument));
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() < command->fewestFiles || files.size() > command->mostFiles) {
        return streams.Usage(CallText(*command));
    }
    if (name == "export") {
        return Export(files, replace, streams, *command);
    }
    if (name == "import") {
        return Import(files, replace, streams);
    }
    return List(files[0], streams, *command);
}

} // namespace

std::optional<std::string> RefusedReplacement(const std::string& target, const std::string& source,
                                              bool replace) {
    HeldContents held;
    if (MayReplace(target, source, [&](const HeldContents& found) {
            held = found;
            return replace;
        })) {
        return std::nullopt;
    }
    return HeldContentsText(target, held) + " Sie wird nur mit " + std::string(ReplaceOption) +
           " ersetzt";
}

int RunStarTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const Streams streams{out, err, ProgramName};
    return RunAndTell(streams, [&] { return Run(arguments, streams); });
}
