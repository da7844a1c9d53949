// The group "Entfernungen": trigonometric and photometric distance, and the distance between
// two stars.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <tuple>

#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>

#include "calculator_look.h"
#include "hand_placed_pages.h"
#include "window_look.h"

namespace {

// The rows of a photometric sub-page: inputs, then results, then the two buttons.
constexpr int FirstRowTop = 8;
// Rows are 28 pixels apart, which leaves 7 pixels between fields 21 high. The buttons, 23 high,
// end at 87, and the tabs of the sub-notebook need their share of its 121 pixels too, so there is
// little room for a further row.
constexpr int SecondRowTop = 36;
constexpr int ButtonRowTop = 64;

// The regular window font of the photometric page's explaining lines.
QFont PageTextFont() {
    return SansSerifFont(11);
}

// Where the font at hand is wider than the one the page was drawn with, a line that would run
// past its width gets a smaller font, down to 8 pixels.
void FitToWidth(QLabel* label) {
    // The label must have its text, font and final width before this runs, since all three are
    // measured. At the lower limit the loop stops even if the text is still too wide, and the rest
    // is then cut off.
    constexpr int SmallestPixels = 8;
    QFont font = label->font();
    // A font whose size was set in points reports a pixel size of -1, so the loop ends at once and
    // the label keeps its size. From 11 pixels there are at most three steps.
    while (QFontMetrics(font).horizontalAdvance(label->text()) > label->width() &&
           font.pixelSize() > SmallestPixels) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    label->setFont(font);
}

// The font is set before the fitting, because FitToWidth starts from the font the label has.
// Callers that need the size finally used must read it from the returned label, as
// LayOutPhotometricTab does.
QLabel* AddPageText(QWidget* page, const char* name, const QString& text, const QRect& geometry) {
    QLabel* label = AddLabel(page, name, text, geometry);
    label->setFont(PageTextFont());
    FitToWidth(label);
    return label;
}

// Replaces one colour and keeps the rest of the palette. The role has to be the one the widget
// draws with: WindowText for a label, Text for the content of a line edit.
void Paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// "r =" pc "r =" Lj, the two distances a sub-page is given; their labels are blue.
std::tuple<QLineEdit*, QLineEdit*> AddDistanceInputs(QWidget* page,
                                                     const std::array<const char*, 4>& labels,
                                                     const char* parsecs, const char* lightYears) {
    // A label is 16 pixels high and a field 21, so 3 pixels of offset bring their middles level.
    const int labelTop = FirstRowTop + 3;
    AddLabel(page, labels[0], QStringLiteral("r ="), QRect(6, labelTop, 24, 16),
             LabelLook::Heading);
    QLineEdit* parsecField = AddEdit(page, parsecs, QRect(32, FirstRowTop, 80, 21));
    AddLabel(page, labels[1], QStringLiteral("pc"), QRect(116, labelTop, 20, 16));
    AddLabel(page, labels[2], QStringLiteral("r ="), QRect(146, labelTop, 24, 16),
             LabelLook::Heading);
    QLineEdit* lightYearField = AddEdit(page, lightYears, QRect(172, FirstRowTop, 80, 21));
    AddLabel(page, labels[3], QStringLiteral("Lj"), QRect(256, labelTop, 20, 16));
    // Parsecs first, then light years. Both have the same type, so the compiler would not notice
    // if a caller bound them the other way round.
    return {parsecField, lightYearField};
}

// "r =" pc "pc  =" Lj "Lj", the distance a sub-page computes.
std::tuple<QLineEdit*, QLineEdit*> AddDistanceResults(QWidget* page,
                                                      const std::array<const char*, 3>& labels,
                                                      const char* parsecs, const char* lightYears) {
    // This row is fixed to SecondRowTop. A sub-page that uses it must put its inputs in the first
    // row; those given a distance place their magnitudes here instead.
    const int labelTop = SecondRowTop + 3;
    AddLabel(page, labels[0], QStringLiteral("r ="), QRect(6, labelTop, 24, 16));
    QLineEdit* parsecField = AddEdit(page, parsecs, QRect(32, SecondRowTop, 80, 21));
    AddLabel(page, labels[1], QStringLiteral("pc  ="), QRect(116, labelTop, 32, 16));
    QLineEdit* lightYearField = AddEdit(page, lightYears, QRect(150, SecondRowTop, 80, 21));
    AddLabel(page, labels[2], QStringLiteral("Lj"), QRect(234, labelTop, 20, 16));
    return {parsecField, lightYearField};
}

// One magnitude or modulus field with its label: blue when the sub-page is given it.
struct MagnitudeField {
    // The members are filled by position. The text is read as UTF-8, and the last member chooses
    // the look: Heading for a value to be entered, Bold for one that is computed.
    const char* label;
    const char* text;
    const char* edit;
    bool given;
};

// Three magnitude or modulus fields in a row.
std::tuple<QLineEdit*, QLineEdit*, QLineEdit*>
AddMagnitudeRow(QWidget* page, int top, const std::array<MagnitudeField, 3>& fields) {
    std::array<QLineEdit*, 3> edits{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Each label and field take 102 of the 106 pixels of a step. The columns begin at 6, 112
        // and 218, and the third field ends at 218 + 46 + 56 = 320, inside the notebook's width of
        // 329. A fourth would not fit.
        const int left = 6 + static_cast<int>(i) * 106;
        AddLabel(page, fields[i].label, QString::fromUtf8(fields[i].text),
                 QRect(left, top + 3, 44, 16),
                 fields[i].given ? LabelLook::Heading : LabelLook::Bold);
        edits[i] = AddEdit(page, fields[i].edit, QRect(left + 46, top, 56, 21));
    }
    // Returned in the order of the given fields, so the names a caller binds must follow its own
    // list.
    return {edits[0], edits[1], edits[2]};
}

// "Löschen" left of "Start" in the bottom row of a sub-page.
std::tuple<QPushButton*, QPushButton*> AddSubPageButtons(QWidget* page, const char* clear,
                                                         const char* start) {
    // The clearing button is the first of the pair, in the arguments as in the result. A braced
    // list is evaluated from left to right, so it is also created first.
    return {AddButton(page, clear, QString::fromUtf8("Löschen"), QRect(160, ButtonRowTop, 75, 23)),
            AddButton(page, start, QStringLiteral("Start"), QRect(240, ButtonRowTop, 75, 23))};
}

} // namespace

