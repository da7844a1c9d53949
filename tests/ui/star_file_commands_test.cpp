// The star database window at work with files: creating a file, entering and writing stars,
// listing them, the question before a file is emptied, the example file searched, changed,
// browsed and deleted in, the failure box, and "Ende" pressed twice. The tests share the one
// window; each begins in a new temporary folder, as the current folder, with no file open.
#include <memory>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <QTimer>

#include "Unit2.h"
#include "lock_holder.h"
#include "stars/star_file.h"
#include "ui_test_support.h"

namespace {

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The records of a star file, read as the program reads them.
std::vector<StarRecord> RecordsOf(const QString& path) {
    // Uses a StarFile of its own, apart from the one in the window, so a test can look at the
    // records while the window still has the file open.
    StarFile file;
    file.BindName(path.toStdString());
    Checked(file, [&] { file.OpenExisting(); });
    std::vector<StarRecord> records;
    // The end is tested before each read, so an empty file gives an empty list.
    while (!Checked(file, [&] { return file.AtEnd(); })) {
        StarRecord record{};
        Checked(file, [&] { file.ReadNext(record); });
        records.push_back(record);
    }
    return records;
}

} // namespace

class StarFileCommandsTest : public QObject {
    Q_OBJECT

private:
    TForm2* form2 = nullptr;
    QTableWidget* tab = nullptr;
    std::unique_ptr<QTemporaryDir> folder;
    QString startFolder;

