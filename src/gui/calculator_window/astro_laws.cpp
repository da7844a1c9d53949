// The group "Gesetze": Kepler's third law, the law of gravitation and gravitational
// acceleration.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <initializer_list>

#include "calculator_look.h"
#include "hand_placed_pages.h"
#include "window_look.h"

namespace {

// The pages' texts and fields are drawn at 10 points; small hints at the window's 8 points.
constexpr int kTextPixels = 13;
// Both sizes are in pixels and match the points at 96 dots per inch: 10 * 96 / 72 = 13.3 gives 13,
// and 8 * 96 / 72 = 10.7 gives 11.
constexpr int kSmallPixels = 11;

// A text at its place, as wide and high as it needs.
QLabel* AddText(QWidget* page, const char* name, const QString& text, QPoint at,
                LabelLook look = LabelLook::Bold, int pixels = kTextPixels) {
    // The 1 x 1 size is a placeholder, since only the top left corner counts here. adjustSize()
    // below keeps that corner and replaces the size.
    QLabel* label = AddLabel(page, name, text, QRect(at, QSize(1, 1)), look);
    // The font must be set before the label is measured: AddLabel has given it an 11 pixel font,
    // and a size taken from that would cut off text drawn at 13 pixels.
    label->setFont(SansSerifFont(pixels, true));
    label->adjustSize();
    return label;
}

// Unlike a text, the field keeps the rectangle it is given, so a longer number scrolls inside it
// instead of running into the unit to its right.
QLineEdit* AddNumberField(QWidget* page, const char* name, const QRect& geometry) {
    QLineEdit* edit = AddEdit(page, name, geometry);
    edit->setFont(SansSerifFont(kTextPixels));
    return edit;
}

QPushButton* AddBoldButton(QWidget* page, const char* name, const QString& caption,
                           const QRect& geometry) {
    QPushButton* button = AddButton(page, name, caption, geometry);
    button->setFont(SansSerifFont(kSmallPixels, true));
    return button;
}

} // namespace

// "3.Kepl.Gesetz"

void LayOutKeplerPage(QWidget* page) {
    // Each quantity has a row, 40 pixels below the one before: symbol at x = 8, field from 48,
    // unit at 128. A field 73 wide ends at 48 + 73 = 121, which leaves 7 pixels before the unit.
    AddText(page, "Label128", QStringLiteral("T1^2  /  T2^2  =  r1^3  /  r2^3"), {8, 8});
    AddText(page, "Label129", QStringLiteral("T1 :"), {8, 40});
    AddText(page, "Label130", QStringLiteral("T2 :"), {8, 80});
    AddText(page, "Label131", QStringLiteral("r1  :"), {8, 120});
    AddText(page, "Label132", QStringLiteral("r2  :"), {8, 160});
    AddText(page, "Label133", QStringLiteral("(Jahre)"), {128, 40});
    AddText(page, "Label134", QStringLiteral("(Jahre)"), {128, 80});
    AddText(page, "Label135", QStringLiteral("(AE)"), {128, 120});
    AddText(page, "Label136", QStringLiteral("(AE)"), {128, 160});
    // This holds because the law compares ratios: the units cancel as long as both T share one and
    // both r share one. For example T1 = 1, T2 = 8, r1 = 1, r2 = 4 gives 1/64 on both sides,
    // whether in years or days.
    AddText(page, "Label137",
            QString::fromUtf8("Es können auch andere Einheiten verwendet werden!"), {8, 192},
            LabelLook::Hint, kSmallPixels);

    auto* Edit60 = AddNumberField(page, "Edit60", QRect(48, 40, 73, 24));
    auto* Edit61 = AddNumberField(page, "Edit61", QRect(48, 80, 73, 24));
    auto* Edit62 = AddNumberField(page, "Edit62", QRect(48, 120, 73, 24));
    auto* Edit63 = AddNumberField(page, "Edit63", QRect(48, 160, 73, 24));
    auto* Button24 =
        AddBoldButton(page, "Button24", QStringLiteral("Start"), QRect(208, 80, 89, 33));
    auto* Button25 =
        AddBoldButton(page, "Button25", QStringLiteral("Leeren"), QRect(208, 152, 89, 33));
    // The chain takes the four fields from top to bottom and then the buttons. It is set
    // explicitly because Qt would otherwise follow the order in which the widgets were created.
    SetTabChain({Edit60, Edit61, Edit62, Edit63, Button24, Button25});
}

// "Gravitationsgesetz"

