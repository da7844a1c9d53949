// The command line program: each command once with good and once with bad input, wrong usage,
// and the installed program itself writing to its standard output.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "exchange/star_csv_writer.h"
#include "exchange/star_exchange.h"
#include "star_test_files.h"
#include "star_tool.h"
#include "stars/star_file.h"
#include "stars/whole_files.h"

namespace {

namespace fs = std::filesystem;

// Has plain "\n" line ends and no byte order mark, unlike the exported head. The import cases thus
// also show that such files are accepted.
const std::string CsvHeader = "Name;Sternbild;Spektralklasse;Rektaszension (h);Deklination (°);"
                              "Größenklasse;Entfernung (pc);Nördl.Sternhimmel\n";

// A hostile star file's record: ESC sequences and a NUL byte in its texts, which a record
// holds as bytes.
StarRecord WithControls() {
    StarRecord record = NumberedStar(1);
    // Writes length and characters directly, since typed control characters would become blanks.
    // Nothing checks the size here, so the bytes must fit the 20 characters of a text; the longest
    // used has 8.
    const auto put = [](RecordText& text, std::string_view bytes) {
        text.length = static_cast<unsigned char>(bytes.size());
        std::memcpy(text.chars, bytes.data(), bytes.size());
    };
    put(record.name, "Wega\x1B[2J");
    // The length is given because a view made from the literal alone would end at the NUL and hold
    // just "Le". With 6 it holds all of L, e, NUL, i, e, r.
    put(record.constellation, std::string_view("Le\0ier", 6));
    return record;
}

// The files every case starts from: a star file of two stars and a blanked record, a good CSV
// file of two stars and a faulty one.
struct Files {
    // Must stay the first member: members are initialized in the order of their declaration, and
    // each name below calls folder.File.
    TemporaryFolder folder;
    std::string stars = folder.File("sterne.txt");
    std::string goodCsv = folder.File("gut.csv");
    std::string badCsv = folder.File("schlecht.csv");
    // Never created. Cases use it both as a missing file and, with "/x.csv" added, as a path
    // through a missing folder.
    std::string missing = folder.File("fehlt.txt");
    // This name and csvOut are only reserved: neither file exists until the tool writes it, so a
    // refused command can be recognized by its absence.
    std::string newStars = folder.File("neu.txt");
    std::string csvOut = folder.File("aus.csv");
    std::string controls = folder.File("steuerzeichen.txt");

