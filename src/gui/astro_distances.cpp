// The group "Entfernungen": trigonometric and photometric distance, and the distance between
// two stars.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "astro.h"
#include "calculator_look.h"
#include "failure_box.h"
#include "pages/distances.h"
#include "regional_settings.h"
#include "widget_fields.h"

namespace {

// Builds the notebook of distance pages and hands the trigonometric page's fields to its
// calculation. CreateDistancePages makes the outer notebook and passes the widget of each tab to a
// page builder; the trigonometric one keeps its line edits and buttons in members of TForm3. A
// click comes back through the connected slot, which wraps those line edits in LineEditField
// objects and runs TrigonometricPage on them inside RunGuarded. The page must therefore be built
// before a slot runs. The enumerators serve as tab indices.
enum Page { Trigonometric, Photometric, StarToStar };

// The enumerators follow the order of the captions in CreatePhotometricPage, so
// MagnitudeAndModulus is 3 and stands for the tab "m, m-M". Moving a caption there needs the same
// move here.
enum PhotometricPage {
    OnlyR,
    OnlyModulus,
    BothMagnitudes,
    MagnitudeAndModulus,
    AbsoluteAndModulus,
    RAndApparent,
    RAndAbsolute
};

} // namespace

void TForm3::CreateDistancePages(QWidget* group) {
    TabbedNotebook2 = AddNotebook(group, "TabbedNotebook2",
                                  {QStringLiteral("trigonometrisch"),
                                   QStringLiteral("fotometrisch"), QStringLiteral("Stern - Stern")},
                                  Trigonometric);
    FillWith(group, TabbedNotebook2);
    CreateTrigonometricPage(TabbedNotebook2->widget(Trigonometric));
    CreatePhotometricPage(TabbedNotebook2->widget(Photometric));
    CreateStarToStarPage(TabbedNotebook2->widget(StarToStar));
}

void TForm3::CreateTrigonometricPage(QWidget* page) {
    AddLabel(page, "Label1", QStringLiteral("Entfernung"), QRect(8, 8, 120, 16),
             LabelLook::Heading);
    AddLabel(page, "Label2", QStringLiteral("r ="), QRect(8, 35, 22, 16));
    // The caption to the right of a field names its unit: Edit32 takes parsecs, Edit33 light years
    // and Edit34 metres, which is how the click slots read them.
    Edit32 = AddEdit(page, "Edit32", QRect(30, 32, 60, 21));
    AddLabel(page, "Label3", QStringLiteral("pc ="), QRect(94, 35, 30, 16));
    Edit33 = AddEdit(page, "Edit33", QRect(124, 32, 60, 21));
    AddLabel(page, "Label4", QStringLiteral("Lj ="), QRect(188, 35, 26, 16));
    Edit34 = AddEdit(page, "Edit34", QRect(214, 32, 126, 21));
    AddLabel(page, "Label5", QStringLiteral("m"), QRect(344, 35, 14, 16));

    AddLabel(page, "Label6", QStringLiteral("Winkel"), QRect(8, 68, 120, 16), LabelLook::Heading);
    AddLabel(page, "Label7", QStringLiteral("Parallaxe  p ="), QRect(8, 95, 90, 16));
    Edit35 = AddEdit(page, "Edit35", QRect(100, 92, 60, 21));
    AddLabel(page, "Label8", QStringLiteral("\"  (Winkelsekunden)"), QRect(164, 95, 130, 16));

    Button16 = AddButton(page, "Button16", QStringLiteral("Start"), QRect(100, 136, 75, 25));
    Button15 = AddButton(page, "Button15", QString::fromUtf8("Löschen"), QRect(188, 136, 75, 25));

    // Qt links the chain pair by pair, so the calls run from its front to its end. Button15 comes
    // before Button16 although it stands to the right of it.
    setTabOrder(Edit32, Edit33);
    setTabOrder(Edit33, Edit34);
    setTabOrder(Edit34, Edit35);
    setTabOrder(Edit35, Button15);
    setTabOrder(Button15, Button16);

    connect(Button16, &QPushButton::clicked, this, &TForm3::Button16Click);
    connect(Button15, &QPushButton::clicked, this, &TForm3::Button15Click);
}

void TForm3::CreatePhotometricPage(QWidget* page) {
    TabbedNotebook5 =
        AddNotebook(page, "TabbedNotebook5",
                    {QStringLiteral("nur  r"), QStringLiteral("nur m-M"), QStringLiteral("m und M"),
                     QStringLiteral("m, m-M"), QStringLiteral("M, m-M"), QStringLiteral("r, m"),
                     QStringLiteral("r, M")},
                    MagnitudeAndModulus);
    TabbedNotebook5->setGeometry(0, 40, 329, 121);
    NarrowTabs(TabbedNotebook5);
}

void TForm3::Button16Click() {
    RunGuarded([this] {
        // The wrappers and the TrigonometricPage live only for this click; the values stay in the
        // line edits. The four are matched by position: parsecs, light years, metres, parallax.
        LineEditField pc(*Edit32), lightYears(*Edit33), metres(*Edit34), parallax(*Edit35);
        TrigonometricPage{pc, lightYears, metres, parallax}.Button16Click(DecimalSeparator());
    });
}

void TForm3::Button15Click() {
    RunGuarded([this] {
        LineEditField pc(*Edit32), lightYears(*Edit33), metres(*Edit34), parallax(*Edit35);
        TrigonometricPage{pc, lightYears, metres, parallax}.Button15Click();
    });
}

// "Stern - Stern"

void TForm3::CreateStarToStarPage(QWidget*) {}
