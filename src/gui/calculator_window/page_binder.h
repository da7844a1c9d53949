// The one binder of every calculator page: it finds the page's controls by their object names
// below the page's widget, hands "Start" the texts it reads and applies the outcome (the writes
// in order, the failure in the failure box and then the cursor in the field that failed). Return
// in a field presses "Start". A page's window code only lays out its controls.
#pragma once

#include <QObject>
#include <QString>

#include "pages/page.h"

class QLabel;
class QWidget;

class PageBinder : public QObject {
    Q_OBJECT

public:
    // Connects the page's buttons below `pageWidget`, which owns the binder.
    PageBinder(const PageDescription& page, QWidget& pageWidget);

    const PageDescription& Page() const { return page_; }

    // "Start": the page's calculation on the texts its fields hold now.
    void Start();
    // "Leeren" / "Löschen".
    void Clear();

    // The worked solution of the last "Start" as plain text; empty before the first and after
    // clearing.
    const QString& Solution() const { return solution_; }

signals:
    // The worked solution has changed: after "Start" and after clearing.
    void solutionChanged(const QString& text);

private:
    PageInput Input() const;
    void Apply(const std::vector<Write>& writes);
    void SetSolution(const QString& text);
    // A result label's new text, as a screen reader reads it out.
    void AnnounceResult(QLabel& label) const;

    const PageDescription& page_;
    QWidget& widget_;
    QString solution_;
};
