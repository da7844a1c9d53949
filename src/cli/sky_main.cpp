// zenitor-himmel: the sky over a place on the command line.
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include "descriptor_output.h"
#include "sky/time_zone.h"
#include "sky_tool.h"

namespace {

// The decimal separator of the regional settings (LC_ALL, LC_NUMERIC, LANG), a point where
// they name none or a locale this system lacks.
char RegionalSeparator() {
    const locale_t regional = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (regional == static_cast<locale_t>(nullptr)) {
        return '.';
    }
    const std::string radix = nl_langinfo_l(RADIXCHAR, regional);
    freelocale(regional);
    return radix.size() == 1 ? radix[0] : '.';
}

// The data files beside the installed program; for a program run where it was built, the
// source tree's data folder. An installed program never looks into a build tree.
std::string DataFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = error ? std::filesystem::path(".") : program.parent_path();
    const std::filesystem::path installed = folder / ZENITOR_DATA_INSTALLED_FOLDER;
    const std::filesystem::path tree = std::filesystem::weakly_canonical(ZENITOR_BUILD_TREE, error);
    const std::string here = std::filesystem::weakly_canonical(folder, error).string();
    const bool inTree =
        !tree.empty() && (here == tree.string() || here.rfind(tree.string() + "/", 0) == 0);
    if (inTree && !std::filesystem::exists(installed / "places.csv", error)) {
        return ZENITOR_DATA_BUILD_FOLDER;
    }
    return installed.lexically_normal().string();
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    SkyToolSettings settings;
    settings.dataFolder = DataFolder();
    settings.zoneFolder = SystemZoneFolder;
    settings.separator = RegionalSeparator();
    settings.now = static_cast<std::int64_t>(std::time(nullptr));
    DescriptorOutput output(STDOUT_FILENO);
    std::ostream out(&output);
    return RunSkyTool(arguments, settings, out, std::cerr);
}
