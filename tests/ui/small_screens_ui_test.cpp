// The windows on the screen they are shown on: a projector's 1024 × 768, a smaller one, or the
// offscreen platform's own (see CMakeLists.txt). Each window lies within the screen's available
// area and every button can be reached, scrolled into view where the window is smaller than
// its controls; a window at its designed size shows no scroll bars. It runs at 1.5 and 2 times
// the size and under a 14-point desktop font as well, and on the projector at 1.5 times the size;
// and every button stays reachable with the windows zoomed to 200 %.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "Unit2.h"
#include "calculator_window.h"
#include "example_folder.h"
#include "screen_fit.h"
#include "star_charts_module.h"
#include "star_database_window.h"
#include "startup.h"
#include "ui_test_support.h"
#include "window_zoom.h"

namespace {

struct DesignedWindow {
    const char* name;
    QSize size; // inside the frame, at least
};

const DesignedWindow Windows[] = {
    {"Form1", {259, 313}}, // the main window
    {"Form2", {690, 441}}, // the star database
    // The calculator: its notebook and the row of "Rechenweg" below, as wide as its rows of tabs
    // need to show their tabs whole.
    {"Form3", {379, 305}},
};

// The windows opened from the others: how, and buttons that must be among those reached.
struct OpenedWindow {
    const char* name;
    void (*open)();
    QStringList buttons;
};

const OpenedWindow OpenedWindows[] = {
    {"SkyWindow", [] { ShowSkyWindow(); }, {"ZoomButton", "PlanisphereButton", "CloseButton"}},
    // From the window Sternhimmel, which stays open.
    {"PlanisphereDialog",
     [] { Find<QPushButton>(Window("SkyWindow"), "PlanisphereButton")->click(); },
     {"SternkarteDateiWaehlen", "SternkarteSchreiben", "SternkarteAbbrechen"}},
    {"StarChartsWindow",
     [] { qobject_cast<TForm2*>(Window("Form2"))->StarChartsAction->trigger(); },
     {"RefreshButton", "SaveImageButton", "PrintButton", "SavePdfButton", "CloseButton"}},
};

QScrollArea* ScrollArea(QWidget* window) {
    return Find<QScrollArea>(window, "WindowScrollArea");
}

// The window's size as designed: the contents' least size, which is at least the size given.
QSize DesignedSize(const DesignedWindow& designed) {
    return designed.size.expandedTo(ScrollArea(Window(designed.name))->widget()->minimumSize());
}

QRect OnScreen(const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QRect AvailableArea(const QWidget* window) {
    return window->screen()->availableGeometry();
}

bool ScrollBarsShown(QWidget* window) {
    const QScrollArea* area = ScrollArea(window);
    return area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
}

} // namespace

class SmallScreensUiTest : public QObject {
    Q_OBJECT

private:
    ExampleFolder folder;

