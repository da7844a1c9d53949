// Texts are Windows-1252 in star records and UTF-8 everywhere else.
#pragma once

#include <string>
#include <string_view>

// Each character Windows-1252 lacks, and each byte that is not valid UTF-8, becomes "?".
std::string Utf8ToWindows1252(std::string_view utf8);
std::string Windows1252ToUtf8(std::string_view windows1252);
