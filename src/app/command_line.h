// The program's command line: --help and --version, answered before any window exists (so
// without a display); Qt takes its own options (-platform, -style, ...); nothing else is
// accepted.
#pragma once

#include <optional>

// When an argument is --help or --version, prints the answer on standard output and returns
// the exit status 0; otherwise returns nothing and the program starts.
std::optional<int> AnswerInformationOption(int argc, const char* const argv[]);

// To be called once Qt has taken its own options out of argv: when an argument is left, says
// so on standard error and returns the exit status 2; otherwise returns nothing.
std::optional<int> RejectRemainingArguments(int argc, const char* const argv[]);
