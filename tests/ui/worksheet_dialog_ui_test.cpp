// "Aufgabenblatt…" beside "Rechenweg" below the calculator's notebook: the dialog opens, writes the
// sheet and its key as the user chose, and tells in German what is wrong without writing anything.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "calculator_window.h"
#include "pages/kepler_page.h"
#include "ui_test_support.h"
#include "worksheet_dialog.h"

namespace {

// Looks at the first five bytes alone, so it tells a PDF from the notes the tests put there, not
// whether the document is complete. A file that is missing, unreadable or shorter gives false.
bool IsPdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

// A radio button spans its row; the user clicks on its circle.
void ClickCircle(QRadioButton* button) {
    // Without a position QTest clicks the middle of the widget, which in a wide row lies right of
    // the circle and the caption, where a radio button ignores the mouse. 8 pixels from the left
    // edge lands on the circle in a left-to-right layout.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Sets the top-level rows alone; the rows below them change with their group only where the tree
// hands a group's tick down.
void CheckAll(QTreeWidget* tree, Qt::CheckState state) {
    for (int group = 0; group < tree->topLevelItemCount(); ++group) {
        tree->topLevelItem(group)->setCheckState(0, state);
    }
}

} // namespace

// Some tests end with the dialog still open and the next one calls OpenDialog again, so a test
// sets the ticks, the choice for the key and the paths it depends on itself.
class WorksheetDialogUiTest : public QObject {
    Q_OBJECT

    QWidget* form3_ = nullptr;
    // Lives as long as the test object and then deletes itself with the files the tests left in
    // it.
    QTemporaryDir folder_;
    QString startFolder_;

    // Returns null instead of using QVERIFY, whose plain "return;" does not compile in a function
    // with a result; callers must therefore check the pointer before using it. The dialog is a
    // child of the calculator window, so callers do not delete it.
    WorksheetDialog* OpenDialog() {
        auto* button = Find<QPushButton>(form3_, "Aufgabenblatt");
        Click(button);
        WorksheetDialog* dialog = form3_->findChild<WorksheetDialog*>(
            QStringLiteral("WorksheetDialog"), Qt::FindDirectChildrenOnly);
        // Runs the event loop until the dialog is visible, for at most qWaitFor's default of five
        // seconds. The null check has to come first because the lambda dereferences the pointer.
        if (dialog == nullptr || !QTest::qWaitFor([dialog] { return dialog->isVisible(); })) {
            return nullptr;
        }
        return dialog;
    }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        // The program works in this folder, as in the folder Zenitor of the user's home.
        startFolder_ = QDir::currentPath();
        // Must follow the line that remembers the old folder. Relative names typed in later tests,
        // such as "zweimal.pdf", also resolve into the temporary folder because of this.
        QVERIFY(QDir::setCurrent(folder_.path()));
        form3_ = ShowCalculator();
        QVERIFY(form3_ != nullptr);
    }

    // Leaves the temporary folder before folder_ deletes it; some systems refuse to remove a
    // process's current folder.
    void cleanupTestCase() { QDir::setCurrent(startFolder_); }

    // The button stands in the row of "Rechenweg", right of it and as high, and next to it in
    // the order of the tab key; the row of tabs keeps no corner for it.
    void SitsBesideRechenweg() {
        auto* notebook = Find<QTabWidget>(form3_, "TabbedNotebook1");
        auto* button = Find<QPushButton>(form3_, "Aufgabenblatt");
        auto* rechenweg = Find<QPushButton>(form3_, "RechenwegButton");
        QCOMPARE(notebook->cornerWidget(Qt::TopRightCorner), nullptr);
        QCOMPARE(button->text(), QStringLiteral("Aufgabenblatt…"));
        QTRY_VERIFY(button->isVisible());
        // geometry() is relative to the parent, so the comparisons of edges below mean something
        // only because both buttons share one.
        QCOMPARE(button->parentWidget(), rechenweg->parentWidget());
        QCOMPARE(button->geometry().top(), rechenweg->geometry().top());
        QCOMPARE(button->height(), rechenweg->height());
        // right() is the last pixel inside: a button at 10 with width 100 ends at 109, so its
        // neighbour may begin at 110 but not overlap it.
        QVERIFY(button->geometry().left() > rechenweg->geometry().right());
        QVERIFY(button->geometry().right() < form3_->width());
        QCOMPARE(rechenweg->nextInFocusChain(), button);
    }

    // The sheet and its key go into the folder the program works in, unless the user says
    // otherwise.
    void StartsInTheFolderTheProgramWorksIn() {
        // Nothing is typed before the fields are read, so the paths are the dialog's own
        // suggestions.
        WorksheetDialog* dialog = OpenDialog();
        QVERIFY(dialog != nullptr);
        QCOMPARE(QFileInfo(dialog->Blattdatei->text()).absolutePath(), QDir::currentPath());
        QCOMPARE(QFileInfo(dialog->Blattdatei->text()).fileName(),
                 QStringLiteral("Aufgabenblatt.pdf"));
        QCOMPARE(QFileInfo(dialog->Loesungsdatei->text()).absolutePath(), QDir::currentPath());
    }

