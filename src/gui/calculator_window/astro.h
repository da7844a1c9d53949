// The calculator window: every calculator page in a hierarchy of tabbed notebooks. The window
// computes nothing itself; each page's buttons hand their fields to the page's calculation.
// The notebooks are made with the window, a page's controls when its tab is first shown: until
// then the members below that point at them are null.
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

    QTabWidget* TabbedNotebook1 = nullptr; // the groups
    QTabWidget* TabbedNotebook2 = nullptr; // "Entfernungen"
    QTabWidget* TabbedNotebook3 = nullptr; // "Gesetze"
    QTabWidget* TabbedNotebook4 = nullptr; // "Umrechnungen"
    QTabWidget* TabbedNotebook5 = nullptr; // "fotometrisch"

    // "trigonometrisch"
    QLineEdit* Edit32 = nullptr;
    QLineEdit* Edit33 = nullptr;
    QLineEdit* Edit34 = nullptr;
    QLineEdit* Edit35 = nullptr;
    QPushButton* Button15 = nullptr; // "Löschen"
    QPushButton* Button16 = nullptr; // "Start"
    class PageBinder* Trigonometric = nullptr;

    void Button15Click();
    void Button16Click();

    // "Temperaturen"
    class QGroupBox* GroupBox1 = nullptr; // "Temperaturwert eingeben:"
    class QLabel* Label101 = nullptr;     // the scale of the input
    QLineEdit* Edit54 = nullptr;          // the temperature
    class QLabel* Label102 = nullptr;     // the result sentence
    class QGroupBox* Auswahl = nullptr;   // the radio group: its radio buttons Auswahl0 to Auswahl5
    QPushButton* Button21 = nullptr;      // "Start"
    class PageBinder* TemperatureBinder = nullptr;

    void Button21Click();

    // "Winkel"
    QLineEdit* Edit45 = nullptr;     // whole degrees
    QLineEdit* Edit46 = nullptr;     // whole minutes
    QLineEdit* Edit47 = nullptr;     // seconds
    QLineEdit* Edit48 = nullptr;     // decimal degrees
    QLineEdit* Edit49 = nullptr;     // arc minutes
    QLineEdit* Edit50 = nullptr;     // arc seconds
    QLineEdit* Edit51 = nullptr;     // sine
    QLineEdit* Edit52 = nullptr;     // cosine
    QLineEdit* Edit53 = nullptr;     // tangent
    QPushButton* Button19 = nullptr; // "Start"
    QPushButton* Button20 = nullptr; // "Leeren"
    class PageBinder* AngleBinder = nullptr;

    void Button19Click();
    void Button20Click();

    // "Zeitmaße"
    QLineEdit* Edit36 = nullptr;     // years
    QLineEdit* Edit37 = nullptr;     // sidereal years
    QLineEdit* Edit38 = nullptr;     // months
    QLineEdit* Edit39 = nullptr;     // weeks
    QLineEdit* Edit40 = nullptr;     // days
    QLineEdit* Edit41 = nullptr;     // sidereal days
    QLineEdit* Edit42 = nullptr;     // hours
    QLineEdit* Edit43 = nullptr;     // minutes
    QLineEdit* Edit44 = nullptr;     // seconds
    QPushButton* Button17 = nullptr; // "Leeren"
    QPushButton* Button18 = nullptr; // "Start"
    class PageBinder* TimeMeasuresBinder = nullptr;

    void Button17Click();
    void Button18Click();

    // "Zeitgleichung"
    QLineEdit* Edit55 = nullptr;     // day
    QLineEdit* Edit56 = nullptr;     // month
    QLineEdit* Edit57 = nullptr;     // hour in MEZ
    QLineEdit* Edit58 = nullptr;     // minute
    QLineEdit* Edit59 = nullptr;     // longitude
    QLabel* Label119 = nullptr;      // day number
    QLabel* Label120 = nullptr;      // equation of time
    QLabel* Label121 = nullptr;      // UTC
    QLabel* Label122 = nullptr;      // local time correction
    QLabel* Label123 = nullptr;      // MOZ
    QLabel* Label124 = nullptr;      // WOZ
    QLabel* Label125 = nullptr;      // sidereal time
    QLabel* Label127 = nullptr;      // "einen Tag weiterzählen"
    QPushButton* Button22 = nullptr; // "Start"
    QPushButton* Button23 = nullptr; // "Leeren"
    class PageBinder* EquationOfTimeBinder = nullptr;

    void Button22Click();
    void Button23Click();

    // "3.Kepl.Gesetz"
    QLineEdit* Edit60 = nullptr;     // T1
    QLineEdit* Edit61 = nullptr;     // T2
    QLineEdit* Edit62 = nullptr;     // r1
    QLineEdit* Edit63 = nullptr;     // r2
    QPushButton* Button24 = nullptr; // "Start"
    QPushButton* Button25 = nullptr; // "Leeren"
    class PageBinder* Kepler = nullptr;

    void Button24Click();
    void Button25Click();

    // "Gravitationsgesetz"
    QLineEdit* Edit64 = nullptr;     // Fg
    QLineEdit* Edit65 = nullptr;     // m1
    QLineEdit* Edit66 = nullptr;     // m2
    QLineEdit* Edit67 = nullptr;     // r
    QPushButton* Button26 = nullptr; // "Start"
    QPushButton* Button27 = nullptr; // "Leeren"
    class PageBinder* Gravitation = nullptr;

    void Button26Click();
    void Button27Click();

    // "Fallbeschleunigung"
    class QPlainTextEdit* Memo1 = nullptr; // the example of the earth
    QLineEdit* Edit68 = nullptr;           // g
    QLineEdit* Edit69 = nullptr;           // m
    QLineEdit* Edit70 = nullptr;           // r
    QPushButton* Button28 = nullptr;       // "Start"
    QPushButton* Button29 = nullptr;       // "Leeren"
    class PageBinder* Acceleration = nullptr;

    void Button28Click();
    void Button29Click();

    // "fotometrisch"
    // "nur  r"
    QLineEdit* Edit29 = nullptr;     // r in parsecs
    QLineEdit* Edit30 = nullptr;     // r in light years
    QLineEdit* Edit31 = nullptr;     // m - M
    QPushButton* Button13 = nullptr; // "Löschen"
    QPushButton* Button14 = nullptr; // "Start"
    class PageBinder* OnlyDistance = nullptr;
    // "nur m-M"
    QLineEdit* Edit26 = nullptr;     // m - M
    QLineEdit* Edit27 = nullptr;     // r in parsecs
    QLineEdit* Edit28 = nullptr;     // r in light years
    QPushButton* Button11 = nullptr; // "Löschen"
    QPushButton* Button12 = nullptr; // "Start"
    class PageBinder* OnlyModulus = nullptr;
    // "m und M"
    QLineEdit* Edit14 = nullptr;    // m
    QLineEdit* Edit15 = nullptr;    // M
    QLineEdit* Edit16 = nullptr;    // m - M
    QLineEdit* Edit17 = nullptr;    // r in parsecs
    QLineEdit* Edit18 = nullptr;    // r in light years
    QPushButton* Button7 = nullptr; // "Löschen"
    QPushButton* Button8 = nullptr; // "Start"
    class PageBinder* BothMagnitudes = nullptr;
    // "m, m-M"
    QLineEdit* Edit9 = nullptr;     // m
    QLineEdit* Edit10 = nullptr;    // m - M
    QLineEdit* Edit11 = nullptr;    // M
    QLineEdit* Edit12 = nullptr;    // r in parsecs
    QLineEdit* Edit13 = nullptr;    // r in light years
    QPushButton* Button5 = nullptr; // "Löschen"
    QPushButton* Button6 = nullptr; // "Start"
    class PageBinder* ApparentAndModulus = nullptr;
    // "M, m-M"
    QLineEdit* Edit19 = nullptr;     // M
    QLineEdit* Edit20 = nullptr;     // m - M
    QLineEdit* Edit21 = nullptr;     // m
    QLineEdit* Edit22 = nullptr;     // r in parsecs
    QLineEdit* Edit23 = nullptr;     // r in light years
    QPushButton* Button9 = nullptr;  // "Löschen"
    QPushButton* Button10 = nullptr; // "Start"
    class PageBinder* AbsoluteAndModulus = nullptr;
    // "r, m"
    QLineEdit* Edit5 = nullptr;     // r in parsecs
    QLineEdit* Edit6 = nullptr;     // r in light years
    QLineEdit* Edit7 = nullptr;     // m
    QLineEdit* Edit8 = nullptr;     // M
    QLineEdit* Edit24 = nullptr;    // m - M
    QPushButton* Button3 = nullptr; // "Löschen"
    QPushButton* Button4 = nullptr; // "Start"
    class PageBinder* DistanceAndApparent = nullptr;
    // "r, M"
    QLineEdit* Edit1 = nullptr;      // r in parsecs
    QLineEdit* Edit2 = nullptr;      // r in light years
    QLineEdit* Edit3 = nullptr;      // M
    QLineEdit* Edit4 = nullptr;      // m
    QLineEdit* Edit25 = nullptr;     // m - M
    QPushButton* Button2 = nullptr;  // "Löschen"
    QPushButton* Rechnung = nullptr; // "Start"
    class PageBinder* DistanceAndAbsolute = nullptr;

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
    QLineEdit* Ra1 = nullptr;
    QLineEdit* Rek1a = nullptr;
    QLineEdit* Rek1b = nullptr;
    QLineEdit* Rek1c = nullptr;
    QLineEdit* Dek1a = nullptr;
    QLineEdit* DEk1b = nullptr;
    QLineEdit* Dek1c = nullptr;
    QLineEdit* Ra2 = nullptr;
    QLineEdit* Rek2a = nullptr;
    QLineEdit* Rek2b = nullptr;
    QLineEdit* Rek2c = nullptr;
    QLineEdit* Dek2a = nullptr;
    QLineEdit* Dek2b = nullptr;
    QLineEdit* Dek2c = nullptr;
    QLineEdit* Ausgabe = nullptr;   // the distance between the stars
    QPushButton* Rechne = nullptr;  // "Start"
    QPushButton* Button1 = nullptr; // "Löschen"
    class PageBinder* StarToStar = nullptr;

    void RechneClick();
    void Button1Click();

private:
    // The page's controls are made by `create` when the page's tab is first shown.
    void CreateWhenShown(QWidget* page, void (TForm3::*create)(QWidget* page));
    class NotebookPages* pages_ = nullptr;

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
