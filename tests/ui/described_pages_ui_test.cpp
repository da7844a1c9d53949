// The pages laid out from their descriptions ("Sternphysik", "Orientierung") in the real window,
// on the offscreen screen and on a projector's 1024 × 768: each has every control its
// description names, with its name and role; the one binder reads the fields, writes the
// results, the labels and the message line, shows the failure box and empties everything on
// "Leeren"; Return in a field presses "Start"; the tab key runs through what is given, the
// buttons, then the results; nothing overlaps or is cut off, whatever the page shows; and every
// row of tabs of the calculator shows its tabs whole.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator_window.h"
#include "hand_placed_pages.h"
#include "pages/page.h"
#include "pages/spoken_names.h"
#include "ui_test_support.h"

namespace {

using Texts = std::vector<std::pair<const char*, const char*>>; // control, text with comma

// What a page shows after the pupil typed the texts and pressed "Start".
struct StartCase {
    const char* what;
    const char* page; // the page's key
    Texts typed;
    Texts shown; // fields and labels
};

const StartCase kCases[] = {
    {"Wien: the sun",
     "wien",
     {{"WienTemperatur", "5772"}},
     {{"WienWellenlaenge", "502,039"}, {"WienMeldung", ""}}},
    {"Stefan-Boltzmann: too little given",
     "stefan-boltzmann",
     {{"SbLeuchtkraft", "1"}},
     {{"SbRadius", ""},
      {"SbTemperatur", ""},
      {"SbMeldung", "Gib zwei der drei Werte L, R und T an."}}},
    {"Stefan-Boltzmann: Beteigeuze",
     "stefan-boltzmann",
     {{"SbLeuchtkraft", "100000"}, {"SbTemperatur", "3600"}},
     {{"SbRadius", "812,921"}, {"SbMeldung", ""}}},
    {"Leuchtkraft: two solar masses",
     "leuchtkraft",
     {{"MlMasse", "2"}},
     {{"MlLeuchtkraft", "11,3137"}, {"MlLebensdauer", "1,76777E9"}}},
    {"Hubble: the Virgo cluster, H₀ written",
     "hubble",
     {{"HubbleRotverschiebung", "0,0043"}},
     {{"HubbleGeschwindigkeit", "1289,11"},
      {"HubbleEntfernungMpc", "18,4158"},
      {"HubbleEntfernungLj", "60,0644"},
      {"HubbleKonstante", "70"},
      {"HubbleZeit", "13,9685"},
      {"HubbleMeldung", ""}}},
    {"Kreisbahn: the ISS",
     "kreisbahn",
     {{"KbMasse", "5,972E24"}, {"KbRadius", "6771"}},
     {{"KbKreisbahngeschwindigkeit", "7,67151"},
      {"KbFluchtgeschwindigkeit", "10,8491"},
      {"KbUmlaufzeit", "0,0641857"},
      {"KbSchwarzschildradius", "8,86753E-6"}}},
    {"Orientierung: Sirius in Berlin",
     "orientierung",
     {{"OrBreite", "52,52"}, {"OrDeklination", "-16,72"}},
     {{"OrObereKulmination", "20,76"},
      {"OrUntereKulmination", "-54,2"},
      {"OrSichtbarkeit", "geht auf und unter"},
      {"OrTagbogen", "8,92475"},
      {"OrAufgangAzimut", "118,217"},
      {"OrUntergangAzimut", "241,783"},
      {"OrMeldung", ""}}},
    {"Orientierung: beyond the limits",
     "orientierung",
     {{"OrBreite", "91"}, {"OrDeklination", "0"}},
     {{"OrObereKulmination", ""}, {"OrMeldung", "Gib φ und δ zwischen −90° und 90° an."}}},
};

// The pages of the table that have no layout of their own.
std::vector<const PageDescription*> DescribedPages() {
    std::vector<const PageDescription*> pages;
    for (const PageDescription& page : CalculatorPages()) {
        if (HandPlacedLayout(page) == nullptr) {
            pages.push_back(&page);
        }
    }
    return pages;
}

// The message line's text; it needs no separator of its own.
QString LocalizedText(const char* text) {
    const QString written = QString::fromUtf8(text);
    return written.startsWith(QStringLiteral("Gib")) ? written : Localized(text);
}

QRect InPage(const QWidget* control, const QWidget* page) {
    return QRect(control->mapTo(page, QPoint(0, 0)), control->size());
}

} // namespace

class DescribedPagesUiTest : public QObject {
    Q_OBJECT

private:
    QWidget* form3 = nullptr;

    QWidget* Show(const PageDescription& page) { return ShowPage(form3, page); }

    // Empties the page's fields and types the case's texts, as a user does.
    static void Enter(QWidget* page, const PageDescription& description, const Texts& typed) {
        for (const PageControl& field : description.fields) {
            Named<QLineEdit>(page, field.name)->clear();
        }
        for (const auto& [name, text] : typed) {
            TypeInto(Find<QLineEdit>(page, name), Localized(text));
        }
    }