// Shows one distance in parsecs, light years and metres, and the parallax that belongs to it: 0.1"
// corresponds to 10 pc or about 32.6 light years. The caption to the right of a field names its
// unit. The controls stay reachable by their object names, since no pointer to them is kept.
void LayOutTrigonometricPage(QWidget* page) {
    AddLabel(page, "Label1", QStringLiteral("Entfernung"), QRect(8, 8, 120, 16),
             LabelLook::Heading);
    AddLabel(page, "Label2", QStringLiteral("r ="), QRect(8, 35, 22, 16));
    auto* Edit32 = AddEdit(page, "Edit32", QRect(30, 32, 60, 21));
    AddLabel(page, "Label3", QStringLiteral("pc ="), QRect(94, 35, 30, 16));
    auto* Edit33 = AddEdit(page, "Edit33", QRect(124, 32, 60, 21));
    AddLabel(page, "Label4", QStringLiteral("Lj ="), QRect(188, 35, 26, 16));
    auto* Edit34 = AddEdit(page, "Edit34", QRect(214, 32, 126, 21));
    AddLabel(page, "Label5", QStringLiteral("m"), QRect(344, 35, 14, 16));

    AddLabel(page, "Label6", QStringLiteral("Winkel"), QRect(8, 68, 120, 16), LabelLook::Heading);
    AddLabel(page, "Label7", QStringLiteral("Parallaxe  p ="), QRect(8, 95, 90, 16));
    auto* Edit35 = AddEdit(page, "Edit35", QRect(100, 92, 60, 21));
    AddLabel(page, "Label8", QStringLiteral("\"  (Winkelsekunden)"), QRect(164, 95, 130, 16));

    auto* Button16 = AddButton(page, "Button16", QStringLiteral("Start"), QRect(100, 136, 75, 25));
    auto* Button15 =
        AddButton(page, "Button15", QString::fromUtf8("Löschen"), QRect(188, 136, 75, 25));

    // The chain is given in full because it departs from the order of creation: Button15, on the
    // right, gets the focus before Button16.
    SetTabChain({Edit32, Edit33, Edit34, Edit35, Button15, Button16});
}

