// The bad calls of zenitor-himmel, each with its exit status and its message, as the tests of
// its table and of its star chart list them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

inline const std::string HelpHint = "Hilfe: zenitor-himmel --help\n";

struct BadCall {
    std::vector<std::string> arguments;
    int status;
    std::string err; // exactly
};

inline void PrintTo(const BadCall& call, std::ostream* out) {
    for (const std::string& argument : call.arguments) {
        *out << argument << " ";
    }
}
