// The printed list of the stars of a star file: the database window's table, with every record
// of the file instead of its 17 rows, shared out among pages.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "stars/database_commands.h"
#include "stars/star_record.h"

// One row: the number, then the record's eight texts, under the table's column headings
// (StarTableHeader).
using StarListRow = std::array<std::string, StarTableColumns>;

// Every record that is not deleted, in file order, numbered from 1 as the table numbers its
// rows.
std::vector<StarListRow> StarListRows(const std::vector<StarRecord>& records);

// The rows of one page.
using StarListPage = std::vector<StarListRow>;

// The rows shared out among pages of at most `rowsPerPage` rows; at least one page.
std::vector<StarListPage> StarListPages(std::vector<StarListRow> rows, std::size_t rowsPerPage);