    // No two of the page's visible controls overlap, each lies within the page, and each text
    // fits its label or field.
    static void ExpectNothingOverlaps(QWidget* page, const QString& where) {
        std::vector<QWidget*> controls;
        for (QWidget* control : page->findChildren<QWidget*>()) {
            if (control->isVisible() && (qobject_cast<QLabel*>(control) != nullptr ||
                                         qobject_cast<QLineEdit*>(control) != nullptr ||
                                         qobject_cast<QPushButton*>(control) != nullptr)) {
                controls.push_back(control);
            }
        }
        QVERIFY2(!controls.empty(), qPrintable(where));
        for (std::size_t first = 0; first < controls.size(); ++first) {
            const QRect at = InPage(controls[first], page);
            const QString name = where + QLatin1Char(' ') + controls[first]->objectName();
            QVERIFY2(page->rect().contains(at), qPrintable(name));
            if (auto* label = qobject_cast<QLabel*>(controls[first])) {
                QVERIFY2(label->wordWrap()
                             ? label->height() >= label->heightForWidth(label->width())
                             : label->width() >= label->sizeHint().width(),
                         qPrintable(name));
            }
            if (auto* edit = qobject_cast<QLineEdit*>(controls[first])) {
                // Qt's own width is that of 17 "x" and the room around the text.
                const int x = edit->fontMetrics().horizontalAdvance(QLatin1Char('x'));
                const int room = edit->sizeHint().width() - 17 * x;
                QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) <=
                             edit->width() - room,
                         qPrintable(name));
            }
            for (std::size_t second = first + 1; second < controls.size(); ++second) {
                QVERIFY2(
                    !at.intersects(InPage(controls[second], page)),
                    qPrintable(name + QStringLiteral(" and ") + controls[second]->objectName()));
            }
        }
    }

