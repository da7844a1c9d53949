// The star database window as a screen reader announces it: each field named after the label
// beside it (with the unit where it has one), the label made the field's buddy, and the hint
// text as the description of the window and of "Hinweise".
#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "Unit2.h"
#include "accessible_names.h"

namespace {

void NameField(QLabel* label, QLineEdit* field, const QString& name,
               const QString& description = {}) {
    label->setBuddy(field);
    SetAccessibleText(field, name, description);
}

} // namespace

void TForm2::NameControls() {
    NameField(Label2, Edit1, QStringLiteral("Sternname"));
    NameField(Label3, Edit2, QStringLiteral("Sternbild"));
    NameField(Label4, Edit3, QStringLiteral("Spektralklasse"));
    NameField(Label5, Edit4, QStringLiteral("Rektaszension in Stunden"));
    NameField(Label6, Edit5, QStringLiteral("Deklination in Grad"));
    NameField(Label7, Edit9, QStringLiteral("Größenklasse"));
    NameField(Label12, Edit10, QStringLiteral("Entfernung in Parsec"));
    NameField(Label9, Edit7, QStringLiteral("Dateiname"), Label8->text().simplified());
    NameField(Label13, Edit6, QStringLiteral("Datensatznummer"));
    NameField(Label10, Edit8, QStringLiteral("gesuchter Sternname"));
    SetAccessibleText(CheckBox1, QStringLiteral("Nördlicher Sternhimmel"));
    SetAccessibleText(tab, QStringLiteral("Übersicht der Sterne"));
    SetAccessibleText(Button12, QStringLiteral("Blättern: nächster Datensatz"));
    SetAccessibleText(Button13, QStringLiteral("Blättern: vorheriger Datensatz"));

    const QString hints = Memo1->toPlainText().simplified();
    SetAccessibleText(Memo1, QStringLiteral("Hinweise"));
    SetAccessibleText(Button16, Button16->text(), hints);
    setAccessibleDescription(hints);

    // "Extras" opens by keyboard as well: Alt+X, or Space once the tab key has reached it.
    ExtrasButton->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    SetAccessibleText(
        ExtrasButton, QStringLiteral("Extras"),
        QStringLiteral("Menü mit Sterndiagrammen, Sternhimmel, CSV-Austausch und dem Katalog; "
                       "Tastenkürzel Alt+X"));
    ExtrasButton->setToolTip(QStringLiteral("Extras (Alt+X)"));
}
