// zenitor-sterne: star files to and from CSV files on the command line.
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "descriptor_output.h"
#include "star_tool.h"
#include "stars/star_file_system.h"

int main(int argc, char** argv) {
    // Ctrl+C, a terminal closed or a kill leave no temporary file of an import or export.
    star_file_system::RemoveTemporaryFilesOnSignals();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    DescriptorOutput output(STDOUT_FILENO);
    std::ostream out(&output);
    return RunStarTool(arguments, out, std::cerr);
}
