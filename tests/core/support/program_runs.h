// Runs a command line program of the build as a user runs it, in a folder, and reads back what
// it printed; the text of a PDF file it wrote, through pdftotext.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

struct Ran {
    int exit = -1;
    std::string out;
    std::string err;
};

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The argument in single quotes for the shell.
inline std::string Quoted(const std::string& argument) {
    std::string quoted = "'";
    for (char character : argument) {
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    }
    return quoted + "'";
}

// Root writes everywhere: a run without that power drops it first.
inline constexpr const char* kDropFileAccessPower =
    "capsh --drop=cap_dac_override,cap_dac_read_search -- -c ";

// Runs the program with the arguments in the folder, without the power to write everywhere
// when asked, after the shell's commands `before` (such as "ulimit -f 4 && ").
inline Ran RunProgramIn(const std::string& program, const std::filesystem::path& folder,
                        const std::vector<std::string>& arguments, bool withoutPower = false,
                        const std::string& before = "") {
    std::string line = before + Quoted(program);
    for (const std::string& argument : arguments) {
        line += " " + Quoted(argument);
    }
    if (withoutPower) {
        line = kDropFileAccessPower + Quoted(line);
    }
    const std::filesystem::path outFile = folder / ".out";
    const std::filesystem::path errFile = folder / ".err";
    const std::string command = "cd " + Quoted(folder.string()) + " && " + line + " >" +
                                Quoted(outFile.string()) + " 2>" + Quoted(errFile.string());
    const int status = std::system(command.c_str());
    Ran ran{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(outFile), ReadText(errFile)};
    std::filesystem::remove(outFile);
    std::filesystem::remove(errFile);
    return ran;
}

// The text without blanks, line breaks, page breaks and no-break spaces: a PDF's layout breaks
// lines where it likes.
inline std::string Condensed(const std::string& text) {
    std::string condensed;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.compare(at, 2, "\u00A0") == 0) {
            ++at;
        } else if (text[at] != ' ' && text[at] != '\n' && text[at] != '\f') {
            condensed += text[at];
        }
    }
    return condensed;
}
