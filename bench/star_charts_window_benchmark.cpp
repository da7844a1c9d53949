// The "Sterndiagramme" window on a large file, step by step as a user works with it: opening it
// from the trigger of "Sterndiagramme…" in the star database window until both charts are
// filled and painted once, "Aktualisieren", sorting the "Tabelle" by a column of numbers, by
// the names and back into the file's order, and turning to each tab, every step until what it
// shows is painted. Offscreen.
//
//   star_charts_window_benchmark [STARS [REPETITIONS [unplaceable]]]
//                                                   (default 100000 stars, 5 times)
//
// With "unplaceable" no star of the file can be placed on either chart (its right ascension and
// spectral class do not read), so that both lists of the stars left out hold every star.
//
// Prints for each step the median, the least and the most of its repetitions (the first
// opening of the run, which also loads what the window needs, apart), and the memory the open
// window holds per star beyond the file's 169-byte records: the growth of the resident memory
// from before the first opening to after it, and after ten refreshes (a window that kept what
// it no longer shows would grow). What the window needs whatever the file (its module, the sky
// catalogue, fonts) is loaded before, by a window on a file of 100 stars. A new window shows the
// sky behind the stars down to 5 mag; opening again is measured with the full sky (6.5 mag) and
// with "Himmel im Hintergrund" off, side by side. Not a test: the figures depend on the machine.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include "Unit2.h"
#include "spread.h"
#include "varied_star_file.h"

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

QWidget* ChartsWindow(TForm2& form) {
    auto* window = form.findChild<QWidget*>(QStringLiteral("StarChartsWindow"));
    if (window == nullptr) {
        Fail("The window did not open.");
    }
    return window;
}

template <class T> T* Control(QWidget* window, const char* name) {
    auto* control = window->findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) {
        Fail(name);
    }
    return control;
}

// Processes what the step left and paints the widget once.
void Paint(QWidget* widget) {
    QApplication::processEvents();
    if (widget->grab().isNull()) {
        Fail("Nothing was painted.");
    }
}

