// Spreadsheet safety: a text that a spreadsheet would take for a formula (it begins with "=",
// "+", "-", "@", a tab or a carriage return and is no number) is exported behind a "'", as
// OWASP advises against CSV injection, and import takes exactly that "'" away again, so that
// export and import give back the same text. Numbers such as "-16,72" stay as they are.
#pragma once

#include <string>
#include <string_view>

// True when an exported field of the text begins with the guard's "'".
bool NeedsFormulaGuard(std::string_view text);

// The text as a field of an exported CSV file holds it.
std::string GuardedAgainstFormulas(std::string_view text);

// The text a field of an imported CSV file stands for: the guard's "'" taken away.
std::string_view WithoutFormulaGuard(std::string_view field);
