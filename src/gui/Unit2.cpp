#include "Unit2.h"

#include <initializer_list>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTableWidget>

#include "Unit1.h"
#include "catalogue/catalogue_records.h"
#include "catalogue_lookup_dialog.h"
#include "csv_file_dialogs.h"
#include "exchange/star_exchange.h"
#include "failure_box.h"
#include "file_dialogs.h"
#include "installed_sky_catalogue.h"
#include "printing/document_output.h"
#include "printing/star_list_document.h"
#include "regional_settings.h"
#include "return_key.h"
#include "star_charts_module.h"
#include "stars/database_commands.h"
#include "stars/database_file_commands.h"
#include "stars/replacing.h"
#include "stars/whole_files.h"
#include "whole_texts.h"
#include "widget_fields.h"
#include "window_look.h"

TForm2* Form2 = nullptr;

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Asks before a file that holds records is emptied: "Nein" is the default, so that Enter keeps
// the file.
class QuestionBox : public YesNoQuestion {
public:
    explicit QuestionBox(QWidget& parent) : parent_(parent) {}
    bool AnswerIsYes(const std::string& text) override {
        QMessageBox box(QMessageBox::Question, ApplicationTitle(), FromUtf8(text),
                        QMessageBox::NoButton, &parent_);
        box.setTextFormat(Qt::PlainText); // the text holds the typed file name
        QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
        box.setDefaultButton(no);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes;
    }

private:
    QWidget& parent_;
};

} // namespace

// The controls as the core's conversions and commands see them.
// Star texts are read in composed form (NFC); the file name is used as typed.
struct Form2Adapters {
    StarTextField Edit1, Edit2, Edit3, Edit4, Edit5, Edit9, Edit10;
    CheckBoxField CheckBox1;
    TableWidgetCells tab;
    LineEditField Edit6, Edit7;
    StarTextField Edit8;
    ButtonSwitch Button5, Button6, Button7, Button9, Button10, Button11, Button15, Button12,
        Button13;
    QuestionBox question;
    DatabaseControls controls{{Edit1, Edit2, Edit3, Edit4, Edit5, Edit9, Edit10, CheckBox1},
                              Edit6,
                              Edit7,
                              Edit8,
                              tab,
                              Button5,
                              Button6,
                              Button7,
                              Button9,
                              Button10,
                              Button11,
                              Button15,
                              Button12,
                              Button13};
};

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    CreateControls();
    SetTabOrder();
    NameControls();
    adapters_.reset(new Form2Adapters{
        StarTextField(*Edit1),   StarTextField(*Edit2),     StarTextField(*Edit3),
        StarTextField(*Edit4),   StarTextField(*Edit5),     StarTextField(*Edit9),
        StarTextField(*Edit10),  CheckBoxField(*CheckBox1), TableWidgetCells(*tab),
        LineEditField(*Edit6),   LineEditField(*Edit7),     StarTextField(*Edit8),
        ButtonSwitch(*Button5),  ButtonSwitch(*Button6),    ButtonSwitch(*Button7),
        ButtonSwitch(*Button9),  ButtonSwitch(*Button10),   ButtonSwitch(*Button11),
        ButtonSwitch(*Button15), ButtonSwitch(*Button12),   ButtonSwitch(*Button13),
        QuestionBox(*this)});
    ConnectHandlers();
    Guarded<&TForm2::FormCreate>();
    FitTableToHeader();
}

TForm2::~TForm2() = default;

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
    connect(ExportCsvAction, &QAction::triggered, this, &TForm2::Guarded<&TForm2::ExportCsvClick>);
    connect(ImportCsvAction, &QAction::triggered, this, &TForm2::Guarded<&TForm2::ImportCsvClick>);
    connect(CatalogueLookupAction, &QAction::triggered, this,
            &TForm2::Guarded<&TForm2::CatalogueLookupClick>);
    connect(CatalogueCompareAction, &QAction::triggered, this,
            &TForm2::Guarded<&TForm2::CatalogueCompareClick>);
    connect(PrintAction, &QAction::triggered, this, &TForm2::Guarded<&TForm2::PrintClick>);
    connect(SavePdfAction, &QAction::triggered, this, &TForm2::Guarded<&TForm2::SavePdfClick>);
}

