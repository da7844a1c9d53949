// Qt's file dialogs as the star database window's CSV commands ask for file names, in German,
// and the plain message that tells what was written.
#pragma once

#include <string>

class QWidget;

// A CSV file to write, starting from a name beside the star file; empty when cancelled. An
// existing file is replaced only after the dialog's own question.
std::string ChooseCsvFileToWrite(QWidget* parent, const std::string& starFile);

// A CSV file to read; empty when cancelled.
std::string ChooseCsvFileToRead(QWidget* parent);

// A star file to write; empty when cancelled. The dialog does not ask before an existing file:
// the window asks its own question when the file holds records.
std::string ChooseStarFileToWrite(QWidget* parent);

// An information box with the application title and one "OK" button.
void TellWritten(QWidget* parent, const std::string& text);
