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
    CreateTemperaturePage(TabbedNotebook4->widget(Temperatures));
    CreateAnglePage(TabbedNotebook4->widget(Angles));
    CreateTimeMeasuresPage(TabbedNotebook4->widget(TimeMeasures));
    CreateEquationOfTimePage(TabbedNotebook4->widget(EquationOfTime));
}

// "Temperaturen"

void TForm3::CreateTemperaturePage(QWidget*) {}

// "Winkel"

void TForm3::CreateAnglePage(QWidget*) {}

// "Zeitmaße"

void TForm3::CreateTimeMeasuresPage(QWidget*) {}

// "Zeitgleichung"

void TForm3::CreateEquationOfTimePage(QWidget*) {}
