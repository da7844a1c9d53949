// The windows for pupils who use a screen reader or no mouse: every focusable control has a
// German accessible name (the calculator's fields after what they hold, with their unit), the
// pages' hints describe their fields, a result label announces its new text, "Extras" opens by
// Alt+X, Ctrl+Tab turns the pages of the notebook that holds the focus, and the tab key reaches
// every notebook's row of tabs.
#include <functional>
#include <utility>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "Unit2.h"
#include "calculator_window.h"
#include "example_folder.h"
#include "star_database_window.h"
#include "startup.h"
#include "ui_test_support.h"

namespace {

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

bool IsFocusable(const QWidget* widget) {
    return widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) != 0;
}

// Every shown control of the window the tab key can reach has a name with letters in it.
void ExpectNamedControls(QWidget* window, const QString& where) {
    int controls = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!IsFocusable(widget)) {
            continue;
        }
        ++controls;
        const QString name = AccessibleName(widget);
        const QString what = where + QLatin1Char('/') + widget->objectName() + QLatin1Char(' ') +
                             QString::fromLatin1(widget->metaObject()->className());
        QVERIFY2(name.contains(QRegularExpression(QStringLiteral("[[:alpha:]]"))),
                 qPrintable(what));
    }
    QVERIFY2(controls > 0, qPrintable(where));
}

// Calls the visit for each page of the notebook and of the notebooks within its pages.
void ForEveryPage(QTabWidget* notebook, const QString& path,
                  const std::function<void(const QString&)>& visit) {
    for (int index = 0; index < notebook->count(); ++index) {
        notebook->setCurrentIndex(index);
        const QString here = path + QStringLiteral(" › ") + notebook->tabText(index);
        QWidget* page = notebook->currentWidget();
        bool inner = false;
        for (QTabWidget* child : page->findChildren<QTabWidget*>()) {
            if (child->parentWidget() == page) {
                inner = true;
                ForEveryPage(child, here, visit);
            }
        }
        if (!inner) {
            visit(here);
        }
    }
}

} // namespace

class AccessibilityUiTest : public QObject {
    Q_OBJECT

private:
    ExampleFolder folder;
    TForm2* form2 = nullptr;
    QWidget* form3 = nullptr;

