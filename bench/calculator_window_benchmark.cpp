// The calculator window made hidden, as at start-up; and "Start" of calculator pages through
// the calculator window, offscreen: the texts set into the page's fields, then a click on its
// "Start" button, which reads the fields, computes and writes the results (and, where the window
// shows the worked solution, hands it over). One page of each group and the pages of the other
// benchmarks' worked examples. Texts use the decimal point, the separator the window reads
// before it follows the regional settings. The input changes from one "Start" to the next (a
// digit more of the page's first decimal, else its first whole number one up), so that the
// results and the worked solution are written anew each time, as when a pupil tries values.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "astro.h"

namespace {

// One step of the way to a page: a notebook and the index of the page it is to show.
struct Tab {
    const char* notebook;
    int page;
};

struct PageRun {
    const char* name;
    std::vector<Tab> way;
    std::vector<std::pair<const char*, const char*>> typed; // field, text
    const char* start;                                      // the "Start" button
    const char* checked = nullptr;                          // a radio button to check, if any
};

const std::vector<PageRun>& Runs() {
    static const std::vector<PageRun> runs = {
        {"Temperature",
         {{"TabbedNotebook1", 0}, {"TabbedNotebook4", 0}},
         {{"Edit54", "37.5"}},
         "Button21",
         "Auswahl1"},
        {"AngleDegreesMinutes",
         {{"TabbedNotebook1", 0}, {"TabbedNotebook4", 1}},
         {{"Edit45", "12"},
          {"Edit46", "30"},
          {"Edit47", ""},
          {"Edit48", ""},
          {"Edit49", ""},
          {"Edit50", ""},
          {"Edit51", ""},
          {"Edit52", ""},
          {"Edit53", ""}},
         "Button19"},
        {"Kepler",
         {{"TabbedNotebook1", 1}, {"TabbedNotebook3", 0}},
         {{"Edit60", "1"}, {"Edit61", "11.86"}, {"Edit62", "1"}, {"Edit63", ""}},
         "Button24"},
        {"Gravitation",
         {{"TabbedNotebook1", 1}, {"TabbedNotebook3", 1}},
         {{"Edit64", "1.98e20"}, {"Edit65", "5.974e24"}, {"Edit66", ""}, {"Edit67", "384400"}},
         "Button26"},
        {"Trigonometric",
         {{"TabbedNotebook1", 2}, {"TabbedNotebook2", 0}},
         {{"Edit32", ""}, {"Edit33", ""}, {"Edit34", ""}, {"Edit35", "0.5"}},
         "Button16"},
        {"BothMagnitudes",
         {{"TabbedNotebook1", 2}, {"TabbedNotebook2", 1}, {"TabbedNotebook5", 2}},
         {{"Edit14", "10"}, {"Edit15", "5"}, {"Edit16", ""}, {"Edit17", ""}, {"Edit18", ""}},
         "Button8"},
        {"StarToStar",
         {{"TabbedNotebook1", 2}, {"TabbedNotebook2", 2}},
         {{"Ra1", "8.6"},
          {"Ra2", "25.04"},
          {"Rek1a", "6"},
          {"Rek1b", "45"},
          {"Rek1c", "8.9"},
          {"Rek2a", "18"},
          {"Rek2b", "36"},
          {"Rek2c", "56.3"},
          {"Dek1a", "-16"},
          {"DEk1b", "-42"},
          {"Dek1c", "-58"},
          {"Dek2a", "38"},
          {"Dek2b", "47"},
          {"Dek2c", "1"},
          {"Ausgabe", ""}},
         "Rechne"},
    };
    return runs;
}

TForm3* window = nullptr;

template <class T> T* Control(const char* name) {
    T* control = window->findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) {
        std::fprintf(stderr, "No control %s in the calculator window.\n", name);
        std::exit(1);
    }
    return control;
}

// A failure box would wait for a click: the benchmark's inputs must not fail.
void FailOnFailureBox(const PageRun& run) {
    QTimer::singleShot(0, [&run] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::fprintf(stderr, "%s: Start showed a failure box: %s\n", run.name,
                         qPrintable(box->text()));
            std::exit(1);
        }
    });
}

