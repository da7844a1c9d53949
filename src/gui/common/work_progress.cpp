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
    : parent_(parent), label_(label), steps_(steps), shown_(shown) {}

WorkProgress::~WorkProgress() = default;

void WorkProgress::Show() {
    dialog_ = std::make_unique<QProgressDialog>(label_, QStringLiteral("Abbrechen"), 0,
                                                Scaled(steps_, steps_), parent_);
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
}

void WorkProgress::Advance(std::size_t done) {
    if (!shown_) {
        return;
    }
    if (done >= steps_) {
        // Done: the dialog goes before what the work tells at its end, but a click on
        // "Abbrechen" not yet seen still counts, for a work that goes on with another part.
        if (dialog_ != nullptr) {
            QCoreApplication::processEvents();
            const bool cancelled = dialog_->wasCanceled();
            dialog_.reset();
            shown_ = false;
            if (cancelled) {
                throw WorkCancelled();
            }
        }
        shown_ = false;
        return;
    }
    // The first step shows the dialog and looks at once: an "Abbrechen" chosen as the dialog
    // appeared is not lost with work that ends before the next update.
    if (dialog_ == nullptr) {
        Show();
    } else if (sinceUpdate_.isValid() && sinceUpdate_.elapsed() < UpdateMilliseconds) {
        return;
    }
    sinceUpdate_.start();
    dialog_->setValue(Scaled(done, steps_));
    QCoreApplication::processEvents(); // the click on "Abbrechen"
    if (dialog_->wasCanceled()) {
        throw WorkCancelled();
    }
}

std::function<void(std::size_t done)> WorkProgress::Callback() {
    return [this](std::size_t done) { Advance(done); };
}
