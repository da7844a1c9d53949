/*
 * Turns one command line into a worksheet PDF whose answer key stands either behind a page break
 * in the same file or in a file of its own. RunSheetTool hands Run to RunAndTell; Run answers a
 * call for help first, lets Read fill a Request, asks MayWrite about each target and then draws
 * and writes the sheet. A wrong argument or a refused target therefore ends the call before a
 * worksheet is drawn. Read reports an error as a returned text, which Run passes on to the usage
 * message.
 */
#include "sheet_tool.h"

#include <charconv>
#include <exception>
#include <optional>
#include <string_view>

#include "numeric/failures.h"
#include "star_tool.h"
#include "stars/replacing.h"
#include "stars/star_file_texts.h"
#include "stars/windows1252.h"
#include "tool_streams.h"
#include "worksheet_pdf.h"
#include "worksheets/worksheet.h"

namespace {

constexpr const char* ProgramName = "zenitor-blatt";

// The help text spells out this 10 once more ("ohne: 10"), so both change together.
constexpr int DefaultTaskCount = 10;

std::string PageNames() {
    std::string names;
    for (const SheetPage& page : SheetPages()) {
        names += (names.empty() ? "" : ", ") + std::string(page.name);
    }
    return names;
}

std::string HelpText() {
    std::string pages;
    for (const SheetPage& page : SheetPages()) {
        std::string name(page.name);
        // Pads the name with spaces so that the groups line up: two spaces and 20 characters put
        // them in column 23. resize also cuts, so a name has to stay below 20 bytes to appear
        // whole with a gap behind it.
        name.resize(20, ' ');
        pages += "  " + name + std::string(page.group) + ": " + std::string(page.title) + "\n";
    }
    // The limits in this text (1 to 30 tasks, numbers 1 to 999999) are written out, while Read
    // takes its limits from constants; a change there has to be repeated here.
    return "Aufruf: zenitor-blatt [--seiten SEITEN] [--aufgaben ANZAHL] --nummer NUMMER\n"
           "                     BLATT.pdf [--loesungen LOESUNGEN.pdf] [--ersetzen]\n"
           "\n"
           "Schreibt ein Aufgabenblatt mit Aufgaben zu den Seiten des Sternrechners von Zenitor\n"
           "als PDF-Datei und dazu die Lösungen: jedes Ergebnis so, wie der Rechner es ausgibt,\n"
           "mit seinem Rechenweg.\n"
           "\n"
           "Optionen:\n"
           "  --seiten SEITEN      Seiten, durch Kommas getrennt (ohne: alle Seiten)\n"
           "  --aufgaben ANZAHL    Zahl der Aufgaben, 1 bis 30 (ohne: 10)\n"
           "  --nummer NUMMER      Nummer des Blatts, 1 bis 999999; dieselbe Nummer ergibt\n"
           "                       mit denselben Seiten wieder dasselbe Blatt\n"
           "  --loesungen DATEI    die Lösungen als eigene PDF-Datei (ohne: nach einem\n"
           "                       Seitenumbruch im Aufgabenblatt)\n"
           "  --ersetzen           ersetzt eine Zieldatei, die nicht leer ist (ohne: sie\n"
           "                       bleibt, wie sie ist)\n"
           "  --help               zeigt diese Hilfe\n"
           "\n"
           "Seiten:\n" +
           pages +
           "\n"
           "Beispiel: zenitor-blatt --seiten kepler,fotometrisch --aufgaben 12 --nummer 4711 "
           "blatt.pdf\n"
           "\n"
           "Rückgabewert: 0 bei Erfolg, 1 wenn eine Datei nicht geschrieben werden kann, 2 bei\n"
           "falschem Aufruf.\n";
}

using Streams = ToolStreams;

// What the arguments ask for.
struct Request {
    // Not owned: the pointers come from FindSheetPage and SheetPages(). After a successful Read
    // the list holds at least one page.
    std::vector<const SheetPage*> pages;
    int tasks = DefaultTaskCount;
    // Has no default; Read refuses a call without it, which is why Run may dereference it
    // unchecked.
    std::optional<std::uint64_t> number;
    std::string sheetFile;
    // Empty means that the key goes into the sheet's own file, after a page break.
    std::string keyFile;
    bool replace = false;
};

// A whole number in [first, last], or none.
std::optional<std::uint64_t> WholeNumber(std::string_view text, std::uint64_t first,
                                         std::uint64_t last) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars skips no blanks, takes no plus sign and stops at the first foreign character, so
    // "12a" ends before the "a" and fails the end check. Empty text and a number too large for 64
    // bits come back as an error.
    if (error != std::errc() || end != text.data() + text.size() || value < first || value > last) {
        return std::nullopt;
    }
    return value;
}

