// The group "Umrechnungen": temperatures, angles, time measures and the equation of time.

#include <initializer_list>
#include <iterator>
#include <vector>

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "calculator_look.h"
#include "hand_placed_pages.h"
#include "window_look.h"

// "Temperaturen"

namespace {

// The items of the radio group, in the order of the page's directions. The runs of blanks
// line the items up in columns in the fixed-width font.
const char* const kTemperatureItems[] = {"°C in  °F", "°C in   K", "°C in  °R",
                                         "°F in  °C", " K in  °C", "°R in  °C"};

// Bold navy in a fixed-width font, so that the items line up.
void SetRadioGroupLook(QGroupBox* group) {
    // The family may be missing on a system. The style hint and the fixed pitch then steer Qt to
    // another monospaced font, without which the blanks in the item texts would no longer line up.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(11);
    font.setBold(true);
    group->setFont(font);
    // Changes a copy of the group's palette, so the other colours stay as they are. Both text
    // roles are set because the style decides which of them a control's text is drawn with; the
    // radio buttons inherit the palette as children of the group.
    QPalette palette = group->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    group->setPalette(palette);
}

} // namespace

// Places the controls by fixed coordinates: the input and the Start button on the left of
// GroupBox1, the choice of direction on the right. Label101 and Label102 start without text.
void LayOutTemperaturePage(QWidget* page) {
    auto* GroupBox1 = new QGroupBox(QString::fromUtf8("Temperaturwert eingeben:"), page);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // A group box passes its font on to children that set none of their own, so this bold would
    // also reach the line edit and the button. Both get the regular font back below.
    GroupBox1->setFont(SansSerifFont(11, true));
    GroupBox1->setGeometry(8, 4, 349, 176);

    AddLabel(GroupBox1, "Label101", QString(), QRect(8, 35, 62, 16));
    auto* Edit54 = AddEdit(GroupBox1, "Edit54", QRect(72, 32, 96, 21));
    auto* Label102 = AddLabel(GroupBox1, "Label102", QString(), QRect(8, 70, 168, 34));
    Label102->setWordWrap(true);
    auto* Button21 =
        AddButton(GroupBox1, "Button21", QStringLiteral("Start"), QRect(8, 136, 75, 25));
    // Only the caption and the labels are bold.
    Edit54->setFont(SansSerifFont(11));
    Button21->setFont(SansSerifFont(11));

    // Auswahl is a child of GroupBox1, so its position counts from that box's corner and not from
    // the page's.
    auto* Auswahl = new QGroupBox(QStringLiteral("Auswahl"), GroupBox1);
    Auswahl->setObjectName(QStringLiteral("Auswahl"));
    SetRadioGroupLook(Auswahl);
    Auswahl->setGeometry(184, 18, 157, 150);
    int index = 0;
    for (const char* text : kTemperatureItems) {
        auto* item = new QRadioButton(QString::fromUtf8(text), Auswahl);
        // The number in the name is the item's index in kTemperatureItems, so "Auswahl0" is "°C in
        // °F". The tab order below finds the first and last item by these names.
        item->setObjectName(QStringLiteral("Auswahl%1").arg(index));
        // Items stand 21 pixels apart: the first at 20, the sixth at 20 + 21 * 5 = 125, ending at
        // 145 inside the group's height of 150. A seventh would end at 166 and be cut off, so the
        // group has to grow with the list.
        item->setGeometry(10, 20 + 21 * index, 140, 20);
        // Radio buttons with the same parent exclude one another, so checking the first means that
        // a direction is chosen from the start.
        item->setChecked(index == 0);
        ++index;
    }

    // By default the focus follows the order of creation, which would put Button21 before the
    // radio buttons. These two links lead from the input into the group and from its last item to
    // the button; the items between keep their order. findChild gives null for an unknown name, so
    // "Auswahl5" must change when the number of items does.
    QWidget::setTabOrder(Edit54, Auswahl->findChild<QRadioButton*>(QStringLiteral("Auswahl0")));
    QWidget::setTabOrder(Auswahl->findChild<QRadioButton*>(QStringLiteral("Auswahl5")), Button21);
}

// "Winkel"

