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
    QLineEdit* Edit60;     // T1
    QLineEdit* Edit61;     // T2
    QLineEdit* Edit62;     // r1
    QLineEdit* Edit63;     // r2
    QPushButton* Button24; // "Start"
    QPushButton* Button25; // "Leeren"
    class PageBinder* Kepler;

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
    // "nur  r"
    QLineEdit* Edit29;     // r in parsecs
    QLineEdit* Edit30;     // r in light years
    QLineEdit* Edit31;     // m - M
    QPushButton* Button13; // "Löschen"
    QPushButton* Button14; // "Start"
    // "nur m-M"
    QLineEdit* Edit26;     // m - M
    QLineEdit* Edit27;     // r in parsecs
    QLineEdit* Edit28;     // r in light years
    QPushButton* Button11; // "Löschen"
    QPushButton* Button12; // "Start"
    // "m und M"
    QLineEdit* Edit14;    // m
    QLineEdit* Edit15;    // M
    QLineEdit* Edit16;    // m - M
    QLineEdit* Edit17;    // r in parsecs
    QLineEdit* Edit18;    // r in light years
    QPushButton* Button7; // "Löschen"
    QPushButton* Button8; // "Start"
    // "m, m-M"
    QLineEdit* Edit9;     // m
    QLineEdit* Edit10;    // m - M
    QLineEdit* Edit11;    // M
    QLineEdit* Edit12;    // r in parsecs
    QLineEdit* Edit13;    // r in light years
    QPushButton* Button5; // "Löschen"
    QPushButton* Button6; // "Start"
    // "M, m-M"
    QLineEdit* Edit19;     // M
    QLineEdit* Edit20;     // m - M
    QLineEdit* Edit21;     // m
    QLineEdit* Edit22;     // r in parsecs
    QLineEdit* Edit23;     // r in light years
    QPushButton* Button9;  // "Löschen"
    QPushButton* Button10; // "Start"
    // "r, m"
    QLineEdit* Edit5;     // r in parsecs
    QLineEdit* Edit6;     // r in light years
    QLineEdit* Edit7;     // m
    QLineEdit* Edit8;     // M
    QLineEdit* Edit24;    // m - M
    QPushButton* Button3; // "Löschen"
    QPushButton* Button4; // "Start"
    // "r, M"
    QLineEdit* Edit1;      // r in parsecs
    QLineEdit* Edit2;      // r in light years
    QLineEdit* Edit3;      // M
    QLineEdit* Edit4;      // m
    QLineEdit* Edit25;     // m - M
    QPushButton* Button2;  // "Löschen"
    QPushButton* Rechnung; // "Start"

    void Button14Click();
    void Button13Click();
    void Button12Click();
    void Button11Click();
    void Button8Click();
    void Button7Click();
    void Button6Click();
    void Button5Click();
    void Button10Click();
    void Button9Click();
    void Button4Click();
    void Button3Click();
    void RechnungClick();
    void Button2Click();

    // "Stern - Stern"
    QLineEdit* Ra1;
    QLineEdit* Rek1a;
    QLineEdit* Rek1b;
    QLineEdit* Rek1c;
    QLineEdit* Dek1a;
    QLineEdit* DEk1b;
    QLineEdit* Dek1c;
    QLineEdit* Ra2;
    QLineEdit* Rek2a;
    QLineEdit* Rek2b;
    QLineEdit* Rek2c;
    QLineEdit* Dek2a;
    QLineEdit* Dek2b;
    QLineEdit* Dek2c;
    QLineEdit* Ausgabe;   // the distance between the stars
    QPushButton* Rechne;  // "Start"
    QPushButton* Button1; // "Löschen"

    void RechneClick();
    void Button1Click();

private:
    // The page's controls are made by `create` when the page's tab is first shown.
    void CreateWhenShown(QWidget* page, void (TForm3::*create)(QWidget* page));
    class NotebookPages* pages_;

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
    void CreateOnlyDistancePage(QWidget* page);
    void CreateOnlyModulusPage(QWidget* page);
    void CreateBothMagnitudesPage(QWidget* page);
    void CreateApparentAndModulusPage(QWidget* page);
    void CreateAbsoluteAndModulusPage(QWidget* page);
    void CreateDistanceAndApparentPage(QWidget* page);
    void CreateDistanceAndAbsolutePage(QWidget* page);

    void CreateStarToStarPage(QWidget* page);
};

extern TForm3* Form3;
