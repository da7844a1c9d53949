// The two streams of a command line program, and how it tells its user: a message on standard
// error after the program's name, as the failure box words it; wrong usage with the way to the
// help after it.
#pragma once

#include <ostream>
#include <string>

#include "numeric/failures.h"
#include "star_tool.h"

struct ToolStreams {
    std::ostream& out;
    std::ostream& err;
    const char* program; // "zenitor-sterne"

    void Tell(const std::string& message) const {
        err << program << ": " << TextForFailureBox(message) << "\n";
    }

    // Wrong usage: what is wrong, and where help is; the exit status of wrong usage.
    int Usage(const std::string& message) const {
        Tell(message);
        err << "Hilfe: " << program << " --help\n";
        return ToolWrongUsage;
    }
};