void LayOutAnglePage(QWidget* page) {
    AddLabel(page, "Label9", QString::fromUtf8("von 0° bis 90°"), QRect(196, 6, 120, 16));

    // The left three fields hold one angle split into degrees, minutes and seconds. The three on
    // the right, one below the other, hold the same angle in a single unit: 12° 30' 0" is 12.5°,
    // 750' or 45000".
    auto* Edit45 = AddEdit(page, "Edit45", QRect(8, 26, 40, 21));
    AddLabel(page, "Label10", QString::fromUtf8("°"), QRect(51, 29, 8, 16));
    auto* Edit46 = AddEdit(page, "Edit46", QRect(60, 26, 40, 21));
    AddLabel(page, "Label11", QStringLiteral("'"), QRect(103, 29, 6, 16));
    auto* Edit47 = AddEdit(page, "Edit47", QRect(110, 26, 56, 21));
    AddLabel(page, "Label12", QStringLiteral("\""), QRect(169, 29, 8, 16));
    AddLabel(page, "Label13", QStringLiteral("="), QRect(182, 29, 10, 16));
    auto* Edit48 = AddEdit(page, "Edit48", QRect(196, 26, 90, 21));
    AddLabel(page, "Label14", QString::fromUtf8("°"), QRect(290, 29, 8, 16));

    AddLabel(page, "Label15", QStringLiteral("="), QRect(182, 55, 10, 16));
    auto* Edit49 = AddEdit(page, "Edit49", QRect(196, 52, 90, 21));
    AddLabel(page, "Label16", QStringLiteral("'"), QRect(290, 55, 8, 16));

    AddLabel(page, "Label17", QStringLiteral("="), QRect(182, 81, 10, 16));
    auto* Edit50 = AddEdit(page, "Edit50", QRect(196, 78, 90, 21));
    AddLabel(page, "Label18", QStringLiteral("\""), QRect(290, 81, 8, 16));

    // The rows of the functions repeat the 26 pixel step of the rows above, with tops at 112, 138
    // and 164.
    AddLabel(page, "Label19", QStringLiteral("sin ="), QRect(8, 115, 34, 16));
    auto* Edit51 = AddEdit(page, "Edit51", QRect(44, 112, 90, 21));
    AddLabel(page, "Label20", QStringLiteral("cos ="), QRect(8, 141, 34, 16));
    auto* Edit52 = AddEdit(page, "Edit52", QRect(44, 138, 90, 21));
    AddLabel(page, "Label21", QStringLiteral("tan ="), QRect(8, 167, 34, 16));
    auto* Edit53 = AddEdit(page, "Edit53", QRect(44, 164, 90, 21));

    auto* Button19 = AddButton(page, "Button19", QStringLiteral("Start"), QRect(280, 112, 75, 25));
    auto* Button20 = AddButton(page, "Button20", QStringLiteral("Leeren"), QRect(280, 150, 75, 25));

    // The order differs from that of creation: Button19 comes directly after the six angle fields,
    // ahead of the sine, cosine and tangent.
    QWidget* const tabOrder[] = {Edit45,   Edit46, Edit47, Edit48, Edit49,  Edit50,
                                 Button19, Edit51, Edit52, Edit53, Button20};
    // Starts at 1 because each step links an entry to the one before it; the eleven entries give
    // ten links.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
}

// "Zeitmaße"

// Nine fields in two columns, each followed by its unit; the buttons to the right of the last.
void LayOutTimeMeasuresPage(QWidget* page) {
    // One field with its unit. The names are string literals, so the plain pointers stay valid.
    struct Measure {
        const char* editName;
        const char* labelName;
        QString unit;
    };
    // The position in this list decides both the place on the page and the place in the tab order.
    // An entry inserted in the middle moves the ones after it.
    const Measure measures[] = {
        {"Edit36", "Label110", QStringLiteral("Jahre")},
        {"Edit37", "Label111", QStringLiteral("Sternjahre")},
        {"Edit38", "Label112", QStringLiteral("Monate")},
        {"Edit39", "Label113", QStringLiteral("Wochen")},
        {"Edit40", "Label114", QStringLiteral("d")},
        {"Edit41", "Label115", QStringLiteral("Sterntage")},
        {"Edit42", "Label116", QStringLiteral("h")},
        {"Edit43", "Label117", QStringLiteral("min")},
        {"Edit44", "Label118", QStringLiteral("s")},
    };
    constexpr int columnLeft[] = {8, 186};
    constexpr int firstRowTop = 16;
    constexpr int rowHeight = 34;
    int index = 0;
    std::vector<QWidget*> tabChain;
    for (const Measure& measure : measures) {
        // Even indices go to the left column and odd ones to the right, so the list is read row by
        // row.
        const int left = columnLeft[index % 2];
        // The integer division comes first and gives the row. Edit41 has index 5, hence row 2 and
        // top 16 + 2 * 34 = 84. Multiplying first would give 85 pixels of offset instead of 68 and
        // break the rows.
        const int top = firstRowTop + index / 2 * rowHeight;
        tabChain.push_back(AddEdit(page, measure.editName, QRect(left, top, 90, 21)));
        // The unit begins 6 pixels after the 90 pixel field and, in the left column, ends at 8 +
        // 96 + 76 = 180, just before the right column at 186.
        AddLabel(page, measure.labelName, measure.unit, QRect(left + 96, top + 3, 76, 16));
        ++index;
    }
    // The ninth field has index 8 and so stands alone in row 4, at 16 + 4 * 34 = 152. The right
    // half of that row is free for the two buttons. With a tenth measure they would lie over its
    // field.
    const int lastRowTop = firstRowTop + 4 * rowHeight;
    auto* Button17 =
        AddButton(page, "Button17", QStringLiteral("Leeren"), QRect(186, lastRowTop - 2, 75, 25));
    auto* Button18 =
        AddButton(page, "Button18", QStringLiteral("Start"), QRect(268, lastRowTop - 2, 75, 25));

    // The buttons join the chain after the last field, Button17 first, as they stand from left to
    // right.
    tabChain.push_back(Button17);
    tabChain.push_back(Button18);
    for (std::size_t next = 1; next < tabChain.size(); ++next) {
        QWidget::setTabOrder(tabChain[next - 1], tabChain[next]);
    }
}

