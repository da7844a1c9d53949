// What the program remembers between runs, in one settings file in the user's configuration
// folder ($XDG_CONFIG_HOME/zenitor/zenitor.conf, usually ~/.config/zenitor/zenitor.conf): the
// place of the sky window, the zoom of the windows. Nothing else is stored; star files stay
// where the user puts them. A file that cannot be read is as good as none.
#pragma once

#include <QString>
#include <QVariantMap>

class QSettings;

// The program's settings file; each key names what it holds ("Sternhimmel/Ort", "Ansicht/Zoom").
QSettings& ProgramSettings();

// Where the settings file is.
QString ProgramSettingsFile();

// The values of the group's keys, by key; empty when the file has none or cannot be read.
QVariantMap ProgramSettingsGroup(const QString& group);

// Makes the values the whole group and writes the file at once, through a temporary file, so
// that the old one stays whole when that fails. Raises a Failure in German naming the file
// when it cannot be written.
void WriteProgramSettingsGroup(const QString& group, const QVariantMap& values);