    // Each visible control the tab key reaches, scrolled into view as the tab key would, lies
    // whole in the window's visible part and on the screen; one larger than the visible part at
    // least with its middle, where a click reaches it. The names of the controls, with those
    // that must be among them.
    void ExpectEveryControlReachable(QWidget* window, const QStringList& among = {}) {
        QScrollArea* area = ScrollArea(window);
        const QRect seen = OnScreen(area->viewport());
        QStringList controls;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->isVisible() || !area->widget()->isAncestorOf(control) ||
                (control->focusPolicy() & Qt::TabFocus) == 0) {
                continue;
            }
            controls << control->objectName();
            area->verticalScrollBar()->setValue(0);
            area->horizontalScrollBar()->setValue(0);
            ScrollIntoView(control); // as the tab key does
            const QRect at = OnScreen(control);
            const QByteArray nameText = control->objectName().toLatin1();
            const char* name = nameText.constData();
            QVERIFY2(seen.contains(at.center()), name);
            QVERIFY2(at.width() > seen.width() || at.height() > seen.height() || seen.contains(at),
                     name);
            QVERIFY2(AvailableArea(window).contains(seen), name);
        }
        QVERIFY(!controls.isEmpty());
        for (const QString& name : among) {
            QVERIFY2(controls.contains(name), qPrintable(name));
        }
        area->horizontalScrollBar()->setValue(0);
        area->verticalScrollBar()->setValue(0);
    }

    // No control lies, even in part, beyond the area the scroll bars reach.
    void ExpectNothingBeyondTheScrolledArea(QWidget* window) {
        const QWidget* contents = ScrollArea(window)->widget();
        for (const QWidget* control :
             contents->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isVisible()) {
                QVERIFY2(
                    contents->rect().contains(control->geometry()),
                    qPrintable(window->objectName() + QLatin1Char(' ') + control->objectName()));
            }
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.Enter());
        TForm2* form2 = ShowStarDatabase();
        QVERIFY(form2 != nullptr);
        Click(form2->Button14); // "Beispieldatei": the work controls appear
        QVERIFY(ShowCalculator() != nullptr);
    }

    void cleanupTestCase() { folder.Leave(); }

    // Moved into the available area, and made smaller only where the screen is smaller.
    void everyWindowLiesOnTheScreen() {
        for (const DesignedWindow& designed : Windows) {
            QWidget* window = Window(designed.name);
            QVERIFY2(window->isVisible(), designed.name);
            QVERIFY2(AvailableArea(window).contains(window->frameGeometry()), designed.name);
            const QSize room =
                AvailableArea(window).size() - (window->frameGeometry().size() - window->size());
            const QSize size = DesignedSize(designed);
            QCOMPARE(window->size(), size.boundedTo(room));
            const bool fits = size.boundedTo(room) == size;
            QCOMPARE(ScrollBarsShown(window), !fits);
        }
    }

    void everyControlOfTheDatabaseWindowCanBeReached() {
        ExpectEveryControlReachable(Window("Form2"), {QStringLiteral("ExtrasButton")});
    }

    // Where a larger font widens a control, the scrolled area grows with it.
    void noControlLiesBeyondTheScrolledArea() {
        for (const DesignedWindow& designed : Windows) {
            ExpectNothingBeyondTheScrolledArea(Window(designed.name));
        }
    }

    // Zoomed to 200 %, every window lies on the screen and every button can be reached, the
    // worked solution's and those of the windows opened from the others too; back at 100 % the
    // windows have their drawn sizes again.
    void everyButtonCanBeReachedAt200Percent() {
        std::vector<QSize> before;
        for (const DesignedWindow& designed : Windows) {
            before.push_back(Window(designed.name)->size());
        }
        ChooseZoom(200);
        for (const DesignedWindow& designed : Windows) {
            QWidget* window = Window(designed.name);
            QVERIFY2(AvailableArea(window).contains(window->frameGeometry()), designed.name);
            ExpectEveryControlReachable(window, {QStringLiteral("ZoomButton")});
            ExpectNothingBeyondTheScrolledArea(window);
        }
        QWidget* form3 = Window("Form3");
        auto* showButton = Find<QPushButton>(form3, "RechenwegButton");
        showButton->click();
        QTRY_VERIFY(Find<QWidget>(form3, "Rechenweg")->isVisible());
        QVERIFY(AvailableArea(form3).contains(form3->frameGeometry()));
        ExpectEveryControlReachable(form3,
                                    {QStringLiteral("KopierenButton"),
                                     QStringLiteral("DruckenButton"), QStringLiteral("PdfButton")});
        ExpectNothingBeyondTheScrolledArea(form3);
        showButton->click();
        for (const OpenedWindow& opened : OpenedWindows) {
            opened.open();
            QWidget* window = Window(opened.name);
            QTRY_VERIFY2(window->isVisible(), opened.name);
            QVERIFY2(AvailableArea(window).contains(window->frameGeometry()), opened.name);
            ExpectEveryControlReachable(window, opened.buttons);
        }
        for (const OpenedWindow& opened : OpenedWindows) {
            Window(opened.name)->close();
        }
        ChooseZoom(100);
        for (std::size_t index = 0; index < std::size(Windows); ++index) {
            QCOMPARE(Window(Windows[index].name)->size(), before[index]);
        }
    }

    // The program's own dialogs zoomed to 250 % lie on the screen and scroll where it is too
    // small for them: every button can be reached.
    void dialogsCanBeReachedAt250Percent() {
        ChooseZoom(250);
        auto* form2 = qobject_cast<TForm2*>(Window("Form2"));
        form2->CatalogueLookupAction->trigger();
        Click(Find<QPushButton>(Window("Form3"), "Aufgabenblatt"));
        for (const char* name : {"CatalogueLookupDialog", "WorksheetDialog"}) {
            QWidget* dialog = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == QLatin1String(name)) {
                    dialog = widget;
                }
            }
            QVERIFY2(dialog != nullptr, name);
            QTRY_VERIFY2(dialog->isVisible(), name);
            QVERIFY2(AvailableArea(dialog).contains(dialog->frameGeometry()), name);
            ExpectEveryControlReachable(dialog);
            dialog->close();
        }
        ChooseZoom(100);
    }

    // The diagrams window lays its contents out itself: it is made to fit the screen, and on a
    // screen smaller than its least size it scrolls them.
    void diagramsWindowLiesOnTheScreen() {
        auto* form2 = qobject_cast<TForm2*>(Window("Form2"));
        form2->StarChartsAction->trigger();
        QVERIFY(form2->OpenedStarCharts() != nullptr);
        QWidget* charts = form2->OpenedStarCharts()->Window();
        QTRY_VERIFY(charts->isVisible());
        QVERIFY(AvailableArea(charts).contains(charts->frameGeometry()));
        auto* close = Find<QPushButton>(charts, "CloseButton");
        ScrollIntoView(close); // as the tab key does
        QVERIFY(AvailableArea(charts).contains(OnScreen(close)));
        QVERIFY(OnScreen(ScrollArea(charts)->viewport()).contains(OnScreen(close)));
        charts->close();
    }

    // The sky window lays its contents out itself: made to fit the screen, its chart grows with
    // it, and on a screen smaller than its least size it scrolls; every control can be reached.
    void skyWindowLiesOnTheScreen() {
        ShowSkyWindow();
        QWidget* sky = Window("SkyWindow");
        QTRY_VERIFY(sky->isVisible());
        QVERIFY(AvailableArea(sky).contains(sky->frameGeometry()));
        ExpectEveryControlReachable(sky);
        const QWidget* chart = Find<QWidget>(sky, "SkyChart");
        QVERIFY(chart->width() >= chart->minimumSizeHint().width());
        sky->resize(sky->size() / 2);
        QTRY_VERIFY(ScrollBarsShown(sky));
        ExpectEveryControlReachable(sky);
        sky->close();
    }

    // A window the user makes smaller scrolls its controls instead of cutting them off; at its
    // designed size again, or larger, it shows them all without scroll bars.
    void smallerWindowScrollsItsControls() {
        for (const DesignedWindow& designed : Windows) {
            QWidget* window = Window(designed.name);
            const QSize before = window->size();
            window->resize(DesignedSize(designed) / 2);
            QTRY_VERIFY2(ScrollBarsShown(window), designed.name);
            ExpectEveryControlReachable(window);
            window->resize(DesignedSize(designed) + QSize(40, 30));
            QTRY_VERIFY2(!ScrollBarsShown(window), designed.name);
            window->resize(before);
        }
    }

    // Showing the worked solution grows the calculator within the screen; where the screen is
    // too small for it, its controls scroll and every button can still be reached. Hidden
    // again, the window is as before.
    void calculatorWithItsSolutionShownLiesOnTheScreen() {
        QWidget* form3 = Window("Form3");
        const QSize before = form3->size();
        // On a screen narrower than the calculator it scrolls already.
        const QSize neededBefore = ScrollArea(form3)->widget()->minimumSize();
        const bool scrolledBefore = neededBefore.boundedTo(form3->size()) != neededBefore;
        auto* showButton = Find<QPushButton>(form3, "RechenwegButton");
        showButton->click();
        QTRY_VERIFY(Find<QWidget>(form3, "Rechenweg")->isVisible());
        QVERIFY(AvailableArea(form3).contains(form3->frameGeometry()));
        const QSize needed = ScrollArea(form3)->widget()->minimumSize();
        const QSize room =
            AvailableArea(form3).size() - (form3->frameGeometry().size() - form3->size());
        QVERIFY(form3->height() > before.height() || needed.height() > room.height());
        QTRY_COMPARE(ScrollBarsShown(form3), needed.boundedTo(room) != needed);
        ExpectEveryControlReachable(form3,
                                    {QStringLiteral("KopierenButton"),
                                     QStringLiteral("DruckenButton"), QStringLiteral("PdfButton")});
        showButton->click();
        QTRY_COMPARE(form3->size(), before);
        QTRY_COMPARE(ScrollBarsShown(form3), scrolledBefore);
    }
};

QTEST_MAIN(SmallScreensUiTest)
#include "small_screens_ui_test.moc"
