#include "Unit2.h"

#include <initializer_list>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTableWidget>

#include "catalogue/catalogue_records.h"
#include "catalogue_lookup_dialog.h"
#include "csv_file_dialogs.h"
#include "database/database_buttons.h"
#include "database/database_commands.h"
#include "database/database_file_commands.h"
#include "database/exchange_commands.h"
#include "database/unwritten_stars.h"
#include "database_binder.h"
#include "database_star_file.h"
#include "document_output.h"
#include "failure_box.h"
#include "file_dialogs.h"
#include "installed_sky_catalogue.h"
#include "lock_waiting.h"
#include "regional_settings.h"
#include "return_key.h"
#include "star_charts_module.h"
#include "star_list_document.h"
#include "stars/whole_files.h"
#include "window_look.h"
#include "work_progress.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    CreateControls();
    SetTabOrder();
    NameControls();
    binder_ = std::make_unique<DatabaseBinder>(*this, [this] { ShowWorkControls(); });
    SetDatabaseStarFile(&database_.StarFile);
    database_.Patience = WindowLockPatience(*this);
    ConnectHandlers();
    Guarded<&TForm2::FormCreate>();
    FitTableToHeader();
}

TForm2::~TForm2() {
    SetDatabaseStarFile(nullptr);
}

template <void (TForm2::*Handler)()> void TForm2::Guarded() {
    RunGuarded([this] { (this->*Handler)(); });
    UpdateExtrasMenu();
}

void TForm2::ConnectHandlers() {
    connect(Button1, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button1Click>);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button2Click>);
    connect(Button3, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button3Click>);
    connect(Button4, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button4Click>);
    connect(Button5, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button5Click>);
    connect(Button6, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button6Click>);
    connect(Button7, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button7Click>);
    connect(Button8, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button8Click>);
    connect(Button9, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button9Click>);
    connect(Button10, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button10Click>);
    connect(Button11, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button11Click>);
    connect(Button12, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button12Click>);
    connect(Button13, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button13Click>);
    connect(Button14, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button14Click>);
    connect(Button15, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button15Click>);
    connect(Button16, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button16Click>);
    connect(Button17, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button17Click>);
    PressOnReturn(Button9, {Edit8}); // Return in the search field searches
    connect(ExtrasMenu, &QMenu::aboutToShow, this, &TForm2::UpdateExtrasMenu);
    connect(StarChartsAction, &QAction::triggered, this,
            &TForm2::Guarded<&TForm2::StarChartsClick>);
    connect(StarSkyAction, &QAction::triggered, this, &TForm2::Guarded<&TForm2::StarSkyClick>);
    connect(ExportCsvAction, &QAction::triggered, this, &TForm2::Guarded<&TForm2::ExportCsvClick>);
    connect(ImportCsvAction, &QAction::triggered, this, &TForm2::Guarded<&TForm2::ImportCsvClick>);
    connect(CatalogueLookupAction, &QAction::triggered, this,
            &TForm2::Guarded<&TForm2::CatalogueLookupClick>);
    connect(CatalogueCompareAction, &QAction::triggered, this,
            &TForm2::Guarded<&TForm2::CatalogueCompareClick>);
    connect(PrintAction, &QAction::triggered, this, &TForm2::Guarded<&TForm2::PrintClick>);
    connect(SavePdfAction, &QAction::triggered, this, &TForm2::Guarded<&TForm2::SavePdfClick>);
}

bool TForm2::Run(DatabaseCommand command) {
    return binder_->Run(command, database_);
}

bool TForm2::Run(DatabaseCommand command, const std::function<void()>& leave) {
    return binder_->Run(command, database_, leave);
}

bool TForm2::MayEndProgram() {
    bool mayEnd = false;
    RunGuarded([&] { Run(EndProgram, [&mayEnd] { mayEnd = true; }); });
    return mayEnd;
}

// Reveals the work controls for the rest of the run and switches the hint text off. Enabled
// states stay as they are.
void TForm2::ShowWorkControls() {
    for (QWidget* control : std::initializer_list<QWidget*>{
             Button2, Button6, Button7, Button9, Button10, Button11, Button12, Button13, Button15,
             Button5, Label10, Label11, Label13, Edit6, Edit8}) {
        control->show();
    }
    Memo1->hide();
    tab->show();
    Button17->hide();
    Button16->show();
}

void TForm2::FormCreate() {
    Run(StartDatabase);
}

// "Stern erfassen".
void TForm2::Button1Click() {
    tab->setRowCount(StarTableRows);
    Run(EnterStar);
}

// "Übersicht".
void TForm2::Button2Click() {
    Run(ShowOverview);
}

// "Leeren": asks first while entered stars are not yet written.
void TForm2::Button15Click() {
    Run(ClearDatabase);
}

// "Hinweise": the hint text comes back over the table.
void TForm2::Button16Click() {
    Button16->hide();
    Button17->show();
    Memo1->show();
}

// "Hinweise aus": the hint text gives way to the table.
void TForm2::Button17Click() {
    Button17->hide();
    Button16->show();
    Memo1->hide();
    tab->show();
}

// "Neue Datei anlegen": creates or, after asking, empties the file named in the name field.
void TForm2::Button3Click() {
    Run(CreateStarFile);
}

// "bekannte Datei öffnen": a name that cannot be opened shows "falscher Name".
void TForm2::Button4Click() {
    Run(OpenKnownStarFile);
}

// "DS in Datei schreiben": appends the current star and closes the file.
void TForm2::Button5Click() {
    Run(AppendCurrentStar);
}

// "Dateiinhalt ausgeben": the file from its position on, in the table's rows.
void TForm2::Button6Click() {
    Run(ListStarFile);
}

