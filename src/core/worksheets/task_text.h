// The words and numbers of a task: a typed number as a textbook prints it, a value a task takes
// from another page's result, rounded as a textbook would give it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pages/page.h"

// "5,97E24" as "5,97 · 10²⁴", "384400" as "384 400" (the groups of three divided by a no-break
// space), "-16" as "−16": a number as typed into a field, as the sheet prints it.
std::string Shown(std::string_view typed);

// What a task asks about, as a sheet tells its tasks apart: a body by its name without article
// ("Die Erde" is "Erde"), a pair by both names in the order of the alphabet ("Erde und Mond").
std::string Body(std::string_view nominative);
std::string Pair(std::string_view first, std::string_view second);

// The sentence with "{}" replaced by the text.
std::string Filled(std::string_view sentence, const std::string& text);

// The text a page writes into its field `field` when "Start" runs on these texts; used where a
// task's given value is itself the result of a page ("the force is 1,98 · 10²⁰ N").
std::string PageResult(const PageDescription& page, const std::vector<std::string>& texts,
                       std::size_t field, int choice = -1);

// A written number rounded to `digits` significant digits as a textbook gives it: "1,98E20",
// "1400", "0,00379"; a number below a million is written out without an exponent.
std::string Significant(const std::string& written, int digits);

// A written number rounded to `decimals` decimals: "7,11", "-279".
std::string WithDecimals(const std::string& written, int decimals);
