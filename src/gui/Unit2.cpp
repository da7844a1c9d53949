#include "Unit2.h"

#include <initializer_list>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTableWidget>

#include "failure_box.h"
#include "stars/database_commands.h"
#include "widget_fields.h"

TForm2* Form2 = nullptr;

// The controls as the core's conversions see them.
struct Form2Adapters {
    LineEditField Edit1, Edit2, Edit3, Edit4, Edit5, Edit9, Edit10;
    CheckBoxField CheckBox1;
    TableWidgetCells tab;
};

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    CreateControls();
    SetTabOrder();
    adapters_.reset(new Form2Adapters{
        LineEditField(*Edit1), LineEditField(*Edit2), LineEditField(*Edit3), LineEditField(*Edit4),
        LineEditField(*Edit5), LineEditField(*Edit9), LineEditField(*Edit10),
        CheckBoxField(*CheckBox1), TableWidgetCells(*tab)});
    ConnectHandlers();
    Guarded<&TForm2::FormCreate>();
    FitTableToHeader();
}

TForm2::~TForm2() = default;

template <void (TForm2::*Handler)()> void TForm2::Guarded() {
    RunGuarded([this] { (this->*Handler)(); });
}

void TForm2::ConnectHandlers() {
    connect(Button1, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button1Click>);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button2Click>);
    connect(Button15, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button15Click>);
    connect(Button16, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button16Click>);
    connect(Button17, &QPushButton::clicked, this, &TForm2::Guarded<&TForm2::Button17Click>);
}

StarEntryFields TForm2::EntryFields() {
    Form2Adapters& a = *adapters_;
    return {a.Edit1, a.Edit2, a.Edit3, a.Edit4, a.Edit5, a.Edit9, a.Edit10, a.CheckBox1};
}

void TForm2::ClearTableRows(int rows) {
    EmptyTableRows(adapters_->tab, rows);
}

void TForm2::ClearFields() {
    for (QLineEdit* edit :
         {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10}) {
        edit->clear();
    }
    CheckBox1->setChecked(false);
}

void TForm2::ClearAll() {
    ClearTableRows(StarDatabase::TableSlots);
    ClearFields();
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
    Edit6->setText(FromUtf8(EntryCounterText(database_)));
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
    Edit7->setText(fileName);
    Edit6->setText(FromUtf8(stored.counterText));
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
    Edit6->setText(FromUtf8(RestartEntryCount(database_)));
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
