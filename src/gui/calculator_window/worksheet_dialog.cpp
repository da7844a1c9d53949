/*
 * Lets the user tick kinds of tasks, choose their number, a sheet number and the files, and writes
 * the worksheet as PDF. The tree's leaves carry pointers to the task kinds, which CheckedKinds()
 * collects again when writing. Write() checks the file names and asks about replacing files before
 * it draws the sheet, and closes the dialog only after the writing has returned.
 * OpenWorksheetDialogBy() creates the dialog at the first click and shows the same one again
 * later, so its entries are kept.
 */
#include "worksheet_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "accessible_names.h"
#include "failure_box.h"
#include "numeric/failures.h"
#include "replace_question.h"
#include "screen_fit.h"
#include "worksheet_pdf.h"

namespace {

// Only the items of task kinds hold data under this role, which tells them from groups and tabs.
constexpr int kTaskRole = Qt::UserRole;
constexpr int kDefaultTasks = 10;

// File names are bytes in the system's encoding, as Qt hands them to the system.
std::string FileNameOf(const QString& path) {
    // Trimming makes a field of mere blanks an empty name, which Write() refuses.
    return QFile::encodeName(path.trimmed()).toStdString();
}

QTreeWidgetItem* Checkable(QTreeWidgetItem* item, const QString& text) {
    item->setText(0, text);
    // With ItemIsAutoTristate, ticking a group or tab ticks everything below it, and its own mark
    // follows its children, partly ticked when they differ.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    item->setCheckState(0, Qt::Checked);
    return item;
}

// The groups, their tabs and each tab's kinds of tasks, all ticked, the groups open.
void FillKinds(QTreeWidget& tree) {
    QTreeWidgetItem* group = nullptr;
    for (const SheetPage& page : SheetPages()) {
        // Compares with the previous group alone, so the pages of a group have to follow one
        // another: A, A, B gives two groups, but A, B, A would give three.
        if (group == nullptr || group->text(0) != QString::fromUtf8(page.group)) {
            group = Checkable(new QTreeWidgetItem(&tree), QString::fromUtf8(page.group));
            group->setExpanded(true);
        }
        QTreeWidgetItem* tab = Checkable(new QTreeWidgetItem(group), QString::fromUtf8(page.title));
        for (const TaskKind& kind : page.kinds) {
            QTreeWidgetItem* item =
                Checkable(new QTreeWidgetItem(tab), QString::fromUtf8(kind.caption));
            // Stores the address of the kind, not a copy. The objects reached through SheetPages()
            // must therefore outlive the tree.
            item->setData(0, kTaskRole, QVariant::fromValue(reinterpret_cast<quintptr>(&kind)));
        }
    }
}

QWidget* WithButton(QWidget* parent, QLineEdit* field, QPushButton* button) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The field takes the spare width. Adding field and button to this layout also makes the row
    // their parent.
    layout->addWidget(field, 1);
    layout->addWidget(button);
    return row;
}

} // namespace