// Writes one explaining line above the notebook of sub-pages and two below it. The notebook is
// handed in ready made; here it gets its place and its narrow tabs.
void LayOutPhotometricTab(QWidget* page, QTabWidget* subPages) {
    const QLabel* line = AddPageText(page, "Label72",
                                     QStringLiteral("Je nach") + QString(24, QLatin1Char(' ')) +
                                         QString::fromUtf8("Größen läßt sich wie folgt einteilen:"),
                                     QRect(8, 14, 360, 16));
    // "gegebenen" stands in the gap of the line above, centred in it.
    const QFontMetrics metrics(line->font());
    // The 8 is the left edge of the line above and has to change with it. Measuring with the
    // line's own font keeps the word in the gap even when FitToWidth has made that font smaller.
    const int gapLeft = 8 + metrics.horizontalAdvance(QStringLiteral("Je nach"));
    const int gapWidth = metrics.horizontalAdvance(QString(24, QLatin1Char(' ')));
    // Made without a size, since the width of the word is known only once it has the font of the
    // line. The font must be set before adjustSize, and adjustSize must run before the width is
    // used for centring.
    QLabel* given =
        AddLabel(page, "Label73", QStringLiteral("gegebenen"), QRect(), LabelLook::Heading);
    given->setFont(line->font());
    given->adjustSize();
    // Half of the room left over goes to each side: a gap of 72 pixels and a word of 52 give an
    // offset of 10. A word wider than the gap makes the offset negative and sticks out equally on
    // both sides.
    given->move(gapLeft + (gapWidth - given->width()) / 2, 14);

    // The notebook ends at 40 + 121 = 161, 7 pixels above the first line of the legend at 168. A
    // taller notebook would cover that line.
    subPages->setGeometry(0, 40, 329, 121);
    NarrowTabs(subPages);

    AddPageText(page, "Label74",
                QStringLiteral("dabei bedeuten       m scheinbare Helligkeit      M absolute "
                               "Helligkeit"),
                QRect(8, 168, 360, 16));
    AddPageText(page, "Label75", QStringLiteral("m-M  Entfernungsmodul         r   Entfernung"),
                QRect(8, 184, 360, 16));
}

// The distance is given and the modulus is the result, so the blue labels stand in the first row.
// On the usual scale 10 pc have a modulus of 0 and 100 pc one of 5.
void LayOutOnlyDistancePage(QWidget* page) {
    // The bound names repeat the object names passed in. Nothing checks this, so both have to be
    // changed together.
    const auto [Edit29, Edit30] =
        AddDistanceInputs(page, {"Label31", "Label32", "Label33", "Label34"}, "Edit29", "Edit30");
    AddLabel(page, "Label35", QStringLiteral("m - M ="), QRect(6, SecondRowTop + 3, 50, 16));
    auto* Edit31 = AddEdit(page, "Edit31", QRect(58, SecondRowTop, 80, 21));
    const auto [Button13, Button14] = AddSubPageButtons(page, "Button13", "Button14");

    // Here the two buttons lead the chain, ahead of the fields.
    SetTabChain({Button13, Button14, Edit29, Edit30, Edit31});
}

// The reverse of LayOutOnlyDistancePage: the modulus is entered in the first row, and the distance
// appears in the second, in parsecs and light years.
void LayOutOnlyModulusPage(QWidget* page) {
    AddLabel(page, "Label36", QStringLiteral("m - M ="), QRect(6, FirstRowTop + 3, 50, 16),
             LabelLook::Heading);
    auto* Edit26 = AddEdit(page, "Edit26", QRect(58, FirstRowTop, 80, 21));
    const auto [Edit27, Edit28] =
        AddDistanceResults(page, {"Label37", "Label38", "Label39"}, "Edit27", "Edit28");
    const auto [Button11, Button12] = AddSubPageButtons(page, "Button11", "Button12");

    SetTabChain({Edit26, Edit27, Edit28, Button11, Button12});
}

