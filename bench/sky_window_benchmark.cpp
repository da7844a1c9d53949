// The window "Sternhimmel" on a projector's screen of 1024 × 768, offscreen.
//
// First its round chart beside the sky chart of the "Sterndiagramme" window, side by side in
// one run: both windows 1024 × 768, both drawing every catalogue star to 6,5 mag and the
// constellation figures (the diagrams window over a file of 20 stars, the sky window on an
// August night in Berlin), each repainted as a whole again and again; the median repaint of
// each, its spread and the ratio round chart / sky chart (the target: at most 1,5).
//
// Then "Zeitraffer": a step of 6 minutes after the other, each with everything the window
// shows painted (chart, table, fields, slider, line of the sky), as fast as they go: the steps a
// second, the median and the longest step (the one into the next day makes the day's events
// anew); and the real timer for five seconds: the steps taken against the ticks of a timer
// that fires ten times a second, and how many of them were left out.
//
//   sky_window_benchmark [REPETITIONS]     (default 60)
//
// The settings file goes into a folder of its own, removed at the end. Not a test: the figures
// depend on the machine.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include "Unit2.h"
#include "horizon_chart_view.h"
#include "sky/places.h"
#include "sky_window.h"
#include "spread.h"
#include "varied_star_file.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr QSize ProjectorWindow(1024, 768);
constexpr int TimerSeconds = 5;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

double Milliseconds(const std::function<void()>& step) {
    const Clock::time_point start = Clock::now();
    step();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class T> T* Control(QWidget* window, const char* name) {
    auto* control = window->findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) {
        Fail(name);
    }
    return control;
}

void ShowWindow(QWidget* window) {
    window->resize(ProjectorWindow);
    window->show();
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

void ChooseFullSky(QWidget* window) {
    auto* limits = Control<QComboBox>(window, "MagnitudeLimitBox");
    limits->setCurrentIndex(limits->findData(6.5));
    QApplication::processEvents();
}

std::vector<double> Repaints(QWidget* widget, int repetitions) {
    std::vector<double> times;
    widget->repaint(); // what the first paint makes once (dots drawn, fonts)
    for (int run = 0; run < repetitions; ++run) {
        times.push_back(Milliseconds([widget] { widget->repaint(); }));
    }
    return times;
}

void PrintSpread(const char* what, const Spread& spread) {
    std::printf("  %-34s %8.2f ms  (%.2f to %.2f)\n", what, spread.median, spread.least,
                spread.most);
}

} // namespace

int main(int argc, char* argv[]) {
    // A screen of 1024 × 768, as the window tests' projector.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZENITOR_PROJECTOR_SCREEN);
    }
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(3, std::atoi(argv[1])) : 60;

    // The sky chart of the diagrams window.
    const VariedStarFile file(20);
    TForm2 form;
    form.Database().StarFile.BindName(file.Path());
    form.StarChartsAction->setEnabled(true);
    form.StarChartsAction->trigger();
    auto* charts = form.findChild<QWidget*>(QStringLiteral("StarChartsWindow"));
    if (charts == nullptr) {
        Fail("The diagrams window did not open.");
    }
    ShowWindow(charts);
    Control<QCheckBox>(charts, "SkyBackgroundCheckBox")->setChecked(true);
    ChooseFullSky(charts);
    QWidget* skyChart = Control<QWidget>(charts, "SkyChartView");
    auto* skyChartView = qobject_cast<QAbstractScrollArea*>(skyChart);
    QWidget* skyChartPaint = skyChartView != nullptr ? skyChartView->viewport() : skyChart;

    // The round chart of the sky window, on an August night in Berlin.
    SkyWindow sky;
    ShowWindow(&sky);
    const std::vector<Place> places = ReadPlaces(ZENITOR_DATA_FOLDER "/places.csv");
    const Place* berlin = PlaceSearch(places).FindPlace("Berlin");
    if (berlin == nullptr || sky.Sky() == nullptr) {
        Fail("No sky over Berlin.");
    }
    sky.PlaceChosen(*berlin);
    sky.ShowEvening(QDate(2024, 8, 12));
    sky.FiguresCheckBox->setChecked(true);
    ChooseFullSky(&sky);
    QApplication::processEvents();

    const Spread chartRepaint = SpreadOf(Repaints(skyChartPaint, repetitions));
    const Spread roundRepaint = SpreadOf(Repaints(sky.SkyChart, repetitions));
    std::printf("Repainting the charts with every star to 6.5 mag and the figures, windows of "
                "%d x %d, %d times each:\n",
                ProjectorWindow.width(), ProjectorWindow.height(), repetitions);
    std::printf("  sky chart %d x %d px, the whole sky\n", skyChartPaint->width(),
                skyChartPaint->height());
    PrintSpread("sky chart (Sterndiagramme)", chartRepaint);
    std::printf("  round chart %d x %d px, %d stars above the horizon drawn, %d lines, %d names\n",
                sky.SkyChart->width(), sky.SkyChart->height(), sky.SkyChart->DrawnStars(),
                sky.SkyChart->DrawnLines(), sky.SkyChart->DrawnNames());
    PrintSpread("round chart (Sternhimmel)", roundRepaint);
    std::printf("  ratio round chart / sky chart:     %8.2f (target at most 1.5)\n",
                roundRepaint.median / chartRepaint.median);
    charts->hide();

    // "Zeitraffer" as fast as the steps go, everything painted after each.
    std::vector<double> steps;
    for (int step = 0; step < 4 * repetitions; ++step) {
        steps.push_back(Milliseconds([&sky] {
            sky.TimeLapseTick();
            QApplication::processEvents();
        }));
    }
    const Spread step = SpreadOf(steps);
    double total = 0;
    for (const double milliseconds : steps) {
        total += milliseconds;
    }
    std::printf("Zeitraffer, steps of %d min, each painted, %zu steps (%.1f hours of sky):\n",
                TimeLapseStepSeconds / 60, steps.size(),
                static_cast<double>(steps.size()) * TimeLapseStepSeconds / 3600.0);
    PrintSpread("step", step);
    std::printf("  steps a second at most              %8.1f (the timer asks for %d)\n",
                1000.0 * static_cast<double>(steps.size()) / total, 1000 / TimeLapseMilliseconds);

    // The real timer.
    const std::int64_t before = sky.Sky()->Utc();
    QEventLoop loop;
    QTimer::singleShot(TimerSeconds * 1000, &loop, &QEventLoop::quit);
    const Clock::time_point start = Clock::now();
    sky.TimeLapseButton->setChecked(true);
    loop.exec();
    sky.TimeLapseButton->setChecked(false);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const auto taken = static_cast<int>((sky.Sky()->Utc() - before) / TimeLapseStepSeconds);
    const int ticks = static_cast<int>(seconds * 1000 / TimeLapseMilliseconds);
    std::printf("Zeitraffer's timer for %.2f s: %d steps taken of %d ticks, %d left out "
                "(%.2f hours of sky a second)\n",
                seconds, taken, ticks, std::max(0, ticks - taken),
                taken * TimeLapseStepSeconds / 3600.0 / seconds);
    return 0;
}