    // A file that holds something is replaced only after "Ja" to the question the program asks
    // elsewhere; "Nein" writes nothing and keeps the dialog open. The key's own file is asked
    // about as well.
    void AsksBeforeReplacingAFile() {
        WorksheetDialog* dialog = OpenDialog();
        QVERIFY(dialog != nullptr);
        // With kinds ticked, the refusal for an empty choice cannot come in place of the question.
        CheckAll(dialog->Aufgabenarten, Qt::Checked);
        ClickCircle(dialog->LoesungenEigeneDatei);
        // The key's field takes keys only once it is enabled, so the typing below has to wait for
        // the choice to take effect.
        QTRY_VERIFY(dialog->Loesungsdatei->isEnabled());
        const QString sheet = folder_.filePath(QStringLiteral("vorhanden.pdf"));
        const QString key = folder_.filePath(QStringLiteral("schluessel.pdf"));
        // 7 + 1 + 3 + 1 + 8 characters and the line break make 21 bytes, the size the question
        // must name below.
        const QByteArray notes = "Notizen der Lehrerin\n";
        QVERIFY(WriteFileBytes(sheet, notes));
        QVERIFY(WriteFileBytes(key, notes));
        TypeInto(dialog->Blattdatei, sheet);
        TypeInto(dialog->Loesungsdatei, key);
        QPushButton* write = Find<QPushButton>(dialog, "Schreiben");

        // One answer for one box: after "Nein" for the sheet, no question about the key may
        // follow, as nobody would answer it and the watchdog would fail the test.
        QuestionBoxSeen seen = AnswerQuestionBox([&] { Click(write); }, QStringLiteral("Nein"));
        QVERIFY(seen.shown);
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.buttons, (QStringList{"Ja", "Nein"}));
        QCOMPARE(seen.defaultButton, QStringLiteral("Nein"));
        // Plain text keeps characters of a path such as "<" or "&" from being read as markup.
        QCOMPARE(seen.textFormat, Qt::PlainText);
        QCOMPARE(seen.text, QString::fromUtf8("Die Datei „%1“ ist nicht leer (21 Bytes).\nSoll sie "
                                              "ersetzt werden? Ihr Inhalt geht dabei verloren.")
                                .arg(sheet));
        QVERIFY(dialog->isVisible());
        QCOMPARE(FileBytes(sheet), notes);
        QCOMPARE(FileBytes(key), notes);