// Reads the arguments into the request; the message of the first that is wrong, if any.
std::optional<std::string> Read(const std::vector<std::string>& arguments, Request& request) {
    // Gathered first and counted after the loop, so the file name may stand before, between or
    // after the options.
    std::vector<std::string> files;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        std::string option = arguments[index];
        std::string value;
        // A lone "-" has size 1 and counts as a file name.
        const bool isOption = option.size() > 1 && option[0] == '-';
        if (!isOption) {
            files.push_back(option);
            continue;
        }
        // Compared before the split at "=", so "--ersetzen=x" does not count as consent to
        // replace; it ends below as an unknown option.
        if (option == ReplaceOption) {
            request.replace = true;
            continue;
        }
        // Splits at the first "=" only: "--loesungen=a=b.pdf" gives the value "a=b.pdf".
        if (const auto equals = option.find('='); equals != std::string::npos) {
            value = option.substr(equals + 1);
            option.erase(equals);
        } else if (option == "--seiten" || option == "--aufgaben" || option == "--nummer" ||
                   option == "--loesungen") {
            if (index + 1 == arguments.size()) {
                return "Wert für " + option + " fehlt";
            }
            // Takes the next argument whatever it looks like and moves the index past it, so that
            // the loop does not read it again as a file or an option.
            value = arguments[++index];
        }
        if (option == "--seiten") {
            // A repeated --seiten replaces the earlier list instead of adding to it.
            request.pages.clear();
            std::string_view rest = value;
            while (true) {
                const auto comma = rest.find(',');
                // For "kepler,fotometrisch" the first round takes "kepler" and leaves
                // "fotometrisch"; the second finds no comma, and substr with npos takes the rest.
                // An empty part, as in "a,,b", is looked up like any other name.
                const std::string name(rest.substr(0, comma));
                const SheetPage* page = FindSheetPage(name);
                if (page == nullptr) {
                    return "unbekannte Seite " + QuotedForMessage(name) +
                           " (bekannt: " + PageNames() + ")";
                }
                request.pages.push_back(page);
                if (comma == std::string_view::npos) {
                    break;
                }
                rest.remove_prefix(comma + 1);
            }
        } else if (option == "--aufgaben") {
            const auto count = WholeNumber(value, kFewestTasks, kMostTasks);
            if (!count) {
                return "--aufgaben: eine ganze Zahl von " + std::to_string(kFewestTasks) + " bis " +
                       std::to_string(kMostTasks) + " erwartet, nicht " + QuotedForMessage(value);
            }
            request.tasks = static_cast<int>(*count);
        } else if (option == "--nummer") {
            request.number = WholeNumber(value, kLowestSheetNumber, kHighestSheetNumber);
            if (!request.number) {
                return "--nummer: eine ganze Zahl von " + std::to_string(kLowestSheetNumber) +
                       " bis " + std::to_string(kHighestSheetNumber) + " erwartet, nicht " +
                       QuotedForMessage(value);
            }
        } else if (option == "--loesungen") {
            request.keyFile = value;
        } else {
            // Quotes the argument as typed, because option has already lost its "=value" part.
            return "unbekannte Option " + QuotedForMessage(arguments[index]);
        }
    }
    if (!request.number) {
        return "--nummer fehlt: die Nummer des Blatts";
    }
    if (files.size() != 1) {
        return files.empty()
                   ? "die PDF-Datei für das Aufgabenblatt fehlt"
                   : "nur eine Datei für das Aufgabenblatt, nicht " + std::to_string(files.size());
    }
    request.sheetFile = files[0];
    if (request.pages.empty()) {
        for (const SheetPage& page : SheetPages()) {
            request.pages.push_back(&page);
        }
    }
    return std::nullopt;
}

// Replace only on purpose, as zenitor-sterne does: false, and said, when the target holds
// something and --ersetzen is not given. What a PDF file holds is bytes, not records.
bool MayWrite(const std::string& target, bool replace, const Streams& streams) {
    HeldContents held;
    // The callback keeps what was found, so that the refusal below can describe it, and answers
    // with whether --ersetzen was given.
    if (MayReplace(target, "", [&](const HeldContents& found) {
            held = {found.bytes, 0};
            return replace;
        })) {
        return true;
    }
    streams.Tell(HeldContentsText(target, held) + " Sie wird nur mit " +
                 std::string(ReplaceOption) + " ersetzt");
    return false;
}

// "mit 1 Aufgabe", "mit 12 Aufgaben".
std::string TaskCountText(std::size_t tasks) {
    return tasks == 1 ? std::string("1 Aufgabe") : std::to_string(tasks) + " Aufgaben";
}

int Run(const std::vector<std::string>& arguments, const Streams& streams) {
    // Help wins over everything else on the line, even over arguments that Read would refuse.
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            streams.out << HelpText();
            return ToolSucceeded;
        }
    }
    Request request;
    if (const auto wrong = Read(arguments, request)) {
        return streams.Usage(*wrong);
    }
    const KeyPlacement key =
        request.keyFile.empty() ? KeyPlacement::AfterPageBreak : KeyPlacement::OwnFile;
    if (key == KeyPlacement::OwnFile) {
        CheckTwoFiles(request.sheetFile, request.keyFile);
    }
    // Both targets are asked about before either is written; otherwise a refused key file would
    // leave behind a new sheet without its answers. After a first refusal the second file is not
    // asked about.
    if (!MayWrite(request.sheetFile, request.replace, streams) ||
        (key == KeyPlacement::OwnFile && !MayWrite(request.keyFile, request.replace, streams))) {
        return ToolBadInput;
    }
    const Worksheet sheet = DrawWorksheet(KindsOf(request.pages), request.tasks, *request.number);
    WriteWorksheet(sheet, request.sheetFile, key, request.keyFile);
    // Number and count come from the drawn sheet, not from the request, so the message tells what
    // was written.
    std::string told = "Blatt-Nr. " + std::to_string(sheet.number) + " mit " +
                       TaskCountText(sheet.tasks.size()) + " in " +
                       QuotedForMessage(request.sheetFile) + " geschrieben";
    told += key == KeyPlacement::OwnFile ? ", die Lösungen in " + QuotedForMessage(request.keyFile)
                                         : std::string(", die Lösungen nach einem Seitenumbruch");
    streams.Tell(told);
    return ToolSucceeded;
}

} // namespace

int RunSheetTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const Streams streams{out, err, ProgramName};
    return RunAndTell(streams, [&] { return Run(arguments, streams); });
}
