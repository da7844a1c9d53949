// A star file as a table on the terminal: the window's column names, each column as wide as its
// longest text, a blanked record as its number alone, control characters written as "\x1B".
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Hands the table to `write` in pieces of whole lines, reading the file once and holding only a
// block of records at a time: the widths of the columns are those of the first block's texts
// when the file holds no more; a longer file's columns are as wide as a star's texts can be.
// Plain files and pipes alike. Raises IoFailure, or what `write` raises.
void WriteStarTable(const std::string& starFile,
                    const std::function<void(std::string_view text)>& write);
