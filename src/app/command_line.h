// The program's command line: --help and --version, answered before any window exists (so
// without a display); Qt takes its own options (-platform, -style, ...); --startmeldung TEXT,
// by which the desktop menu's launcher has a message shown that it could not show itself;
// --sternhimmel, which opens the sky window at the start; --zoom PERCENT, the size of every
// window (the desktop entry's "Beamer" starts with 175); nothing else is accepted.
#pragma once

#include <optional>
#include <string>

inline constexpr const char* StartMessageOption = "--startmeldung";
inline constexpr const char* SkyWindowOption = "--sternhimmel";
inline constexpr const char* ZoomOption = "--zoom";

// When an argument is --help or --version, prints the answer on standard output and returns
// the exit status 0; otherwise returns nothing and the program starts.
std::optional<int> AnswerInformationOption(int argc, const char* const argv[]);

// Takes "--startmeldung TEXT" out of argc and argv and returns TEXT. A "--startmeldung" without
// a text after it is left, to be refused as an unknown argument.
std::optional<std::string> TakeStartMessage(int& argc, char* argv[]);

// What "--zoom PERCENT" (or "--zoom=PERCENT") asked for: the size in percent, or, for a size that
// is no whole number from 100 to 250 or is missing, the exit status 2 after a message on
// standard error. Neither without the option.
struct ZoomChoice {
    std::optional<int> percent;
    std::optional<int> exitStatus;
};

// Takes the option and its size out of argc and argv.
ZoomChoice TakeZoomOption(int& argc, char* argv[]);

// The fewest files the program must be allowed to hold open at once: the display, Qt's and
// GLib's event loops (a pipe each, for every thread), fonts, file dialogs and star files. GLib
// ends the program without a word when it cannot make the pipe of an event loop, and nothing
// lets the program catch that, so the limit is looked at before Qt starts.
inline constexpr unsigned long FewestOpenFiles = 64;

// When the limit of open files (ulimit -n) is below FewestOpenFiles, raises it as far as the
// system's hard limit allows (to 1024 at most); when that is still too few, says so in German
// on standard error and returns the exit status 1.
std::optional<int> RefuseTooFewOpenFiles();

// Takes every "--sternhimmel" out of argc and argv; true when there was one: the program then
// starts with the window "Sternhimmel" open beside the main window.
bool TakeSkyWindowOption(int& argc, char* argv[]);

// To be called once Qt has taken its own options out of argv: when an argument is left, says
// so on standard error and returns the exit status 2; otherwise returns nothing.
std::optional<int> RejectRemainingArguments(int argc, const char* const argv[]);
