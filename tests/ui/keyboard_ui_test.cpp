// The keyboard: Return in a calculator page's field computes as "Start" does, Return in the
// star database's search field searches, and after a failure box for a text that is no number
// the cursor is back in that field with its text selected.
#include <functional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "Unit2.h"
#include "calculator_window.h"
#include "example_folder.h"
#include "star_database_window.h"
#include "ui_test_support.h"

namespace {

using Inputs = std::vector<std::pair<const char*, const char*>>; // field, text with comma

// What a page shows: the texts of its fields and labels, in order.
QStringList Texts(const QWidget* page) {
    QStringList texts;
    for (const QLineEdit* field : page->findChildren<QLineEdit*>()) {
        texts << field->objectName() + QLatin1Char('=') + field->text();
    }
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        texts << label->objectName() + QLatin1Char('=') + label->text();
    }
    return texts;
}

// Empties every field of the page and types the inputs.
void Enter(QWidget* page, const Inputs& inputs) {
    for (QLineEdit* field : page->findChildren<QLineEdit*>()) {
        field->clear();
    }
    for (const auto& [name, text] : inputs) {
        TypeInto(Find<QLineEdit>(page, name), Localized(text));
    }
}

QString NotANumber(const QString& text) {
    return QString::fromUtf8("'%1' ist kein gültiger Gleitkommawert.").arg(text);
}

struct PageRow {
    const char* what;
    const PageDescription& (*page)();
    Inputs inputs;
    const char* start;
    const char* returnIn; // the field Return is pressed in
    const char* result;   // a field or label that shows a result
};

// The text of the page's field or label of that name.
QString TextOf(QWidget* page, const char* name) {
    if (const auto* field = page->findChild<QLineEdit*>(QLatin1String(name))) {
        return field->text();
    }
    return Find<QLabel>(page, name)->text();
}

} // namespace

class KeyboardUiTest : public QObject {
    Q_OBJECT

private:
    QWidget* form3 = nullptr;
    ExampleFolder folder;

