// "Stern aus dem Katalog…" as a user meets it, offscreen: the first opening (which reads the
// catalogue and makes its look-up), then typing texts character by character, each character
// measured from the changed search field until the list of matches is filled and painted.
//
//   catalogue_lookup_dialog_benchmark [REPETITIONS]     (default 5)
//
// Prints the first opening, the first typed character (the list's first rows, painted for the
// first time), and the median and the slowest of all other typed characters, by the clock and
// by the processor time the program took (on a busy machine the clock also counts the time
// other programs had the processor). Not a test: the figures depend on the machine.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>

#include "Unit2.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of the program so far.
double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <class T> T* Control(QWidget* window, const char* name) {
    auto* control = window == nullptr ? nullptr : window->findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) {
        std::fprintf(stderr, "No control %s.\n", name);
        std::exit(1);
    }
    return control;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QStringList texts = {QStringLiteral("Beteigeuze"),      QStringLiteral("Alp Ori"),
                               QString::fromUtf8("α Ori"),        QStringLiteral("HR 2061"),
                               QString::fromUtf8("Großer Wagen"), QStringLiteral("58 Ori")};

    TForm2 form;
    const Clock::time_point start = Clock::now();
    form.CatalogueLookupAction->trigger();
    auto* dialog = form.findChild<QDialog*>(QStringLiteral("CatalogueLookupDialog"));
    auto* search = Control<QLineEdit>(dialog, "SearchEdit");
    auto* list = Control<QListWidget>(dialog, "MatchList");
    QApplication::processEvents();
    const double firstOpening = MillisecondsSince(start);

    std::vector<double> perCharacter;
    std::vector<double> processorPerCharacter;
    double firstCharacter = -1; // the list's first rows: its first painting of them
    for (int run = 0; run < repetitions; ++run) {
        for (const QString& text : texts) {
            for (qsizetype length = 1; length <= text.size(); ++length) {
                const Clock::time_point typed = Clock::now();
                const double processorAtStart = ProcessorMilliseconds();
                search->setText(text.left(length));
                list->grab(); // the list painted as it now is
                if (firstCharacter < 0) {
                    firstCharacter = MillisecondsSince(typed);
                    continue;
                }
                perCharacter.push_back(MillisecondsSince(typed));
                processorPerCharacter.push_back(ProcessorMilliseconds() - processorAtStart);
            }
            search->clear();
        }
    }
    std::sort(perCharacter.begin(), perCharacter.end());
    std::sort(processorPerCharacter.begin(), processorPerCharacter.end());
    std::printf("Looking up catalogue stars, offscreen, %d repetitions of %lld texts:\n",
                repetitions, static_cast<long long>(texts.size()));
    std::printf("  first opening (reads the catalogue)  %8.1f ms\n", firstOpening);
    std::printf("  first typed character                %8.2f ms\n", firstCharacter);
    std::printf("  typed character, median              %8.2f ms\n",
                perCharacter[perCharacter.size() / 2]);
    std::printf("  typed character, slowest             %8.2f ms\n", perCharacter.back());
    std::printf("  typed character, processor, median   %8.2f ms\n",
                processorPerCharacter[processorPerCharacter.size() / 2]);
    std::printf("  typed character, processor, slowest  %8.2f ms\n", processorPerCharacter.back());
    return 0;
}
