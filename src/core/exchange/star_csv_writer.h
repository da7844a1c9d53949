// Star records as a CSV text that LibreOffice Calc and Excel open correctly on a German
// desktop: UTF-8 with a byte-order mark, ";" between fields, CRLF line ends, a header line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stars/star_record.h"

inline constexpr char StarCsvSeparator = ';';

// One line per record, in order. A field holding ";", a quote or a line break is quoted, its
// quotes doubled; a text a spreadsheet would take for a formula is guarded by a "'" (see
// formula_guard.h). A blanked record (every text empty) is a line of empty fields, so that line
// numbers keep telling the record's position in the file.
std::string StarCsvText(const std::vector<StarRecord>& records);

// The byte-order mark and the header line that begin the text.
std::string StarCsvHead();

// What becomes of the control characters of a record's texts (ESC, NUL, ...): kept byte for
// byte in a file, escaped ("\x1B") on a terminal, where they would steer it.
enum class CsvControls { Kept, Escaped };

// Appends the line of one record.
void AppendStarCsvLine(std::string& out, const StarRecord& record,
                       CsvControls controls = CsvControls::Kept);

// The field as it stands between separators.
std::string CsvField(std::string_view text, char separator);