        // The same click now meets two questions, the sheet's first and the key's second; the text
        // of the second must name the key's path.
        const QList<DialogSeen> both =
            AnswerDialogs([&] { Click(write); }, {QStringLiteral("Ja"), QStringLiteral("Ja")});
        QCOMPARE(both.size(), 2);
        QVERIFY2(both[1].text.contains(key), qPrintable(both[1].text));
        QTRY_VERIFY(!dialog->isVisible());
        QVERIFY(IsPdf(sheet));
        QVERIFY(IsPdf(key));
    }

    // Two names of one file are refused at once: no question about replacing either comes
    // before the refusal, and the file keeps what it holds.
    void RefusesTwoNamesOfOneFileBeforeAsking_data() {
        // The first row differs only in spelling, which a comparison of the typed texts would
        // miss; the second has two different file names, so the link must be followed to see that
        // they are one file.
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("key");
        QTest::newRow("spelled twice")
            << QStringLiteral("./zweimal.pdf") << QStringLiteral("zweimal.pdf");
        QTest::newRow("a link") << QStringLiteral("zweimal.pdf") << QStringLiteral("verweis.pdf");
    }

    void RefusesTwoNamesOfOneFileBeforeAsking() {
        QFETCH(QString, sheet);
        QFETCH(QString, key);
        const QByteArray notes = "Notizen der Lehrerin\n";
        QVERIFY(WriteFileBytes(folder_.filePath(QStringLiteral("zweimal.pdf")), notes));
        const QString link = folder_.filePath(QStringLiteral("verweis.pdf"));
        // The link may remain from the previous row, and QFile::link does not overwrite an
        // existing name. Removing it leaves its target alone; on the first row there is nothing to
        // remove, so the result is not checked.
        QFile::remove(link);
        QVERIFY(QFile::link(QStringLiteral("zweimal.pdf"), link));
        WorksheetDialog* dialog = OpenDialog();
        QVERIFY(dialog != nullptr);
        CheckAll(dialog->Aufgabenarten, Qt::Checked);
        ClickCircle(dialog->LoesungenEigeneDatei);
        QTRY_VERIFY(dialog->Loesungsdatei->isEnabled());
        TypeInto(dialog->Blattdatei, sheet);
        TypeInto(dialog->Loesungsdatei, key);
        const FailureBoxSeen box =
            ExpectFailureBox([&] { Click(Find<QPushButton>(dialog, "Schreiben")); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QString::fromUtf8(
                               "Aufgabenblatt und Lösungen brauchen zwei verschiedene Dateien."));
        QVERIFY(dialog->isVisible());
        QCOMPARE(FileBytes(folder_.filePath(QStringLiteral("zweimal.pdf"))), notes);
        Click(Find<QPushButton>(dialog, "Abbrechen"));
        QTRY_VERIFY(!dialog->isVisible());
    }

    void WritesTheTickedKindsWithTheirKeyInAFileOfItsOwn() {
        WorksheetDialog* dialog = OpenDialog();
        QVERIFY(dialog != nullptr);
        CheckAll(dialog->Aufgabenarten, Qt::Unchecked);
        // The recursive flag makes the search reach below the top-level rows. Exactly one match is
        // required before first() is used.
        const auto kepler = dialog->Aufgabenarten->findItems(QStringLiteral("3.Kepl.Gesetz"),
                                                             Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(kepler.size(), 1);
        kepler.first()->setCheckState(0, Qt::Checked);
        const std::vector<const TaskKind*> kinds = dialog->CheckedKinds();
        // The count and the loop work together: as many kinds as the Kepler page has, and none
        // from another page. Pages are compared by address, since KeplerPage() hands out a
        // reference to the page itself.
        QCOMPARE(kinds.size(), FindSheetPage("kepler")->kinds.size());
        for (const TaskKind* kind : kinds) {
            QCOMPARE(&kind->page(), &KeplerPage());
        }

        dialog->Aufgaben->setValue(5);
        dialog->Blattnummer->setValue(4711);
        ClickCircle(dialog->LoesungenEigeneDatei);
        QTRY_VERIFY(dialog->Loesungsdatei->isEnabled());
        // No earlier test creates these two names in the folder, so writing asks no question about
        // replacing them.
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
            // accessibleName belongs to QWidget, so one lookup serves edit fields and buttons
            // alike. The order of the names here must match the expected list.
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
        // Replaces the choice of a separate key file that other tests make; here the path of the
        // sheet is the one typed.
        ClickCircle(dialog->LoesungenNachSeitenumbruch);
        QTRY_VERIFY(dialog->LoesungenNachSeitenumbruch->isChecked());
        const QString sheet = folder_.filePath(QStringLiteral("keine.pdf"));
        TypeInto(dialog->Blattdatei, sheet);
        const FailureBoxSeen box =
            ExpectFailureBox([&] { Click(Find<QPushButton>(dialog, "Schreiben")); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QStringLiteral("Wähle mindestens eine Art von Aufgaben aus."));
        QVERIFY(dialog->isVisible());
        // The refusal must come before the file is opened for writing, or an empty one would be
        // left behind.
        QVERIFY(!QFile::exists(sheet));
    }

    void TellsWhenTheFileCannotBeWrittenAndLeavesNone() {
        WorksheetDialog* dialog = OpenDialog();
        QVERIFY(dialog != nullptr);
        CheckAll(dialog->Aufgabenarten, Qt::Checked);
        ClickCircle(dialog->LoesungenNachSeitenumbruch);
        QTRY_VERIFY(dialog->LoesungenNachSeitenumbruch->isChecked());
        // The folder is never created, so writing fails for any user, even one whom file
        // permissions do not stop.
        const QString missingFolder = folder_.filePath(QStringLiteral("fehlt"));
        const QString sheet = missingFolder + QStringLiteral("/blatt.pdf");
        TypeInto(dialog->Blattdatei, sheet);
        const FailureBoxSeen box =
            ExpectFailureBox([&] { Click(Find<QPushButton>(dialog, "Schreiben")); });
        QVERIFY(box.shown);
        // Only the beginning is compared, as the reason after the colon may differ between
        // systems.
        QVERIFY2(box.text.startsWith(QStringLiteral("„") + sheet +
                                     QStringLiteral("“ konnte nicht geschrieben werden: ")),
                 qPrintable(box.text));
        QVERIFY(dialog->isVisible());
        // The program must not create the missing folder to make the path work.
        QVERIFY(!QDir(missingFolder).exists());
        Click(Find<QPushButton>(dialog, "Abbrechen"));
        QTRY_VERIFY(!dialog->isVisible());
    }
};

// Supplies main() with the application object widgets need, and runs the slots in the order they
// are declared. The moc output is included after it because the Q_OBJECT class is defined in this
// source file, not in a header.
QTEST_MAIN(WorksheetDialogUiTest)
#include "worksheet_dialog_ui_test.moc"