    Files() {
        // The last record is all zero bytes. It still counts as a record, so the tool speaks of 3
        // and lists a third line with nothing but its number.
        WriteBytes(stars, RecordsBytes(1, 2) + BytesOf(StarRecord{}));
        WriteBytes(controls, BytesOf(WithControls()));
        WriteBytes(goodCsv, CsvHeader + "Wega;Leier;A0V;18,62;38,78;0,03;7,68;ja\n"
                                        "Sirius;Großer Hund;A1V;6,75;-16,72;-1,46;2,64;nein\n");
        WriteBytes(badCsv, CsvHeader + "Wega;Leier;A0V;18,62;38,78;0,03;7,68;ja\n"
                                       "Abcdefghijabcdefghijk;;;;;;;nein\n");
    }
};

// Output for a terminal: the control characters escaped, none of them left.
void ExpectEscaped(const std::string& out) {
    // The doubled backslash looks for the four visible characters \x1B in the output, not for the
    // ESC byte they stand for.
    EXPECT_NE(out.find("Wega\\x1B[2J"), std::string::npos) << out;
    EXPECT_NE(out.find("Le\\x00ier"), std::string::npos) << out;
    EXPECT_EQ(out.find('\x1B'), std::string::npos);
    // Searches for a single character on purpose: as a string literal, "\0" would count as an
    // empty text, which is found in any output.
    EXPECT_EQ(out.find('\0'), std::string::npos);
}

struct ToolCase {
    const char* name;
    // A function and not a finished list, because the paths exist only once a test has made its
    // own Files, long after the cases were set up.
    std::function<std::vector<std::string>(const Files&)> arguments;
    int exit;
    std::function<std::string(const Files&)> err; // exactly
    // May be nullptr when exit code and error text say enough.
    std::function<void(const Files&, const std::string& out)> check;
};

// Lets googletest show a failed case by its name instead of by the bytes of its function objects.
void PrintTo(const ToolCase& c, std::ostream* out) {
    *out << c.name;
}

class StarTool : public testing::TestWithParam<ToolCase> {};

TEST_P(StarTool, ExitsAndTellsAsExpected) {
    // Each case gets a new folder, so an import that replaces the star file cannot affect another
    // case, and the order of the cases does not matter.
    const Files files;
    std::ostringstream out;
    std::ostringstream err;
    // Runs the tool inside the test process with string streams in place of the standard ones, so
    // both outputs can be compared exactly. It has to run before the checks, which read its output
    // and the files it left.
    EXPECT_EQ(RunStarTool(GetParam().arguments(files), out, err), GetParam().exit);
    EXPECT_EQ(err.str(), GetParam().err(files));
    // An empty std::function counts as false, and calling one would throw std::bad_function_call.
    if (GetParam().check) {
        GetParam().check(files, out.str());
    }
}

std::function<std::string(const Files&)> Text(const std::string& text) {
    // Captured by value: the callers pass temporaries, which are gone long before the test calls
    // the function.
    return [text](const Files&) { return text; };
}

// Closes the message for wrong usage only. The cases with bad input expect their text without it,
// so the two kinds stay apart.
const std::string HelpHint = "Hilfe: zenitor-sterne --help\n";

// Columns are padded by characters, not bytes: "Größenkl." has 9 characters and 2 blanks behind
// it, so "1,1" is followed by 8 blanks to reach 11. The blanked record's line ends after its
// number, without trailing blanks.
const std::string ExpectedTable =
    "Nr.  Name     Sternbild  Spektralk.  Rektaszen.  Deklinat.  Größenkl.  Entf.in pc  "
    "nördl.SHi.\n"
    "  1  Stern 1  Bild 1     K1          1,5         -1         1,1        10          nein\n"
    "  2  Stern 2  Bild 2     K2          2,5         -2         1,2        20          ja\n"
    "  3\n";

std::vector<std::string> NamesOf(const std::vector<StarRecord>& records) {
    std::vector<std::string> names;
    for (const StarRecord& record : records) {
        // Joins name and flag so that one comparison covers both, along with number and order of
        // the records. Any flag other than 0 counts as north.
        names.push_back(record.name.Get() + (record.northFlag ? " N" : " S"));
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, StarTool,
    testing::Values(
        ToolCase{"ExportToAFile",
                 [](const Files& f) {
                     return std::vector<std::string>{"export", f.stars, f.csvOut};
                 },
                 ToolSucceeded,
                 [](const Files& f) {
                     // The count includes the blanked record, which gets a CSV line of its own.
                     return "zenitor-sterne: 3 Datensätze nach „" + f.csvOut + "“ geschrieben.\n";
                 },
                 [](const Files& f, const std::string& out) {
                     // The message goes to the error stream even on success, so standard output
                     // carries nothing but data.
                     EXPECT_EQ(out, "");
                     EXPECT_EQ(ReadBytes(f.csvOut), StarCsvText(ReadEveryRecord(f.stars)));
                 }},
        ToolCase{
            "ExportToStandardOutput",
            [](const Files& f) {
                // Without a target the CSV itself goes to standard output and no message is
                // written at all.
                return std::vector<std::string>{"export", f.stars};
            },
            ToolSucceeded, Text(""),
            [](const Files& f, const std::string& out) { EXPECT_EQ(out, StarFileAsCsv(f.stars)); }},
        ToolCase{"ExportToStandardOutputEscapesControlCharacters",
                 [](const Files& f) {
                     return std::vector<std::string>{"export", f.controls};
                 },
                 ToolSucceeded, Text(""),
                 [](const Files&, const std::string& out) {
                     ExpectEscaped(out);
                     // Carriage return and line feed are control characters as well, but as line
                     // ends they must pass unescaped, or the output would no longer be CSV lines.
                     EXPECT_NE(out.find("\r\n"), std::string::npos) << "line ends stay";
                 }},
        ToolCase{"ExportToAFileKeepsControlCharactersByteForByte",
                 [](const Files& f) {
                     return std::vector<std::string>{"export", f.controls, f.csvOut};
                 },
                 ToolSucceeded,
                 [](const Files& f) {
                     // A single record takes the singular "Datensatz", where the other cases have
                     // "Datensätze".
                     return "zenitor-sterne: 1 Datensatz nach „" + f.csvOut + "“ geschrieben.\n";
                 },
                 [](const Files& f, const std::string&) {
                     EXPECT_EQ(ReadBytes(f.csvOut), StarCsvText({WithControls()}));
                     // Looks for the raw ESC byte itself. The comparison above would also pass if
                     // the writer escaped it, because both sides come from the same writer.
                     EXPECT_NE(ReadBytes(f.csvOut).find("Wega\x1B[2J"), std::string::npos);
                 }},
        ToolCase{"ListShowsControlCharactersEscaped",
                 [](const Files& f) {
                     return std::vector<std::string>{"list", f.controls};
                 },
                 ToolSucceeded, Text(""),
                 [](const Files&, const std::string& out) { ExpectEscaped(out); }},
        ToolCase{"ExportOfAMissingFile",
                 [](const Files& f) {
                     return std::vector<std::string>{"export", f.missing, f.csvOut};
                 },
                 ToolBadInput,
                 [](const Files& f) {
                     // The message names the file that failed, here the source and not the target.
                     // In the next case it is the other way round.
                     return "zenitor-sterne: „" + f.missing + "“: Datei nicht gefunden.\n";
                 },
                 [](const Files& f, const std::string&) { EXPECT_FALSE(fs::exists(f.csvOut)); }},
        ToolCase{"ExportIntoAMissingFolder",
                 [](const Files& f) {
                     return std::vector<std::string>{"export", f.stars, f.missing + "/x.csv"};
                 },
                 ToolBadInput,
                 [](const Files& f) {
                     return "zenitor-sterne: „" + f.missing + "/x.csv“: " + IoErrorMessage(3) +
                            ".\n";
                 },
                 nullptr},
        ToolCase{"ImportIntoANewFile",
                 [](const Files& f) {
                     return std::vector<std::string>{"import", f.goodCsv, f.newStars};
                 },
                 ToolSucceeded,
                 [](const Files& f) {
                     return "zenitor-sterne: 2 Datensätze nach „" + f.newStars + "“ geschrieben.\n";
                 },
                 [](const Files& f, const std::string&) {
                     // "ja" and "nein" in the CSV come back as N and S, and the records keep the
                     // order of the lines.
                     EXPECT_EQ(NamesOf(ReadEveryRecord(f.newStars)),
                               (std::vector<std::string>{"Wega N", "Sirius S"}));
                 }},
        ToolCase{"ImportOfAFaultyFileWritesNothing",
                 [](const Files& f) {
                     return std::vector<std::string>{"import", f.badCsv, f.newStars};
                 },
                 ToolBadInput,
                 [](const Files& f) {
                     return "zenitor-sterne: Die CSV-Datei „" + f.badCsv +
                            "“ wurde nicht übernommen (1 Problem):\n"
                            "Zeile 3: Name länger als 20 Zeichen.\n";
                 },
                 [](const Files& f, const std::string&) { EXPECT_FALSE(fs::exists(f.newStars)); }},
        ToolCase{"ImportOverRecordsIsRefused",
                 [](const Files& f) {
                     return std::vector<std::string>{"import", f.goodCsv, f.stars};
                 },
                 ToolBadInput,
                 [](const Files& f) {
                     // Blanked records count here too: the file is protected for its 3 records,
                     // not just for the 2 with text.
                     return "zenitor-sterne: Die Datei „" + f.stars +
                            "“ enthält 3 Datensätze. Sie wird nur mit --ersetzen ersetzt.\n";
                 },
                 [](const Files& f, const std::string&) {
                     EXPECT_EQ(ReadBytes(f.stars), RecordsBytes(1, 2) + BytesOf(StarRecord{}));
                 }},
        ToolCase{"ImportOverRecordsWhenAskedTo",
                 [](const Files& f) {
                     // The option stands before the file names here, although the usage text puts
                     // it last.
                     return std::vector<std::string>{"import", "--ersetzen", f.goodCsv, f.stars};
                 },
                 ToolSucceeded,
                 [](const Files& f) {
                     return "zenitor-sterne: 2 Datensätze nach „" + f.stars + "“ geschrieben.\n";
                 },
                 [](const Files& f, const std::string&) {
                     // The whole file is replaced: none of the 3 old records remains behind the 2
                     // new ones.
                     EXPECT_EQ(NamesOf(ReadEveryRecord(f.stars)),
                               (std::vector<std::string>{"Wega N", "Sirius S"}));
                 }},
        ToolCase{"List",
                 [](const Files& f) {
                     return std::vector<std::string>{"list", f.stars};
                 },
                 ToolSucceeded, Text(""),
                 [](const Files&, const std::string& out) { EXPECT_EQ(out, ExpectedTable); }},
        ToolCase{"ListOfAFolder",
                 [](const Files& f) {
                     return std::vector<std::string>{"list", f.folder.Path().string()};
                 },
                 ToolBadInput,
                 [](const Files& f) {
                     return "zenitor-sterne: „" + f.folder.Path().string() +
                            "“ ist ein Ordner, keine Sterndatei.\n";
                 },
                 nullptr},
        ToolCase{"Help", [](const Files&) { return std::vector<std::string>{"--help"}; },
                 ToolSucceeded, Text(""),
                 [](const Files&, const std::string& out) {
                     // rfind with position 0 can match only at the start, so this checks how the
                     // text begins without searching the rest.
                     EXPECT_EQ(out.rfind("Aufruf: zenitor-sterne BEFEHL", 0), 0u);
                     EXPECT_NE(out.find("--ersetzen"), std::string::npos);
                 }},
        ToolCase{"NoCommand", [](const Files&) { return std::vector<std::string>{}; },
                 ToolWrongUsage, Text("zenitor-sterne: Befehl fehlt.\n" + HelpHint), nullptr},
        ToolCase{"UnknownCommand",
                 [](const Files&) {
                     // "a" does not exist, yet the complaint is about the command: it is judged
                     // before its files are touched.
                     return std::vector<std::string>{"sortieren", "a"};
                 },
                 ToolWrongUsage,
                 Text("zenitor-sterne: unbekannter Befehl „sortieren“.\n" + HelpHint), nullptr},
        ToolCase{"TooFewFiles",
                 [](const Files& f) {
                     // The answer is the usage line of this one command, not the general help.
                     return std::vector<std::string>{"import", f.goodCsv};
                 },
                 ToolWrongUsage,
                 Text("zenitor-sterne: Aufruf: zenitor-sterne import CSVDATEI STERNDATEI "
                      "[--ersetzen].\n" +
                      HelpHint),
                 nullptr},
        ToolCase{"TooManyFiles",
                 [](const Files& f) {
                     return std::vector<std::string>{"list", f.stars, f.stars};
                 },
                 ToolWrongUsage,
                 Text("zenitor-sterne: Aufruf: zenitor-sterne list STERNDATEI.\n" + HelpHint),
                 nullptr},
        ToolCase{"ReplacingIsNoOptionOfList",
                 [](const Files& f) {
                     // An option known to import is still unknown to list, and it is refused
                     // although the remaining file alone would be a correct call.
                     return std::vector<std::string>{"list", "--ersetzen", f.stars};
                 },
                 ToolWrongUsage,
                 Text("zenitor-sterne: unbekannte Option „--ersetzen“.\n" + HelpHint), nullptr}),
    [](const testing::TestParamInfo<ToolCase>& info) { return info.param.name; });

// The program itself, as the build and a shell run it.
int ExitStatusOf(const std::string& command, std::string& out) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        // Exit statuses run from 0 to 255, so -1 cannot be mistaken for one. It also stands for a
        // program ended by a signal.
        return -1;
    }
    char buffer[4096];
    std::size_t read = 0;
    // Reads to the end before closing: a program with more output than the pipe holds would
    // otherwise be cut off while writing.
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        // Appends by count and not as a C string, so NUL bytes in the output are kept. Earlier
        // contents of out stay in front.
        out.append(buffer, read);
    }
    const int status = ::pclose(pipe);
    // pclose gives a wait status, not the exit status, so it has to be taken apart first.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StarToolProgram, WritesTheCsvBytesToItsStandardOutput) {
    std::string out;
    // The single quotes keep paths with blanks together in the shell. Starting from a std::string
    // makes + join texts, which two plain literals cannot do.
    EXPECT_EQ(ExitStatusOf(std::string("'") + ZENITOR_STAR_TOOL + "' export '" +
                               ZENITOR_EXAMPLE_FILE + "'",
                           out),
              ToolSucceeded);
    // Holds because the example's output has no control characters apart from line ends; others
    // would be escaped on standard output and differ from the file's CSV.
    EXPECT_EQ(out, StarFileAsCsv(ZENITOR_EXAMPLE_FILE));
}

TEST(StarToolProgram, AnswersWrongUsageWithStatus2) {
    std::string out;
    // The error text is discarded by the shell, so only the status and standard output are left to
    // check.
    EXPECT_EQ(ExitStatusOf(std::string("'") + ZENITOR_STAR_TOOL + "' export 2>/dev/null", out),
              ToolWrongUsage);
    // Complaints must not reach standard output, where a redirected export would store them as
    // CSV.
    EXPECT_EQ(out, "");
}

} // namespace
