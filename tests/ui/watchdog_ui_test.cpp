// The watchdog every window test runs with: a modal dialog that nobody answers, or that is still
// open after its answer, fails the running test at once and is closed, so that the test program
// goes on instead of hanging until its time limit. Each test expects exactly that one failure.
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include "ui_test_support.h"

class WatchdogUiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartProgramOnce(); }

    void aBoxNobodyAnswersFailsTheTestAndIsClosed() {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Unerwartet"),
                        QStringLiteral("Niemand antwortet."), QMessageBox::Ok, Window("Form1"));
        QEXPECT_FAIL("", "the watchdog fails the test for the box", Continue);
        box.exec();
        QVERIFY(!box.isVisible());
    }

    void aFileDialogNobodyAnswersFailsTheTestAndIsClosed() {
        QFileDialog dialog(Window("Form1"), QStringLiteral("Unerwartet"));
        QEXPECT_FAIL("", "the watchdog fails the test for the file dialog", Continue);
        const int result = dialog.exec();
        QCOMPARE(result, int(QDialog::Rejected));
    }

    void anAnswerNamingNoButtonFailsTheTestAndTheBoxIsRejected() {
        QEXPECT_FAIL("", "the box has no button of that text", Continue);
        const QuestionBoxSeen seen = AnswerQuestionBox(
            [] {
                QMessageBox::question(nullptr, QStringLiteral("Frage"),
                                      QStringLiteral("Ja oder nein?"));
            },
            QStringLiteral("Vielleicht"));
        QVERIFY(seen.shown);
    }

    // A folder as the answer to a dialog asking for a file: the dialog goes into the folder
    // and stays open.
    void aDialogStillOpenAfterItsAnswerFailsTheTestAndIsClosed() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        int result = -1;
        QEXPECT_FAIL("", "the watchdog fails the test for the dialog left open", Continue);
        const QList<DialogSeen> seen = AnswerDialogs(
            [&] {
                QFileDialog dialog(Window("Form1"), QStringLiteral("Datei wählen"), folder.path());
                dialog.setFileMode(QFileDialog::ExistingFile);
                result = dialog.exec();
            },
            {folder.path()});
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(seen.size(), 1);
    }
};

QTEST_MAIN(WatchdogUiTest)
#include "watchdog_ui_test.moc"