// The first field's text that can change without leaving what the page accepts, in the
// `iteration`'s form: a decimal gets a digit more of its mantissa, a whole number counts up by
// one every other time.
std::size_t VariedField(const PageRun& run) {
    for (std::size_t index = 0; index < run.typed.size(); ++index) {
        if (std::string(run.typed[index].second).find('.') != std::string::npos) {
            return index;
        }
    }
    for (std::size_t index = 0; index < run.typed.size(); ++index) {
        const std::string text = run.typed[index].second;
        if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
            return index;
        }
    }
    return run.typed.size();
}

QString Varied(const std::string& text, std::size_t iteration) {
    if (text.find('.') == std::string::npos) {
        return QString::number(std::stoi(text) + static_cast<int>(iteration % 2));
    }
    const std::size_t exponent = std::min(text.find_first_of("eE"), text.size());
    std::string varied = text;
    varied.insert(exponent, 1, static_cast<char>('1' + iteration % 9));
    return QString::fromStdString(varied);
}

void ShowPage(const PageRun& run) {
    for (const Tab& tab : run.way) {
        Control<QTabWidget>(tab.notebook)->setCurrentIndex(tab.page);
    }
    QApplication::processEvents();
}

void StartThroughWindow(benchmark::State& state, const PageRun& run, bool solutionShown) {
    ShowPage(run);
    if (auto* panelButton = window->findChild<QAbstractButton*>("RechenwegButton")) {
        panelButton->setChecked(solutionShown);
    } else if (solutionShown) {
        state.SkipWithError("The window shows no worked solution.");
        return;
    }
    if (run.checked != nullptr) {
        Control<QRadioButton>(run.checked)->setChecked(true);
    }
    std::vector<std::pair<QLineEdit*, QString>> fields;
    for (const auto& [name, text] : run.typed) {
        fields.emplace_back(Control<QLineEdit>(name), QString::fromLatin1(text));
    }
    const std::size_t varied = VariedField(run);
    if (varied == fields.size()) {
        state.SkipWithError("The page has no field whose input can change.");
        return;
    }
    // Made before, so that the loop measures the window, not the making of texts.
    std::vector<QString> variants;
    for (std::size_t iteration = 0; iteration < 18; ++iteration) {
        variants.push_back(Varied(run.typed[varied].second, iteration));
    }
    auto* start = Control<QPushButton>(run.start);
    std::size_t iteration = 0;
    const auto typeAndStart = [&] {
        for (std::size_t index = 0; index < fields.size(); ++index) {
            fields[index].first->setText(index == varied ? variants[iteration % variants.size()]
                                                         : fields[index].second);
        }
        ++iteration;
        start->click();
    };
    // Every variant once, each watched for a failure box, which would wait for a click.
    for (std::size_t variant = 0; variant < variants.size(); ++variant) {
        FailOnFailureBox(run);
        typeAndStart();
        QApplication::processEvents();
    }
    for (auto _ : state) {
        typeAndStart();
    }
    QApplication::processEvents();
}

// The calculator window made as at start-up, hidden: its notebooks and the pages it shows first.
void CreateWindow(benchmark::State& state) {
    for (auto _ : state) {
        TForm3 form;
        benchmark::DoNotOptimize(&form);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    TForm3 form;
    window = &form;
    form.show();
    QApplication::processEvents();
    benchmark::RegisterBenchmark("CreateWindow", CreateWindow);
    for (const PageRun& run : Runs()) {
        benchmark::RegisterBenchmark(
            run.name, [&run](benchmark::State& state) { StartThroughWindow(state, run, false); });
    }
    // With the worked solution shown below the page, where the window has it.
    if (form.findChild<QAbstractButton*>("RechenwegButton") != nullptr) {
        for (const PageRun& run : Runs()) {
            benchmark::RegisterBenchmark(
                (std::string(run.name) + "/Rechenweg").c_str(),
                [&run](benchmark::State& state) { StartThroughWindow(state, run, true); });
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
