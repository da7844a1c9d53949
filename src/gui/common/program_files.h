// Where the program finds files of its own: where the package installs them, relative to the
// program's folder; and, for the program, the tests and the benchmarks run where they were
// built, in the build or source tree. An installed program never looks into a build tree, even
// one still lying on the machine.
#pragma once

#include <QString>
#include <QStringList>

// The places to look for the file, in order: the installed folder (relative to the program's
// folder), then, for a program built in this build tree, the build tree's folder.
QStringList PlacesOfProgramFile(const QString& installedFolder, const QString& buildTreeFolder,
                                const QString& file);

// The file of the program's data (the sky catalogue, the places) at the first place above that
// has it; at the installed place when none has it (so that a message names where it belongs).
QString ProgramDataFile(const QString& file);

// The folder that holds the sky catalogue's files, found as ProgramDataFile finds them.
QString SkyCatalogueFolder();
