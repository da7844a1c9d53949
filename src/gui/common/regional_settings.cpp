#include "regional_settings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QObject>
#include <QPointer>

namespace {

char currentSeparator = '.';

// Application-wide filter: a locale change announced to any object refreshes the separator.
class LocaleChangeWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LocaleChange) {
            currentSeparator = RegionalDecimalSeparator();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// The core reads single-byte separators; a symbol outside ASCII counts as no character.
char RegionalDecimalSeparator() {
    const QString symbol = QLocale::system().decimalPoint();
    if (symbol.isEmpty() || symbol.front().unicode() > 0x7F) {
        return '.';
    }
    return static_cast<char>(symbol.front().unicode());
}

char DecimalSeparator() {
    return currentSeparator;
}

void FollowRegionalSettings() {
    currentSeparator = RegionalDecimalSeparator();
    static QPointer<LocaleChangeWatcher> watcher;
    if (watcher == nullptr) {
        watcher = new LocaleChangeWatcher(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
    }
}