WorksheetDialog::WorksheetDialog(QWidget* parent) : QDialog(parent) {
    // OpenWorksheetDialogBy() finds an existing dialog by this name.
    setObjectName(QStringLiteral("WorksheetDialog"));
    setWindowTitle(QStringLiteral("Aufgabenblatt"));

    Aufgabenarten = new QTreeWidget(this);
    Aufgabenarten->setObjectName(QStringLiteral("Aufgabenarten"));
    Aufgabenarten->setHeaderLabel(QStringLiteral("Aufgaben zu den Seiten"));
    FillKinds(*Aufgabenarten);

    Aufgaben = new QSpinBox(this);
    Aufgaben->setObjectName(QStringLiteral("Aufgaben"));
    Aufgaben->setRange(kFewestTasks, kMostTasks);
    Aufgaben->setValue(kDefaultTasks);

    Blattnummer = new QSpinBox(this);
    Blattnummer->setObjectName(QStringLiteral("Blattnummer"));
    // The range has to be set before the value, as a spin box clamps its value to the range in
    // force, at first 0 to 99.
    Blattnummer->setRange(static_cast<int>(kLowestSheetNumber),
                          static_cast<int>(kHighestSheetNumber));
    // bounded() excludes its upper limit, hence the + 1: for sheet numbers 1 to 9 it would be
    // called with 1 and 10.
    Blattnummer->setValue(static_cast<int>(QRandomGenerator::global()->bounded(
        static_cast<quint32>(kLowestSheetNumber), static_cast<quint32>(kHighestSheetNumber) + 1)));
    Blattnummer->setToolTip(
        QStringLiteral("Dieselbe Nummer ergibt mit denselben Aufgabenarten dasselbe Blatt."));

    LoesungenNachSeitenumbruch =
        new QRadioButton(QStringLiteral("Lösungen nach einem Seitenumbruch"), this);
    LoesungenNachSeitenumbruch->setObjectName(QStringLiteral("LoesungenNachSeitenumbruch"));
    // Radio buttons with the same parent exclude each other, so checking one clears the other, and
    // watching one of them is enough to follow the choice.
    LoesungenNachSeitenumbruch->setChecked(true);
    LoesungenEigeneDatei = new QRadioButton(QStringLiteral("Lösungen als eigene Datei"), this);
    LoesungenEigeneDatei->setObjectName(QStringLiteral("LoesungenEigeneDatei"));

    // In the folder the program works in, where its star files are.
    Blattdatei =
        new QLineEdit(QDir::current().absoluteFilePath(QStringLiteral("Aufgabenblatt.pdf")), this);
    Blattdatei->setObjectName(QStringLiteral("Blattdatei"));
    Loesungsdatei =
        new QLineEdit(QDir::current().absoluteFilePath(QStringLiteral("Loesungen.pdf")), this);
    Loesungsdatei->setObjectName(QStringLiteral("Loesungsdatei"));
    auto* chooseSheet = new QPushButton(QStringLiteral("Durchsuchen…"), this);
    chooseSheet->setObjectName(QStringLiteral("BlattdateiWaehlen"));
    auto* chooseKey = new QPushButton(QStringLiteral("Durchsuchen…"), this);
    chooseKey->setObjectName(QStringLiteral("LoesungsdateiWaehlen"));
    // The rows' captions name the rows, not the fields in them: a screen reader hears these.
    SetAccessibleText(Blattdatei, QStringLiteral("Datei für das Aufgabenblatt (PDF)"));
    SetAccessibleText(Loesungsdatei, QStringLiteral("Datei für die Lösungen (PDF)"));
    SetAccessibleText(chooseSheet, QStringLiteral("Datei für das Aufgabenblatt wählen"));
    SetAccessibleText(chooseKey, QStringLiteral("Datei für die Lösungen wählen"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* write =
        buttons->addButton(QStringLiteral("Schreiben"), QDialogButtonBox::AcceptRole);
    write->setObjectName(QStringLiteral("Schreiben"));
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Abbrechen"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Zahl der Aufgaben:"), Aufgaben);
    form->addRow(QStringLiteral("Blatt-Nr.:"), Blattnummer);
    form->addRow(LoesungenNachSeitenumbruch);
    form->addRow(LoesungenEigeneDatei);
    form->addRow(QStringLiteral("Aufgabenblatt:"), WithButton(this, Blattdatei, chooseSheet));
    form->addRow(QStringLiteral("Lösungen:"), WithButton(this, Loesungsdatei, chooseKey));
    // In a scroll area, for a screen too small for the dialog at a large zoom; it keeps the
    // dialog on its screen, and its sizes are zoomed.
    auto* layout = new QVBoxLayout(AddScrollingContents(this, QSize()));
    // The stretch gives the tree the additional height when the dialog is enlarged.
    layout->addWidget(Aufgabenarten, 1);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(460, 560);

    // Connected to Write() and not to accept(), so that a refused name or a declined question
    // leaves the dialog open with its entries.
    connect(write, &QPushButton::clicked, this, &WorksheetDialog::Write);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(chooseSheet, &QPushButton::clicked, this,
            [this] { ChooseFile(Blattdatei, QStringLiteral("Aufgabenblatt speichern")); });
    connect(chooseKey, &QPushButton::clicked, this,
            [this] { ChooseFile(Loesungsdatei, QStringLiteral("Lösungen speichern")); });
    connect(LoesungenEigeneDatei, &QRadioButton::toggled, this,
            &WorksheetDialog::FollowKeyPlacement);
    // toggled() fires on a change only, so the initial state of the key file's row is set here.
    FollowKeyPlacement();
}