    QPushButton* Button(const char* name) { return Find<QPushButton>(form2, name); }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(form2, name); }
    QString Cell(int row, int column) const {
        const QTableWidgetItem* item = tab->item(row, column);
        return item == nullptr ? QString() : item->text();
    }

    void ShowDatabaseWindow() {
        Click(Find<QPushButton>(Window("Form1"), "Button1")); // "kleine Sterndatenbank"
        QTRY_VERIFY(form2->isVisible());
    }

    // Sets four of the entry fields; the constellation is the same for every star entered here.
    // The magnitude is written with a comma and passes through Localized, as the expected table
    // text does.
    void EnterStar(const char* name, const char* magnitude, bool north) {
        TypeInto(Edit("Edit1"), Utf8(name));
        TypeInto(Edit("Edit2"), Utf8("Großer Bär"));
        TypeInto(Edit("Edit9"), Localized(magnitude));
        auto* box = Find<QCheckBox>(form2, "CheckBox1");
        if (box->isChecked() != north) {
            Click(box);
        }
        Click(Button("Button1")); // "Stern erfassen"
    }

    // "Neue Datei anlegen" under that name.
    void CreateFile(const QString& name) {
        TypeInto(Edit("Edit7"), name);
        Click(Button("Button3"));
        QVERIFY(QFile::exists(name));
    }

    // Two stars entered and each written with "DS in Datei schreiben".
    void EnterAndWriteTwoStars() {
        EnterStar("Wega", "0,03", true);
        Click(Button("Button5"));
        EnterStar("Größe Sternwolke", "1,5", false);
        Click(Button("Button5"));
    }

    // The click has to run inside ExpectFailureBox, which watches for the box while the click is
    // being handled. Text and icon are compared only once a box has been seen.
    void ExpectFailure(QPushButton* button, const char* message) {
        const FailureBoxSeen seen = ExpectFailureBox([&] { Click(button); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, Utf8(message));
        QCOMPARE(seen.icon, QMessageBox::Critical);
    }

private slots:
    void initTestCase() {
        startFolder = QDir::currentPath();
        StartProgramOnce();
        form2 = qobject_cast<TForm2*>(Window("Form2"));
        QVERIFY(form2 != nullptr);
        tab = Find<QTableWidget>(form2, "tab");
        ShowDatabaseWindow();
    }

    void init() {
        if (Button("Button7")->isEnabled()) {
            Click(Button("Button7")); // "Datei schließen "
        }
        for (const char* name :
             {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit7", "Edit8", "Edit9", "Edit10"}) {
            Edit(name)->clear();
        }
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        QVERIFY(QDir::setCurrent(folder->path()));
    }

    void cleanupTestCase() { QDir::setCurrent(startFolder); }

    void createEnterTwoStarsWriteAndList() {
        const QString name = Utf8("Sterne für Schüler.txt");
        CreateFile(name);
        for (const char* button :
             {"Button5", "Button6", "Button7", "Button9", "Button10", "Button11", "Button15"}) {
            QVERIFY2(Button(button)->isEnabled(), button);
        }

        EnterAndWriteTwoStars();
        QCOMPARE(QFileInfo(name).size(), 2 * 169);

        Click(Button("Button6")); // "Dateiinhalt ausgeben"
        QCOMPARE(Cell(1, 1), QStringLiteral("Wega"));
        QCOMPARE(Cell(1, 2), Utf8("Großer Bär"));
        QCOMPARE(Cell(1, 6), Localized("0,03"));
        QCOMPARE(Cell(1, 8), QStringLiteral("ja"));
        QCOMPARE(Cell(2, 1), Utf8("Größe Sternwolke"));
        QCOMPARE(Cell(2, 8), QStringLiteral("nein"));
        // One byte a character in the file.
        QCOMPARE(RecordsOf(name).at(1).name.length, 16);
    }

    void creatingOverRecordsAsksFirst() {
        const QString name = Utf8("Sterne für Schüler.txt");
        CreateFile(name);
        EnterAndWriteTwoStars();
        Click(Button("Button7")); // "Datei schließen "
        TypeInto(Edit("Edit7"), name);

        QuestionBoxSeen seen =
            AnswerQuestionBox([&] { Click(Button("Button3")); }, QStringLiteral("Nein"));
        QVERIFY(seen.shown);
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.buttons, (QStringList{"Ja", "Nein"}));
        QCOMPARE(seen.defaultButton, QStringLiteral("Nein"));
        QCOMPARE(seen.textFormat, Qt::PlainText);
        QVERIFY2(seen.text.contains(name) && seen.text.contains(Utf8("2 Datensätze")),
                 qPrintable(seen.text));
        QCOMPARE(QFileInfo(name).size(), 2 * 169);
        QCOMPARE(Edit("Edit7")->text(), name);

        seen = AnswerQuestionBox([&] { Click(Button("Button3")); }, QStringLiteral("Ja"));
        QVERIFY(seen.shown);
        QCOMPARE(QFileInfo(name).size(), 0);
        Click(Button("Button7"));
    }

    void exampleFileSearchChangeBrowseDelete() {
        QVERIFY(QFile::copy(QStringLiteral(ZENITOR_EXAMPLE_FILE), QStringLiteral("sterne.txt")));
        QVERIFY(QFile::setPermissions(QStringLiteral("sterne.txt"),
                                      QFile::ReadOwner | QFile::WriteOwner));
        const std::int32_t counter = form2->Database().EntryCounter;
        Click(Button("Button14")); // "Beispieldatei"
        QCOMPARE(Edit("Edit7")->text(), QString());

        TypeInto(Edit("Edit8"), QStringLiteral("Wega"));
        Click(Button("Button9")); // "DS suchen und ausgeben"
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("Wega"));
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("Leier"));
        QVERIFY(Find<QCheckBox>(form2, "CheckBox1")->isChecked());
        QCOMPARE(Edit("Edit7")->text(), QString());
        // Opening and searching enter no star.
        QCOMPARE(Edit("Edit6")->text(), QString::number(counter));

        TypeInto(Edit("Edit9"), Localized("0,04"));
        Click(Button("Button10")); // "geänderten DS speichern"
        QCOMPARE(RecordsOf("sterne.txt").at(3).magnitude.Get(), Localized("0,04").toStdString());

        TypeInto(Edit("Edit8"), QStringLiteral("wega"));
        Click(Button("Button9"));
        QCOMPARE(Edit("Edit7")->text(), QStringLiteral("falscher Name"));
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("Wega"));

        Click(Button("Button7")); // "Datei schließen "
        Click(Button("Button14"));
        Click(Button("Button12")); // ">"
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("Sirius"));
        Click(Button("Button12"));
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("Canopus"));
        Click(Button("Button13")); // "<" shows the same record again
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("Canopus"));
        Click(Button("Button13"));
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("Sirius"));
        QVERIFY(!Button("Button13")->isEnabled());
        QVERIFY(Button("Button12")->isEnabled());

        TypeInto(Edit("Edit8"), QStringLiteral("Sirius"));
        Click(Button("Button11")); // "gesuchten DS löschen"
        QVERIFY(!Find<QCheckBox>(form2, "CheckBox1")->isChecked());
        const std::vector<StarRecord> records = RecordsOf("sterne.txt");
        QCOMPARE(records.size(), std::size_t{17});
        QCOMPARE(records.at(0).name.length, 0);
        QCOMPARE(records.at(0).northFlag, 0);
        QCOMPARE(records.at(1).name.Get(), std::string("Canopus"));
        Click(Button("Button7"));
    }

    void failuresShowInTheFailureBox() {
        // On a new, empty file ">" meets the end at once and "<" finds no record before it.
        TypeInto(Edit("Edit7"), QStringLiteral("leer.txt"));
        Click(Button("Button3"));
        Click(Button("Button12"));
        QVERIFY(!Button("Button12")->isEnabled());
        QVERIFY(Button("Button13")->isEnabled());
        ExpectFailure(Button("Button13"), "E/A-Fehler 131.");
        ExpectFailure(Button("Button10"), "Kein Datensatz angezeigt: erst suchen oder blättern.");
        Click(Button("Button7"));

        QVERIFY(!QFile::exists(QStringLiteral("sterne.txt")));
        TypeInto(Edit("Edit7"), QStringLiteral("dat2.txt"));
        ExpectFailure(Button("Button14"), "Datei nicht gefunden.");
        QCOMPARE(Edit("Edit7")->text(), QStringLiteral("dat2.txt"));

        Click(Button("Button4")); // "bekannte Datei öffnen"
        QCOMPARE(Edit("Edit7")->text(), QStringLiteral("falscher Name"));
    }

    // Another program puts a new file in place of the open one (an import with --ersetzen):
    // the star entered goes into no file, the window says so, and opened again it shows the
    // file as it is now.
    void aFileReplacedUnderTheOpenWindowIsNotWrittenAndSaysSo() {
        const QString name = QStringLiteral("klasse.txt");
        QVERIFY(QFile::copy(QStringLiteral(ZENITOR_EXAMPLE_FILE), name));
        QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner));
        TypeInto(Edit("Edit7"), name);
        Click(Button("Button4")); // "bekannte Datei öffnen"
        EnterStar("Polaris", "1,98", true);

        const QByteArray replacement = FileBytes(name).left(3 * 169);
        QVERIFY(WriteFileBytes(QStringLiteral("neu.tmp"), replacement));
        QVERIFY(std::rename("neu.tmp", "klasse.txt") == 0);
        ExpectFailure(Button("Button5"),
                      "Die Datei „klasse.txt“ wurde inzwischen von einem anderen Programm "
                      "ersetzt oder gelöscht. Bitte neu öffnen.");
        QCOMPARE(FileBytes(name), replacement);

        Click(Button("Button4"));
        Click(Button("Button6")); // "Dateiinhalt ausgeben"
        QCOMPARE(Cell(3, 0), QStringLiteral("3"));
        QCOMPARE(RecordsOf(name).size(), std::size_t{3});
        // The star entered is still waiting to be written, into the file as it is now.
        QCOMPARE(form2->Database().UnwrittenStars.size(), std::size_t{1});
    }

    // Another program holds the file's lock and is stopped: the window waits a while, drawn
    // and answering (its timers run) but taking no click, then says why it wrote nothing.
    void aStoppedLockHolderIsWaitedForResponsivelyAndThenNamed() {
        const QString name = QStringLiteral("klasse.txt");
        QVERIFY(QFile::copy(QStringLiteral(ZENITOR_EXAMPLE_FILE), name));
        QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner));
        form2->Database().UnwrittenStars.clear(); // none left from before
        TypeInto(Edit("Edit7"), name);
        Click(Button("Button4"));
        EnterStar("Polaris", "1,98", true);
        const QByteArray before = FileBytes(name);
        {
            StoppedLockHolder holder(name.toStdString());
            QVERIFY(holder.Stopped());
            form2->Database().Patience.longest = std::chrono::milliseconds(1500);

            bool timerRan = false;
            bool disabledWhileWaiting = false;
            QTimer::singleShot(300, form2, [&] {
                timerRan = true;
                disabledWhileWaiting = !form2->isEnabled() && !Button("Button5")->isEnabled();
            });
            ExpectFailure(Button("Button5"),
                          "Die Sterndatei „klasse.txt“ wird gerade von einem anderen Programm "
                          "beschrieben. Bitte später noch einmal.");
            QVERIFY(timerRan);
            QVERIFY(disabledWhileWaiting);
            QVERIFY(form2->isEnabled());
            QCOMPARE(FileBytes(name), before);
            form2->Database().Patience.longest = std::chrono::milliseconds(5000);
        }
        // The other program gone, the same press writes the star still waiting.
        Click(Button("Button5"));
        QCOMPARE(FileBytes(name).size(), before.size() + 169);
        QVERIFY(form2->Database().UnwrittenStars.empty());
    }

    void endTwiceReturnsToTheMainWindowBothTimes() {
        CreateFile(Utf8("Sterne für Schüler.txt"));
        Click(Button("Button7"));
        TypeInto(Edit("Edit7"), Utf8("Sterne für Schüler.txt"));
        Click(Button("Button4"));
        QCOMPARE(Edit("Edit7")->text(), Utf8("Sterne für Schüler.txt"));
        Click(Button("Button8")); // "Ende"
        QTRY_VERIFY(!form2->isVisible());
        QVERIFY(Window("Form1")->isVisible());

        ShowDatabaseWindow();
        Click(Button("Button8"));
        QTRY_VERIFY(!form2->isVisible());
        ShowDatabaseWindow();
    }
};

QTEST_MAIN(StarFileCommandsTest)
#include "star_file_commands_test.moc"
