// The installed command line program meeting hostile input, as a shell runs it: arguments mixed
// up, files that are pipes, devices, loops of links or a full disk, bytes that are not what they
// claim, control characters, too little memory. Each case gives the exit status, the message
// exactly and the checksum of the file that must not be lost. And an import ended by a signal
// halfway through its write: the old file stays, and no temporary file is left.
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "exchange/star_csv_reader.h"
#include "exchange/star_csv_writer.h"
#include "star_test_files.h"
#include "stars/whole_files.h"

namespace {

namespace fs = std::filesystem;

// FNV-1a of the file's bytes, or "fehlt" for no file.
std::string Checksum(const std::string& path) {
    if (!fs::exists(fs::symlink_status(path))) {
        return "fehlt";
    }
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : ReadBytes(path)) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Ends the signals a shell would end the program by in their usual way, whatever the test
// program was given.
void DefaultSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        std::signal(signal, SIG_DFL);
    }
}

struct ProgramEnd {
    int status = -1; // the exit status, or -1 when ended by a signal
    int signal = 0;
    std::string err;
};

// Runs the command with bash in the folder, "$Z" naming the program; its standard error is
// caught.
ProgramEnd RunInShell(const std::string& command, const fs::path& folder) {
    const std::string errFile = (folder.parent_path() / "stderr.txt").string();
    const pid_t child = ::fork();
    if (child == 0) {
        DefaultSignals();
        if (::chdir(folder.c_str()) != 0 || std::freopen(errFile.c_str(), "w", stderr) == nullptr) {
            ::_exit(126);
        }
        ::setenv("Z", ZENITOR_STAR_TOOL, 1);
        ::execl("/bin/bash", "bash", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ProgramEnd run;
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        run.signal = WTERMSIG(status);
    }
    run.err = ReadBytes(errFile);
    return run;
}

// The folder of a case: a class's star file of 17 records, its CSV export, a pupil's notes
// shorter than a record, a star file of 3 records, and CSV files with a stray byte and with
// control characters.
struct Folder {
    TemporaryFolder temporary;
    fs::path path = temporary.Path() / "arbeit";

    Folder() {
        fs::create_directory(path);
        fs::copy_file(ZENITOR_EXAMPLE_FILE, File("klasse.txt"));
        WriteBytes(File("liste.csv"), StarCsvText(ReadEveryRecord(ZENITOR_EXAMPLE_FILE)));
        WriteBytes(File("notizen.txt"), "Sirius, Wega\n");
        WriteBytes(File("drei.txt"), RecordsBytes(1, 3));
        WriteBytes(File("streubyte.csv"), Header() +
                                              "Sirius;Großer Hund;A1V;6,75;-16,72;-1,46;2,64;nein\n"
                                              "Gro\xDF"
                                              "er Wagen;;;;;;;ja\n"
                                              "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöü;;;;;;;ja\n");
        WriteBytes(File("steuerzeichen.csv"), Header() + "Wega;;;;;;;\x1B[2J\x1B[31mja\n" +
                                                  std::string("Deneb;;;;;;;j\0a\n", 16));
    }

    std::string File(const std::string& name) const { return (path / name).string(); }

    static std::string Header() {
        return "Name;Sternbild;Spektralklasse;Rektaszension (h);Deklination (°);Größenklasse;"
               "Entfernung (pc);Nördl.Sternhimmel\n";
    }
};

struct HostileCase {
    const char* name;
    std::string command;
    int status;
    std::string err; // exactly
    std::string target;
    // The target's checksum afterwards: "" unchanged, else the name of a file of the folder
    // (as it was before) whose bytes it must hold, or "fehlt".
    std::string holds;
};

void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

class HostileInput : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileInput, LosesNothingAndSaysWhatIsWrong) {
#ifdef __SANITIZE_ADDRESS__
    if (GetParam().command.find("ulimit -v") != std::string::npos) {
        GTEST_SKIP() << "the sanitizer needs more addresses than any limit of memory leaves";
    }
#endif
    const Folder folder;
    const HostileCase& c = GetParam();
    const std::string holds = c.holds.empty()      ? Checksum(folder.File(c.target))
                              : c.holds == "fehlt" ? "fehlt"
                                                   : Checksum(folder.File(c.holds));
    const ProgramEnd run = RunInShell(c.command, folder.path);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(Checksum(folder.File(c.target)), holds) << c.target;
    for (const auto& entry : fs::directory_iterator(folder.path)) {
        EXPECT_EQ(entry.path().filename().string().find(".neu-"), std::string::npos)
            << "left behind: " << entry.path();
    }
}

