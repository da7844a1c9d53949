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
    QLineEdit* Edit60;     // T1
    QLineEdit* Edit61;     // T2
    QLineEdit* Edit62;     // r1
    QLineEdit* Edit63;     // r2
    QPushButton* Button24; // "Start"
    QPushButton* Button25; // "Leeren"

    void Button24Click();
    void Button25Click();

    // "Gravitationsgesetz"
    QLineEdit* Edit64;     // Fg
    QLineEdit* Edit65;     // m1
    QLineEdit* Edit66;     // m2
    QLineEdit* Edit67;     // r
    QPushButton* Button26; // "Start"
    QPushButton* Button27; // "Leeren"

    void Button26Click();
    void Button27Click();

    // "Fallbeschleunigung"
    class QPlainTextEdit* Memo1; // the example of the earth
    QLineEdit* Edit68;           // g
    QLineEdit* Edit69;           // m
    QLineEdit* Edit70;           // r
    QPushButton* Button28;       // "Start"
    QPushButton* Button29;       // "Leeren"

    void Button28Click();
    void Button29Click();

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