    void ActivateCalculator() {
        form3->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form3));
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.Enter());
        form3 = ShowCalculator();
        QVERIFY(form3 != nullptr);
    }

    void cleanupTestCase() { folder.Leave(); }

    // A page of each group: what Return (or Enter) shows is what "Start" shows: a result, not
    // the "0" of the clearing buttons.
    void returnInAFieldPressesThePagesStart() {
        const PageRow rows[] = {
            {"Winkel", AnglePage, {{"Edit48", "30"}}, "Button19", "Edit48", "Edit51"},
            {"Temperaturen",
             TemperaturePage,
             {{"Edit54", "100"}},
             "Button21",
             "Edit54",
             "Label102"},
            {"3.Kepl.Gesetz",
             KeplerPage,
             {{"Edit60", "1"}, {"Edit61", "8"}, {"Edit62", "1"}},
             "Button24",
             "Edit63",
             "Edit63"},
            {"fotometrisch, m und M",
             BothMagnitudesPage,
             {{"Edit14", "-1,46"}, {"Edit15", "1,42"}},
             "Button8",
             "Edit15",
             "Edit17"},
        };
        for (const PageRow& row : rows) {
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                ActivateCalculator();
                QWidget* page = ShowPage(form3, row.page());
                const auto enter = [&] {
                    Enter(page, row.inputs);
                    if (auto* label = page->findChild<QLabel*>(QLatin1String(row.result))) {
                        label->clear();
                    }
                };
                enter();
                Click(Find<QPushButton>(page, row.start));
                const QStringList started = Texts(page);
                QVERIFY2(!TextOf(page, row.result).isEmpty(), row.what);
                QVERIFY2(TextOf(page, row.result) != QStringLiteral("0"), row.what);

                enter();
                QLineEdit* field = Find<QLineEdit>(page, row.returnIn);
                field->setFocus();
                QTest::keyClick(field, key);
                QCOMPARE(Texts(page), started);
            }
        }
    }

    void returnInTheSearchFieldSearches() {
        TForm2* form2 = ShowStarDatabase();
        QVERIFY(form2 != nullptr);
        Click(form2->Button14); // "Beispieldatei"
        TypeInto(form2->Edit8, QStringLiteral("Deneb"));
        QTest::keyClick(form2->Edit8, Qt::Key_Return);
        QCOMPARE(form2->Edit1->text(), QStringLiteral("Deneb"));
        QCOMPARE(form2->Edit2->text(), QStringLiteral("Schwan"));
        Click(form2->Button7); // "Datei schließen "
    }

    // Whether "Start" was clicked or Return pressed, and in whichever field: the box's text is
    // the same as ever, and then the cursor is in the field that could not be read.
    void failedFieldHasTheFocusAfterTheBox() {
        const struct {
            const char* what;
            const PageDescription& (*page)();
            Inputs inputs;
            const char* failing;
            const char* bad;
            const char* start;
            const char* returnIn; // null: "Start" clicked
        } rows[] = {
            {"fotometrisch, Start",
             BothMagnitudesPage,
             {{"Edit14", "-1,46"}},
             "Edit15",
             "1,4x",
             "Button8",
             nullptr},
            {"fotometrisch, Return in another field",
             BothMagnitudesPage,
             {{"Edit14", "-1,46"}},
             "Edit15",
             "zwei",
             "Button8",
             "Edit14"},
            {"Gravitationsgesetz",
             GravitationPage,
             {{"Edit65", "5,974E24"}, {"Edit67", "384400"}},
             "Edit66",
             "7,35 E22",
             "Button26",
             nullptr},
            {"Winkel", AnglePage, {}, "Edit48", "30°", "Button19", nullptr},
            {"3.Kepl.Gesetz, Start",
             KeplerPage,
             {{"Edit60", "1"}, {"Edit62", "1"}},
             "Edit61",
             "acht",
             "Button24",
             nullptr},
            {"3.Kepl.Gesetz, Return",
             KeplerPage,
             {{"Edit60", "1"}, {"Edit61", "8"}},
             "Edit62",
             "1,,5",
             "Button24",
             "Edit60"},
        };
        for (const auto& row : rows) {
            ActivateCalculator();
            QWidget* page = ShowPage(form3, row.page());
            Enter(page, row.inputs);
            QLineEdit* failing = Find<QLineEdit>(page, row.failing);
            const QString bad = QString::fromUtf8(row.bad);
            TypeInto(failing, bad);
            const FailureBoxSeen box = ExpectFailureBox([&] {
                if (row.returnIn == nullptr) {
                    Click(Find<QPushButton>(page, row.start));
                } else {
                    QLineEdit* field = Find<QLineEdit>(page, row.returnIn);
                    field->setFocus();
                    QTest::keyClick(field, Qt::Key_Return);
                }
            });
            QVERIFY2(box.shown, row.what);
            QCOMPARE(box.text, NotANumber(bad));
            QTRY_COMPARE(QApplication::focusWidget(), failing);
            QCOMPARE(failing->selectedText(), bad);
            QCOMPARE(failing->text(), bad);
        }
    }

    // A failure that comes from no field, a result beyond the range of numbers, leaves the
    // focus where it was.
    void failureOfACalculationLeavesTheFocus() {
        ActivateCalculator();
        QWidget* page = ShowPage(form3, GravitationPage());
        Enter(page, {{"Edit65", "1E300"}, {"Edit66", "1E300"}, {"Edit67", "1E-300"}});
        QPushButton* start = Find<QPushButton>(page, "Button26");
        const FailureBoxSeen box = ExpectFailureBox([&] { Click(start); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QString::fromUtf8("Gleitkommaüberlauf."));
        QCOMPARE(form3->focusWidget(), start);
    }
};

QTEST_MAIN(KeyboardUiTest)
#include "keyboard_ui_test.moc"
