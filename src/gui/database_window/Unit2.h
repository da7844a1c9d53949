// The star database window: star entry, the table of entered stars, and the star file commands.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QWidget>

#include "database/database_outcome.h"
#include "database/star_database.h"

class CatalogueLookupDialog;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class StarDiagrams;
class DatabaseBinder;

class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // The database's state for the whole run; hiding and showing the window keeps it.
    StarDatabase& Database() { return database_; }

    // Reveals the work controls for the rest of the run and switches the hint text off.
    void ShowWorkControls();

    // The end of the program, asked for by the main window: true when it may end, at once or
    // after the user agreed to drop the stars entered and not yet written.
    bool MayEndProgram();

    // Handlers.
    void FormCreate();
    void Button1Click();  // "Stern erfassen"
    void Button2Click();  // "Übersicht"
    void Button3Click();  // "Neue Datei anlegen"
    void Button4Click();  // "bekannte Datei öffnen"
    void Button5Click();  // "DS in Datei schreiben"
    void Button6Click();  // "Dateiinhalt ausgeben"
    void Button7Click();  // "Datei schließen "
    void Button8Click();  // "Ende"
    void Button9Click();  // "DS suchen und ausgeben"
    void Button10Click(); // "geänderten DS speichern"
    void Button11Click(); // "gesuchten DS löschen"
    void Button12Click(); // ">"
    void Button13Click(); // "<"
    void Button14Click(); // "Beispieldatei"
    void Button15Click(); // "Leeren"
    void Button16Click(); // "Hinweise"
    void Button17Click(); // "Hinweise aus"

    void StarChartsClick();       // "Extras", "Sterndiagramme…"
    void StarSkyClick();          // "Extras", "Sternhimmel…"
    void ExportCsvClick();        // "Extras", "Als CSV exportieren…"
    void ImportCsvClick();        // "Extras", "Aus CSV importieren…"
    void CatalogueLookupClick();  // "Extras", "Stern aus dem Katalog…"
    void CatalogueCompareClick(); // "Extras", "Mit dem Katalog vergleichen"
    void PrintClick();            // "Extras", "Drucken…"
    void SavePdfClick();          // "Extras", "Als PDF speichern…"
    // The "Sterndiagramme" window once it has been opened, else null.
    StarDiagrams* OpenedStarCharts() const { return chartsWindow_; }

    // Controls, by their designer names.
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label15;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QLineEdit* Edit9;
    QLineEdit* Edit10;
    QCheckBox* CheckBox1;
    QTableWidget* tab;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button6;
    QPushButton* Button7;
    QPushButton* Button8;
    QPushButton* Button9;
    QPushButton* Button10;
    QPushButton* Button11;
    QPushButton* Button12;
    QPushButton* Button13;
    QPushButton* Button14;
    QPushButton* Button15;
    QPushButton* Button16;
    QPushButton* Button17;
    // "Extras": a menu of additions to the window.
    QPushButton* ExtrasButton;
    QMenu* ExtrasMenu;
    QAction* StarChartsAction;       // "Sterndiagramme…", enabled while a star file is bound
    QAction* StarSkyAction;          // "Sternhimmel…", likewise
    QAction* ExportCsvAction;        // "Als CSV exportieren…", enabled while a star file is bound
    QAction* ImportCsvAction;        // "Aus CSV importieren…"
    QAction* CatalogueLookupAction;  // "Stern aus dem Katalog…"
    QAction* CatalogueCompareAction; // "Mit dem Katalog vergleichen"
    QAction* PrintAction;            // "Drucken…", the star list; enabled while a file is bound
    QAction* SavePdfAction;          // "Als PDF speichern…", likewise
    QToolButton* ZoomButton;         // "Größe: 100 %", the zoom of every window

signals:
    // "Ende": the main window comes to the front.
    void mainWindowWanted();
    // "Sternhimmel…": the sky window with the stars of the bound file, which it reads itself.
    void skyWanted(const std::string& starFile);

private:
    void CreateControls(); // the layout, in its own file
    void SetTabOrder();
    void NameControls();     // for screen readers, in its own file
    void FitTableToHeader(); // once the header row has its texts
    void ConnectHandlers();
    void UpdateExtrasMenu(); // after every command, and before the menu opens
    // Runs a command of the database on the window's texts and applies its outcome; true when
    // it ended without a failure.
    bool Run(DatabaseCommand command);
    // The same; `leave` runs when the command leaves the window.
    bool Run(DatabaseCommand command, const std::function<void()>& leave);

    // Every click runs its handler through the failure guard.
    template <void (TForm2::*Handler)()> void Guarded();

    StarDatabase database_;
    StarDiagrams* chartsWindow_ = nullptr;          // created when first opened
    CatalogueLookupDialog* lookupDialog_ = nullptr; // likewise
    std::unique_ptr<DatabaseBinder> binder_;
};

extern TForm2* Form2;
