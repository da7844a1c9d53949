/*
 * Finds the star chart library on disk, loads it and passes window requests to the function it
 * exports. NewStarChartsWindow goes through LoadedEntry on each call; the first success is kept in
 * a static, so later calls neither search nor load. A path given to LookForStarChartsModuleAt
 * replaces the normal places.
 */
#include "star_charts_module.h"

#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include "numeric/failures.h"
#include "program_files.h"

namespace {

QString& ModulePathForTests() {
    static QString path;
    return path;
}

// Where the module is installed, relative to the program's folder; then, for a program run
// where it was built, the build tree.
QStringList PlacesToLook() {
    if (!ModulePathForTests().isEmpty()) {
        return {ModulePathForTests()};
    }
    return PlacesOfProgramFile(QStringLiteral(ZENITOR_STAR_CHARTS_INSTALLED_FOLDER),
                               QStringLiteral(ZENITOR_STAR_CHARTS_BUILD_FOLDER),
                               QStringLiteral(ZENITOR_STAR_CHARTS_FILE));
}

[[noreturn]] void FailModule(const QString& where) {
    throw Failure("Die Sterndiagramme können nicht geöffnet werden: Der Programmteil " +
                  where.toStdString() + " fehlt oder ist beschädigt");
}

// The first place where a file exists decides: if that file cannot be loaded or lacks the entry,
// the failure is raised without trying later places. The static is still null then, so the next
// call searches afresh.
NewStarChartsWindowFunction LoadedEntry() {
    static NewStarChartsWindowFunction entry = nullptr;
    if (entry != nullptr) {
        return entry;
    }
    const QStringList places = PlacesToLook();
    for (const QString& place : places) {
        if (!QFileInfo::exists(place)) {
            continue;
        }
        // Never unloaded: the window and its charts live until the program ends.
        auto* library = new QLibrary(place);
        entry =
            reinterpret_cast<NewStarChartsWindowFunction>(library->resolve(StarChartsEntryName));
        if (entry == nullptr) {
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
    // No place holds a file: the message names the first one, which is the test path when one is
    // set.
    FailModule(places.front());
}

} // namespace

StarDiagrams* NewStarChartsWindow(const StarDatabase& database, QWidget* parent) {
    return LoadedEntry()(database, parent);
}

void LookForStarChartsModuleAt(const QString& path) {
    ModulePathForTests() = path;
}