void LayOutGravitationPage(QWidget* page) {
    AddText(page, "Label138", QStringLiteral("Fg = G * m1 * m2 / r^2"), {8, 8});
    AddText(page, "Label139", QStringLiteral("Fg = "), {8, 40});
    AddText(page, "Label140", QStringLiteral("m1= "), {8, 80});
    AddText(page, "Label141", QStringLiteral("m2= "), {8, 120});
    AddText(page, "Label142", QStringLiteral("r   = "), {8, 160});
    AddText(page, "Label143", QStringLiteral("N"), {128, 40});
    AddText(page, "Label144", QStringLiteral("kg"), {128, 80});
    AddText(page, "Label145", QStringLiteral("kg"), {128, 120});
    // Unlike on the Kepler page the unit matters here, as G carries units of its own. With r in
    // km, G is 6.67259e-17 N km^2/kg^2; the value for metres is 10^6 times larger, because 1 km^2
    // = 10^6 m^2.
    AddText(page, "Label146", QStringLiteral("km"), {128, 160});
    AddText(page, "Label147", QStringLiteral("Eingabeform:"), {176, 24}, LabelLook::Hint);
    AddText(page, "Label148", QString::fromUtf8("Für 3,4*10^(-7)  bitte"), {176, 40},
            LabelLook::Hint);
    AddText(page, "Label149", QStringLiteral("3,4e-7  schreiben !"), {176, 56}, LabelLook::Hint);

    auto* Edit64 = AddNumberField(page, "Edit64", QRect(48, 40, 73, 24));
    auto* Edit65 = AddNumberField(page, "Edit65", QRect(48, 80, 73, 24));
    auto* Edit66 = AddNumberField(page, "Edit66", QRect(48, 120, 73, 24));
    auto* Edit67 = AddNumberField(page, "Edit67", QRect(48, 160, 73, 24));
    auto* Button26 =
        AddBoldButton(page, "Button26", QStringLiteral("Start"), QRect(200, 96, 81, 25));
    auto* Button27 =
        AddBoldButton(page, "Button27", QStringLiteral("Leeren"), QRect(200, 160, 81, 25));
    SetTabChain({Edit64, Edit65, Edit66, Edit67, Button26, Button27});
}

// "Fallbeschleunigung"

namespace {

// The earth as an example, and why the simple formula misses its measured gravity.
const char* const kEarthExample = "  G = 6,672 59 *10^-17 Nkm^2/kg^2\n"
                                  "  m = 5,974*10^24 kg,  r = 6371 km\n"
                                  "  g  = 9,80665  m/s^2\n"
                                  "  Fehler: 1. Erde ist ein Ellipsoid\n"
                                  "              2. Dichte nimmt n.a. ab";

QPlainTextEdit* AddExampleMemo(QWidget* page) {
    // Put into the formula, these values give 6.67259e-17 * 5.974e24 / 6371^2 = 9.82, slightly
    // more than the 9.80665 quoted. The two "Fehler" lines account for that difference.
    auto* memo = new QPlainTextEdit(QString::fromUtf8(kEarthExample), page);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setAccessibleName(QStringLiteral("Beispiel: die Erde"));
    memo->setGeometry(32, 136, 193, 73);
    memo->setFont(SansSerifFont(kSmallPixels));
    QPalette palette = memo->palette();
    // Base is the background of the text area. It takes the colour menus have, read once when the
    // memo is made, so the example stands apart from the entry fields.
    palette.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    memo->setPalette(palette);
    // Without this the memo would take the tab key as text, and the page's tab chain, which starts
    // at the memo, would go no further.
    memo->setTabChangesFocus(true);
    // The text is aligned with spaces and has its own line breaks; wrapping would break up the
    // indented second "Fehler" line.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->document()->setDocumentMargin(2);
    return memo;
}

} // namespace

void LayOutGravitationalAccelerationPage(QWidget* page) {
    AddText(page, "Label150", QStringLiteral("g = G * m / r^2"), {32, 8});
    QLabel* onlyIf =
        AddText(page, "Label158", QStringLiteral("(gilt nur: siehe Fehler)"), {32, 24});
    // AddText has already sized this label for bold text at 13 pixels. After the change to the
    // small, lighter font it has to be measured again, or it would keep the larger rectangle.
    onlyIf->setFont(SansSerifFont(kSmallPixels));
    onlyIf->adjustSize();
    AddText(page, "Label151", QStringLiteral("Eingabeform :"), {192, 8}, LabelLook::Hint);
    AddText(page, "Label152", QString::fromUtf8("Für 3,4*10^(-7)  bitte"), {192, 32},
            LabelLook::Hint, kSmallPixels);
    AddText(page, "Label153", QStringLiteral("3,4e-7  setzen !"), {216, 48}, LabelLook::Hint,
            kSmallPixels);
    AddText(page, "Label154", QStringLiteral("g ="), {8, 48});
    AddText(page, "Label159", QStringLiteral("ms^-2"), {120, 48});
    AddText(page, "Label155", QStringLiteral("m ="), {8, 80});
    AddText(page, "Label160", QStringLiteral("kg"), {120, 80});
    AddText(page, "Label156", QStringLiteral("r ="), {160, 80});
    AddText(page, "Label161", QStringLiteral("km"), {272, 80});
    AddText(page, "Label157", QStringLiteral("Beispiel Erde :"), {32, 120});

    auto* Memo1 = AddExampleMemo(page);
    auto* Edit68 = AddNumberField(page, "Edit68", QRect(32, 48, 89, 24));
    auto* Edit69 = AddNumberField(page, "Edit69", QRect(32, 80, 89, 24));
    auto* Edit70 = AddNumberField(page, "Edit70", QRect(184, 80, 89, 24));
    auto* Button28 =
        AddBoldButton(page, "Button28", QStringLiteral("Start"), QRect(240, 136, 81, 33));
    auto* Button29 =
        AddBoldButton(page, "Button29", QStringLiteral("Leeren"), QRect(240, 176, 81, 33));
    // The memo comes first although it lies below the fields, so the tab key passes from the
    // example to g, m and r, and then to the buttons.
    SetTabChain({Memo1, Edit68, Edit69, Edit70, Button28, Button29});
}
