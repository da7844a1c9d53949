// The columns of a star list in a spreadsheet (CSV): one star a line, in record order, the
// north flag last as "ja" or "nein".
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "stars/star_file_kinds.h"
#include "stars/windows1252.h"

struct StarCsvColumn {
    std::string_view header;  // the header line's text
    std::string_view problem; // how a problem with the column names it
};

inline constexpr std::size_t StarCsvColumnCount = 8;

inline constexpr std::array<StarCsvColumn, StarCsvColumnCount> StarCsvColumns = {{
    {StarCsvFirstHeader, "Name"},
    {"Sternbild", "Sternbild"},
    {"Spektralklasse", "Spektralklasse"},
    {"Rektaszension (h)", "Rektaszension"},
    {"Deklination (°)", "Deklination"},
    {"Größenklasse", "Größenklasse"},
    {"Entfernung (pc)", "Entfernung"},
    {"Nördl.Sternhimmel", "Nördl.Sternhimmel"},
}};

// The seven texts come first; the north flag is the last column.
inline constexpr std::size_t StarCsvFlagColumn = StarCsvColumnCount - 1;

inline constexpr std::string_view CsvNorthYes = "ja";
inline constexpr std::string_view CsvNorthNo = "nein";
