// The page binder through the real window: on one page of each group, texts typed and "Start"
// clicked give the page function's writes in the fields and labels and its worked solution, a
// text that is no number gives the failure box and the cursor in that field, and clearing
// writes the page's clearing texts. Every page's controls are there, with their object names,
// once its tab has been shown.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "astro.h"
#include "calculator_window.h"
#include "page_binder.h"
#include "pages/page.h"
#include "pages/page_list.h"
#include "ui_test_support.h"
#include "widget_fields.h"

namespace {

using Texts = std::vector<std::pair<const char*, const char*>>; // control, text with comma

struct BinderCase {
    const char* what;
    const PageDescription& (*page)();
    const char* title;  // the page's tab caption, which names its description
    const char* choose; // a radio button to check first, if any
    Texts typed;        // into the page's fields, all of them emptied first
    Texts expected;     // fields and labels after "Start"
    const char* failing;
    const char* bad; // typed into the failing field
};

const BinderCase kCases[] = {
    {"Gesetze: 3.Kepl.Gesetz",
     KeplerPage,
     "3.Kepl.Gesetz",
     nullptr,
     {{"Edit60", "1"}, {"Edit61", "11,86"}, {"Edit62", "1"}},
     {{"Edit60", "1"}, {"Edit61", "11,86"}, {"Edit62", "1"}, {"Edit63", "5,2006"}},
     "Edit61",
     "1,,5"},
    {"Entfernungen: fotometrisch, m und M",
     BothMagnitudesPage,
     "m und M",
     nullptr,
     {{"Edit14", "10"}},
     {{"Edit14", "10"},
      {"Edit15", "0"},
      {"Edit16", "10"},
      {"Edit17", "1000"},
      {"Edit18", "3261,5"}},
     "Edit15",
     "5;"},
    {"Umrechnungen: Temperaturen",
     TemperaturePage,
     "Temperaturen",
     "Auswahl0",
     {{"Edit54", "100"}},
     {{"Edit54", "100"}, {"Label101", "T in °C"}, {"Label102", "Das entspricht 212 °F."}},
     "Edit54",
     "hundert"},
    {"Umrechnungen: Winkel",
     AnglePage,
     "Winkel",
     nullptr,
     {{"Edit45", "12"}, {"Edit46", "30"}},
     {{"Edit45", "12"},
      {"Edit46", "30"},
      {"Edit47", "0,00"},
      {"Edit48", "12,5000"},
      {"Edit49", "750,00"},
      {"Edit50", "45000,0000"},
      {"Edit51", "0,216440"},
      {"Edit52", "0,976296"},
      {"Edit53", "0,221695"}},
     "Edit46",
     "3O"},
};

const PageDescription* DescriptionTitled(std::string_view title) {
    for (const PageDescription& description : CalculatorPages()) {
        if (description.title == title) {
            return &description;
        }
    }
    return nullptr;
}

PageBinder* BinderOf(QWidget* page) {
    return page->findChild<PageBinder*>(QString(), Qt::FindDirectChildrenOnly);
}

// The page's own function on what the page's controls hold now, read as the window reads them.
PageOutcome StartOnControls(const PageDescription& description, QWidget* page) {
    PageInput input;
    input.separator = ExpectedSeparator().toLatin1();
    for (const PageControl& field : description.fields) {
        input.texts.push_back(Named<QLineEdit>(page, field.name)->text().toStdString());
    }
    if (!description.choice.empty()) {
        input.choice = RadioGroupChoice(*Named<QGroupBox>(page, description.choice)).ItemIndex();
    }
    return Start(description, input);
}

// Shows the tab with this caption, and on the way every tab that holds it; returns its page.
QWidget* ShowTab(QWidget* form3, const QString& caption) {
    for (QTabWidget* notebook : form3->findChildren<QTabWidget*>()) {
        for (int index = 0; index < notebook->count(); ++index) {
            if (notebook->tabText(index) != caption) {
                continue;
            }
            for (QTabWidget* outer : form3->findChildren<QTabWidget*>()) {
                for (int page = 0; page < outer->count(); ++page) {
                    if (outer->widget(page)->isAncestorOf(notebook)) {
                        outer->setCurrentIndex(page);
                    }
                }
            }
            notebook->setCurrentIndex(index);
            return notebook->widget(index);
        }
    }
    return nullptr;
}

} // namespace

class PageBinderUiTest : public QObject {
    Q_OBJECT

private:
    QWidget* form3 = nullptr;

    struct BoundPage {
        QWidget* page;
        const PageDescription* description;
        PageBinder* binder;
    };

    // Shows the case's page; its description and binder, if any.
    BoundPage ShowBound(const BinderCase& row) {
        QWidget* page = ShowPage(form3, row.page());
        return {page, DescriptionTitled(row.title), BinderOf(page)};
    }

    // The case's choice and texts, as a user gives them.
    static void Enter(const BinderCase& row, QWidget* page, const PageDescription& description) {
        if (row.choose != nullptr) {
            Click(Find<QRadioButton>(page, row.choose));
        }
        for (const PageControl& field : description.fields) {
            Named<QLineEdit>(page, field.name)->clear();
        }
        for (const auto& [name, text] : row.typed) {
            TypeInto(Find<QLineEdit>(page, name), Localized(text));
        }
    }