// "Zeitgleichung"

// The date, the MEZ time and the longitude on one line under their headings; below them each
// result under its caption.
void LayOutEquationOfTimePage(QWidget* page) {
    AddLabel(page, "Label22", QStringLiteral("Datum"), QRect(8, 8, 90, 16), LabelLook::Heading);
    AddLabel(page, "Label23", QStringLiteral("MEZ"), QRect(120, 8, 90, 16), LabelLook::Heading);
    AddLabel(page, "Label24", QString::fromUtf8("Längengrad"), QRect(230, 8, 110, 16),
             LabelLook::Heading);
    auto* Edit55 = AddEdit(page, "Edit55", QRect(8, 26, 36, 21));
    AddLabel(page, "Label25", QStringLiteral("."), QRect(46, 29, 6, 16));
    auto* Edit56 = AddEdit(page, "Edit56", QRect(54, 26, 36, 21));
    AddLabel(page, "Label26", QStringLiteral("."), QRect(92, 29, 6, 16));
    auto* Edit57 = AddEdit(page, "Edit57", QRect(120, 26, 36, 21));
    AddLabel(page, "Label27", QStringLiteral(":"), QRect(158, 29, 6, 16));
    auto* Edit58 = AddEdit(page, "Edit58", QRect(166, 26, 36, 21));
    AddLabel(page, "Label28", QStringLiteral("Uhr"), QRect(204, 29, 24, 16));
    auto* Edit59 = AddEdit(page, "Edit59", QRect(230, 26, 70, 21));
    AddLabel(page, "Label29", QString::fromUtf8("°"), QRect(302, 29, 10, 16));
    // The hint fixes the sign of the longitude: east is negative, so 13.4° east is entered as
    // -13.4.
    AddLabel(page, "Label30", QString::fromUtf8("(östl.Länge Minus eingeben)"),
             QRect(180, 50, 180, 16), LabelLook::Hint);

    // Each result label under its caption, empty at start.
    struct Result {
        // The first name belongs to the label that shows the value, the second to the caption
        // above it. The position is the caption's, and the width holds for both.
        const char* labelName;
        const char* captionName;
        QString caption;
        QPoint topLeft;
        int width;
    };
    const Result results[] = {
        {"Label119", "Label103", QStringLiteral("Tag Nr.:"), {8, 74}, 72},
        {"Label120", "Label104", QStringLiteral("Zeitgleichung"), {84, 74}, 88},
        {"Label121", "Label105", QStringLiteral("UTC"), {176, 74}, 64},
        {"Label122", "Label106", QStringLiteral("OrtszeitKorrektur"), {244, 74}, 118},
        {"Label123", "Label107", QStringLiteral("MOZ"), {8, 132}, 72},
        {"Label124", "Label108", QStringLiteral("WOZ"), {84, 132}, 88},
        {"Label125", "Label109", QStringLiteral("Sternzeit"), {176, 132}, 180},
    };
    for (const Result& result : results) {
        const QPoint& at = result.topLeft;
        AddLabel(page, result.captionName, result.caption, QRect(at, QSize(result.width, 16)));
        // The value stands 18 pixels below its caption. For "Tag Nr.:" at 74 that is 92, ending at
        // 108, clear of the second row of captions at 132.
        AddLabel(page, result.labelName, QString(),
                 QRect(at + QPoint(0, 18), QSize(result.width, 16)));
    }
    // Fits between the two rows of results, under the value of "Zeitgleichung" and above the
    // caption "WOZ". Label127 starts empty and stands under the value of "Sternzeit", with the
    // same left edge and width.
    AddLabel(page, "Label126", QStringLiteral("Korrektur seit 1.1.00"), QRect(84, 110, 150, 16));
    AddLabel(page, "Label127", QString(), QRect(176, 168, 180, 16));

    auto* Button22 = AddButton(page, "Button22", QStringLiteral("Start"), QRect(8, 178, 75, 25));
    auto* Button23 = AddButton(page, "Button23", QStringLiteral("Leeren"), QRect(96, 178, 75, 25));

    SetTabChain({Edit55, Button22, Edit56, Edit58, Edit57, Edit59, Button23});
}
