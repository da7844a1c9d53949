// The program's settings kept between runs: one INI file in the user's configuration folder,
// zenitor/zenitor.conf there (~/.config/zenitor/zenitor.conf, or below $XDG_CONFIG_HOME), read
// and written through QSettings. Each part of the program keeps its keys in a group of its own
// ("Sternhimmel"); nothing else is kept, and a file that cannot be read is as good as none.
#pragma once

#include <QString>
#include <QVariantMap>

// Where the settings file is.
QString ProgramSettingsFile();

// The values of the group's keys, by key; empty when the file has none or cannot be read.
QVariantMap ProgramSettingsGroup(const QString& group);

// Makes the values the whole group and writes the file at once, through a temporary file, so
// that the old one stays whole when that fails. Raises a Failure in German naming the file
// when it cannot be written.
void WriteProgramSettingsGroup(const QString& group, const QVariantMap& values);
