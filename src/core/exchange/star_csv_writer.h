// Star records as a CSV text that LibreOffice Calc and Excel open correctly on a German
// desktop: UTF-8 with a byte-order mark, ";" between fields, CRLF line ends, a header line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stars/star_record.h"

inline constexpr char StarCsvSeparator = ';';

// One line per record, in order. A field holding ";", a quote or a line break is quoted, its
// quotes doubled. A blanked record (every text empty) is a line of empty fields, so that line
// numbers keep telling the record's position in the file.
std::string StarCsvText(const std::vector<StarRecord>& records);

// The field as it stands between separators.
std::string CsvField(std::string_view text, char separator);
