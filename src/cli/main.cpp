// zenitor-sterne: star files to and from CSV files on the command line.
#include <iostream>
#include <string>
#include <vector>

#include "star_tool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return RunStarTool(arguments, std::cout, std::cerr);
}