double Milliseconds(const std::function<void()>& step) {
    const Clock::time_point start = Clock::now();
    step();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Turns to the tab of the widget and paints it.
void ShowTab(QWidget* window, QWidget* page) {
    Control<QTabWidget>(window, "ChartTabs")->setCurrentWidget(page);
    Paint(page);
}

QWidget* SkyPage(QWidget* window) {
    return Control<QWidget>(window, "SkyChartView")->parentWidget();
}
QWidget* DiagramPage(QWidget* window) {
    return Control<QWidget>(window, "DiagramView")->parentWidget();
}
QWidget* TablePage(QWidget* window) {
    return Control<QWidget>(window, "StarTablePage");
}

// From the trigger until both charts are painted.
double OpenDiagrams(TForm2& form) {
    return Milliseconds([&] {
        form.StarChartsAction->trigger();
        QApplication::processEvents();
        QWidget* window = ChartsWindow(form);
        if (!window->isVisible()) {
            Fail("The window is not shown.");
        }
        ShowTab(window, SkyPage(window));
        ShowTab(window, DiagramPage(window));
    });
}

// Sets the sky chart's background as the user would: on or off, down to the limit.
void ChooseBackground(TForm2& form, bool shown, double limit) {
    QWidget* window = ChartsWindow(form);
    auto* limits = Control<QComboBox>(window, "MagnitudeLimitBox");
    limits->setCurrentIndex(limits->findData(limit));
    Control<QCheckBox>(window, "SkyBackgroundCheckBox")->setChecked(shown);
}

// "Sortieren nach" set to the entry, the table painted.
double SortBy(QWidget* window, const char* entry) {
    auto* box = Control<QComboBox>(window, "StarTableSortBox");
    const int index = box->findText(QString::fromUtf8(entry));
    if (index < 0) {
        Fail(entry);
    }
    return Milliseconds([&] {
        box->setCurrentIndex(index);
        Paint(Control<QAbstractItemView>(window, "StarTable"));
    });
}

// The resident memory of the program in bytes, once freed memory went back to the system.
double ResidentBytes() {
    ::malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    double size = 0;
    double resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const int stars = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100'000;
    const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const bool unplaceable = argc > 3 && std::string(argv[3]) == "unplaceable";
    const VariedStarFile file(stars, {}, unplaceable ? UnplaceableStar : VariedStar);
    {
        const VariedStarFile small(100, "-small");
        TForm2 form;
        form.Database().StarFile.BindName(small.Path());
        form.StarChartsAction->setEnabled(true);
        OpenDiagrams(form);
    }

    double first = 0;
    double memoryOpened = 0;
    double memoryRefreshed = 0;
    // In the order printed.
    const std::vector<std::string> steps = {
        "new window",
        "open window again",
        "again, sky to 6.5 mag",
        "again, without sky",
        "Aktualisieren",
        "tab Tabelle",
        "sort by distance",
        "sort by distance, reverse",
        "sort by name",
        "sort by left out",
        "file's order again",
        "tab Sternkarte",
        "tab HR-Diagramm",
    };
    std::map<std::string, std::vector<double>> times;
    for (int run = 0; run <= repetitions; ++run) {
        TForm2 form;
        form.Database().StarFile.BindName(file.Path());
        form.StarChartsAction->setEnabled(true);
        const double before = ResidentBytes();
        const double opened = OpenDiagrams(form);
        if (run == 0) {
            first = opened;
            memoryOpened = ResidentBytes() - before;
            auto* refresh = Control<QPushButton>(ChartsWindow(form), "RefreshButton");
            for (int again = 0; again < 10; ++again) {
                refresh->click();
            }
            QApplication::processEvents();
            memoryRefreshed = ResidentBytes() - before;
            continue;
        }
        QWidget* window = ChartsWindow(form);
        times["new window"].push_back(opened);
        times["open window again"].push_back(OpenDiagrams(form));
        ChooseBackground(form, true, 6.5);
        times["again, sky to 6.5 mag"].push_back(OpenDiagrams(form));
        ChooseBackground(form, false, 6.5);
        times["again, without sky"].push_back(OpenDiagrams(form));
        ChooseBackground(form, true, 5);
        times["Aktualisieren"].push_back(Milliseconds([&] {
            Control<QPushButton>(window, "RefreshButton")->click();
            Paint(DiagramPage(window));
        }));
        times["tab Tabelle"].push_back(Milliseconds([&] { ShowTab(window, TablePage(window)); }));
        times["sort by distance"].push_back(SortBy(window, "Entfernung (pc)"));
        times["sort by distance, reverse"].push_back(Milliseconds([&] {
            auto* table = Control<QTableView>(window, "StarTable");
            table->sortByColumn(5, Qt::DescendingOrder); // a second click on the heading
            Paint(table);
        }));
        times["sort by name"].push_back(SortBy(window, "Name"));
        times["sort by left out"].push_back(SortBy(window, "nicht darstellbar"));
        times["file's order again"].push_back(SortBy(window, "Reihenfolge der Datei"));
        times["tab Sternkarte"].push_back(Milliseconds([&] { ShowTab(window, SkyPage(window)); }));
        times["tab HR-Diagramm"].push_back(
            Milliseconds([&] { ShowTab(window, DiagramPage(window)); }));
    }
    std::printf("The star diagrams window on %d stars%s, offscreen, %d repetitions (ms):\n", stars,
                unplaceable ? " that no chart can place" : "", repetitions);
    std::printf("  %-28s %9.1f\n", "first opening of the run", first);
    std::printf("  %-28s %9s %9s %9s\n", "", "median", "least", "most");
    for (const std::string& step : steps) {
        const Spread spread = SpreadOf(times[step]);
        std::printf("  %-28s %9.1f %9.1f %9.1f\n", step.c_str(), spread.median, spread.least,
                    spread.most);
    }
    const double records = static_cast<double>(stars) * 169.0;
    std::printf("Memory of the first window beyond the records (bytes per star):\n");
    std::printf("  opened                        %8.0f\n", (memoryOpened - records) / stars);
    std::printf("  after ten refreshes           %8.0f\n", (memoryRefreshed - records) / stars);
    return 0;
}
