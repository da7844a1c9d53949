// The calculator window: every calculator page in a hierarchy of tabbed notebooks. The window
// computes nothing itself; each page's buttons hand their fields to the page's calculation.
#pragma once

#include <QWidget>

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
    class QGroupBox* GroupBox1; // "Temperaturwert eingeben:"
    class QLabel* Label101;     // the scale of the input
    QLineEdit* Edit54;          // the temperature
    class QLabel* Label102;     // the result sentence
    class QGroupBox* Auswahl;   // the radio group: its radio buttons Auswahl0 to Auswahl5
    QPushButton* Button21;      // "Start"

    void Button21Click();

    // "Winkel"
    QLineEdit* Edit45;     // whole degrees
    QLineEdit* Edit46;     // whole minutes
    QLineEdit* Edit47;     // seconds
    QLineEdit* Edit48;     // decimal degrees
    QLineEdit* Edit49;     // arc minutes
    QLineEdit* Edit50;     // arc seconds
    QLineEdit* Edit51;     // sine
    QLineEdit* Edit52;     // cosine
    QLineEdit* Edit53;     // tangent
    QPushButton* Button19; // "Start"
    QPushButton* Button20; // "Leeren"

    void Button19Click();
    void Button20Click();

    // "Zeitmaße"

    // "Zeitgleichung"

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
