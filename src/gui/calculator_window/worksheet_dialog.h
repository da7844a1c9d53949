// "Aufgabenblatt…": the calculator window's dialog that writes a worksheet with its answer key
// as PDF. The user ticks the kinds of tasks, grouped as the notebook is, the number of tasks,
// the sheet's number and where the answer key goes.
#pragma once

#include <string>
#include <vector>

#include <QDialog>

#include "worksheets/worksheet.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;

class WorksheetDialog : public QDialog {
    Q_OBJECT

public:
    explicit WorksheetDialog(QWidget* parent = nullptr);

    QTreeWidget* Aufgabenarten;               // the kinds of tasks, checkable
    QSpinBox* Aufgaben;                       // how many tasks
    QSpinBox* Blattnummer;                    // the sheet's number
    QRadioButton* LoesungenNachSeitenumbruch; // the key after a page break
    QRadioButton* LoesungenEigeneDatei;       // the key as a file of its own
    QLineEdit* Blattdatei;
    QLineEdit* Loesungsdatei;

    // The kinds of tasks ticked, in the order of the list.
    std::vector<const TaskKind*> CheckedKinds() const;

private:
    void Write();
    void ChooseFile(QLineEdit* field, const QString& title);
    void FollowKeyPlacement();
};

// Makes the button "Aufgabenblatt…" (the window's button named "Aufgabenblatt") open the dialog,
// one for the window.
void OpenWorksheetDialogBy(QPushButton& button);
