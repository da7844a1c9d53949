// Opening the "Sterndiagramme" window on a file of 10,000 stars, as a user does: from the
// trigger of "Sterndiagramme…" in the star database window until both charts are filled and
// painted once (the sky chart shown, then the Hertzsprung-Russell diagram's tab). Offscreen.
//
//   star_charts_window_benchmark [REPETITIONS]     (default 7)
//
// Prints the first opening of the run (which also loads what the window needs), the median of
// the openings of a new window after it, and the median of opening the window again, which
// reads the file afresh. A new window shows the sky behind the stars down to 5 mag; opening
// again is measured with the full sky (6.5 mag) and with "Himmel im Hintergrund" off, side by
// side. Not a test: the figures depend on the machine.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPixmap>
#include <QTabWidget>

#include "Unit2.h"
#include "varied_star_file.h"

namespace {

constexpr int Stars = 10'000;

using Clock = std::chrono::steady_clock;

// Milliseconds from the trigger until both charts are painted.
double OpenDiagrams(TForm2& form) {
    const Clock::time_point start = Clock::now();
    form.StarChartsAction->trigger();
    QApplication::processEvents();
    auto* window = form.findChild<QWidget*>(QStringLiteral("StarChartsWindow"));
    auto* tabs = window == nullptr ? nullptr : window->findChild<QTabWidget*>("ChartTabs");
    if (tabs == nullptr || !window->isVisible()) {
        std::fprintf(stderr, "The window did not open.\n");
        std::exit(1);
    }
    for (const char* chart : {"SkyChartView", "DiagramView"}) {
        auto* view = window->findChild<QWidget*>(QString::fromLatin1(chart));
        tabs->setCurrentWidget(view->parentWidget());
        QApplication::processEvents();
        if (view->grab().isNull()) {
            std::fprintf(stderr, "The chart %s was not painted.\n", chart);
            std::exit(1);
        }
    }
    const double milliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    tabs->setCurrentIndex(0);
    return milliseconds;
}

// Sets the sky chart's background as the user would: on or off, down to the limit.
void ChooseBackground(TForm2& form, bool shown, double limit) {
    auto* window = form.findChild<QWidget*>(QStringLiteral("StarChartsWindow"));
    auto* box = window->findChild<QCheckBox*>(QStringLiteral("SkyBackgroundCheckBox"));
    auto* limits = window->findChild<QComboBox*>(QStringLiteral("MagnitudeLimitBox"));
    if (box == nullptr || limits == nullptr) {
        std::fprintf(stderr, "The window has no background options.\n");
        std::exit(1);
    }
    limits->setCurrentIndex(limits->findData(limit));
    box->setChecked(shown);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const VariedStarFile file(Stars);

    double first = 0;
    std::vector<double> newWindow;
    std::vector<double> again;
    std::vector<double> againFullSky;
    std::vector<double> againWithoutSky;
    for (int run = 0; run <= repetitions; ++run) {
        TForm2 form;
        form.Database().StarFile.BindName(file.Path());
        form.StarChartsAction->setEnabled(true);
        const double opened = OpenDiagrams(form);
        if (run == 0) {
            first = opened;
            continue;
        }
        newWindow.push_back(opened);
        again.push_back(OpenDiagrams(form));
        ChooseBackground(form, true, 6.5);
        againFullSky.push_back(OpenDiagrams(form));
        ChooseBackground(form, false, 6.5);
        againWithoutSky.push_back(OpenDiagrams(form));
    }
    std::printf("Opening the star diagrams on %d stars, offscreen, %d repetitions:\n", Stars,
                repetitions);
    std::printf("  first opening of the run      %8.1f ms\n", first);
    std::printf("  new window, median            %8.1f ms\n", Median(newWindow));
    std::printf("  open window again, median     %8.1f ms\n", Median(again));
    std::printf("  again, sky to 6.5 mag, median %8.1f ms\n", Median(againFullSky));
    std::printf("  again, without sky, median    %8.1f ms\n", Median(againWithoutSky));
    return 0;
}
