// The command line program zenitor-blatt: worksheets with their answer keys as PDF files, for a
// teacher who prepares many. Messages are German and go to the error stream; the exit statuses
// are those of zenitor-sterne. Needs a QGuiApplication.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Runs the program on its arguments (its name not among them); the exit status.
int RunSheetTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