StarEntryFields TForm2::EntryFields() {
    return adapters_->controls.entry;
}

DatabaseControls& TForm2::Controls() {
    return adapters_->controls;
}

void TForm2::ClearTableRows(int rows) {
    EmptyTableRows(adapters_->tab, rows);
}

void TForm2::ClearFields() {
    ::ClearFields(Controls());
}

void TForm2::ClearAll() {
    ::ClearAll(Controls());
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
    ClearAll();
    ShowWrittenText(*Edit6, FromUtf8(EntryCounterText(database_)));
    WriteTableHeader(adapters_->tab);
}

// "Stern erfassen": the fields become the current star and fill the next slot of the table;
// the fields are emptied except for the file name, which keeps its first 20 characters.
void TForm2::Button1Click() {
    ShowWorkControls();
    StarRecord entered{};
    RecordFromFields(EntryFields(), entered);
    const StoredStar stored = StoreEnteredStar(database_, entered);
    tab->setRowCount(StarTableRows);
    const QString fileName = FromUtf8(KeptFileName(Edit7->text().toStdString()));
    ClearFields();
    ShowWrittenText(*Edit7, fileName);
    ShowWrittenText(*Edit6, FromUtf8(stored.counterText));
    if (stored.tableFull) {
        Button1->setEnabled(false);
    }
}

// "Übersicht": every slot of the table, entered or not.
void TForm2::Button2Click() {
    ClearTableRows(StarDatabase::TableSlots);
    Button5->setEnabled(true);
    Button15->setEnabled(true);
    ShowStarTable(database_, adapters_->tab);
}

// "Leeren": the count starts again from slot 1, and entering is possible again.
void TForm2::Button15Click() {
    ClearAll();
    ShowWrittenText(*Edit6, FromUtf8(RestartEntryCount(database_)));
    Button1->setEnabled(true);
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
    ShowWorkControls();
    CreateStarFile(database_, Controls(), adapters_->question);
}

// "bekannte Datei öffnen": a name that cannot be opened shows "falscher Name".
void TForm2::Button4Click() {
    ShowWorkControls();
    OpenKnownStarFile(database_, Controls());
}

// "DS in Datei schreiben": appends the current star and closes the file.
void TForm2::Button5Click() {
    AppendCurrentStar(database_);
}

// "Dateiinhalt ausgeben": the file from its position on, in the table's rows.
void TForm2::Button6Click() {
    ListStarFile(database_, Controls());
}

// "Datei schließen ".
void TForm2::Button7Click() {
    CloseStarFileAndClear(database_, Controls());
}

// "Ende": closes like "Datei schließen " and gives way to the main window; a failed closing
// keeps this window open.
void TForm2::Button8Click() {
    CloseStarFileAndClear(database_, Controls());
    ShowInFront(*Form1);
    close();
}

// "DS suchen und ausgeben".
void TForm2::Button9Click() {
    SearchStar(database_, Controls());
}

// "geänderten DS speichern".
void TForm2::Button10Click() {
    SaveChangedStar(database_, Controls());
}

// "gesuchten DS löschen".
void TForm2::Button11Click() {
    DeleteSearchedStar(database_, Controls());
}

// ">".
void TForm2::Button12Click() {
    ShowNextStar(database_, Controls());
}

// "<".
void TForm2::Button13Click() {
    ShowPreviousStar(database_, Controls());
}

// "Beispieldatei": the example file "sterne.txt" of the current folder.
void TForm2::Button14Click() {
    ShowWorkControls();
    OpenExampleStarFile(database_, Controls());
}

