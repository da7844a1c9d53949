// The group "Umrechnungen": temperatures, angles, time measures and the equation of time.
#include <QTabWidget>

#include "astro.h"
#include "calculator_look.h"

namespace {

// The values serve as tab indexes, so their order must match the titles given to AddNotebook
// below.
enum Page { Temperatures, Angles, TimeMeasures, EquationOfTime };

} // namespace

// Runs from the form's constructor, once the outer notebook has made the group's widget. Each page
// method receives the widget of its own tab, so the coordinates it uses count from the corner of
// that page.
void TForm3::CreateConversionPages(QWidget* group) {
    TabbedNotebook4 = AddNotebook(group, "TabbedNotebook4",
                                  {QStringLiteral("Temperaturen"), QStringLiteral("Winkel"),
                                   QString::fromUtf8("Zeitmaße"), QStringLiteral("Zeitgleichung")},
                                  EquationOfTime);
    TabbedNotebook4->setGeometry(0, 0, 369, 241);
    CreateTemperaturePage(TabbedNotebook4->widget(Temperatures));
    CreateAnglePage(TabbedNotebook4->widget(Angles));
    CreateTimeMeasuresPage(TabbedNotebook4->widget(TimeMeasures));
    CreateEquationOfTimePage(TabbedNotebook4->widget(EquationOfTime));
}

// "Temperaturen"

void TForm3::CreateTemperaturePage(QWidget*) {}

// "Winkel"

void TForm3::CreateAnglePage(QWidget*) {}

// "Zeitmaße"

#include <initializer_list>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "failure_box.h"
#include "pages/conversions.h"
#include "regional_settings.h"
#include "widget_fields.h"

namespace {

// The tab key moves through the widgets in the order given.
void SetTabChain(std::initializer_list<QWidget*> chain) {
    // Null until the first widget has been passed, as setTabOrder needs a pair: a chain of A, B, C
    // gives the calls (A, B) and (B, C). An empty chain or a single widget sets nothing.
    QWidget* previous = nullptr;
    for (QWidget* next : chain) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    }
}

// Runs an action of the time measures page over the window's fields, guarded.
template <class Action> void RunTimeMeasuresPage(TForm3& form, Action action) {
    // The field wrappers and the page object live only as long as this one action, so the action
    // must not keep a reference to them. The form's edits are dereferenced here, so
    // CreateTimeMeasuresPage must have run before.
    RunGuarded([&form, &action] {
        LineEditField years(*form.Edit36), siderealYears(*form.Edit37), months(*form.Edit38),
            weeks(*form.Edit39), days(*form.Edit40), siderealDays(*form.Edit41),
            hours(*form.Edit42), minutes(*form.Edit43), seconds(*form.Edit44);
        // The order must be that of the members of TimeMeasuresPage. All nine are of the same
        // type, so the compiler would not notice two that are swapped.
        TimeMeasuresPage page{years,        siderealYears, months,  weeks,  days,
                              siderealDays, hours,         minutes, seconds};
        action(page);
    });
}

} // namespace

