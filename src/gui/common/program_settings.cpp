#include "program_settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

QSettings& ProgramSettings() {
    static QSettings settings(
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("zenitor/zenitor.conf")),
        QSettings::IniFormat);
    return settings;
}
