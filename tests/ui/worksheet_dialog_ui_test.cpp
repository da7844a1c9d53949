// "Aufgabenblatt…" beside the calculator's tabs: the dialog opens, writes the sheet and its key
// as the user chose, and tells in German what is wrong without writing anything.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "calculator_window.h"
#include "pages/kepler_page.h"
#include "ui_test_support.h"
#include "worksheet_dialog.h"

namespace {

bool IsPdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

// A radio button spans its row; the user clicks on its circle.
void ClickCircle(QRadioButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

void CheckAll(QTreeWidget* tree, Qt::CheckState state) {
    for (int group = 0; group < tree->topLevelItemCount(); ++group) {
        tree->topLevelItem(group)->setCheckState(0, state);
    }
}

} // namespace

class WorksheetDialogUiTest : public QObject {
    Q_OBJECT

    QWidget* form3_ = nullptr;
    QTemporaryDir folder_;

    WorksheetDialog* OpenDialog() {
        auto* button = Find<QToolButton>(form3_, "Aufgabenblatt");
        Click(button);
        WorksheetDialog* dialog = form3_->findChild<WorksheetDialog*>(
            QStringLiteral("WorksheetDialog"), Qt::FindDirectChildrenOnly);
        if (dialog == nullptr || !QTest::qWaitFor([dialog] { return dialog->isVisible(); })) {
            return nullptr;
        }
        return dialog;
    }

private slots:
    void initTestCase() {
        form3_ = ShowCalculator();
        QVERIFY(form3_ != nullptr);
        QVERIFY(folder_.isValid());
    }

    // The button sits in the corner of the tabs' row and is no taller than the tabs, so the
    // notebook's pages keep their place.
    void SitsBesideTheTabs() {
        auto* notebook = Find<QTabWidget>(form3_, "TabbedNotebook1");
        auto* button = Find<QToolButton>(form3_, "Aufgabenblatt");
        QCOMPARE(notebook->cornerWidget(Qt::TopRightCorner), button);
        QCOMPARE(button->text(), QStringLiteral("Aufgabenblatt…"));
        QVERIFY(button->maximumHeight() <= notebook->tabBar()->sizeHint().height());
        QTRY_VERIFY(button->isVisible());
    }

    void WritesTheTickedKindsWithTheirKeyInAFileOfItsOwn() {
        WorksheetDialog* dialog = OpenDialog();
        QVERIFY(dialog != nullptr);
        CheckAll(dialog->Aufgabenarten, Qt::Unchecked);
        const auto kepler = dialog->Aufgabenarten->findItems(QStringLiteral("3.Kepl.Gesetz"),
                                                             Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(kepler.size(), 1);
        kepler.first()->setCheckState(0, Qt::Checked);
        const std::vector<const TaskKind*> kinds = dialog->CheckedKinds();
        QCOMPARE(kinds.size(), FindSheetPage("kepler")->kinds.size());
        for (const TaskKind* kind : kinds) {
            QCOMPARE(&kind->page(), &KeplerPage());
        }

        dialog->Aufgaben->setValue(5);
        dialog->Blattnummer->setValue(4711);
        ClickCircle(dialog->LoesungenEigeneDatei);
        QTRY_VERIFY(dialog->Loesungsdatei->isEnabled());
        const QString sheet = folder_.filePath(QStringLiteral("blatt.pdf"));
        const QString key = folder_.filePath(QStringLiteral("loesungen.pdf"));
        TypeInto(dialog->Blattdatei, sheet);
        TypeInto(dialog->Loesungsdatei, key);
        Click(Find<QPushButton>(dialog, "Schreiben"));
        QTRY_VERIFY(!dialog->isVisible());
        QVERIFY(IsPdf(sheet));
        QVERIFY(IsPdf(key));
    }

    // A screen reader hears what each file field and its button is for: the rows' captions
    // name the rows, and both buttons read "Durchsuchen…".
    void TheFileFieldsAndTheirButtonsHaveNames() {
        WorksheetDialog* dialog = OpenDialog();
        QVERIFY(dialog != nullptr);
        QStringList names;
        for (const char* name :
             {"Blattdatei", "Loesungsdatei", "BlattdateiWaehlen", "LoesungsdateiWaehlen"}) {
            names << Find<QWidget>(dialog, name)->accessibleName();
        }
        QCOMPARE(names, (QStringList{QStringLiteral("Datei für das Aufgabenblatt (PDF)"),
                                     QString::fromUtf8("Datei für die Lösungen (PDF)"),
                                     QStringLiteral("Datei für das Aufgabenblatt wählen"),
                                     QString::fromUtf8("Datei für die Lösungen wählen")}));
        dialog->reject();
    }

    void TellsWhenNoKindIsTicked() {
        WorksheetDialog* dialog = OpenDialog();
        QVERIFY(dialog != nullptr);
        CheckAll(dialog->Aufgabenarten, Qt::Unchecked);
        ClickCircle(dialog->LoesungenNachSeitenumbruch);
        QTRY_VERIFY(dialog->LoesungenNachSeitenumbruch->isChecked());
        const QString sheet = folder_.filePath(QStringLiteral("keine.pdf"));
        TypeInto(dialog->Blattdatei, sheet);
        const FailureBoxSeen box =
            ExpectFailureBox([&] { Click(Find<QPushButton>(dialog, "Schreiben")); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QStringLiteral("Wähle mindestens eine Art von Aufgaben aus."));
        QVERIFY(dialog->isVisible());
        QVERIFY(!QFile::exists(sheet));
    }

    void TellsWhenTheFileCannotBeWrittenAndLeavesNone() {
        WorksheetDialog* dialog = OpenDialog();
        QVERIFY(dialog != nullptr);
        CheckAll(dialog->Aufgabenarten, Qt::Checked);
        ClickCircle(dialog->LoesungenNachSeitenumbruch);
        QTRY_VERIFY(dialog->LoesungenNachSeitenumbruch->isChecked());
        const QString missingFolder = folder_.filePath(QStringLiteral("fehlt"));
        const QString sheet = missingFolder + QStringLiteral("/blatt.pdf");
        TypeInto(dialog->Blattdatei, sheet);
        const FailureBoxSeen box =
            ExpectFailureBox([&] { Click(Find<QPushButton>(dialog, "Schreiben")); });
        QVERIFY(box.shown);
        QVERIFY2(box.text.startsWith(QStringLiteral("„") + sheet +
                                     QStringLiteral("“ konnte nicht geschrieben werden: ")),
                 qPrintable(box.text));
        QVERIFY(dialog->isVisible());
        QVERIFY(!QDir(missingFolder).exists());
        Click(Find<QPushButton>(dialog, "Abbrechen"));
        QTRY_VERIFY(!dialog->isVisible());
    }
};

QTEST_MAIN(WorksheetDialogUiTest)
#include "worksheet_dialog_ui_test.moc"
