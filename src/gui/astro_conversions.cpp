// The group "Umrechnungen": temperatures, angles, time measures and the equation of time.
#include <QTabWidget>

#include "astro.h"
#include "calculator_look.h"

namespace {

enum Page { Temperatures, Angles, TimeMeasures, EquationOfTime };

} // namespace

void TForm3::CreateConversionPages(QWidget* group) {
    TabbedNotebook4 = AddNotebook(group, "TabbedNotebook4",
                                  {QStringLiteral("Temperaturen"), QStringLiteral("Winkel"),
                                   QString::fromUtf8("Zeitmaße"), QStringLiteral("Zeitgleichung")},
                                  EquationOfTime);
    TabbedNotebook4->setGeometry(0, 0, 369, 241);
}
