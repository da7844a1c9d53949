// A star file as a table on the terminal: the window's column names, each column as wide as its
// longest text, a blanked record as its number alone, control characters written as "\x1B".
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Hands the table to `write` line by line, holding only a block of records at a time: a plain
// file is read twice, first for the widths of the columns. A pipe is read once; when it holds
// more than a block of records, the columns are as wide as a star's texts can be. Raises
// IoFailure, or what `write` raises.
void WriteStarTable(const std::string& starFile,
                    const std::function<void(std::string_view line)>& write);
