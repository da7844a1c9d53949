#include "star_charts_module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include "numeric/failures.h"

namespace {

QString& ModulePathForTests() {
    static QString path;
    return path;
}

// Whether the running program is one built in this build tree, not an installed copy.
bool RunsFromBuildTree() {
    const QString tree = QFileInfo(QStringLiteral(ZENITOR_BUILD_TREE)).canonicalFilePath();
    const QString program = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    return !tree.isEmpty() && (program == tree || program.startsWith(tree + QStringLiteral("/")));
}

// First the place the module is installed to, relative to the program's folder; then, for the
// program, the tests and the benchmarks run where they were built, the build tree. An installed
// program never looks into a build tree, even one still lying on the machine.
QStringList PlacesToLook() {
    if (!ModulePathForTests().isEmpty()) {
        return {ModulePathForTests()};
    }
    const QString file = QStringLiteral(ZENITOR_STAR_CHARTS_FILE);
    QStringList places{QCoreApplication::applicationDirPath() + QStringLiteral("/") +
                       QStringLiteral(ZENITOR_STAR_CHARTS_INSTALLED_FOLDER) + QStringLiteral("/") +
                       file};
    if (RunsFromBuildTree()) {
        places << QStringLiteral(ZENITOR_STAR_CHARTS_BUILD_FOLDER) + QStringLiteral("/") + file;
    }
    return places;
}

[[noreturn]] void FailModule(const QString& where) {
    throw Failure("Die Sterndiagramme können nicht geöffnet werden: Der Programmteil " +
                  where.toStdString() + " fehlt oder ist beschädigt");
}

NewStarChartsWindowFunction LoadedEntry() {
    // Set only on success: after a failure it is still null, so the next request searches again.
    static NewStarChartsWindowFunction entry = nullptr;
    if (entry != nullptr) {
        return entry;
    }
    const QStringList places = PlacesToLook();
    for (const QString& place : places) {
        // A missing place is skipped, but a file that exists and cannot be used ends the search
        // with a failure.
        if (!QFileInfo::exists(place)) {
            continue;
        }
        // Never unloaded: the window and its charts live until the program ends.
        auto* library = new QLibrary(place);
        // resolve loads the library first if needed. The cast checks nothing, so the exported
        // function must have exactly this signature.
        entry =
            reinterpret_cast<NewStarChartsWindowFunction>(library->resolve(StarChartsEntryName));
        if (entry == nullptr) {
            // Loaded but null means the name is missing; otherwise loading itself failed.
            if (library->isLoaded()) {
                qWarning("%s has no function %s", qPrintable(place), StarChartsEntryName);
            } else {
                qWarning("%s", qPrintable(library->errorString()));
            }
            delete library;
            FailModule(place);
        }
        return entry;
    }
    FailModule(places.front());
}

} // namespace

StarDiagrams* NewStarChartsWindow(const StarDatabase& database, QWidget* parent) {
    return LoadedEntry()(database, parent);
}

void LookForStarChartsModuleAt(const QString& path) {
    ModulePathForTests() = path;
}
