// The application title that captions the program's message boxes, formed from the program
// file's name.
#pragma once

#include <string>
#include <string_view>

// The name without its folder, cut at its first ".", every character after the first in lower
// case ("ZENITOR.EXE" gives "Zenitor").
std::string ApplicationTitleFromProgramPath(std::string_view programPath);