const std::string Tool = "zenitor-sterne: ";

// The messages several cases end in.
std::string ReadNotWritten(const std::string& file) {
    return Tool + "Die Datei „" + file +
           "“ wird gelesen und darum nicht überschrieben; bitte eine andere Zieldatei nennen.\n";
}
std::string NeedsReplacing(const std::string& held) {
    return Tool + held + " Sie wird nur mit --ersetzen ersetzt.\n";
}
std::string Written(const std::string& file) {
    return Tool + "17 Datensätze nach „" + file + "“ geschrieben.\n";
}
const std::string CsvNamedAsStarFile =
    Tool + "„liste.csv“ ist eine CSV-Datei und keine Sterndatei; Aufruf: zenitor-sterne export "
           "STERNDATEI [CSVDATEI] [--ersetzen].\n";
const std::string FullOutput =
    Tool + "Die Standardausgabe kann nicht geschrieben werden: Zu wenig Speicherplatz.\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileInput,
    testing::Values(
        // Arguments mixed up: the CSV file named as star file, the star file as target.
        HostileCase{"ExportWithTheFilesSwapped", "\"$Z\" export liste.csv klasse.txt", 1,
                    CsvNamedAsStarFile, "klasse.txt", ""},
        HostileCase{"ExportWithTheFilesSwappedAndReplacing",
                    "\"$Z\" export liste.csv klasse.txt --ersetzen", 1, CsvNamedAsStarFile,
                    "klasse.txt", ""},
        HostileCase{"ExportOntoItself", "\"$Z\" export klasse.txt klasse.txt --ersetzen", 1,
                    ReadNotWritten("klasse.txt"), "klasse.txt", ""},
        HostileCase{"ExportOntoItselfThroughALink",
                    "ln -s klasse.txt verweis.txt && \"$Z\" export verweis.txt klasse.txt "
                    "--ersetzen",
                    1, ReadNotWritten("klasse.txt"), "klasse.txt", ""},
        HostileCase{"ExportOverRecords", "\"$Z\" export klasse.txt drei.txt", 1,
                    NeedsReplacing("Die Datei „drei.txt“ enthält 3 Datensätze."), "drei.txt", ""},
        HostileCase{"ExportOverRecordsWhenAskedTo", "\"$Z\" export klasse.txt drei.txt --ersetzen",
                    0, Written("drei.txt"), "drei.txt", "liste.csv"},
        HostileCase{"ImportOverAPupilsNotes", "\"$Z\" import liste.csv notizen.txt", 1,
                    NeedsReplacing("Die Datei „notizen.txt“ ist nicht leer (13 Bytes)."),
                    "notizen.txt", ""},
        HostileCase{"ImportOntoItself", "\"$Z\" import liste.csv liste.csv --ersetzen", 1,
                    ReadNotWritten("liste.csv"), "liste.csv", ""},
        // One stray byte in UTF-8: told with its line, the umlauts of the other lines intact.
        HostileCase{"ImportOfUtf8WithAStrayByte", "\"$Z\" import streubyte.csv neu.txt", 1,
                    Tool + "Die CSV-Datei „streubyte.csv“ wurde nicht übernommen (1 Problem):\n"
                           "Zeile 3: ungültiges Zeichen (Byte 0xDF); die Datei ist nicht "
                           "durchgehend UTF-8.\n",
                    "neu.txt", "fehlt"},
        // Pipes, named pipes and process substitutions are read to their end.
        HostileCase{"ExportOfAProcessSubstitution", "\"$Z\" export <(cat klasse.txt) > aus.csv", 0,
                    "", "aus.csv", "liste.csv"},
        HostileCase{"ImportOfAProcessSubstitution", "\"$Z\" import <(cat liste.csv) neu.txt", 0,
                    Written("neu.txt"), "neu.txt", "klasse.txt"},
        HostileCase{"ImportOfANamedPipe",
                    "mkfifo rohr && { cat liste.csv > rohr & } && \"$Z\" import rohr neu.txt", 0,
                    Written("neu.txt"), "neu.txt", "klasse.txt"},
        HostileCase{"ListOfAPipeIsTheListOfTheFile",
                    "\"$Z\" list klasse.txt > erwartet.txt && cat klasse.txt | \"$Z\" list "
                    "/dev/stdin > tabelle.txt && cmp erwartet.txt tabelle.txt",
                    0, "", "klasse.txt", ""},
        // Devices and folders are no files to read.
        HostileCase{"ListOfAnEndlessDevice", "\"$Z\" list /dev/zero", 1,
                    Tool + "„/dev/zero“ ist ein Gerät oder eine Pipe, keine Sterndatei.\n",
                    "klasse.txt", ""},
        HostileCase{"ImportOfAFolder", "mkdir ordner && \"$Z\" import ordner neu.txt", 1,
                    Tool + "„ordner“: Das ist ein Ordner, keine Datei.\n", "neu.txt", "fehlt"},
        // A full standard output.
        HostileCase{"ListToAFullDisk", "\"$Z\" list klasse.txt > /dev/full", 1, FullOutput,
                    "klasse.txt", ""},
        HostileCase{"ExportToAFullDisk", "\"$Z\" export klasse.txt > /dev/full", 1, FullOutput,
                    "klasse.txt", ""},
        // Clear German for a loop of links and for too little memory.
        HostileCase{"ListOfALoopOfLinks", "ln -s b a && ln -s a b && \"$Z\" list a", 1,
                    Tool + "„a“: Die symbolischen Verknüpfungen des Namens bilden eine "
                           "Schleife.\n",
                    "klasse.txt", ""},
        HostileCase{"ImportWithTooLittleMemory",
                    "head -c 64000000 /dev/zero | tr '\\0' '\\n' > leer.csv && "
                    "cp klasse.txt ziel.txt && ulimit -v 40000 && "
                    "\"$Z\" import leer.csv ziel.txt --ersetzen",
                    1, Tool + "Zu wenig Arbeitsspeicher.\n", "ziel.txt", "klasse.txt"},
        // Endless input and overlong lines end at once with a message, not in a full memory.
        HostileCase{"ImportOfEndlessZeros", "cat /dev/zero | \"$Z\" import /dev/stdin x.txt", 1,
                    Tool + "Die CSV-Datei „/dev/stdin“ wurde nicht übernommen: Zeile 1 ist länger "
                           "als 64 KiB.\n",
                    "x.txt", "fehlt"},
        HostileCase{"ImportOfALineBeyond64KiB",
                    "{ head -n 3 liste.csv; head -c 70000 /dev/zero | tr '\\0' x; echo; } > "
                    "lang.csv && \"$Z\" import lang.csv neu.txt",
                    1,
                    Tool + "Die CSV-Datei „lang.csv“ wurde nicht übernommen: Zeile 4 ist länger "
                           "als 64 KiB.\n",
                    "neu.txt", "fehlt"},
        HostileCase{"ImportOfALongLineOfCarriageReturns",
                    "{ head -n 3 liste.csv; head -c 70000 /dev/zero | tr '\\0' '\\r'; } > "
                    "alt.csv && \"$Z\" import alt.csv neu.txt && cmp neu.txt <(head -c 338 "
                    "klasse.txt)",
                    0, Tool + "2 Datensätze nach „neu.txt“ geschrieben.\n", "klasse.txt", ""},
        HostileCase{"ImportOfMoreThanAGibibyte",
                    "truncate -s 1073741825 riesig.csv && \"$Z\" import riesig.csv neu.txt", 1,
                    Tool + "Die CSV-Datei „riesig.csv“ wurde nicht übernommen: sie ist größer als "
                           "1 GiB.\n",
                    "neu.txt", "fehlt"},
        // Control characters are shown escaped, never sent to the terminal.
        HostileCase{"ControlCharactersInAProblem", "\"$Z\" import steuerzeichen.csv neu.txt", 1,
                    Tool + "Die CSV-Datei „steuerzeichen.csv“ wurde nicht übernommen (2 "
                           "Probleme):\n"
                           "Zeile 2: Nördl.Sternhimmel „\\x1B[2J\\x1B[31mja“ statt „ja“ oder "
                           "„nein“\n"
                           "Zeile 3: Nördl.Sternhimmel „j\\x00a“ statt „ja“ oder „nein“.\n",
                    "neu.txt", "fehlt"},
        HostileCase{"ControlCharactersInAFileName", "\"$Z\" list $'\\e[2J\\e[31mrot'", 1,
                    Tool + "„\\x1B[2J\\x1B[31mrot“: Datei nicht gefunden.\n", "klasse.txt", ""},
        // Targets that are no file to write: said as what they are, nothing written.
        HostileCase{"ImportIntoADevice", "\"$Z\" import liste.csv /dev/null --ersetzen", 1,
                    Tool + "„/dev/null“ ist ein Gerät oder eine Pipe, keine Sterndatei.\n",
                    "klasse.txt", ""},
        HostileCase{"ImportIntoAFolder", "mkdir ordner && \"$Z\" import liste.csv ordner", 1,
                    Tool + "„ordner“ ist ein Ordner, keine Sterndatei.\n", "liste.csv", ""},
        HostileCase{"ImportIntoACsvFile",
                    "cp liste.csv andere.csv && \"$Z\" import liste.csv andere.csv --ersetzen", 1,
                    Tool + "„andere.csv“ ist eine CSV-Datei und keine Sterndatei.\n", "andere.csv",
                    "liste.csv"},
        HostileCase{"ExportToStandardOutputByItsName",
                    "set -o pipefail; \"$Z\" export klasse.txt /dev/stdout | cat > aus.csv", 1,
                    Tool + "„/dev/stdout“: Das ist ein Gerät oder eine Pipe, keine Datei.\n",
                    "klasse.txt", ""},
        HostileCase{"ExportToAFolder", "mkdir ordner && \"$Z\" export klasse.txt ordner", 1,
                    Tool + "„ordner“: Das ist ein Ordner, keine Datei.\n", "klasse.txt", ""},
        // A link is followed on purpose: the file it names is created, and the link stays.
        HostileCase{"ImportIntoADanglingLink",
                    "mkdir ziel && ln -s ziel/neu.txt verweis.txt && \"$Z\" import liste.csv "
                    "verweis.txt && test -L verweis.txt",
                    0, Written("verweis.txt"), "ziel/neu.txt", "klasse.txt"},
        // A valid long name is written; its temporary name is a shorter one.
        HostileCase{"ImportIntoANameOf255Bytes",
                    "\"$Z\" import liste.csv " + std::string(251, 'n') + ".txt", 0,
                    Written(std::string(251, 'n') + ".txt"), std::string(251, 'n') + ".txt",
                    "klasse.txt"},
        // A file size limit is a full disk, told; the target stays whole.
        HostileCase{"ImportUnderAFileSizeLimit",
                    "cp klasse.txt ziel.txt && ulimit -f 2 && \"$Z\" import liste.csv ziel.txt "
                    "--ersetzen",
                    1, Tool + "„ziel.txt“: Zu wenig Speicherplatz.\n", "ziel.txt", "klasse.txt"},
        HostileCase{"ExportUnderAFileSizeLimit",
                    "cat klasse.txt klasse.txt klasse.txt > viel.txt && ulimit -f 2 && \"$Z\" "
                    "export viel.txt neu.csv",
                    1, Tool + "„neu.csv“: Zu wenig Speicherplatz.\n", "neu.csv", "fehlt"},
        HostileCase{"ExportToStandardOutputUnderAFileSizeLimit",
                    "cat klasse.txt klasse.txt klasse.txt > viel.txt && ulimit -f 2 && \"$Z\" "
                    "export viel.txt > neu.csv",
                    1,
                    Tool + "Die Standardausgabe kann nicht geschrieben werden: Zu wenig "
                           "Speicherplatz.\n",
                    "klasse.txt", ""}),
    [](const testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// An import ended by a signal while it writes its temporary file.

// A CSV text of the given number of stars.
std::string LargeCsv(int stars) {
    std::string text = Folder::Header();
    for (int star = 0; star < stars; ++star) {
        text += "Stern " + std::to_string(star) + ";Großer Hund;A1V;6,75;-16,72;-1,46;2,64;ja\n";
    }
    return text;
}

// Starts the command, and sends the signal as soon as the temporary file of its target appears.
// Returns how the program ended, or nothing when it finished before the signal could meet it.
std::optional<ProgramEnd> EndedBySignal(const fs::path& folder, int signal,
                                        const std::vector<std::string>& arguments,
                                        const std::string& target) {
    const int watch = ::inotify_init1(IN_CLOEXEC);
    if (watch < 0 || ::inotify_add_watch(watch, folder.c_str(), IN_CREATE) < 0) {
        return ProgramEnd{};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        DefaultSignals();
        if (::chdir(folder.c_str()) != 0) {
            ::_exit(126);
        }
        std::vector<char*> argv{const_cast<char*>("zenitor-sterne")};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(ZENITOR_STAR_TOOL, argv.data());
        ::_exit(127);
    }
    bool sent = false;
    pollfd ready{watch, POLLIN, 0};
    // Only a guard against a program that never writes: the event comes within moments.
    while (!sent && ::poll(&ready, 1, 60000) > 0) {
        alignas(inotify_event) char events[4096];
        const ssize_t got = ::read(watch, events, sizeof events);
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->len > 0 && std::string(event->name).starts_with("." + target + ".neu-")) {
                ::kill(child, signal);
                sent = true;
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);
    if (!sent) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ProgramEnd run;
    if (WIFSIGNALED(status)) {
        run.signal = WTERMSIG(status);
        return run;
    }
    run.status = WEXITSTATUS(status);
    return sent && run.status == 0 ? std::nullopt : std::optional<ProgramEnd>(run);
}

class SignalledImport : public testing::TestWithParam<int> {};

TEST_P(SignalledImport, LeavesTheOldFileAndNoTemporaryFile) {
    TemporaryFolder folder;
    fs::copy_file(ZENITOR_EXAMPLE_FILE, folder.File("ziel.txt"));
    const std::string before = Checksum(folder.File("ziel.txt"));
    std::optional<ProgramEnd> run;
    // A machine so fast that the write ends before the signal arrives gets a larger file.
    for (int stars = 400000; !run && stars <= 3200000; stars *= 2) {
        WriteBytes(folder.File("gross.csv"), LargeCsv(stars));
        run = EndedBySignal(folder.Path(), GetParam(),
                            {"import", "gross.csv", "ziel.txt", "--ersetzen"}, "ziel.txt");
    }
    ASSERT_TRUE(run.has_value()) << "every import ended before the signal";
    EXPECT_EQ(run->signal, GetParam()) << "exit status " << run->status;
    EXPECT_EQ(Checksum(folder.File("ziel.txt")), before);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"gross.csv", "ziel.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalledImport, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGINT    ? "Interrupt"
                                                : info.param == SIGTERM ? "Terminate"
                                                                        : "HangUp");
                         });

