/*
 * Ties a page's widgets to its description. Input() collects the field texts and the choice, the
 * free functions Start and Clear turn them or the description into writes, and Apply() puts these
 * into the controls. Controls are looked up by object name at each use, so they have to exist with
 * their names before the binder is constructed; one that is not found is passed over.
 */
#include "page_binder.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accessible_names.h"
#include "failure_box.h"
#include "regional_settings.h"
#include "return_key.h"
#include "widget_fields.h"

namespace {

template <class Control> Control* Find(const QWidget& parent, std::string_view name) {
    return parent.findChild<Control*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

} // namespace

PageBinder::PageBinder(const PageDescription& page, QWidget& pageWidget)
    : QObject(&pageWidget), page_(page), widget_(pageWidget) {
    NamePageControls(page_, widget_);
    if (auto* start = Find<QPushButton>(widget_, page_.startButton)) {
        connect(start, &QPushButton::clicked, this, &PageBinder::Start);
        // Return in any of the page's fields computes as "Start" does.
        QList<QLineEdit*> fields;
        for (const PageControl& field : page_.fields) {
            if (auto* edit = Find<QLineEdit>(widget_, field.name)) {
                fields.append(edit);
            }
        }
        PressOnReturn(start, fields);
    }
    if (!page_.clearButton.empty()) {
        if (auto* clear = Find<QPushButton>(widget_, page_.clearButton)) {
            connect(clear, &QPushButton::clicked, this, &PageBinder::Clear);
        }
    }
}

PageInput PageBinder::Input() const {
    PageInput input;
    input.separator = DecimalSeparator();
    for (const PageControl& field : page_.fields) {
        const QLineEdit* edit = Find<QLineEdit>(widget_, field.name);
        // A field without a control still adds an empty text, so that texts[i] keeps belonging to
        // page_.fields[i].
        input.texts.push_back(edit != nullptr ? edit->text().toStdString() : std::string());
    }
    if (!page_.choice.empty()) {
        if (auto* group = Find<QGroupBox>(widget_, page_.choice)) {
            input.choice = RadioGroupChoice(*group).ItemIndex();
        }
    }
    return input;
}

void PageBinder::Apply(const std::vector<Write>& writes) {
    for (const Write& write : writes) {
        // Fields are tried before labels, and a write that names neither has no effect.
        if (auto* edit = Find<QLineEdit>(widget_, write.control)) {
            LineEditField(*edit).SetText(write.text);
        } else if (auto* label = Find<QLabel>(widget_, write.control)) {
            LabelField(*label).SetText(write.text);
            AnnounceResult(*label);
        }
    }
}

void PageBinder::AnnounceResult(QLabel& label) const {
    for (const PageControl& result : page_.labels) {
        if (label.objectName() ==
            QString::fromUtf8(result.name.data(), qsizetype(result.name.size()))) {
            ShowResultLabel(label, result);
        }
    }
}

void PageBinder::Start() {
    // The leading :: is needed: inside the class, Start alone names the member, which takes no
    // arguments.
    const PageOutcome outcome = ::Start(page_, Input());
    Apply(outcome.writes);
    SetSolution(QString::fromStdString(SolutionText(outcome.solution)));
    // Writes and solution are applied after a failure as well; the message comes last, so the page
    // is already up to date behind it.
    if (outcome.failure) {
        ShowFailureMessage(outcome.failure->shownMessage, outcome.failure->field);
    }
}

void PageBinder::Clear() {
    Apply(::Clear(page_));
    SetSolution(QString());
}

void PageBinder::SetSolution(const QString& text) {
    solution_ = text;
    // Emitted even when the text is the same as before, so receivers must cope with repeats.
    emit solutionChanged(solution_);
}