void LayOutBothMagnitudesPage(QWidget* page) {
    // The doubled braces are needed: the outer pair is for std::array, the inner one for the
    // built-in array it holds, and then follows one pair for each field. The modulus is marked as
    // not given because it is the difference of the other two.
    const auto edits = AddMagnitudeRow(page, FirstRowTop,
                                       {{{"Label40", "m =", "Edit14", true},
                                         {"Label41", "M =", "Edit15", true},
                                         {"Label42", "m-M =", "Edit16", false}}});
    const auto [Edit14, Edit15, Edit16] = edits;
    const auto [Edit17, Edit18] =
        AddDistanceResults(page, {"Label43", "Label44", "Label45"}, "Edit17", "Edit18");
    const auto [Button7, Button8] = AddSubPageButtons(page, "Button7", "Button8");

    SetTabChain({Edit14, Edit15, Edit16, Edit17, Edit18, Button7, Button8});
}

// The absolute magnitude follows from the inputs as m - (m-M): with m = 1 and a modulus of 5, M is
// -4. The distance depends on the modulus alone.
void LayOutApparentAndModulusPage(QWidget* page) {
    const auto edits = AddMagnitudeRow(page, FirstRowTop,
                                       {{{"Label46", "m =", "Edit9", true},
                                         {"Label47", "m-M =", "Edit10", true},
                                         {"Label48", "M =", "Edit11", false}}});
    const auto [Edit9, Edit10, Edit11] = edits;
    const auto [Edit12, Edit13] =
        AddDistanceResults(page, {"Label49", "Label50", "Label51"}, "Edit12", "Edit13");
    const auto [Button5, Button6] = AddSubPageButtons(page, "Button5", "Button6");

    SetTabChain({Edit9, Edit10, Edit11, Edit12, Edit13, Button5, Button6});
}

// The counterpart with M given: m is M + (m-M), so 4.8 and a modulus of 5 make 9.8. The computed
// magnitude stands last in the row, as on the page before.
void LayOutAbsoluteAndModulusPage(QWidget* page) {
    const auto edits = AddMagnitudeRow(page, FirstRowTop,
                                       {{{"Label52", "M =", "Edit19", true},
                                         {"Label53", "m-M =", "Edit20", true},
                                         {"Label54", "m =", "Edit21", false}}});
    const auto [Edit19, Edit20, Edit21] = edits;
    const auto [Edit22, Edit23] =
        AddDistanceResults(page, {"Label55", "Label56", "Label57"}, "Edit22", "Edit23");
    const auto [Button9, Button10] = AddSubPageButtons(page, "Button9", "Button10");

    SetTabChain({Edit19, Edit20, Edit21, Edit22, Edit23, Button9, Button10});
}

// Both distance fields fill the first row, so the magnitudes move to the second, where other
// sub-pages show the computed distance. One magnitude is given; the other and the modulus are
// results.
void LayOutDistanceAndApparentPage(QWidget* page) {
    const auto [Edit5, Edit6] =
        AddDistanceInputs(page, {"Label58", "Label59", "Label60", "Label61"}, "Edit5", "Edit6");
    const auto edits = AddMagnitudeRow(page, SecondRowTop,
                                       {{{"Label62", "m =", "Edit7", true},
                                         {"Label63", "M =", "Edit8", false},
                                         {"Label64", "m-M =", "Edit24", false}}});
    const auto [Edit7, Edit8, Edit24] = edits;
    const auto [Button3, Button4] = AddSubPageButtons(page, "Button3", "Button4");

    // Edit24 is created with the row of magnitudes but comes after the two buttons in the chain.
    SetTabChain({Edit5, Edit6, Edit7, Edit8, Button3, Button4, Edit24});
}

// Laid out like LayOutDistanceAndApparentPage, with M as the given magnitude and m as the computed
// one.
void LayOutDistanceAndAbsolutePage(QWidget* page) {
    const auto [Edit1, Edit2] =
        AddDistanceInputs(page, {"Label65", "Label66", "Label67", "Label68"}, "Edit1", "Edit2");
    const auto edits = AddMagnitudeRow(page, SecondRowTop,
                                       {{{"Label69", "M =", "Edit3", true},
                                         {"Label70", "m =", "Edit4", false},
                                         {"Label71", "m-M =", "Edit25", false}}});
    const auto [Edit3, Edit4, Edit25] = edits;
    // The Start button is named Rechnung here and Button2 is the clearing one, so the numbering of
    // the other sub-pages does not carry over.
    const auto [Button2, Rechnung] = AddSubPageButtons(page, "Button2", "Rechnung");

    SetTabChain({Edit1, Edit2, Edit3, Rechnung, Edit4, Button2, Edit25});
}