std::vector<const TaskKind*> WorksheetDialog::CheckedKinds() const {
    std::vector<const TaskKind*> kinds;
    // The iterator visits items from top to bottom, so the same ticks give the kinds in the same
    // order. Ticked groups and tabs turn up as well; they yield an invalid QVariant and are passed
    // over.
    for (QTreeWidgetItemIterator item(Aufgabenarten, QTreeWidgetItemIterator::Checked); *item;
         ++item) {
        const QVariant kind = (*item)->data(0, kTaskRole);
        if (kind.isValid()) {
            kinds.push_back(reinterpret_cast<const TaskKind*>(kind.value<quintptr>()));
        }
    }
    return kinds;
}

void WorksheetDialog::Write() {
    RunGuarded([this] {
        const bool ownFile = LoesungenEigeneDatei->isChecked();
        const std::string sheetFile = FileNameOf(Blattdatei->text());
        // Stays empty when the solutions go into the sheet's own file, and the checks of the key
        // file below are then skipped.
        const std::string keyFile = ownFile ? FileNameOf(Loesungsdatei->text()) : std::string();
        if (sheetFile.empty()) {
            // Leaves the lambda before any file is asked about or written.
            throw Failure("Gib eine Datei für das Aufgabenblatt an");
        }
        if (ownFile && keyFile.empty()) {
            throw Failure("Gib eine Datei für die Lösungen an");
        }
        // Two names of one file ("./blatt.pdf" and "blatt.pdf", a link) are refused before
        // either is asked about.
        if (ownFile) {
            CheckTwoFiles(sheetFile, keyFile);
        }
        // A file that holds something is replaced only after the user agreed; "Nein" writes
        // nothing and leaves the dialog open.
        if (!MayReplaceAfterAsking(this, sheetFile) ||
            (ownFile && !MayReplaceAfterAsking(this, keyFile))) {
            return;
        }
        // Drawn from the ticked kinds, the number of tasks and the sheet number, and only once
        // both files are settled. An exception here or while writing skips accept().
        const Worksheet sheet = DrawWorksheet(CheckedKinds(), Aufgaben->value(),
                                              static_cast<std::uint64_t>(Blattnummer->value()));
        WriteWorksheet(sheet, sheetFile,
                       ownFile ? KeyPlacement::OwnFile : KeyPlacement::AfterPageBreak, keyFile);
        // Hides the dialog without deleting it, so the next click on the button brings it back as
        // it was.
        accept();
    });
}

void WorksheetDialog::ChooseFile(QLineEdit* field, const QString& title) {
    // The field's present path is where the file dialog starts.
    QFileDialog dialog(this, title, field->text(), QStringLiteral("PDF-Dateien (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets one: "blatt" becomes "blatt.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // "Schreiben" asks before a file is replaced, once.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // After cancelling, the field keeps its path.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        field->setText(dialog.selectedFiles().constFirst());
    }
}

void WorksheetDialog::FollowKeyPlacement() {
    const bool ownFile = LoesungenEigeneDatei->isChecked();
    Loesungsdatei->setEnabled(ownFile);
    // The button lies in the row made by WithButton(), not directly in the dialog; findChild()
    // searches all levels by default and so reaches it.
    findChild<QPushButton*>(QStringLiteral("LoesungsdateiWaehlen"))->setEnabled(ownFile);
}

void OpenWorksheetDialogBy(QPushButton& button) {
    button.setToolTip(QStringLiteral("Schreibt ein Aufgabenblatt mit Lösungen als PDF-Datei"));
    // The button is also the connection's context, so the reference the lambda captures is not
    // used after the button is gone.
    QObject::connect(&button, &QPushButton::clicked, &button, [&button] {
        QWidget* window = button.window();
        auto* dialog = window->findChild<WorksheetDialog*>(QStringLiteral("WorksheetDialog"),
                                                           Qt::FindDirectChildrenOnly);
        if (dialog == nullptr) {
            // The window becomes the parent, which deletes the dialog with itself and lets the
            // search above find it next time.
            dialog = new WorksheetDialog(window);
        }
        // show() returns at once, unlike exec(). A dialog still open behind other windows is
        // therefore possible at the next click, and the two calls below bring it to the front with
        // the focus.
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
}
