/*
 * Builds the button that shows the zoom as its caption and opens a menu to change it. The entries
 * go through ChooseZoom and leave the caption alone: that is rewritten in the callback given to
 * FollowZoom, so the button also follows a zoom chosen by key, wheel or another window. The check
 * marks are set afresh from ZoomPercent() each time the menu opens. Menu, actions and group hang
 * on the button as Qt children and go with it.
 */
#include "zoom_button.h"

#include <QActionGroup>
#include <QMenu>
#include <QString>
#include <QToolButton>

#include "window/zoom_steps.h"
#include "window_zoom.h"

namespace {

QString Percent(int percent) {
    return QStringLiteral("%1 %").arg(percent);
}

QString NamedCaption() {
    return QString::fromUtf8("Größe: ") + Percent(ZoomPercent());
}

// A screen reader says what the size is of, too.
void ShowZoom(QToolButton* button, ZoomCaption caption) {
    button->setText(caption == ZoomCaption::Named ? NamedCaption() : Percent(ZoomPercent()));
    button->setAccessibleName(QString::fromUtf8("Größe aller Fenster: ") + Percent(ZoomPercent()));
}

// Behind the tab, the keys, as a menu shows a shortcut; the keys themselves work in every
// window, so that the menu registers none.
QAction* AddStep(QMenu* menu, const char* name, const char* text, const char* keys,
                 int (*percent)(int)) {
    QAction* action =
        menu->addAction(QString::fromUtf8(text) + QLatin1Char('\t') + QString::fromUtf8(keys));
    action->setObjectName(QLatin1String(name));
    // The step is worked out from the zoom at the click, not from the one in force when the menu
    // was made.
    QObject::connect(action, &QAction::triggered, menu,
                     [percent] { ChooseZoom(percent(ZoomPercent())); });
    return action;
}

// Takes a percent it ignores, because AddStep wants a function from the present zoom to the next.
int Normal(int) {
    return SmallestZoomPercent;
}

} // namespace

QToolButton* NewZoomButton(QWidget* parent, ZoomCaption caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("ZoomButton"));
    ShowZoom(button, caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setFocusPolicy(Qt::StrongFocus);
    const QString keys = QString::fromUtf8(
        "Größe aller Fenster: Strg+Plus größer, Strg+Minus kleiner, Strg+0 wieder 100 %, "
        "auch Strg mit dem Mausrad");
    button->setToolTip(keys);
    button->setAccessibleDescription(keys);

    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("ZoomMenu"));
    AddStep(menu, "ZoomInAction", "Größer", "Strg++", LargerZoomStep);
    AddStep(menu, "ZoomOutAction", "Kleiner", "Strg+-", SmallerZoomStep);
    AddStep(menu, "ZoomNormalAction", "Normalgröße (100 %)", "Strg+0", Normal);
    menu->addSeparator();
    auto* steps = new QActionGroup(menu);
    // A size between the steps, given on the command line, checks none.
    steps->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const int percent : ZoomSteps) {
        QAction* step = menu->addAction(Percent(percent));
        step->setObjectName(QStringLiteral("Zoom%1Action").arg(percent));
        step->setCheckable(true);
        step->setData(percent);
        steps->addAction(step);
        QObject::connect(step, &QAction::triggered, menu, [percent] { ChooseZoom(percent); });
    }
    // Clicking the checked entry unchecks it, as the group allows none; the next opening marks it
    // again. setChecked emits toggled, not triggered, so marking an entry does not zoom.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [steps] {
        for (QAction* step : steps->actions()) {
            step->setChecked(step->data().toInt() == ZoomPercent());
        }
    });
    button->setMenu(menu);
    FollowZoom(button, [button, caption] { ShowZoom(button, caption); });
    return button;
}