// "Stern - Stern"

namespace {

const QColor Navy(0, 0, 128);

// The fields of one star: distance, then right ascension and declination in three parts each.
struct StarFields {
    QLineEdit* distance;
    std::array<QLineEdit*, 3> rightAscension;
    std::array<QLineEdit*, 3> declination;
};

// The object names for one column, written out because they follow no rule that could be computed,
// as "DEk1b" beside "Dek1a" shows. AddStarColumn takes labels[0] for the distance, 1 to 3 for the
// right ascension and 4 to 6 for the declination.
struct StarColumnNames {
    const char* distance;
    std::array<const char*, 3> rightAscension;
    std::array<const char*, 3> declination;
    std::array<const char*, 7> labels; // "LE", "h", "min", "s", "°", "'", "\""
};

// The rows are 44 pixels apart, and each has its caption 18 pixels higher, at 28, 72 and 116.
// Those captions and the dividing bars in LayOutStarToStarPage use their own numbers and must move
// along with a change here.
constexpr int DistanceRowTop = 46;
constexpr int RightAscensionRowTop = 90;
constexpr int DeclinationRowTop = 134;

// Three fields of an angle, each followed by its unit.
std::array<QLineEdit*, 3> AddAngleRow(QWidget* page, int left, int top,
                                      const std::array<const char*, 3>& edits,
                                      const std::array<const char*, 3>& labels,
                                      const std::array<QString, 3>& units) {
    std::array<QLineEdit*, 3> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A field of 30, a gap of 1 and a unit of 24 fill the step of 55 exactly. From a left edge
        // of 194 the fields begin at 194, 249 and 304, and the last unit ends at 359.
        const int fieldLeft = left + static_cast<int>(i) * 55;
        fields[i] = AddEdit(page, edits[i], QRect(fieldLeft, top, 30, 21));
        AddLabel(page, labels[i], units[i], QRect(fieldLeft + 31, top + 3, 24, 16));
    }
    return fields;
}

// Both stars use the same column, told apart by the left edge and the names. The fields are
// created from top to bottom and returned for the tab order.
StarFields AddStarColumn(QWidget* page, int left, const StarColumnNames& names) {
    StarFields star{};
    star.distance = AddEdit(page, names.distance, QRect(left, DistanceRowTop, 120, 21));
    AddLabel(page, names.labels[0], QStringLiteral("LE"),
             QRect(left + 124, DistanceRowTop + 3, 20, 16));
    star.rightAscension =
        AddAngleRow(page, left, RightAscensionRowTop, names.rightAscension,
                    {names.labels[1], names.labels[2], names.labels[3]},
                    {QStringLiteral("h"), QStringLiteral("min"), QStringLiteral("s")});
    star.declination =
        AddAngleRow(page, left, DeclinationRowTop, names.declination,
                    {names.labels[4], names.labels[5], names.labels[6]},
                    {QString::fromUtf8("°"), QStringLiteral("'"), QStringLiteral("\"")});
    return star;
}

QLabel* AddNavyLabel(QWidget* page, const char* name, const QString& text, const QRect& geometry) {
    QLabel* label = AddLabel(page, name, text, geometry);
    Paint(label, QPalette::WindowText, Navy);
    return label;
}

} // namespace