// "Sterndiagramme…": the window (and the module it lives in) is loaded when first asked for and
// keeps its tab and size while hidden; every opening reads the file afresh.
void TForm2::StarChartsClick() {
    if (!database_.StarFile.IsBound()) {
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

void TForm2::UpdateExtrasMenu() {
    for (QAction* action : {StarChartsAction, ExportCsvAction, PrintAction, SavePdfAction}) {
        action->setEnabled(database_.StarFile.IsBound());
    }
}

// "Als CSV exportieren…": every record of the bound file, read through a handle of its own, so
// that the database's position, current star, fields and table stay as they are.
void TForm2::ExportCsvClick() {
    if (!database_.StarFile.IsBound()) {
        return;
    }
    const std::string starFile = database_.StarFile.BoundName();
    const std::string csvFile = ChooseCsvFileToWrite(this, starFile);
    if (csvFile.empty()) {
        return;
    }
    CheckNotOpenInDatabase(database_, csvFile);
    // The dialog has asked before an existing file; the star file read is never written over.
    MayReplace(csvFile, starFile, [](const HeldContents&) { return true; });
    const std::size_t written = ExportStarFileToCsv(starFile, csvFile);
    TellWritten(this, WrittenRecordsText(written, csvFile));
}

// "Aus CSV importieren…": the CSV file is checked whole before a star file is asked for; a
// star file that holds something is replaced only after a question as "Neue Datei anlegen"
// asks it, and never while the database has it open or when it is the CSV file itself.
void TForm2::ImportCsvClick() {
    const std::string csvFile = ChooseCsvFileToRead(this);
    if (csvFile.empty()) {
        return;
    }
    const CheckedStarCsv csv = CheckStarCsvFile(csvFile);
    const std::string starFile = ChooseStarFileToWrite(this);
    if (starFile.empty()) {
        return;
    }
    CheckNotOpenInDatabase(database_, starFile);
    if (!MayReplace(starFile, csvFile, [&](const HeldContents& held) {
            return adapters_->question.AnswerIsYes(ReplacingQuestionText(starFile, held));
        })) {
        return;
    }
    ImportStarCsv(csv, starFile);
    TellWritten(this, WrittenRecordsText(csv.records, starFile));
}

// "Stern aus dem Katalog…": the catalogue is read when first asked for (a catalogue that cannot
// be read is reported here, before any dialog); "Übernehmen" fills the entry fields and writes
// nothing: the user goes on with "Stern erfassen".
void TForm2::CatalogueLookupClick() {
    InstalledCatalogueLookup();
    if (lookupDialog_ == nullptr) {
        lookupDialog_ = new CatalogueLookupDialog(
            [this](const CatalogueStar& star) {
                ShowCatalogueStarInFields(star, EntryFields(), DecimalSeparator());
            },
            this);
    }
    ShowInFront(*lookupDialog_);
}

// "Mit dem Katalog vergleichen": the star the fields show against the catalogue's.
void TForm2::CatalogueCompareClick() {
    StarRecord shown{};
    RecordFromFields(EntryFields(), shown);
    const CatalogueComparison comparison = CompareWithCatalogue(shown, InstalledCatalogueLookup());
    TellWritten(this, ComparisonText(comparison, shown, DecimalSeparator()));
}

// "Drucken…" and "Als PDF speichern…": every record of the bound file, read through a handle of
// its own as the export reads it.
void TForm2::PrintClick() {
    if (!database_.StarFile.IsBound()) {
        return;
    }
    const std::string starFile = database_.StarFile.BoundName();
    StarListDocument list(ReadEveryRecord(starFile), starFile, QDate::currentDate());
    ShowPrintPreview(this, list);
}

void TForm2::SavePdfClick() {
    if (!database_.StarFile.IsBound()) {
        return;
    }
    const std::string starFile = database_.StarFile.BoundName();
    StarListDocument list(ReadEveryRecord(starFile), starFile, QDate::currentDate());
    SaveAsPdfWithDialog(this, list, PathBeside(starFile, QStringLiteral(".pdf")), starFile);
}
