// The "Rechenweg" panel below the calculator's notebook: shown and hidden by its button, the
// window growing by it while every page control keeps its place and size; it shows the worked
// solution of the last "Start" of the page that is shown, through all nested notebooks, is
// empty after clearing, copies its text to the clipboard and shows typed markup as typed.

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <algorithm>
#include <utility>
#include <vector>

#include "calculator_window.h"
#include "ui_test_support.h"

namespace {

using Typed = std::vector<std::pair<const char*, const char*>>; // field, text with comma

// The window's size at its design: the notebook and the row of the button below it.
constexpr QSize kDesignedNotebook(379, 272);

// Where every widget of the notebook lies in the window, by object name.
QHash<QString, QRect> PlacesOfControls(QWidget* form3) {
    QHash<QString, QRect> places;
    auto* notebook = Find<QTabWidget>(form3, "TabbedNotebook1");
    places.insert(notebook->objectName(),
                  QRect(notebook->mapTo(form3, QPoint(0, 0)), notebook->size()));
    for (QWidget* widget : notebook->findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && widget->isVisible()) {
            places.insert(widget->objectName(),
                          QRect(widget->mapTo(form3, QPoint(0, 0)), widget->size()));
        }
    }
    return places;
}

bool ScrollBarsShown(QWidget* form3) {
    auto* area = Find<QScrollArea>(form3, "WindowScrollArea");
    return area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
}

} // namespace

class SolutionPanelUiTest : public QObject {
    Q_OBJECT

private:
    QWidget* form3 = nullptr;

    QPushButton* ShowButton() { return Find<QPushButton>(form3, "RechenwegButton"); }
    QPlainTextEdit* Solution() { return Find<QPlainTextEdit>(form3, "Rechenweg"); }
    QPushButton* CopyButton() { return Find<QPushButton>(form3, "KopierenButton"); }

    void SetPanelShown(bool shown) {
        if (ShowButton()->isChecked() != shown) {
            Click(ShowButton());
        }
        QTRY_COMPARE(Solution()->isVisible(), shown);
    }

    void Enter(QWidget* page, const Typed& typed) {
        for (const auto& [name, text] : typed) {
            QLineEdit* edit = Find<QLineEdit>(page, name);
            edit->clear();
            if (*text != '\0') {
                TypeInto(edit, Localized(text));
            }
        }
    }

    void StartKepler(const Typed& typed) {
        QWidget* page = ShowPage(form3, KeplerPage());
        Enter(page, typed);
        Click(Find<QPushButton>(page, "Button24"));
    }

private slots:
    void initTestCase() {
        form3 = ShowCalculator();
        QVERIFY(form3 != nullptr);
    }

    // First, before the panel was ever shown.
    void buttonBelowTheNotebookAndPanelHidden() {
        QPushButton* button = ShowButton();
        QCOMPARE(button->text(), QStringLiteral("Rechenweg"));
        QVERIFY(button->isCheckable());
        QVERIFY(!button->isChecked());
        QVERIFY(button->isVisible());
        QVERIFY(!Solution()->isVisible());
        // The window is the notebook and, below it, the row of the button: as wide as the
        // notebook, and ending with that row.
        auto* notebook = Find<QTabWidget>(form3, "TabbedNotebook1");
        QCOMPARE(notebook->height(), kDesignedNotebook.height());
        // At least as wide as designed, and as wide as the rows of tabs need.
        QCOMPARE(notebook->width(),
                 std::max(kDesignedNotebook.width(), notebook->minimumSizeHint().width()));
        QCOMPARE(notebook->mapTo(form3, QPoint(0, 0)), QPoint(0, 0));
        const QRect buttonPlace(button->mapTo(form3, QPoint(0, 0)), button->size());
        QVERIFY(buttonPlace.top() >= notebook->height());
        QVERIFY(form3->rect().contains(buttonPlace));
        QVERIFY(form3->height() - buttonPlace.bottom() <= buttonPlace.height());
        QCOMPARE(form3->width(), notebook->width());
        QVERIFY(!ScrollBarsShown(form3));
    }

    // On every page shown, the notebooks and the page's controls keep their places and sizes;
    // the window grows by the panel and shrinks back when it is hidden.
    void showingThePanelGrowsTheWindowOnly() {
        for (const PageDescription* page :
             {&KeplerPage(), &BothMagnitudesPage(), &AnglePage(), &TemperaturePage()}) {
            ShowPage(form3, *page);
            QTRY_VERIFY(form3->isVisible());
            const QSize before = form3->size();
            const QHash<QString, QRect> places = PlacesOfControls(form3);
            SetPanelShown(true);
            QCOMPARE(form3->width(), before.width());
            QVERIFY(form3->height() >= before.height() + Solution()->height());
            QCOMPARE(PlacesOfControls(form3), places);
            QTRY_VERIFY(!ScrollBarsShown(form3));
            const QRect copyPlace(CopyButton()->mapTo(form3, QPoint(0, 0)), CopyButton()->size());
            QVERIFY(form3->rect().contains(copyPlace));
            QVERIFY(Solution()->mapTo(form3, QPoint(0, 0)).y() >=
                    ShowButton()->mapTo(form3, QPoint(0, ShowButton()->height())).y());
            SetPanelShown(false);
            QCOMPARE(form3->size(), before);
            QCOMPARE(PlacesOfControls(form3), places);
        }
    }

