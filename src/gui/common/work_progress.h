// Long work under a progress dialog with "Abbrechen": opening or printing many records, a PDF
// of many pages, a large import. The dialog appears with the work's first step for work above
// its threshold (not before: a question may come first) and never for short work; "Abbrechen" stops
// the work at its next step by raising WorkCancelled, which the failure guard passes over silently,
// and what the work was writing is left unfinished, every file as it was.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include <QElapsedTimer>
#include <QString>

class QProgressDialog;
class QWidget;

// From how much work on the dialog is shown.
inline constexpr std::size_t LongWorkRecords = 20'000;   // opening records (printing them takes
                                                         // more than 50 pages: see below)
inline constexpr std::size_t LongWorkPdfPages = 50;      // pages printed or saved as PDF
inline constexpr std::size_t LongWorkCsvLines = 100'000; // lines of a CSV file imported

class WorkProgress {
public:
    // `steps` the whole work; the dialog ("label" above its bar) only when `shown`, from the
    // first Advance on.
    WorkProgress(QWidget* parent, const QString& label, std::size_t steps, bool shown);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // The steps done so far; raises WorkCancelled once the user chose "Abbrechen". Cheap when
    // called often: the dialog is brought up to date a few times a second. Once every step is
    // done the dialog closes.
    void Advance(std::size_t done);
    // Advance, for the core's functions that tell their progress.
    std::function<void(std::size_t done)> Callback();

private:
    void Show();

    QWidget* parent_;
    QString label_;
    std::size_t steps_;
    bool shown_;
    std::unique_ptr<QProgressDialog> dialog_;
    QElapsedTimer sinceUpdate_;
};
