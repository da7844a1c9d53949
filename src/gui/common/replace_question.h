// The question before something the user may lose, and the program's replacing rule with it: a
// question box with "Ja" and "Nein", "Nein" the default answer and the one of Escape, its text
// shown as plain text (it holds typed file names). The star database's binder asks it, and so
// does every dialog that writes a whole file of its own.
#pragma once

#include <string>

class QWidget;

// Asks the question over `parent`; true for "Ja".
bool AnswerIsYes(QWidget* parent, const std::string& question);

// True when the named file, of another kind than star files (a PDF), may be written now: it is
// missing or empty, or it holds something and the user agreed to its replacing. Raises
// StarFileInUseFailure when it is the star file the database has open, SameFileFailure when it
// is the file the command reads from (`readFile`; empty: none).
bool MayReplaceAfterAsking(QWidget* parent, const std::string& fileName,
                           const std::string& readFile = {});
