/*
 * Builds the candidate paths for a program file and takes the first that exists. The build tree
 * joins the candidates only when the running program lies inside it, which is decided on canonical
 * paths so that symbolic links do not mislead the comparison.
 */
#include "program_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "catalogue/sky_catalogue.h"

namespace {

// Whether the running program is one built in this build tree, not an installed copy.
bool RunsFromBuildTree() {
    // Empty when the build tree does not exist, which the check below must catch: an empty prefix
    // plus "/" would match every absolute path.
    const QString tree = QFileInfo(QStringLiteral(ZENITOR_BUILD_TREE)).canonicalFilePath();
    const QString program = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    // The added "/" keeps a sibling such as "/x/build2" from counting as inside "/x/build".
    return !tree.isEmpty() && (program == tree || program.startsWith(tree + QStringLiteral("/")));
}

} // namespace

QStringList PlacesOfProgramFile(const QString& installedFolder, const QString& buildTreeFolder,
                                const QString& file) {
    QStringList places{QCoreApplication::applicationDirPath() + QStringLiteral("/") +
                       installedFolder + QStringLiteral("/") + file};
    if (RunsFromBuildTree()) {
        places << buildTreeFolder + QStringLiteral("/") + file;
    }
    return places;
}

QString ProgramDataFile(const QString& file) {
    const QStringList places = PlacesOfProgramFile(QStringLiteral(ZENITOR_DATA_INSTALLED_FOLDER),
                                                   QStringLiteral(ZENITOR_DATA_BUILD_FOLDER), file);
    for (const QString& place : places) {
        if (QFileInfo::exists(place)) {
            return QDir::cleanPath(QFileInfo(place).absoluteFilePath());
        }
    }
    // The list always holds the installed place first, so front() is valid.
    return QDir::cleanPath(QFileInfo(places.front()).absoluteFilePath());
}

QString SkyCatalogueFolder() {
    // The folder follows from where the star file is found.
    return QFileInfo(ProgramDataFile(
                         QString::fromUtf8(CatalogueStarsFileName.data(),
                                           static_cast<qsizetype>(CatalogueStarsFileName.size()))))
        .absolutePath();
}
