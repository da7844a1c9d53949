// The command line program zenitor-sterne: star files to and from CSV files, and a star file
// as a table on the terminal. Messages are German and go to the error stream.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Exit statuses.
inline constexpr int ToolSucceeded = 0;
inline constexpr int ToolBadInput = 1;   // a file missing or unreadable, a CSV file with problems,
                                         // a full standard output
inline constexpr int ToolWrongUsage = 2; // an unknown command, too few or too many arguments

// The option without which export and import leave a file that holds something as it is.
inline constexpr const char* ReplaceOption = "--ersetzen";

// Replace only on purpose, on every command line: none when the target may be written now (it
// is missing or empty, or `replace` is given); else the German message that says what it holds
// and that it is replaced only with --ersetzen. Raises SameFileFailure when the target is the
// file the command reads from (`source`, empty: none).
std::optional<std::string> RefusedReplacement(const std::string& target, const std::string& source,
                                              bool replace);

// Runs the command given by the arguments (the program's name not among them); the exit status.
int RunStarTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
