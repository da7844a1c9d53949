#include "work_progress.h"

#include <algorithm>
#include <limits>

#include <QCoreApplication>
#include <QProgressDialog>

#include "numeric/failures.h"

namespace {

// How often the dialog is brought up to date and the user's "Abbrechen" looked for.
constexpr qint64 UpdateMilliseconds = 40;

// QProgressDialog counts in int.
int Scaled(std::size_t done, std::size_t steps) {
    constexpr std::size_t Most = std::numeric_limits<int>::max();
    if (steps <= Most) {
        return static_cast<int>(std::min(done, steps));
    }
    return static_cast<int>(static_cast<double>(std::min(done, steps)) / steps * Most);
}

} // namespace

WorkProgress::WorkProgress(QWidget* parent, const QString& label, std::size_t steps, bool shown)
    : steps_(steps) {
    if (!shown) {
        return;
    }
    dialog_ = std::make_unique<QProgressDialog>(label, QStringLiteral("Abbrechen"), 0,
                                                Scaled(steps, steps), parent);
    dialog_->setObjectName(QStringLiteral("WorkProgressDialog"));
    dialog_->setWindowTitle(QCoreApplication::applicationName());
    // Nothing else of the program can be used meanwhile: the work reads what it shows.
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setValue(0);
    dialog_->show();
    QCoreApplication::processEvents();
    sinceUpdate_.start();
}

WorkProgress::~WorkProgress() = default;

void WorkProgress::Begin(const QString& label, std::size_t steps) {
    steps_ = steps;
    if (dialog_ != nullptr) {
        dialog_->setLabelText(label);
        dialog_->setMaximum(Scaled(steps, steps));
        dialog_->setValue(0);
        Advance(0);
    }
}

void WorkProgress::Advance(std::size_t done) {
    if (dialog_ == nullptr) {
        return;
    }
    // Seen already, while the dialog was shown or last brought up to date: also work that ends
    // sooner than the next update stops.
    if (dialog_->wasCanceled()) {
        throw WorkCancelled();
    }
    if (sinceUpdate_.elapsed() < UpdateMilliseconds) {
        return;
    }
    sinceUpdate_.restart();
    dialog_->setValue(Scaled(done, steps_));
    QCoreApplication::processEvents(); // the click on "Abbrechen"
    if (dialog_->wasCanceled()) {
        throw WorkCancelled();
    }
}

std::function<void(std::size_t done)> WorkProgress::Callback() {
    return [this](std::size_t done) { Advance(done); };
}
