// A worksheet as PDF: the sheet with its title, its number and its numbered tasks, and the
// answer key with each task's results exactly as its page writes them and its worked solution.
// Needs a QGuiApplication (the offscreen platform will do).
#pragma once

#include <string>

#include <QByteArray>

#include "worksheets/worksheet.h"

// Where the answer key goes.
enum class KeyPlacement {
    AfterPageBreak, // in the sheet's file, on a page of its own after the tasks
    OwnFile,        // in a file of its own
};

// The sheet's PDF, with the key after a page break when asked for.
QByteArray SheetPdf(const Worksheet& sheet, KeyPlacement key);

// The key's PDF alone.
QByteArray KeyPdf(const Worksheet& sheet);

// Raises a Failure when the sheet and its key would be one file: the same name, a link to the
// other, a hard link, or another spelling of the same path.
void CheckTwoFiles(const std::string& sheetFile, const std::string& keyFile);

// Writes the sheet into `sheetFile` and, for a key of its own, the key into `keyFile`. Each file
// is written beside its target and put in its place only when whole, so a failure leaves the
// target as it was; when the key cannot be written, a sheet file made new by this call is
// removed again. Raises a Failure with a German message naming the file.
void WriteWorksheet(const Worksheet& sheet, const std::string& sheetFile, KeyPlacement key,
                    const std::string& keyFile);
