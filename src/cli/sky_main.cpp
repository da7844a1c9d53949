// zenitor-himmel: the sky over a place on the command line, and the rotating star chart.
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include "descriptor_output.h"
#include "sky/time_zone.h"
#include "sky_tool.h"
#include "stars/star_file_system.h"

#ifdef ZENITOR_PLANISPHERE_PDF
#include <QGuiApplication>
#include <QtGlobal>

#include "numeric/failures.h"
#include "planisphere_pdf.h"
#endif

namespace {

#ifdef ZENITOR_PLANISPHERE_PDF
// Qt's own notes about its platform (no runtime folder, and the like) are no message of this
// program; only its critical ones are shown.
void OnlyCriticalMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << message.toStdString() << "\n";
    }
}

// Qt GUI lays out and writes the star chart's PDF, on any machine, a display or not; it is
// started only for a call that writes one, so that the table needs no Qt at all.
class ChartWriter {
public:
    explicit ChartWriter(const std::vector<std::string>& arguments) {
        for (const std::string& argument : arguments) {
            if (argument.rfind("--drehbare-sternkarte", 0) == 0 && !application_) {
                qInstallMessageHandler(OnlyCriticalMessages);
                qputenv("QT_QPA_PLATFORM", "offscreen");
                application_ = std::make_unique<QGuiApplication>(argc_, argv_);
            }
        }
    }

    void operator()(const PlanisphereChart& chart, const std::string& fileName) const {
        if (!application_) {
            throw Failure("Qt GUI ist nicht gestartet");
        }
        WritePlanispherePdf(chart, fileName);
    }

private:
    // Qt reads no option of the user's.
    char name_[16] = "zenitor-himmel";
    char* argv_[2] = {name_, nullptr};
    int argc_ = 1;
    std::unique_ptr<QGuiApplication> application_;
};
#endif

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
    // A star chart is written as every file is: Ctrl+C leaves no temporary file, a file size
    // limit becomes the message of a full disk.
    star_file_system::RemoveTemporaryFilesOnSignals();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    SkyToolSettings settings;
    settings.dataFolder = DataFolder();
    settings.zoneFolder = SystemZoneFolder;
    settings.separator = RegionalSeparator();
    settings.now = static_cast<std::int64_t>(std::time(nullptr));
#ifdef ZENITOR_PLANISPHERE_PDF
    const ChartWriter writer(arguments);
    settings.writePlanisphere = std::cref(writer);
#endif
    DescriptorOutput output(STDOUT_FILENO);
    std::ostream out(&output);
    return RunSkyTool(arguments, settings, out, std::cerr);
}