// "Datei schließen ".
void TForm2::Button7Click() {
    Run(CloseStarFileAndClear);
}

// "Ende": asks first while entered stars are not yet written, then closes like "Datei
// schließen " and gives way to the main window; "Nein" or a failed closing keeps this window
// open.
void TForm2::Button8Click() {
    Run(EndDatabaseWork, [this] {
        emit mainWindowWanted();
        close();
    });
}

// "DS suchen und ausgeben".
void TForm2::Button9Click() {
    Run(SearchStar);
}

// "geänderten DS speichern".
void TForm2::Button10Click() {
    Run(SaveChangedStar);
}

// "gesuchten DS löschen".
void TForm2::Button11Click() {
    Run(DeleteSearchedStar);
}

// ">".
void TForm2::Button12Click() {
    Run(ShowNextStar);
}

// "<".
void TForm2::Button13Click() {
    Run(ShowPreviousStar);
}

// "Beispieldatei": the example file "sterne.txt" of the current folder.
void TForm2::Button14Click() {
    Run(OpenExampleStarFile);
}

// "Sterndiagramme…": the window (and the module it lives in) is loaded when first asked for and
// keeps its tab and size while hidden; every opening reads the file afresh.
void TForm2::StarChartsClick() {
    if (!BoundFileCommandsEnabled(database_)) {
        return;
    }
    if (chartsWindow_ == nullptr) {
        chartsWindow_ = NewStarChartsWindow(database_, this);
    }
    chartsWindow_->Refresh();
    QWidget* window = chartsWindow_->Window();
    window->show();
    window->raise();
    window->activateWindow();
}

// "Sternhimmel…": the sky with the bound file's stars; the sky window reads the file afresh.
void TForm2::StarSkyClick() {
    if (BoundFileCommandsEnabled(database_)) {
        emit skyWanted(database_.StarFile.BoundName());
    }
}

void TForm2::UpdateExtrasMenu() {
    const bool enabled = BoundFileCommandsEnabled(database_);
    for (QAction* action :
         {StarChartsAction, StarSkyAction, ExportCsvAction, PrintAction, SavePdfAction}) {
        action->setEnabled(enabled);
    }
}

// "Als CSV exportieren…": every record of the bound file into a CSV file the user chooses.
void TForm2::ExportCsvClick() {
    if (!BoundFileCommandsEnabled(database_)) {
        return;
    }
    const std::string csvFile = ChooseCsvFileToWrite(this, database_.StarFile.BoundName());
    if (csvFile.empty()) {
        return;
    }
    binder_->Apply(ExportBoundStarFile(database_, csvFile), database_);
}

// "Aus CSV importieren…": the CSV file is checked whole before a star file is asked for. A file
// of many lines is checked and written under a progress dialog each; "Abbrechen" leaves every
// file as it was (WorkCancelled).
void TForm2::ImportCsvClick() {
    const std::string csvFile = ChooseCsvFileToRead(this);
    if (csvFile.empty()) {
        return;
    }
    CheckedStarCsv csv = ReadStarCsvToCheck(csvFile);
    const bool longWork = csv.lines > LongWorkCsvLines;
    {
        WorkProgress checking(this, QStringLiteral("Die CSV-Datei wird geprüft …"),
                              csv.bytes.Size(), longWork);
        CheckStarCsv(csv, checking.Callback());
    }
    const std::string starFile = ChooseStarFileToWrite(this);
    if (starFile.empty()) {
        return;
    }
    // Shown from the first record written on, after the question whether to replace the file.
    WorkProgress writing(this, QStringLiteral("Die Sterne werden geschrieben …"), csv.bytes.Size(),
                         longWork);
    binder_->Apply(ImportIntoStarFile(database_, csv, starFile, writing.Callback()), database_);
}

// "Stern aus dem Katalog…": the catalogue is read when first asked for (a catalogue that cannot
// be read is reported here, before any dialog); "Übernehmen" fills the entry fields and writes
// nothing: the user goes on with "Stern erfassen".
void TForm2::CatalogueLookupClick() {
    InstalledCatalogueLookup();
    if (lookupDialog_ == nullptr) {
        lookupDialog_ = new CatalogueLookupDialog(
            [this](const CatalogueStar& star) {
                binder_->Apply(ShowCatalogueStarInFields(star, DecimalSeparator()), database_);
            },
            this);
    }
    lookupDialog_->ShowForSearch();
}

// "Mit dem Katalog vergleichen": the star the fields show against the catalogue's.
void TForm2::CatalogueCompareClick() {
    StarRecord shown{};
    RecordFromTexts(binder_->Texts(), shown);
    const CatalogueComparison comparison = CompareWithCatalogue(shown, InstalledCatalogueLookup());
    TellWritten(this, ComparisonText(comparison, shown, DecimalSeparator()));
}

// "Drucken…" and "Als PDF speichern…": every record of the bound file, read through a handle of
// its own as the export reads it.
void TForm2::PrintClick() {
    if (!BoundFileCommandsEnabled(database_)) {
        return;
    }
    const std::string starFile = database_.StarFile.BoundName();
    StarListDocument list(ReadEveryRecord(starFile), starFile, QDate::currentDate());
    ShowPrintPreview(this, list);
}

void TForm2::SavePdfClick() {
    if (!BoundFileCommandsEnabled(database_)) {
        return;
    }
    const std::string starFile = database_.StarFile.BoundName();
    StarListDocument list(ReadEveryRecord(starFile), starFile, QDate::currentDate());
    SaveAsPdfWithDialog(this, list, PathBeside(starFile, QStringLiteral(".pdf")), starFile);
}