// Nine fields in two columns, each followed by its unit; the buttons to the right of the last.
void TForm3::CreateTimeMeasuresPage(QWidget* page) {
    // The edit is a reference to the form's own pointer, so that the loop below can set Edit36 to
    // Edit44 through the table, even though the table itself is const.
    struct Measure {
        QLineEdit*& edit;
        const char* editName;
        const char* labelName;
        QString unit;
    };
    const Measure measures[] = {
        {Edit36, "Edit36", "Label110", QStringLiteral("Jahre")},
        {Edit37, "Edit37", "Label111", QStringLiteral("Sternjahre")},
        {Edit38, "Edit38", "Label112", QStringLiteral("Monate")},
        {Edit39, "Edit39", "Label113", QStringLiteral("Wochen")},
        {Edit40, "Edit40", "Label114", QStringLiteral("d")},
        {Edit41, "Edit41", "Label115", QStringLiteral("Sterntage")},
        {Edit42, "Edit42", "Label116", QStringLiteral("h")},
        {Edit43, "Edit43", "Label117", QStringLiteral("min")},
        {Edit44, "Edit44", "Label118", QStringLiteral("s")},
    };
    constexpr int columnLeft[] = {8, 186};
    constexpr int firstRowTop = 16;
    constexpr int rowHeight = 34;
    int index = 0;
    for (const Measure& measure : measures) {
        // Even indexes go to the left column, odd ones to the right, and two share a row. Edit41
        // has index 5: left is 186, and top is 16 + 5 / 2 * 34 = 84, where the division drops the
        // remainder before the multiplication.
        const int left = columnLeft[index % 2];
        const int top = firstRowTop + index / 2 * rowHeight;
        measure.edit = AddEdit(page, measure.editName, QRect(left, top, 90, 21));
        AddLabel(page, measure.labelName, measure.unit, QRect(left + 96, top + 3, 76, 16));
        ++index;
    }
    // The ninth field, index 8, stands alone in the fifth row at 16 + 4 * 34 = 152, which leaves
    // the right column free for the buttons. They are 25 high against the field's 21, so starting
    // 2 higher centres them on it.
    const int lastRowTop = firstRowTop + 4 * rowHeight;
    Button17 =
        AddButton(page, "Button17", QStringLiteral("Leeren"), QRect(186, lastRowTop - 2, 75, 25));
    Button18 =
        AddButton(page, "Button18", QStringLiteral("Start"), QRect(268, lastRowTop - 2, 75, 25));

    // Has to follow the creation of the fields and buttons, since the list copies the pointers as
    // they are at this point.
    SetTabChain({Edit36, Edit37, Edit38, Edit39, Edit40, Edit41, Edit42, Edit43, Edit44, Button17,
                 Button18});

    connect(Button18, &QPushButton::clicked, this, &TForm3::Button18Click);
    connect(Button17, &QPushButton::clicked, this, &TForm3::Button17Click);
}

// The decimal separator is asked for at each click and inside the guarded action, not stored when
// the page is made.
void TForm3::Button18Click() {
    RunTimeMeasuresPage(*this,
                        [](TimeMeasuresPage& page) { page.Button18Click(DecimalSeparator()); });
}

void TForm3::Button17Click() {
    RunTimeMeasuresPage(*this, [](TimeMeasuresPage& page) { page.Button17Click(); });
}

// "Zeitgleichung"

namespace {

// Runs an action of the equation-of-time page over the window's fields and labels, guarded.
template <class Action> void RunEquationOfTimePage(TForm3& form, Action action) {
    // Works as RunTimeMeasuresPage does, with wrappers that last for one action, but over two
    // kinds of widget: five edits and eight labels. CreateEquationOfTimePage must have set all of
    // these pointers first.
    RunGuarded([&form, &action] {
        LineEditField day(*form.Edit55), month(*form.Edit56), hour(*form.Edit57),
            minute(*form.Edit58), longitude(*form.Edit59);
        LabelField dayNumber(*form.Label119), equation(*form.Label120), utc(*form.Label121),
            correction(*form.Label122), meanLocal(*form.Label123), trueLocal(*form.Label124),
            sidereal(*form.Label125), nextDay(*form.Label127);
        // The edits come first, then the labels, in the order of the page's members. Within each
        // of the two groups a swap would still compile and would put values into the wrong places.
        EquationOfTimePage page{day,       month,    hour,   minute,     longitude,
                                dayNumber, equation, utc,    correction, meanLocal,
                                trueLocal, sidereal, nextDay};
        action(page);
    });
}

} // namespace

