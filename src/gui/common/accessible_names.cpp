/*
 * Walks a page's widgets and gives them spoken names: fields are found by object name and named
 * from the page description, with the page's hint labels joined into their description. Result
 * labels go through ShowResultLabel, which also raises the accessibility event after a write.
 * Hints are found by a property set with MarkAsPageHint, so labels must be marked before
 * NamePageControls runs. Notebooks take their name from the tab they lie in, which must therefore
 * already have its caption.
 */
#include "accessible_names.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

#include "pages/spoken_names.h"

namespace {

// A dynamic property on the label; one never marked yields an invalid variant, which reads as
// false.
constexpr const char* PageHintProperty = "zenitorPageHint";

template <class Control> Control* Find(const QWidget& parent, std::string_view name) {
    return parent.findChild<Control*>(QString::fromUtf8(name));
}

// The hints below the page, in the order they were made, as one text.
QString PageHints(const QWidget& pageWidget) {
    QStringList hints;
    for (const QLabel* label : pageWidget.findChildren<QLabel*>()) {
        if (label->property(PageHintProperty).toBool()) {
            hints << label->text().simplified();
        }
    }
    return hints.join(QLatin1Char(' '));
}

// The caption of the tab whose page holds the widget, if it lies in a notebook.
QString CaptionOfPageHolding(QWidget* widget) {
    for (QWidget* page = widget; page != nullptr; page = page->parentWidget()) {
        // QTabWidget keeps its pages in an inner stacked widget, so a page's notebook is its
        // grandparent.
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        auto* notebook =
            stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (notebook != nullptr && notebook->indexOf(page) >= 0) {
            // The caption's "&" only marks the shortcut letter and would otherwise be read out.
            return notebook->tabText(notebook->indexOf(page)).remove(QLatin1Char('&'));
        }
    }
    return {};
}

} // namespace

void SetAccessibleText(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    // An empty description leaves an earlier one standing.
    if (!description.isEmpty()) {
        control->setAccessibleDescription(description);
    }
}

void MarkAsPageHint(QLabel* label) {
    label->setProperty(PageHintProperty, true);
}

void NamePageControls(const PageDescription& page, QWidget& pageWidget) {
    const QString hints = PageHints(pageWidget);
    for (const PageControl& field : page.fields) {
        // A described field without a matching line edit is skipped.
        if (auto* edit = Find<QLineEdit>(pageWidget, field.name)) {
            SetAccessibleText(edit, QString::fromStdString(SpokenName(field)), hints);
        }
    }
    for (const PageControl& result : page.labels) {
        if (auto* label = Find<QLabel>(pageWidget, result.name)) {
            ShowResultLabel(*label, result);
        }
    }
}

void ShowResultLabel(QLabel& label, const PageControl& control) {
    const QString name = QString::fromStdString(SpokenName(control));
    const QString text = label.text().simplified();
    // Set before the early return below, so an emptied message loses its old text from the name
    // too.
    label.setAccessibleName(text.isEmpty() ? name : name + QStringLiteral(": ") + text);
    // A page's message line emptied by "Start" has nothing to tell; written, it is announced as
    // a result is.
    if (text.isEmpty() && control.role == ControlRole::Message) {
        return;
    }
    QAccessibleEvent changed(&label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void NameNotebookTabs(QTabWidget* notebook) {
    const QString holder = CaptionOfPageHolding(notebook->parentWidget());
    const QString name = holder.isEmpty() ? QStringLiteral("Gruppen des Rechners")
                                          : QStringLiteral("Seiten von ") + holder;
    notebook->setAccessibleName(name);
    notebook->tabBar()->setAccessibleName(name);
}