private slots:
    void initTestCase() {
        form3 = ShowCalculator();
        QVERIFY(form3 != nullptr);
        QVERIFY(!DescribedPages().empty());
    }

    // The controls of the description, with their names, roles and spoken names; the heading
    // and the buttons' captions.
    void everyControlOfTheDescriptionIsThere() {
        for (const PageDescription* description : DescribedPages()) {
            QWidget* page = Show(*description);
            const QString where = QString::fromUtf8(description->title);
            QVERIFY2(page != nullptr, qPrintable(where));
            for (const PageControl& field : description->fields) {
                auto* edit = Named<QLineEdit>(page, field.name);
                QVERIFY2(edit->isVisible(), qPrintable(where));
                QCOMPARE(edit->isReadOnly(), field.role == ControlRole::Result);
                QCOMPARE(edit->text(), QString());
                QCOMPARE(edit->accessibleName(), QString::fromStdString(SpokenName(field)));
                QCOMPARE(Named<QLabel>(page, std::string(field.name) + "Beschriftung")->buddy(),
                         static_cast<QWidget*>(edit));
            }
            for (const PageControl& label : description->labels) {
                QVERIFY2(Named<QLabel>(page, label.name)->text().isEmpty(), qPrintable(where));
            }
            QCOMPARE(Named<QPushButton>(page, description->startButton)->text(),
                     QStringLiteral("Start"));
            QCOMPARE(Named<QPushButton>(page, description->clearButton)->text(),
                     QStringLiteral("Leeren"));
            QCOMPARE(Named<QLabel>(page, std::string(description->startButton) + "Formel")->text(),
                     QString::fromUtf8(description->heading));
        }
    }

    // "Start" through the binder: the results, the labels and the message line as the page
    // function writes them, in the running locale's separator; the message line's name tells
    // what it says.
    void startWritesTheResultsAndTheMessageLine() {
        for (const StartCase& row : kCases) {
            const PageDescription& description = *FindPage(row.page);
            QWidget* page = Show(description);
            Enter(page, description, row.typed);
            Click(Named<QPushButton>(page, description.startButton));
            for (const auto& [name, text] : row.shown) {
                QCOMPARE(TextOf(page, name), LocalizedText(text));
            }
            auto* message = Named<QLabel>(page, description.labels.back().name);
            QVERIFY2(message->accessibleName().startsWith(QStringLiteral("Meldung")), row.what);
            QVERIFY2(message->accessibleName().endsWith(message->text()), row.what);
        }
    }

    void returnInAFieldPressesStart() {
        const PageDescription& description = *FindPage("wien");
        QWidget* page = Show(description);
        Enter(page, description, {{"WienTemperatur", "3600"}});
        auto* field = Named<QLineEdit>(page, "WienTemperatur");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(Named<QLineEdit>(page, "WienWellenlaenge")->text(), Localized("804,937"));
    }

    // The tab key: the given fields, the buttons below them, then the results beside them.
    void theTabKeyRunsThroughWhatIsGivenTheButtonsThenTheResults() {
        QWidget* page = Show(*FindPage("kreisbahn"));
        Named<QLineEdit>(page, "KbMasse")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(Named<QLineEdit>(page, "KbMasse")));
        for (const char* next :
             {"KbRadius", "KbStart", "KbLeeren", "KbKreisbahngeschwindigkeit",
              "KbFluchtgeschwindigkeit", "KbUmlaufzeit", "KbSchwarzschildradius"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
        }
    }

    // A text that is no number: the failure box, the cursor in the field, nothing written.
    void aTextThatIsNoNumberFails() {
        const PageDescription& description = *FindPage("kreisbahn");
        QWidget* page = Show(description);
        Enter(page, description, {{"KbMasse", "5,972E24"}, {"KbRadius", "6771 km"}});
        const FailureBoxSeen box =
            ExpectFailureBox([&] { Click(Named<QPushButton>(page, description.startButton)); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QString::fromUtf8("'6771 km' ist kein gültiger Gleitkommawert."));
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(Named<QLineEdit>(page, "KbRadius")));
        QCOMPARE(Named<QLineEdit>(page, "KbKreisbahngeschwindigkeit")->text(), QString());
    }

    void clearingEmptiesEveryFieldAndLabel() {
        for (const PageDescription* description : DescribedPages()) {
            QWidget* page = Show(*description);
            for (const PageControl& field : description->fields) {
                Named<QLineEdit>(page, field.name)->setText(QStringLiteral("1"));
            }
            Click(Named<QPushButton>(page, description->startButton));
            Click(Named<QPushButton>(page, description->clearButton));
            for (const auto* controls : {&description->fields, &description->labels}) {
                for (const PageControl& control : *controls) {
                    QCOMPARE(TextOf(page, control.name), QString());
                }
            }
        }
    }

    // Empty, with the message line shown, and with every result written: nothing overlaps.
    void nothingOverlapsWhateverThePageShows() {
        for (const PageDescription* description : DescribedPages()) {
            QWidget* page = Show(*description);
            const QString where = QString::fromUtf8(description->title);
            Enter(page, *description, {});
            ExpectNothingOverlaps(page, where + QStringLiteral(" empty"));
            Click(Named<QPushButton>(page, description->startButton));
            QVERIFY2(!Named<QLabel>(page, description->labels.back().name)->text().isEmpty(),
                     qPrintable(where));
            QApplication::processEvents();
            ExpectNothingOverlaps(page, where + QStringLiteral(" with its message"));
        }
        for (const StartCase& row : kCases) {
            const PageDescription& description = *FindPage(row.page);
            QWidget* page = Show(description);
            Enter(page, description, row.typed);
            Click(Named<QPushButton>(page, description.startButton));
            QApplication::processEvents();
            ExpectNothingOverlaps(page, QString::fromUtf8(row.what));
        }
    }

    // In a calculator of its own, so that no page shown before has widened it: each page is as
    // wide as its layout needs the moment it is first shown, before any event has run, and what
    // "Start" writes never makes it need more (nor the window grow on a click).
    void eachPageIsAsWideAsItNeedsAtOnce() {
        for (const StartCase& row : kCases) {
            TForm3 calculator;
            calculator.show();
            QVERIFY(QTest::qWaitForWindowExposed(&calculator));
            const PageDescription& description = *FindPage(row.page);
            QWidget* page = calculator.ShowPage(description);
            const QString where = QString::fromUtf8(row.what);
            const int needed = page->minimumSizeHint().width();
            QVERIFY2(page->width() >= needed, qPrintable(where));
            Enter(page, description, row.typed);
            Click(Named<QPushButton>(page, description.startButton));
            // What the layout needs now, as it learns it with the next round of events.
            page->layout()->activate();
            QVERIFY2(page->minimumSizeHint().width() == needed, qPrintable(where));
        }
    }

    // Every notebook of the calculator, group, page and sub-page, shows its row of tabs whole:
    // no scroll arrows, every tab within the row.
    void everyRowOfTabsShowsItsTabsWhole() {
        int rows = 0;
        for (const PageDescription& description : CalculatorPages()) {
            Show(description);
            for (QTabWidget* notebook : form3->findChildren<QTabWidget*>()) {
                if (!notebook->isVisible()) {
                    continue;
                }
                ++rows;
                QTabBar* tabs = notebook->tabBar();
                const QString where = notebook->objectName();
                for (const QToolButton* arrow : tabs->findChildren<QToolButton*>()) {
                    QVERIFY2(!arrow->isVisible(), qPrintable(where));
                }
                for (int index = 0; index < tabs->count(); ++index) {
                    QVERIFY2(
                        QRect(QPoint(0, 0), notebook->size())
                            .contains(QRect(tabs->mapTo(notebook, tabs->tabRect(index).topLeft()),
                                            tabs->tabRect(index).size())),
                        qPrintable(where + QLatin1Char(' ') + tabs->tabText(index)));
                }
            }
        }
        QVERIFY(rows > 0);
    }
};

QTEST_MAIN(DescribedPagesUiTest)
#include "described_pages_ui_test.moc"
