// The calculator window: every calculator page in a hierarchy of tabbed notebooks. The window
// computes nothing itself; each page's buttons hand their fields to the page's calculation.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TForm3 : public QWidget {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

    QTabWidget* TabbedNotebook1; // the groups
    QTabWidget* TabbedNotebook2; // "Entfernungen"
    QTabWidget* TabbedNotebook3; // "Gesetze"
    QTabWidget* TabbedNotebook4; // "Umrechnungen"
    QTabWidget* TabbedNotebook5; // "fotometrisch"

    // "trigonometrisch"
    QLineEdit* Edit32;
    QLineEdit* Edit33;
    QLineEdit* Edit34;
    QLineEdit* Edit35;
    QPushButton* Button15; // "Löschen"
    QPushButton* Button16; // "Start"

    void Button15Click();
    void Button16Click();

    // "Temperaturen"

    // "Winkel"

    // "Zeitmaße"
    QLineEdit* Edit36;     // years
    QLineEdit* Edit37;     // sidereal years
    QLineEdit* Edit38;     // months
    QLineEdit* Edit39;     // weeks
    QLineEdit* Edit40;     // days
    QLineEdit* Edit41;     // sidereal days
    QLineEdit* Edit42;     // hours
    QLineEdit* Edit43;     // minutes
    QLineEdit* Edit44;     // seconds
    QPushButton* Button17; // "Leeren"
    QPushButton* Button18; // "Start"

    void Button17Click();
    void Button18Click();

    // "Zeitgleichung"
    QLineEdit* Edit55;     // day
    QLineEdit* Edit56;     // month
    QLineEdit* Edit57;     // hour in MEZ
    QLineEdit* Edit58;     // minute
    QLineEdit* Edit59;     // longitude
    QLabel* Label119;      // day number
    QLabel* Label120;      // equation of time
    QLabel* Label121;      // UTC
    QLabel* Label122;      // local time correction
    QLabel* Label123;      // MOZ
    QLabel* Label124;      // WOZ
    QLabel* Label125;      // sidereal time
    QLabel* Label127;      // "einen Tag weiterzählen"
    QPushButton* Button22; // "Start"
    QPushButton* Button23; // "Leeren"

    void Button22Click();
    void Button23Click();

    // "3.Kepl.Gesetz"

    // "Gravitationsgesetz"

    // "Fallbeschleunigung"

    // "fotometrisch"

    // "Stern - Stern"

private:
    void CreateConversionPages(QWidget* group); // astro_conversions.cpp
    void CreateTemperaturePage(QWidget* page);

    void CreateAnglePage(QWidget* page);

    void CreateTimeMeasuresPage(QWidget* page);

    void CreateEquationOfTimePage(QWidget* page);

    void CreateLawPages(QWidget* group); // astro_laws.cpp
    void CreateKeplerPage(QWidget* page);

    void CreateGravitationPage(QWidget* page);

    void CreateGravitationalAccelerationPage(QWidget* page);

    void CreateDistancePages(QWidget* group); // astro_distances.cpp
    void CreateTrigonometricPage(QWidget* page);

    void CreatePhotometricPage(QWidget* page);

    void CreateStarToStarPage(QWidget* page);
};

extern TForm3* Form3;
