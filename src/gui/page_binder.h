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

signals:
    // The worked solution of the last "Start" as plain text; empty after clearing.
    void solutionChanged(const QString& text);

private:
    PageInput Input() const;
    void Apply(const std::vector<Write>& writes);
    // A result label's new text, as a screen reader reads it out.
    void AnnounceResult(QLabel& label) const;

    const PageDescription& page_;
    QWidget& widget_;
};
