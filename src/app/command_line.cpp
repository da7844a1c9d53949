/*
 * Each Take function searches argv from index 1, cuts what it recognises out of argc and argv in
 * place and hands back its value. Whatever is then left counts as unknown, so
 * RejectRemainingArguments has to run after them. A filled optional int is an exit status for the
 * caller to end with, and an empty one means go on. Refusals go to standard error, with status 2
 * for a bad argument and 1 for too few open files.
 */
#include "command_line.h"

#include <algorithm>
#include <iostream>
#include <string_view>

#include <sys/resource.h>

#include "stars/windows1252.h"
#include "window/zoom_steps.h"
#include "zenitor_version.h"

namespace {

constexpr std::string_view HelpText =
    "Aufruf: zenitor [--help | --version] [--sternhimmel] [--zoom PROZENT]\n"
    "\n"
    "Zenitor, Astronomie für die Schule: Kalender, kleine Sterndatenbank und Stern-Rechner.\n"
    "Die Sterndatenbank liest und schreibt die Sterndateien, deren Namen im Fenster\n"
    "eingegeben werden, im aktuellen Ordner; \"Beispieldatei\" öffnet dort \"sterne.txt\".\n"
    "\n"
    "  --help     zeigt diese Hilfe und endet\n"
    "  --version  zeigt die Versionsnummer und endet\n"
    "  --sternhimmel\n"
    "             öffnet beim Start auch das Fenster \"Sternhimmel\": der Himmel über\n"
    "             dem zuletzt gewählten Ort, jetzt\n"
    "  --startmeldung TEXT\n"
    "             zeigt TEXT beim Start in einem Meldungsfenster (für den Starter des\n"
    "             Startmenüs, der selbst kein Fenster zeigen kann)\n"
    "  --zoom PROZENT\n"
    "             zeigt alle Fenster in dieser Größe, 100 bis 250 (175 etwa für einen\n"
    "             Beamer); im Programm ändern Strg+Plus, Strg+Minus und Strg+0 sie\n"
    "\n"
    "Weitere Optionen gibt es nicht. Die Optionen von Qt, etwa -platform oder -style,\n"
    "werden an Qt weitergegeben.\n";

// Removes `count` arguments from `index` on; argv[argc] stays the null pointer that ends the list.
void RemoveArguments(int& argc, char* argv[], int index, int count) {
    // The last pass copies argv[argc], the null pointer itself. With argc 4, index 1 and count 2,
    // argv[3] moves to 1 and argv[4] to 2, and argc becomes 2. Callers must keep index + count
    // within argc.
    for (int moved = index; moved + count <= argc; ++moved) {
        argv[moved] = argv[moved + count];
    }
    argc -= count;
}

// A null `given` means that nothing followed the option, and the message then quotes no value.
int RefuseZoom(const char* given) {
    std::cerr << "zenitor: " << ZoomOption << " erwartet eine Größe in Prozent von "
              << SmallestZoomPercent << " bis " << LargestZoomPercent;
    if (given != nullptr) {
        // Escaped: an argument's control characters must not steer the terminal.
        std::cerr << ", nicht \"" << EscapedControls(given) << '"';
    }
    std::cerr << ".\n";
    return 2;
}

} // namespace

// Looks at every position without regard to the other options, so in "--startmeldung --help" the
// second word still prints the help. The first match decides.
std::optional<int> AnswerInformationOption(int argc, const char* const argv[]) {
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--help") {
            std::cout << HelpText;
            return 0;
        }
        if (argument == "--version") {
            std::cout << "zenitor " << ZenitorVersion << '\n';
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<std::string> TakeStartMessage(int& argc, char* argv[]) {
    for (int index = 1; index + 1 < argc; ++index) {
        if (std::string_view(argv[index]) == StartMessageOption) {
            std::string text = argv[index + 1];
            // Only the first pair is taken. A second one stays in argv and is refused later as
            // unknown.
            RemoveArguments(argc, argv, index, 2);
            return text;
        }
    }
    return std::nullopt;
}

ZoomChoice TakeZoomOption(int& argc, char* argv[]) {
    const std::string_view option = ZoomOption;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        const char* given = nullptr;
        int taken = 1;
        if (argument == option) {
            if (index + 1 >= argc) {
                RemoveArguments(argc, argv, index, 1);
                return {std::nullopt, RefuseZoom(nullptr)};
            }
            given = argv[index + 1];
            taken = 2;
        } else if (argument.starts_with(option) && argument[option.size()] == '=') {
            // The argument differs from the option but starts with it, so it is longer and the
            // character after the prefix exists. In "--zoom=150" the '=' is at 6 and the size
            // begins at 7.
            given = argv[index] + option.size() + 1;
        } else {
            continue;
        }
        const std::optional<int> percent = ParseZoomPercent(given);
        if (!percent) {
            // argv keeps the option here, since the exit status already tells the caller to end.
            return {std::nullopt, RefuseZoom(given)};
        }
        RemoveArguments(argc, argv, index, taken);
        return {percent, std::nullopt};
    }
    return {};
}

bool TakeSkyWindowOption(int& argc, char* argv[]) {
    bool taken = false;
    // The index moves on only when nothing was removed, because a removal brings the next argument
    // to the same index. Stepping on would miss the second of two adjacent options.
    for (int index = 1; index < argc;) {
        if (std::string_view(argv[index]) == SkyWindowOption) {
            RemoveArguments(argc, argv, index, 1);
            taken = true;
        } else {
            ++index;
        }
    }
    return taken;
}

std::optional<int> RejectRemainingArguments(int argc, const char* const argv[]) {
    if (argc <= 1) {
        return std::nullopt;
    }
    // Escaped: an argument's control characters must not steer the terminal.
    std::cerr << "zenitor: unbekanntes Argument \"" << EscapedControls(argv[1])
              << "\"; zenitor --help zeigt die Aufrufmöglichkeiten.\n";
    return 2;
}

std::optional<int> RefuseTooFewOpenFiles() {
    constexpr rlim_t Enough = 1024;
    rlimit limit{};
    // A limit that cannot be read does not stop the start.
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= FewestOpenFiles) {
        return std::nullopt;
    }
    // A hard limit of 4096 gives 1024, one of 256 gives 256, and one of 32 gives 32, which is
    // below 64 and ends in the refusal.
    const rlim_t wanted =
        limit.rlim_max == RLIM_INFINITY ? Enough : std::min(limit.rlim_max, Enough);
    if (wanted >= FewestOpenFiles) {
        limit.rlim_cur = wanted;
        if (::setrlimit(RLIMIT_NOFILE, &limit) == 0) {
            return std::nullopt;
        }
    }
    std::cerr << "zenitor: Zu viele geöffnete Dateien: das Programm darf nur " << limit.rlim_cur
              << " Dateien zugleich geöffnet halten (ulimit -n), braucht aber mindestens "
              << FewestOpenFiles << ". Bitte mehr erlauben, etwa mit „ulimit -n 1024“.\n";
    return 1;
}
