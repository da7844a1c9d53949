// The group "Gesetze": Kepler's third law, the law of gravitation and gravitational
// acceleration.
#include <QTabWidget>

#include "astro.h"
#include "calculator_look.h"

namespace {

// Makes the notebook for the three laws and hands the widget of each tab to the builder of that
// page. The enumerators are tab indices, so their order has to match the captions in
// CreateLawPages.
enum Page { KeplersThirdLaw, Gravitation, GravitationalAcceleration };

} // namespace

void TForm3::CreateLawPages(QWidget* group) {
    TabbedNotebook3 =
        AddNotebook(group, "TabbedNotebook3",
                    {QStringLiteral("3.Kepl.Gesetz"), QStringLiteral("Gravitationsgesetz"),
                     QStringLiteral("Fallbeschleunigung")},
                    GravitationalAcceleration);
    TabbedNotebook3->setGeometry(0, 0, 369, 241);
    // QTabWidget::widget gives null for an index without a tab, so the notebook needs its three
    // tabs before these calls.
    CreateKeplerPage(TabbedNotebook3->widget(KeplersThirdLaw));
    CreateGravitationPage(TabbedNotebook3->widget(Gravitation));
    CreateGravitationalAccelerationPage(TabbedNotebook3->widget(GravitationalAcceleration));
}

// "3.Kepl.Gesetz"

void TForm3::CreateKeplerPage(QWidget*) {}

// "Gravitationsgesetz"

void TForm3::CreateGravitationPage(QWidget*) {}

// "Fallbeschleunigung"

void TForm3::CreateGravitationalAccelerationPage(QWidget*) {}