    void ExpectControlsOnceShown(QWidget* window) {
        for (const PageDescription& description : CalculatorPages()) {
            const QString title = QString::fromUtf8(description.title);
            QWidget* page = ShowTab(window, title);
            QVERIFY2(page != nullptr, qPrintable(title));
            QVERIFY2(BinderOf(page) != nullptr, qPrintable(title));
            std::vector<std::pair<std::string_view, const char*>> controls;
            for (const PageControl& field : description.fields) {
                controls.emplace_back(field.name, "QLineEdit");
            }
            for (const PageControl& label : description.labels) {
                controls.emplace_back(label.name, "QLabel");
            }
            for (std::string_view button : {description.startButton, description.clearButton}) {
                if (!button.empty()) {
                    controls.emplace_back(button, "QPushButton");
                }
            }
            if (!description.choice.empty()) {
                controls.emplace_back(description.choice, "QGroupBox");
            }
            for (const auto& [name, kind] : controls) {
                const QWidget* control = page->findChild<QWidget*>(QString::fromUtf8(name));
                const QString where = title + QLatin1Char(' ') + QString::fromUtf8(name);
                QVERIFY2(control != nullptr, qPrintable(where));
                QVERIFY2(control->inherits(kind), qPrintable(where));
            }
        }
    }

private slots:
    void initTestCase() {
        form3 = ShowCalculator();
        QVERIFY(form3 != nullptr);
    }

    void startWritesWhatThePageFunctionGives() {
        for (const BinderCase& row : kCases) {
            const auto [page, description, binder] = ShowBound(row);
            QVERIFY2(description != nullptr && binder != nullptr, row.what);
            Enter(row, page, *description);
            const PageOutcome expected = StartOnControls(*description, page);
            QSignalSpy solutions(binder, &PageBinder::solutionChanged);
            Click(Named<QPushButton>(page, description->startButton));
            for (const auto& [name, text] : row.expected) {
                QCOMPARE(TextOf(page, name), Localized(text));
            }
            QCOMPARE(solutions.count(), 1);
            const QString solution = solutions.takeFirst().at(0).toString();
            QCOMPARE(solution, QString::fromStdString(SolutionText(expected.solution)));
            QVERIFY2(solution.startsWith(QStringLiteral("Gegeben:\n")), qPrintable(solution));
            QCOMPARE(binder->Solution(), solution);
        }
    }

    // The failure box, the cursor in the field that failed, and the solution saying why.
    void textThatIsNoNumberFails() {
        for (const BinderCase& row : kCases) {
            const auto [page, description, binder] = ShowBound(row);
            QVERIFY2(description != nullptr && binder != nullptr, row.what);
            QLineEdit* failing = Find<QLineEdit>(page, row.failing);
            const QString bad = QString::fromUtf8(row.bad);
            TypeInto(failing, bad);
            const FailureBoxSeen box = ExpectFailureBox(
                [&] { Click(Named<QPushButton>(page, description->startButton)); });
            QVERIFY2(box.shown, row.what);
            QCOMPARE(box.text,
                     QString::fromUtf8("'%1' ist kein gültiger Gleitkommawert.").arg(bad));
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(failing));
            QCOMPARE(failing->selectedText(), bad);
            QVERIFY2(binder->Solution().contains(QString::fromUtf8("„%1“").arg(bad)),
                     qPrintable(binder->Solution()));
        }
    }

    void clearingWritesTheClearingTextsAndForgetsTheSolution() {
        for (const BinderCase& row : kCases) {
            const auto [page, description, binder] = ShowBound(row);
            QVERIFY2(description != nullptr && binder != nullptr, row.what);
            if (description->clearButton.empty()) {
                continue;
            }
            Enter(row, page, *description);
            Click(Named<QPushButton>(page, description->startButton));
            QSignalSpy solutions(binder, &PageBinder::solutionChanged);
            Click(Named<QPushButton>(page, description->clearButton));
            for (const Write& write : Clear(*description)) {
                QCOMPARE(TextOf(page, write.control), QString::fromStdString(write.text));
            }
            QCOMPARE(solutions.count(), 1);
            QVERIFY(solutions.takeFirst().at(0).toString().isEmpty());
            QVERIFY(binder->Solution().isEmpty());
        }
    }

    // Every control a page's description names is on the page once its tab has been shown, in
    // the program's window and in a window never shown, and a binder serves the page.
    void everyPageHasItsControlsOnceShown() {
        ExpectControlsOnceShown(form3);
        if (QTest::currentTestFailed()) {
            return;
        }
        TForm3 hidden;
        QVERIFY(hidden.findChild<QLineEdit*>(QStringLiteral("Edit60")) == nullptr);
        ExpectControlsOnceShown(&hidden);
        QVERIFY(!hidden.isVisible());
    }
};

QTEST_MAIN(PageBinderUiTest)
#include "page_binder_ui_test.moc"