    // The tab key goes from a page's last control to the button "Rechenweg", then to
    // "Aufgabenblatt…", "Sternhimmel…" and the zoom's "Größe" in its row and into the solution,
    // also on pages whose controls were made when their tab was first shown.
    void tabKeyGoesFromThePageToTheSolution() {
        SetPanelShown(true);
        form3->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form3));
        const std::pair<const PageDescription*, const char*> lastControls[] = {
            {&AnglePage(), "Button20"},
            {&KeplerPage(), "Button25"},
            {&BothMagnitudesPage(), "Button8"},
            {&TemperaturePage(), "Button21"}};
        for (const auto& [page, last] : lastControls) {
            QWidget* control = Find<QWidget>(ShowPage(form3, *page), last);
            control->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), control);
            QTest::keyClick(control, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ShowButton()));
            QTest::keyClick(ShowButton(), Qt::Key_Tab);
            QWidget* worksheet = Find<QWidget>(form3, "Aufgabenblatt");
            QCOMPARE(QApplication::focusWidget(), worksheet);
            QTest::keyClick(worksheet, Qt::Key_Tab);
            QWidget* sky = Find<QWidget>(form3, "SternhimmelButton");
            QCOMPARE(QApplication::focusWidget(), sky);
            QTest::keyClick(sky, Qt::Key_Tab);
            QWidget* zoom = Find<QWidget>(form3, "ZoomButton");
            QCOMPARE(QApplication::focusWidget(), zoom);
            QTest::keyClick(zoom, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Solution()));
        }
        SetPanelShown(false);
    }

    void panelShowsTheLastStartOfTheShownPage() {
        SetPanelShown(true);
        StartKepler({{"Edit60", "1"}, {"Edit61", "11,86"}, {"Edit62", "1"}, {"Edit63", ""}});
        const QString kepler = Solution()->toPlainText();
        QVERIFY2(kepler.startsWith(QStringLiteral("Gegeben:\n  T1 = 1 Jahr\n")),
                 qPrintable(kepler));
        QVERIFY2(kepler.contains(QStringLiteral("Ergebnis:\n  r2 = ") + Localized("5,2006 AE")),
                 qPrintable(kepler));
        QVERIFY(CopyButton()->isEnabled());

        // A page without a "Start" yet shows nothing; back on the page, its solution again.
        ShowPage(form3, GravitationalAccelerationPage());
        QTRY_COMPARE(Solution()->toPlainText(), QString());
        QVERIFY(!CopyButton()->isEnabled());
        ShowPage(form3, KeplerPage());
        QTRY_COMPARE(Solution()->toPlainText(), kepler);

        // Another group keeps the page it shows; coming back shows its solution.
        ShowPage(form3, OnlyDistancePage());
        QTRY_COMPARE(Solution()->toPlainText(), QString());
        Find<QTabWidget>(form3, "TabbedNotebook1")->setCurrentIndex(1);
        QTRY_COMPARE(Solution()->toPlainText(), kepler);

        // The next "Start" replaces it, also while the panel is hidden.
        SetPanelShown(false);
        StartKepler({{"Edit60", "1"}, {"Edit61", ""}, {"Edit62", "1"}, {"Edit63", "1,524"}});
        SetPanelShown(true);
        const QString again = Solution()->toPlainText();
        QVERIFY2(again.contains(QStringLiteral("Ergebnis:\n  T2 = ") + Localized("1,8814 Jahre")),
                 qPrintable(again));
    }

    // The photometric sub-pages each have their own solution.
    void panelFollowsTheNestedNotebooks() {
        SetPanelShown(true);
        QWidget* page = ShowPage(form3, BothMagnitudesPage());
        Enter(page,
              {{"Edit14", "10"}, {"Edit15", "5"}, {"Edit16", ""}, {"Edit17", ""}, {"Edit18", ""}});
        Click(Find<QPushButton>(page, "Button8"));
        const QString bothMagnitudes = Solution()->toPlainText();
        QVERIFY2(bothMagnitudes.startsWith(QStringLiteral("Gegeben:\n")),
                 qPrintable(bothMagnitudes));
        ShowPage(form3, OnlyDistancePage());
        QTRY_COMPARE(Solution()->toPlainText(), QString());
        ShowPage(form3, BothMagnitudesPage());
        QTRY_COMPARE(Solution()->toPlainText(), bothMagnitudes);
        ShowPage(form3, KeplerPage());
        QTRY_VERIFY(Solution()->toPlainText() != bothMagnitudes);
    }

    // A conversion page's solution stays its own among the other groups' pages.
    void panelFollowsTheGroups() {
        SetPanelShown(true);
        QWidget* temperatures = ShowPage(form3, TemperaturePage());
        Click(Find<QRadioButton>(temperatures, "Auswahl0"));
        Enter(temperatures, {{"Edit54", "100"}});
        Click(Find<QPushButton>(temperatures, "Button21"));
        const QString temperature = Solution()->toPlainText();
        QVERIFY2(temperature.contains(QString::fromUtf8("Ergebnis:\n  Das entspricht 212 °F.")),
                 qPrintable(temperature));
        StartKepler({{"Edit60", "1"}, {"Edit61", "11,86"}, {"Edit62", "1"}, {"Edit63", ""}});
        QTRY_VERIFY(Solution()->toPlainText() != temperature);
        ShowPage(form3, AnglePage());
        QTRY_COMPARE(Solution()->toPlainText(), QString());
        ShowPage(form3, TemperaturePage());
        QTRY_COMPARE(Solution()->toPlainText(), temperature);
    }

    void clearingEmptiesThePanel() {
        SetPanelShown(true);
        StartKepler({{"Edit60", "1"}, {"Edit61", "11,86"}, {"Edit62", "1"}, {"Edit63", ""}});
        QVERIFY(!Solution()->toPlainText().isEmpty());
        Click(Find<QPushButton>(form3, "Button25")); // "Leeren"
        QCOMPARE(Solution()->toPlainText(), QString());
        QVERIFY(!CopyButton()->isEnabled());
    }

    void copyPutsThePlainTextOnTheClipboard() {
        SetPanelShown(true);
        StartKepler({{"Edit60", "1"}, {"Edit61", "11,86"}, {"Edit62", "1"}, {"Edit63", ""}});
        QGuiApplication::clipboard()->clear();
        QCOMPARE(CopyButton()->text(), QStringLiteral("Kopieren"));
        Click(CopyButton());
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), Solution()->toPlainText());
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Rechnung:\n")));
    }

    void printAndPdfOfTheShownSolution() {
        SetPanelShown(true);
        StartKepler({{"Edit60", "1"}, {"Edit61", "11,86"}, {"Edit62", "1"}, {"Edit63", ""}});
        auto* print = Find<QPushButton>(form3, "DruckenButton");
        auto* pdf = Find<QPushButton>(form3, "PdfButton");
        QCOMPARE(print->text(), QString::fromUtf8("Drucken…"));
        QCOMPARE(pdf->text(), QString::fromUtf8("Als PDF speichern…"));
        QVERIFY(pdf->width() >= pdf->sizeHint().width());

        const QList<DialogSeen> previewed =
            AnswerDialogs([&] { Click(print); }, {QStringLiteral("Schließen")});
        QCOMPARE(previewed.size(), 1);
        QCOMPARE(previewed[0].pages, 1);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("kepler.pdf"));
        QCOMPARE(AnswerDialogs([&] { Click(pdf); }, {path}).size(), 1);
        const QStringList pages = PdfPageTexts(path);
        QCOMPARE(pages.size(), 1);
        const QString tab = Find<QTabWidget>(form3, "TabbedNotebook3")->tabText(0).trimmed();
        QVERIFY2(pages[0].contains(QStringLiteral("Rechenweg: ") + tab), qPrintable(pages[0]));
        for (const QString& line : Solution()->toPlainText().split(QLatin1Char('\n'))) {
            QVERIFY2(pages[0].contains(line.trimmed()), qPrintable(line));
        }

        Click(Find<QPushButton>(form3, "Button25")); // "Leeren"
        QVERIFY(!pdf->isEnabled());
        QVERIFY(!print->isEnabled());
    }

    // Markup typed into a field and quoted by the solution shows as the characters typed.
    void typedMarkupShowsAsTyped() {
        SetPanelShown(true);
        QWidget* page = ShowPage(form3, KeplerPage());
        Enter(page, {{"Edit60", "1"}, {"Edit61", ""}, {"Edit62", "1"}, {"Edit63", "1"}});
        TypeInto(Find<QLineEdit>(page, "Edit61"), QStringLiteral("<b>2</b>"));
        const FailureBoxSeen box =
            ExpectFailureBox([&] { Click(Find<QPushButton>(page, "Button24")); });
        QVERIFY(box.shown);
        const QString shown = Solution()->toPlainText();
        QVERIFY2(shown.contains(QString::fromUtf8("„<b>2</b>“")), qPrintable(shown));
        for (QTextBlock block = Solution()->document()->begin(); block.isValid();
             block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                QVERIFY(fragment.fragment().charFormat().fontWeight() <= QFont::Normal);
            }
        }
    }
};

QTEST_MAIN(SolutionPanelUiTest)
#include "solution_panel_ui_test.moc"
