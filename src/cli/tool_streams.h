// The two streams of a command line program, and how it tells its user: a message on standard
// error after the program's name, as the failure box words it; wrong usage with the way to the
// help after it.
#pragma once

#include <exception>
#include <new>
#include <ostream>
#include <string>

#include "descriptor_output.h"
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

// Runs the program's work and returns its exit status; what stops it (a failure, too little
// memory, an internal fault, a standard output that took not all of it) is told, and the status
// is then that of bad input.
template <class Work> int RunAndTell(const ToolStreams& streams, Work work) {
    try {
        const int status = work();
        if (!streams.out.flush()) {
            streams.Tell(OutputFailureText(streams.out));
            return ToolBadInput;
        }
        return status;
    } catch (const Failure& failure) {
        streams.Tell(failure.ShownMessage());
    } catch (const std::bad_alloc&) {
        streams.Tell(OutOfMemoryFailure::Message);
    } catch (const std::exception& fault) {
        streams.Tell(std::string("Interner Fehler: ") + fault.what());
    }
    return ToolBadInput;
}
