// The program zenitor-blatt as a teacher runs it: good and bad arguments with their messages and
// exit statuses, and the text of the PDF files it writes, read back with pdftotext.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "program_runs.h"
#include "star_test_files.h"
#include "worksheets/worksheet.h"

namespace {

namespace fs = std::filesystem;

// Runs zenitor-blatt in the folder, without the power to write everywhere when asked, after the
// shell's commands `before` (such as "ulimit -f 4 && ").
Ran RunIn(const TemporaryFolder& folder, const std::vector<std::string>& arguments,
          bool withoutPower = false, const std::string& before = "") {
    // The program starts with the folder as its working directory, so a plain name such as
    // "blatt.pdf" lands there and appears in the messages just as it was typed.
    return RunProgramIn(ZENITOR_SHEET_TOOL, folder.Path(), arguments, withoutPower, before);
}

// The PDF's text as pdftotext gives it, without the page numbers at the pages' feet, condensed.
std::string PdfText(const fs::path& pdf) {
    // The text goes to a file beside the PDF, "blatt.pdf.txt" for "blatt.pdf", and is removed once
    // read, so that tests which look at the folder's content do not find it.
    const fs::path text = pdf.string() + ".txt";
    const std::string command =
        "pdftotext -enc UTF-8 " + Quoted(pdf.string()) + " " + Quoted(text.string());
    if (std::system(command.c_str()) != 0) {
        // ADD_FAILURE marks the test as failed and lets the function return a value; an ASSERT
        // would need a void function. The empty text returned here can therefore not make a test
        // pass.
        ADD_FAILURE() << "pdftotext failed on " << pdf;
        return {};
    }
    std::istringstream stream(ReadText(text));
    fs::remove(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    // A page number stands alone on a line, blank lines and the next page's form feed after it.
    std::string withoutPageNumbers;
    // Drops a line only if it is all digits and nothing but blank lines stand between it and the
    // page's end. Of the lines "3", "", "\fAufgabe" the "3" goes; a "3" followed by "", "km"
    // stays, as it belongs to a task.
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const bool digitsOnly = !lines[index].empty() &&
                                lines[index].find_first_not_of("0123456789") == std::string::npos;
        std::size_t next = index + 1;
        while (next < lines.size() && lines[next].empty()) {
            ++next;
        }
        const bool lastOfPage = next == lines.size() || lines[next].starts_with('\f');
        if (!(digitsOnly && lastOfPage)) {
            withoutPageNumbers += lines[index] + "\n";
        }
    }
    // Condensing has to come last: it removes the line breaks and form feeds by which the loop
    // above recognises a page number.
    return Condensed(withoutPageNumbers);
}

// Counts overlapping places too, since the search goes on one byte after each hit: "aa" is found
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

std::vector<const TaskKind*> KindsNamed(const std::vector<std::string>& names) {
    std::vector<const SheetPage*> pages;
    for (const std::string& name : names) {
        pages.push_back(FindSheetPage(name));
    }
    return KindsOf(pages);
}

std::vector<std::string> AllPageNames() {
    std::vector<std::string> names;
    for (const SheetPage& page : SheetPages()) {
        names.emplace_back(page.name);
    }
    return names;
}

// Each task's question in the sheet, and each of its results in the key under its number, in
// the order of the sheet.
void ExpectSheetAndKey(const Worksheet& sheet, const std::string& sheetText,
                       const std::string& keyText) {
    // The searches below would not notice a surplus task, so the number of tasks is checked first
    // by a mark that each of them carries once.
    EXPECT_EQ(Count(sheetText, "(Rechner:"), sheet.tasks.size());
    EXPECT_NE(sheetText.find("Blatt-Nr." + std::to_string(sheet.number)), std::string::npos);
    EXPECT_NE(keyText.find("Lösungen–Blatt-Nr." + std::to_string(sheet.number)), std::string::npos);
    std::size_t inSheet = 0;
    std::size_t inKey = 0;
    for (std::size_t index = 0; index < sheet.tasks.size(); ++index) {
        const WorksheetTask& task = sheet.tasks[index];
        // Each search starts at the previous hit, so a question that stands in the sheet before
        // its predecessor is not found. The question is condensed because the sheet's text is.
        inSheet = sheetText.find(Condensed(task.question), inSheet);
        ASSERT_NE(inSheet, std::string::npos) << task.question;
        // "Ergebnis:" directly after the number keeps task 1 from matching the heading of task 12:
        // "Aufgabe1Ergebnis:" is no part of "Aufgabe12Ergebnis:".
        inKey = keyText.find("Aufgabe" + std::to_string(index + 1) + "Ergebnis:", inKey);
        ASSERT_NE(inKey, std::string::npos) << "key of task " << index + 1;
        for (const std::string& result : task.answer.solution.results) {
            // The position moves on with every result. One that is missing under its own task but
            // turns up under the next carries the search past that task's heading, which is then
            // not found.
            inKey = keyText.find(Condensed(result), inKey);
            ASSERT_NE(inKey, std::string::npos) << "task " << index + 1 << ": " << result;
        }
    }
}

TEST(SheetTool, WritesTheSheetWithItsKeyAfterAPageBreak) {
    TemporaryFolder folder;
    const Ran ran = RunIn(folder, {"--seiten", "kepler,fotometrisch", "--aufgaben", "12",
                                   "--nummer", "4711", "blatt.pdf"});
    ASSERT_EQ(ran.exit, 0) << ran.err;
    // The report of success goes to the error stream, and the exit status alone tells it from a
    // failure.
    EXPECT_EQ(ran.err, "zenitor-blatt: Blatt-Nr. 4711 mit 12 Aufgaben in „blatt.pdf“ "
                       "geschrieben, die Lösungen nach einem Seitenumbruch.\n");
    const std::string text = PdfText(folder.Path() / "blatt.pdf");
    const std::size_t key = text.find("Lösungen–Blatt-Nr.4711");
    ASSERT_NE(key, std::string::npos);
    // The expected tasks are drawn here with the same pages, count and number as on the command
    // line, so the test needs no stored sheet. The text is cut at the key's heading, so a result
    // that stands only in the sheet's part does not count for the key.
    ExpectSheetAndKey(DrawWorksheet(KindsNamed({"kepler", "fotometrisch"}), 12, 4711),
                      text.substr(0, key), text.substr(key));
}

TEST(SheetTool, WritesTheKeyAsAFileOfItsOwn) {
    // 1 and 30 are the smallest and largest counts the program accepts. The call also covers the
    // "--option=value" form, an option after the file name, and a missing --seiten, which stands
    // for all pages.
    for (int count : {1, 30}) {
        TemporaryFolder folder;
        const Ran ran = RunIn(folder, {"--aufgaben=" + std::to_string(count), "--nummer=31",
                                       "blatt.pdf", "--loesungen", "loesungen.pdf"});
        ASSERT_EQ(ran.exit, 0) << ran.err;
        const std::string sheetText = PdfText(folder.Path() / "blatt.pdf");
        EXPECT_EQ(sheetText.find("Lösungen"), std::string::npos);
        ExpectSheetAndKey(DrawWorksheet(KindsNamed(AllPageNames()), count, 31), sheetText,
                          PdfText(folder.Path() / "loesungen.pdf"));
    }
}

TEST(SheetTool, TheSameNumberWritesTheSameTasksAnotherNumberOthers) {
    TemporaryFolder folder;
    ASSERT_EQ(RunIn(folder, {"--nummer", "8", "a.pdf"}).exit, 0);
    ASSERT_EQ(RunIn(folder, {"--nummer", "8", "b.pdf"}).exit, 0);
    ASSERT_EQ(RunIn(folder, {"--nummer", "9", "c.pdf"}).exit, 0);
    // The texts are compared and not the files' bytes, so the test asks for equal tasks, not for
    // identical PDF files.
    EXPECT_EQ(PdfText(folder.Path() / "a.pdf"), PdfText(folder.Path() / "b.pdf"));
    EXPECT_NE(PdfText(folder.Path() / "a.pdf"), PdfText(folder.Path() / "c.pdf"));
}

TEST(SheetTool, HelpNamesEveryPage) {
    TemporaryFolder folder;
    const Ran ran = RunIn(folder, {"--help"});
    EXPECT_EQ(ran.exit, 0);
    EXPECT_EQ(ran.err, "");
    for (const std::string& name : AllPageNames()) {
        // The blanks around the name make it a list entry of its own; a name that is only part of
        // a longer one does not count.
        EXPECT_NE(ran.out.find("  " + name + " "), std::string::npos) << name;
    }
}

#ifdef ZENITOR_SHEET_MANUAL
// The manual page as the build filled it names every page, in order, as roff prints the name to
// type ("stern\-zu\-stern").
TEST(SheetTool, ManualNamesEveryPage) {
    const std::string manual = ReadText(ZENITOR_SHEET_MANUAL);
    // What is left of "@ZENITOR" would be a placeholder that the build did not fill.
    EXPECT_EQ(manual.find("@ZENITOR"), std::string::npos);
    std::size_t at = manual.find("durch Kommas getrennt: ");
    ASSERT_NE(at, std::string::npos);
    for (const std::string& name : AllPageNames()) {
        std::string typed;
        for (char letter : name) {
            typed += letter == '-' ? std::string("\\-") : std::string(1, letter);
        }
        at = manual.find(typed, at);
        ASSERT_NE(at, std::string::npos) << name;
        // Going on behind the name just found demands the order of SheetPages() and keeps two
        // names from sharing one place in the text.
        at += typed.size();
    }
}
#endif

struct WrongCall {
    std::vector<std::string> arguments;
    std::string message; // the first line of the error stream
};

TEST(SheetTool, WrongCallsTellWhatIsWrongAndWriteNothing) {
    std::string allPages; // the pages' names in their order, each after a comma but the first
    for (const std::string& name : AllPageNames()) {
        allPages += (allPages.empty() ? "" : ", ") + name;
    }
    // The messages leave out the program's name and the help line, which the loop adds. The counts
    // 0 and 31 lie just outside the range. In the call with "--farbe rot" the message must name
    // the option, not complain of "rot" as a second file.
    const WrongCall calls[] = {
        {{"--seiten", "kepler,sonne", "--nummer", "1", "blatt.pdf"},
         "unbekannte Seite „sonne“ (bekannt: " + allPages + ")"},
        {{"--aufgaben", "0", "--nummer", "1", "blatt.pdf"},
         "--aufgaben: eine ganze Zahl von 1 bis 30 erwartet, nicht „0“."},
        {{"--aufgaben", "31", "--nummer", "1", "blatt.pdf"},
         "--aufgaben: eine ganze Zahl von 1 bis 30 erwartet, nicht „31“."},
        {{"--aufgaben", "abc", "--nummer", "1", "blatt.pdf"},
         "--aufgaben: eine ganze Zahl von 1 bis 30 erwartet, nicht „abc“."},
        {{"--nummer", "0", "blatt.pdf"},
         "--nummer: eine ganze Zahl von 1 bis 999999 erwartet, nicht „0“."},
        {{"--nummer", "5"}, "die PDF-Datei für das Aufgabenblatt fehlt."},
        {{"blatt.pdf"}, "--nummer fehlt: die Nummer des Blatts."},
        {{"--nummer", "5", "blatt.pdf", "noch.pdf"},
         "nur eine Datei für das Aufgabenblatt, nicht 2."},
        {{"--farbe", "rot", "--nummer", "5", "blatt.pdf"}, "unbekannte Option „--farbe“."},
        {{"--nummer", "5", "blatt.pdf", "--loesungen"}, "Wert für --loesungen fehlt."},
    };
    for (const WrongCall& call : calls) {
        // A fresh folder for each call ties a file left behind to the call that wrote it.
        // RunProgramIn has removed its own two output files by the time the folder is checked.
        TemporaryFolder folder;
        const Ran ran = RunIn(folder, call.arguments);
        // Status 2 means a call that could not be understood; a sheet that could not be written
        // ends with 1.
        EXPECT_EQ(ran.exit, 2) << call.message;
        EXPECT_EQ(ran.err, "zenitor-blatt: " + call.message + "\nHilfe: zenitor-blatt --help\n");
        EXPECT_TRUE(fs::is_empty(folder.Path())) << call.message;
    }
}

TEST(SheetTool, AnUnwritableFolderIsToldAndLeavesNoFile) {
    // Permissions do not hold root back, so as root the program runs under capsh without that
    // power, and the test is skipped where capsh is missing.
    const bool root = ::geteuid() == 0;
    if (root && std::system("command -v capsh >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "capsh is missing";
    }
    TemporaryFolder folder;
    const fs::path locked = folder.Path() / "gesperrt";
    fs::create_directory(locked);
    // Without the write permission no file can be created inside, while read and execute still let
    // the test look into the folder below.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string lockedSheet = (locked / "blatt.pdf").string();
    const auto run = [&](const std::vector<std::string>& arguments) {
        return RunIn(folder, arguments, root);
    };

    Ran ran = run({"--nummer", "3", lockedSheet});
    EXPECT_EQ(ran.exit, 1);
    EXPECT_EQ(ran.err, "zenitor-blatt: „" + lockedSheet +
                           "“ konnte nicht geschrieben werden: Dateizugriff verweigert.\n");

    // The sheet could be written, its key not: the new sheet goes again.
    ran = run({"--nummer", "3", "blatt.pdf", "--loesungen", (locked / "l.pdf").string()});
    EXPECT_EQ(ran.exit, 1);
    EXPECT_FALSE(fs::exists(folder.Path() / "blatt.pdf"));
    EXPECT_TRUE(fs::is_empty(locked));
    // Every entry counts, hidden ones included, so a temporary file left beside the sheet would
    // show up here as well.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path())) {
        ++files;
    }
    EXPECT_EQ(files, 1U) << "only the locked folder";
}

TEST(SheetTool, AFileNameInTheMessageCannotSteerTheTerminal) {
    TemporaryFolder folder;
    // The folder "fehlt" does not exist, so writing fails and the message has to repeat the name
    // with its escape character.
    const Ran ran = RunIn(folder, {"--nummer", "3", "fehlt/\x1b[2Jblatt.pdf"});
    EXPECT_EQ(ran.exit, 1);
    EXPECT_EQ(ran.err.find('\x1b'), std::string::npos) << ran.err;
    // The search stops at the colon and leaves the reason for the failure open.
    EXPECT_NE(ran.err.find("„fehlt/\\x1B[2Jblatt.pdf“ konnte nicht geschrieben werden: "),
              std::string::npos)
        << ran.err;
}

// Replace only on purpose, as zenitor-sterne does: a file that holds something, a star file
// too, is written over only with --ersetzen.
TEST(SheetTool, ReplacesAFileThatHoldsSomethingOnlyWithErsetzen) {
    TemporaryFolder folder;
    fs::copy_file(ZENITOR_EXAMPLE_FILE, folder.Path() / "sterne.txt");
    const std::string stars = ReadText(folder.Path() / "sterne.txt");
    // The star file is named as the sheet's own target: what counts is that it holds something,
    // whatever its ending.
    Ran ran = RunIn(folder, {"--nummer", "5", "sterne.txt"});
    EXPECT_EQ(ran.exit, 1);
    EXPECT_EQ(ran.err, "zenitor-blatt: Die Datei „sterne.txt“ ist nicht leer (" +
                           std::to_string(stars.size()) +
                           " Bytes). Sie wird nur mit --ersetzen ersetzt.\n");
    EXPECT_EQ(ReadText(folder.Path() / "sterne.txt"), stars);

    ASSERT_EQ(RunIn(folder, {"--nummer", "5", "blatt.pdf"}).exit, 0);
    // Only the key's file is in the way here, yet the sheet "neu.pdf" must not appear either, so
    // both targets have to be checked before the first is written.
    ran = RunIn(folder, {"--nummer", "6", "neu.pdf", "--loesungen", "blatt.pdf"});
    EXPECT_EQ(ran.exit, 1);
    EXPECT_FALSE(fs::exists(folder.Path() / "neu.pdf")) << "nothing written when one is refused";
    ran = RunIn(folder, {"--nummer", "6", "blatt.pdf", "--ersetzen"});
    EXPECT_EQ(ran.exit, 0) << ran.err;
    // The file held sheet 5 before, so finding number 6 shows that it was really replaced.
    EXPECT_NE(PdfText(folder.Path() / "blatt.pdf").find("Blatt-Nr.6"), std::string::npos);
}

// The sheet and its key are two files, however the second name reaches the first.
TEST(SheetTool, RefusesASheetAndKeyThatAreOneFile) {
    TemporaryFolder folder;
    ASSERT_EQ(RunIn(folder, {"--nummer", "5", "blatt.pdf"}).exit, 0);
    const std::string sheet = ReadText(folder.Path() / "blatt.pdf");
    fs::create_symlink("blatt.pdf", folder.Path() / "verweis.pdf");
    // A hard link cannot be resolved to another path as a symbolic link can; that both names mean
    // one file shows only in the file system's identity for it.
    fs::create_hard_link(folder.Path() / "blatt.pdf", folder.Path() / "zweiter-name.pdf");
    for (const std::string& key :
         {std::string("./blatt.pdf"), std::string("verweis.pdf"), std::string("zweiter-name.pdf"),
          (folder.Path() / "blatt.pdf").string()}) {
        // With --ersetzen given, the refusal cannot come from the check for files that already
        // hold something.
        const Ran ran =
            RunIn(folder, {"--nummer", "7", "blatt.pdf", "--loesungen", key, "--ersetzen"});
        EXPECT_EQ(ran.exit, 1) << key;
        EXPECT_EQ(ran.err, "zenitor-blatt: Aufgabenblatt und Lösungen brauchen zwei verschiedene "
                           "Dateien.\n")
            << key;
    }
    // Not there yet, one file all the same.
    const Ran ran = RunIn(folder, {"--nummer", "7", "neu.pdf", "--loesungen", "./neu.pdf"});
    EXPECT_EQ(ran.exit, 1);
    EXPECT_FALSE(fs::exists(folder.Path() / "neu.pdf"));
    // Compared byte for byte after all five refused runs: sheet 5 must still be there untouched.
    EXPECT_EQ(ReadText(folder.Path() / "blatt.pdf"), sheet);
}

TEST(SheetTool, TellsOneTaskInTheSingular) {
    TemporaryFolder folder;
    const Ran ran = RunIn(folder, {"--aufgaben", "1", "--nummer", "12", "blatt.pdf"});
    EXPECT_EQ(ran.exit, 0);
    EXPECT_EQ(ran.err, "zenitor-blatt: Blatt-Nr. 12 mit 1 Aufgabe in „blatt.pdf“ geschrieben, "
                       "die Lösungen nach einem Seitenumbruch.\n");
}

// Whatever a teacher's script hands over, no argument can steer the terminal.
TEST(SheetTool, ArgumentsInItsMessagesCannotSteerTheTerminal) {
    TemporaryFolder folder;
    // The escape character comes once in each place a message can quote: a page name, a count, a
    // sheet number and the name of an option.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--seiten", "\x1b[2Jkepler", "--nummer", "1", "b.pdf"},
          std::vector<std::string>{"--aufgaben", "\x1b[2J", "--nummer", "1", "b.pdf"},
          std::vector<std::string>{"--nummer", "\x1b[2J", "b.pdf"},
          std::vector<std::string>{"--\x1b[2J", "--nummer", "1", "b.pdf"}}) {
        const Ran ran = RunIn(folder, arguments);
        EXPECT_EQ(ran.exit, 2);
        EXPECT_EQ(ran.err.find('\x1b'), std::string::npos) << ran.err;
        // The character must stay visible as the text "\x1B"; dropping it silently would pass the
        // check above but not this one.
        EXPECT_NE(ran.err.find("\\x1B[2J"), std::string::npos) << ran.err;
    }
}

// A file size limit (ulimit -f) is told as a full disk; the program is not ended by the
// kernel's signal, and leaves no temporary file.
TEST(SheetTool, AFileSizeLimitIsToldAndLeavesNoFile) {
    TemporaryFolder folder;
    // The limit is set in the shell that runs the program and ends with it, so the test process
    // keeps its own. The redirected error stream falls under the same limit, which the short
    // message does not reach.
    const Ran ran = RunIn(folder, {"--nummer", "3", "blatt.pdf"}, false, "ulimit -f 4 && ");
    // Status 1 shows that the program ended by itself; an end by the signal would give another
    // value.
    EXPECT_EQ(ran.exit, 1);
    EXPECT_EQ(ran.err, "zenitor-blatt: „blatt.pdf“ konnte nicht geschrieben werden: Zu wenig "
                       "Speicherplatz.\n");
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

} // namespace