    void Activate(QWidget* window) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.Enter());
        form2 = ShowStarDatabase();
        QVERIFY(form2 != nullptr);
        form3 = ShowCalculator();
        QVERIFY(form3 != nullptr);
    }

    void cleanupTestCase() { folder.Leave(); }

    void mainAndDatabaseWindowControlsAreNamed() {
        ExpectNamedControls(Window("Form1"), QStringLiteral("Form1"));
        ExpectNamedControls(form2, QStringLiteral("Form2"));
        Click(form2->Button14); // "Beispieldatei": the work controls appear
        QTRY_VERIFY(form2->Button12->isVisible());
        ExpectNamedControls(form2, QStringLiteral("Form2 mit Datei"));
        QCOMPARE(AccessibleName(form2->Edit4), QStringLiteral("Rektaszension in Stunden"));
        QCOMPARE(AccessibleName(form2->Button12), QStringLiteral("Blättern: nächster Datensatz"));
        // The label beside a field is its buddy.
        QCOMPARE(form2->Label2->buddy(), form2->Edit1);
        QCOMPARE(AccessibleName(form2->Memo1), QStringLiteral("Hinweise"));
        QVERIFY(form2->Button16->accessibleDescription().contains(QStringLiteral("Beispieldatei")));
    }

    // Each page of the calculator once its tab is shown; the fields named after what they hold.
    // The sky window's controls, its table the way to what the chart shows.
    void skyWindowControlsAreNamed() {
        ShowSkyWindow();
        QWidget* sky = Window("SkyWindow");
        QTRY_VERIFY(sky->isVisible());
        ExpectNamedControls(sky, QStringLiteral("SkyWindow"));
        QCOMPARE(AccessibleName(Find<QWidget>(sky, "SkyTable")),
                 QStringLiteral("Tabelle des Himmels"));
        QVERIFY(Find<QWidget>(sky, "SkyChart")
                    ->accessibleDescription()
                    .contains(QStringLiteral("Tabelle")));
        sky->close();
    }

    void everyCalculatorPageIsNamed() {
        int pages = 0;
        ForEveryPage(Find<QTabWidget>(form3, "TabbedNotebook1"), QStringLiteral("Form3"),
                     [&](const QString& where) {
                         ++pages;
                         ExpectNamedControls(form3, where);
                     });
        QCOMPARE(pages, static_cast<int>(CalculatorPages().size()));
        const struct {
            const char* field;
            const char* name;
        } fields[] = {
            {"Edit35", "Parallaxe p in Bogensekunden"},
            {"Edit60", "Umlaufzeit T1 des ersten Körpers in Jahren"},
            {"Edit14", "scheinbare Helligkeit m in Größenklassen"},
            {"Rek1b", "Rektaszension α1 des ersten Sterns: Minuten"},
        };
        for (const auto& row : fields) {
            QCOMPARE(AccessibleName(Find<QLineEdit>(form3, row.field)),
                     QString::fromUtf8(row.name));
        }
        // A page's hint describes its fields.
        QVERIFY(Find<QLineEdit>(form3, "Edit64")
                    ->accessibleDescription()
                    .contains(QStringLiteral("Eingabeform")));
        QVERIFY(Find<QLineEdit>(form3, "Edit59")
                    ->accessibleDescription()
                    .contains(QString::fromUtf8("östl.Länge Minus")));
    }

    // "Start" writes the equation of time into its label: the label's name changes to what it
    // shows with its new text. (That a screen reader is told, the test through the
    // accessibility bus shows.)
    void resultLabelAnnouncesItsText() {
        QWidget* page = ShowPage(form3, EquationOfTimePage());
        auto* label = Find<QLabel>(page, "Label120");
        QCOMPARE(AccessibleName(label), QStringLiteral("Zeitgleichung E in Minuten"));
        for (const auto& [field, text] :
             {std::pair{"Edit55", "21"}, std::pair{"Edit56", "3"}, std::pair{"Edit57", "12"},
              std::pair{"Edit58", "0"}, std::pair{"Edit59", "-13"}}) {
            TypeInto(Find<QLineEdit>(page, field), QString::fromLatin1(text));
        }
        Click(Find<QPushButton>(page, "Button22")); // "Start"
        QVERIFY(!label->text().isEmpty());
        const QString announced =
            QStringLiteral("Zeitgleichung E in Minuten: ") + label->text().simplified();
        QCOMPARE(AccessibleName(label), announced);
        Click(Find<QPushButton>(page, "Button23")); // "Leeren"
    }

    // The worked solution is read out as "Rechenweg", and its description names the page whose
    // solution it shows, following the page shown.
    void workedSolutionIsNamedAndDescribesItsPage() {
        Click(Find<QPushButton>(form3, "RechenwegButton"));
        auto* solution = Find<QPlainTextEdit>(form3, "Rechenweg");
        QTRY_VERIFY(solution->isVisible());
        const auto description = [solution] {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(solution);
            return accessible != nullptr ? accessible->text(QAccessible::Description) : QString();
        };
        QCOMPARE(AccessibleName(solution), QStringLiteral("Rechenweg"));
        ShowPage(form3, KeplerPage());
        QCOMPARE(description(), QString::fromUtf8("Rechenweg der Seite „3.Kepl.Gesetz“ (Gesetze)"));
        ShowPage(form3, BothMagnitudesPage());
        QCOMPARE(description(), QString::fromUtf8("Rechenweg der Seite „m und M“ (Entfernungen – "
                                                  "fotometrisch)"));
        QCOMPARE(AccessibleName(solution), QStringLiteral("Rechenweg"));
        Click(Find<QPushButton>(form3, "RechenwegButton"));
        QTRY_VERIFY(!solution->isVisible());
    }

    // Alt+X opens "Extras" without the mouse.
    void altXOpensTheExtrasMenu() {
        Activate(form2);
        bool opened = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (form2->ExtrasMenu->isVisible()) {
                opened = true;
                form2->ExtrasMenu->close();
            }
        });
        watch.start(10);
        QTest::keyClick(form2, Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(opened);
    }

    // Ctrl+Tab and Ctrl+PgDown turn the pages of the notebook that holds the focus, the
    // innermost one; Ctrl+Shift+Tab turns them back.
    void ctrlTabTurnsThePagesOfTheNotebookWithTheFocus() {
        Activate(form3);
        QWidget* page = ShowPage(form3, BothMagnitudesPage());
        auto* inner = Find<QTabWidget>(form3, "TabbedNotebook5");
        auto* field = Find<QLineEdit>(page, "Edit14");
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        const int before = inner->currentIndex();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(inner->currentIndex(), before + 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(inner->currentIndex(), before + 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(inner->currentIndex(), before + 1);
        QCOMPARE(Find<QTabWidget>(form3, "TabbedNotebook2")->currentIndex(), 1);
    }

    // The tab key reaches the row of tabs of every notebook shown, so that the arrow keys can
    // turn its pages.
    void tabReachesEveryRowOfTabs() {
        Activate(form3);
        ShowPage(form3, BothMagnitudesPage());
        QSet<QTabBar*> reached;
        Find<QTabWidget>(form3, "TabbedNotebook1")->tabBar()->setFocus();
        for (int press = 0; press < 60; ++press) {
            if (auto* bar = qobject_cast<QTabBar*>(QApplication::focusWidget())) {
                reached.insert(bar);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (const char* name : {"TabbedNotebook1", "TabbedNotebook2", "TabbedNotebook5"}) {
            QVERIFY2(reached.contains(Find<QTabWidget>(form3, name)->tabBar()), name);
        }
        auto* groups = Find<QTabWidget>(form3, "TabbedNotebook1");
        groups->tabBar()->setFocus();
        QTest::keyClick(groups->tabBar(), Qt::Key_Left);
        QCOMPARE(groups->currentIndex(), 1); // "Gesetze"
    }
};

QTEST_MAIN(AccessibilityUiTest)
#include "accessibility_ui_test.moc"