// The date, the MEZ time and the longitude on one line under their headings; below them each
// result under its caption.
void TForm3::CreateEquationOfTimePage(QWidget* page) {
    AddLabel(page, "Label84", QStringLiteral("Datum"), QRect(8, 8, 90, 16), LabelLook::Heading);
    AddLabel(page, "Label85", QStringLiteral("MEZ"), QRect(120, 8, 90, 16), LabelLook::Heading);
    AddLabel(page, "Label86", QString::fromUtf8("Längengrad"), QRect(230, 8, 110, 16),
             LabelLook::Heading);
    // The fields are 21 high from 26, the signs between them 16 high from 29, so both have their
    // middle at about 37.
    Edit55 = AddEdit(page, "Edit55", QRect(8, 26, 36, 21));
    AddLabel(page, "Label87", QStringLiteral("."), QRect(46, 29, 6, 16));
    Edit56 = AddEdit(page, "Edit56", QRect(54, 26, 36, 21));
    AddLabel(page, "Label88", QStringLiteral("."), QRect(92, 29, 6, 16));
    Edit57 = AddEdit(page, "Edit57", QRect(120, 26, 36, 21));
    AddLabel(page, "Label89", QStringLiteral(":"), QRect(158, 29, 6, 16));
    Edit58 = AddEdit(page, "Edit58", QRect(166, 26, 36, 21));
    AddLabel(page, "Label90", QStringLiteral("Uhr"), QRect(204, 29, 24, 16));
    Edit59 = AddEdit(page, "Edit59", QRect(230, 26, 70, 21));
    AddLabel(page, "Label91", QString::fromUtf8("°"), QRect(302, 29, 10, 16));
    AddLabel(page, "Label92", QString::fromUtf8("(östl.Länge Minus eingeben)"),
             QRect(180, 50, 180, 16), LabelLook::Hint);

    // Each result label under its caption, empty at start.
    struct Result {
        // Refers to the form's own pointer, which the loop below sets; RunEquationOfTimePage later
        // reads the result labels from there.
        QLabel*& label;
        const char* labelName;
        const char* captionName;
        QString caption;
        QPoint topLeft;
        int width;
    };
    // Two rows, with captions at 74 and 132. Label127 is not in the table because it has no
    // caption of its own.
    const Result results[] = {
        {Label119, "Label119", "Label93", QStringLiteral("Tag Nr.:"), {8, 74}, 72},
        {Label120, "Label120", "Label94", QStringLiteral("Zeitgleichung"), {84, 74}, 88},
        {Label121, "Label121", "Label95", QStringLiteral("UTC"), {176, 74}, 64},
        {Label122, "Label122", "Label96", QStringLiteral("OrtszeitKorrektur"), {244, 74}, 118},
        {Label123, "Label123", "Label97", QStringLiteral("MOZ"), {8, 132}, 72},
        {Label124, "Label124", "Label98", QStringLiteral("WOZ"), {84, 132}, 88},
        {Label125, "Label125", "Label99", QStringLiteral("Sternzeit"), {176, 132}, 180},
    };
    for (const Result& result : results) {
        const QPoint& at = result.topLeft;
        // The caption takes the 16 pixels from the given corner, and the value starts 18 below
        // that corner. For Label120 the caption is at 74 and the value at 92, ending at 108.
        AddLabel(page, result.captionName, result.caption, QRect(at, QSize(result.width, 16)));
        result.label = AddLabel(page, result.labelName, QString(),
                                QRect(at + QPoint(0, 18), QSize(result.width, 16)));
    }
    // Fits between the two rows of results: the values above end at 108, this line runs from 110
    // to 126, and the next captions start at 132.
    AddLabel(page, "Label126", QStringLiteral("Korrektur seit 1.1.00"), QRect(84, 110, 150, 16));
    // Starts at 176 to stay clear of the buttons, whose right edge is at 96 + 75 = 171, because
    // its height overlaps theirs. It lies directly under the value of the sidereal time, which
    // ends at 166.
    Label127 = AddLabel(page, "Label127", QString(), QRect(176, 168, 180, 16));

    Button22 = AddButton(page, "Button22", QStringLiteral("Start"), QRect(8, 178, 75, 25));
    Button23 = AddButton(page, "Button23", QStringLiteral("Leeren"), QRect(96, 178, 75, 25));

    SetTabChain({Edit55, Button22, Edit56, Edit58, Edit57, Edit59, Button23});

    connect(Button22, &QPushButton::clicked, this, &TForm3::Button22Click);
    connect(Button23, &QPushButton::clicked, this, &TForm3::Button23Click);
}

void TForm3::Button22Click() {
    RunEquationOfTimePage(*this,
                          [](EquationOfTimePage& page) { page.Button22Click(DecimalSeparator()); });
}

// Needs no decimal separator, unlike the start button, but goes through the same guard and the
// same set of fields.
void TForm3::Button23Click() {
    RunEquationOfTimePage(*this, [](EquationOfTimePage& page) { page.Button23Click(); });
}
