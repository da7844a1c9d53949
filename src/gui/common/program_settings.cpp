/*
 * Reads and writes whole groups of settings in one INI file. Reading goes through a QSettings
 * object shared for the run, while each write uses a short-lived one and throws a Failure when the
 * folder or file cannot be written.
 */
#include "program_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "numeric/failures.h"
#include "stars/windows1252.h"

QString ProgramSettingsFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("zenitor/zenitor.conf"));
}

QSettings& ProgramSettings() {
    // Created at the first call and kept until the program ends.
    static QSettings settings(ProgramSettingsFile(), QSettings::IniFormat);
    return settings;
}

QVariantMap ProgramSettingsGroup(const QString& group) {
    QSettings& settings = ProgramSettings();
    settings.sync(); // what another run of the program wrote meanwhile
    QVariantMap values;
    settings.beginGroup(group);
    // Lists only keys directly in the group, not those in subgroups.
    for (const QString& key : settings.childKeys()) {
        values.insert(key, settings.value(key));
    }
    // The object is shared, so a group left open would prefix every later key.
    settings.endGroup();
    return values;
}

// Written through a QSettings of its own, whose status tells this write's outcome alone; the
// program's QSettings of the same file sees the values at once.
void WriteProgramSettingsGroup(const QString& group, const QVariantMap& values) {
    const QString file = ProgramSettingsFile();
    const auto failed = [&file](const char* why) {
        return Failure("Die Einstellungen können nicht in " + QuotedForMessage(file.toStdString()) +
                       " gespeichert werden: " + why);
    };
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        throw failed("Der Ordner kann nicht angelegt werden");
    }
    QSettings settings(file, QSettings::IniFormat);
    if (!settings.isWritable()) {
        throw failed("Die Datei ist schreibgeschützt");
    }
    settings.beginGroup(group);
    // Empties the group first, so that keys missing from the new values do not survive.
    settings.remove(QString());
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        settings.setValue(value.key(), value.value());
    }
    settings.endGroup();
    // Values are held in memory until synced, so the status is worth asking only afterwards.
    settings.sync();
    if (settings.status() == QSettings::AccessError) {
        throw failed("Die Datei kann nicht geschrieben werden");
    }
}