// kill -9 cannot be caught: the temporary file stays, but the target is the old file, whole,
// whether the import writes a star file or the export a CSV file. The next write of the same
// target that succeeds removes the file left behind, once it is an hour old.
struct KilledCommand {
    const char* name;
    std::vector<std::string> arguments;
    const char* target;
};

class KilledWhileWriting : public testing::TestWithParam<KilledCommand> {};

TEST_P(KilledWhileWriting, LeavesTheTargetAsItWas) {
    const KilledCommand& command = GetParam();
    TemporaryFolder folder;
    fs::copy_file(ZENITOR_EXAMPLE_FILE, folder.File(command.target));
    const std::string before = Checksum(folder.File(command.target));
    std::optional<ProgramEnd> run;
    for (int stars = 400000; !run && stars <= 3200000; stars *= 2) {
        const std::string csv = LargeCsv(stars);
        WriteBytes(folder.File("gross.csv"), csv);
        WriteEveryRecord(folder.File("gross.txt"), StarRecordsOfCsv(csv, "gross.csv"));
        run = EndedBySignal(folder.Path(), SIGKILL, command.arguments, command.target);
    }
    ASSERT_TRUE(run.has_value()) << "every command ended before the signal";
    EXPECT_EQ(run->signal, SIGKILL) << "exit status " << run->status;
    EXPECT_EQ(Checksum(folder.File(command.target)), before);

    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        if (entry.path().filename().string().starts_with("." + std::string(command.target) +
                                                         ".neu-")) {
            left.push_back(entry.path());
        }
    }
    ASSERT_EQ(left.size(), 1u) << "kill -9 leaves the temporary file";
    const std::time_t twoHoursAgo = std::time(nullptr) - 7200;
    const timespec times[2] = {{twoHoursAgo, 0}, {twoHoursAgo, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, left[0].c_str(), times, 0), 0);
    WriteBytes(folder.File("gross.csv"), LargeCsv(10));
    fs::copy_file(ZENITOR_EXAMPLE_FILE, folder.File("gross.txt"),
                  fs::copy_options::overwrite_existing);
    std::string again = "\"$Z\"";
    for (const std::string& argument : command.arguments) {
        again += " " + argument;
    }
    EXPECT_EQ(RunInShell(again, folder.Path()).status, 0);
    EXPECT_FALSE(fs::exists(left[0]));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, KilledWhileWriting,
    testing::Values(
        KilledCommand{"Import", {"import", "gross.csv", "ziel.txt", "--ersetzen"}, "ziel.txt"},
        KilledCommand{"Export", {"export", "gross.txt", "ziel.csv", "--ersetzen"}, "ziel.csv"}),
    [](const testing::TestParamInfo<KilledCommand>& info) { return info.param.name; });

} // namespace