// Two equal columns, one for each star, with a divider between them, and the result in a row at
// the bottom.
void LayOutStarToStarPage(QWidget* page) {
    AddNavyLabel(page, "Label76", QStringLiteral("Stern 1"), QRect(8, 6, 80, 16));
    AddNavyLabel(page, "Label77", QStringLiteral("Stern 2"), QRect(194, 6, 80, 16));
    auto* Button1 = AddButton(page, "Button1", QString::fromUtf8("Löschen"), QRect(288, 2, 75, 23));
    const char* const bars[] = {"Label78", "Label79", "Label80"};
    // Three tall "|" characters make up the divider. Their tops at 38, 82 and 126 follow the 44
    // pixel step of the rows, and the strip from 176 to 192 lies between the end of the left
    // column at 173 and the start of the right one at 194.
    for (int i = 0; i < 3; ++i) {
        QLabel* bar = AddNavyLabel(page, bars[i], QStringLiteral("|"),
                                   QRect(176, DistanceRowTop - 8 + i * 44, 16, 40));
        bar->setFont(SansSerifFont(32, true));
    }
    // LE stands for a unit of the user's choice. The text asks for the same one in both distances,
    // and the result carries it too.
    AddLabel(page, "Label81", QStringLiteral("Entfernung in (gleiche LE verwenden)"),
             QRect(8, 28, 300, 16));
    AddLabel(page, "Label84", QStringLiteral("Rektaszension alpha"), QRect(8, 72, 200, 16));
    AddLabel(page, "Label91", QStringLiteral("Deklination       delta"), QRect(8, 116, 200, 16));

    // The names are matched by position: distance, right ascension, declination, then the seven
    // labels. Their order within a list must be that of the parts, so hours come before minutes
    // and seconds.
    const StarFields star1 = AddStarColumn(
        page, 8,
        {"Ra1",
         {"Rek1a", "Rek1b", "Rek1c"},
         {"Dek1a", "DEk1b", "Dek1c"},
         {"Label82", "Label85", "Label86", "Label87", "Label92", "Label93", "Label94"}});
    const StarFields star2 = AddStarColumn(
        page, 194,
        {"Ra2",
         {"Rek2a", "Rek2b", "Rek2c"},
         {"Dek2a", "Dek2b", "Dek2c"},
         {"Label83", "Label88", "Label89", "Label90", "Label95", "Label96", "Label97"}});
    auto* Ra1 = star1.distance;
    const auto [Rek1a, Rek1b, Rek1c] = star1.rightAscension;
    const auto [Dek1a, DEk1b, Dek1c] = star1.declination;
    auto* Ra2 = star2.distance;
    const auto [Rek2a, Rek2b, Rek2c] = star2.rightAscension;
    const auto [Dek2a, Dek2b, Dek2c] = star2.declination;

    // Tells the user to put the minus before each part of a southern declination: -16° 42' 58" is
    // entered as -16, -42 and -58. This way an angle such as -0° 30' keeps its sign, which a zero
    // in the degrees could not carry.
    FitToWidth(AddLabel(page, "Label98",
                        QString::fromUtf8("(Sterne am Südhimmel sind für JEDEN Wert mit - zu "
                                          "versehen)"),
                        QRect(8, 160, 356, 16), LabelLook::Hint));
    // The caption may take 140 pixels and so ends at 148, before the result field at 152.
    // FitToWidth makes a wider text smaller, as far as its limit allows.
    QLabel* result = AddNavyLabel(page, "Label99", QString::fromUtf8("die Entfernung beträgt"),
                                  QRect(8, 190, 140, 16));
    FitToWidth(result);
    // The result field takes the room between its caption and its unit.
    auto* Ausgabe = AddEdit(page, "Ausgabe", QRect(152, 185, 134, 26));
    Ausgabe->setFont(SansSerifFont(12, true));
    // A line edit draws its content with the Text role, so WindowText, as used for the navy
    // labels, would not colour it.
    Paint(Ausgabe, QPalette::Text, QColor(0, 0, 255));
    AddLabel(page, "Label100", QStringLiteral("LE"), QRect(290, 190, 20, 16));
    auto* Rechne = AddButton(page, "Rechne", QStringLiteral("Start"), QRect(312, 186, 52, 23));

    // Runs through the first star from top to bottom, then through the angles of the second, and
    // reaches Ra2 after them. Button1 was created early but comes last, after the result and its
    // Start button.
    SetTabChain({Ra1, Rek1a, Rek1b, Rek1c, Dek1a, DEk1b, Dek1c, Rek2a, Rek2b, Rek2c, Dek2a, Dek2b,
                 Dek2c, Ra2, Ausgabe, Rechne, Button1});
}
