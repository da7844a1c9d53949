// The window's controls, their names for screen readers and their order for the tab key.
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>

#include "accessible_names.h"
#include "catalogue/sky_background.h"
#include "horizon_chart_view.h"
#include "numeric/numbers.h"
#include "place_search_field.h"
#include "regional_settings.h"
#include "screen_fit.h"
#include "sky/sky_time.h"
#include "sky_table_model.h"
#include "sky_view/sky_table.h"
#include "sky_window.h"
#include "window_zoom.h"
#include "zoom_button.h"

namespace {

// Makes a button owned by its parent, with the object name that finds it in the widget tree. Empty
// texts are allowed: the two choice buttons start without caption, name and tip.
QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption,
                       const QString& accessibleName, const QString& tip) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    SetAccessibleText(button, accessibleName);
    button->setToolTip(tip);
    return button;
}

// An "&" in the text makes the next letter an Alt shortcut that moves the focus to the buddy, so
// the control must exist before its label: with "&Ort:", Alt+O goes to the place field.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setBuddy(buddy);
    return label;
}

// The line's look as a small picture beside its box: the box is its legend.
QIcon LineIcon(const QColor& colour, Qt::PenStyle style, int height) {
    QPixmap picture(2 * height, height);
    // A new pixmap's contents are undefined until filled, so this comes before any drawing;
    // transparent lets the window's own background show around the line.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // An eighth of the height, but at least 1.5 pixels so that a small font still gives a visible
    // line: height 16 gives 2.0, height 8 would give 1.0 and gets 1.5.
    painter.setPen(QPen(colour, std::max(1.5, height / 8.0), style));
    // Level through the middle, one pixel short of either edge: at height 16 the picture is 32
    // wide and the line runs from 1 to 31 at 8.
    painter.drawLine(QPointF(1, height / 2.0), QPointF(2 * height - 1, height / 2.0));
    return QIcon(picture);
}

QCheckBox* AddSwitch(QWidget* parent, const char* name, const QString& caption,
                     const QString& tip) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    // Each switch starts on, so the boxes' first state asks for all four kinds of line.
    box->setChecked(true);
    box->setToolTip(tip);
    return box;
}

// The chart a square as wide as it is high, the table beside it the rest, as the window grows
// and shrinks; once the user has moved the handle, the splitter shares out as it would.
class ChartSplitter : public QSplitter {
public:
    ChartSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
        // Qt sends splitterMoved when the handle is moved, not for setSizes, so the sharing out in
        // resizeEvent does not set the flag itself.
        connect(this, &QSplitter::splitterMoved, this, [this] { moved_ = true; });
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        // The base class first lays out its children by the stretch factors; the sizes set below
        // then replace that result, so the order matters.
        QSplitter::resizeEvent(event);
        // The sizes below are meant for exactly two children, the chart first; a resize before
        // both are added is left to the base class.
        if (!moved_ && count() == 2) {
            const int room = width() - handleWidth();
            // The chart is as wide as the splitter is high, but takes at most three fifths of the
            // room so that the table keeps the rest. With 1000 of room, a height of 500 gives 500
            // and 500; a height of 700 gives 600 and 400.
            const int chart = std::min(height(), room * 3 / 5);
            setSizes({chart, room - chart});
        }
    }

private:
    // Goes to true at the first move of the handle and is not set back, so the user's division
    // holds for the life of the window.
    bool moved_ = false;
};

} // namespace

// Called once, after sorting_ is set: the table takes it as its model, and the pointer has no
// initial value. A second call would append the step buttons again. SetTabOrder needs the controls
// made here.
void SkyWindow::CreateControls() {
    // The controls become children of this inner widget, not of the window itself; fontMetrics()
    // below is still the window's.
    QWidget* form = AddScrollingContents(this, QSize(0, 0));

    PlaceField = new PlaceSearchField(form);
    SetAccessibleText(PlaceField, QStringLiteral("Ort"),
                      QStringLiteral("Ort suchen: beim Tippen erscheinen die passenden Orte"));
    QLabel* placeLabel = AddLabel(form, "PlaceLabel", QStringLiteral("&Ort:"), PlaceField);
    OtherPlaceButton = AddButton(
        form, "OtherPlaceButton", QStringLiteral("Anderer Ort…"),
        QStringLiteral("Anderer Ort nach Breite, Länge und Zeitzone"),
        QStringLiteral("Ein Ort, der nicht in der Liste steht: Breite, Länge, Höhe, Zeitzone"));

    DateField = new QDateEdit(form);
    DateField->setObjectName(QStringLiteral("DateField"));
    DateField->setCalendarPopup(true);
    DateField->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // Both ends belong to the range, so neither typing nor the calendar can give a day outside the
    // years from FirstSkyYear to LastSkyYear.
    DateField->setDateRange(QDate(FirstSkyYear, 1, 1), QDate(LastSkyYear, 12, 31));
    SetAccessibleText(DateField, QStringLiteral("Datum"),
                      QStringLiteral("Tag, Monat und Jahr; Alt+Pfeil nach unten öffnet den "
                                     "Kalender"));
    QLabel* dateLabel = AddLabel(form, "DateLabel", QStringLiteral("&Datum:"), DateField);
    TimeField = new QTimeEdit(form);
    TimeField->setObjectName(QStringLiteral("TimeField"));
    TimeField->setDisplayFormat(QStringLiteral("HH:mm"));
    SetAccessibleText(TimeField, QStringLiteral("Uhrzeit"),
                      QStringLiteral("Ortszeit in Stunden und Minuten"));
    QLabel* timeLabel = AddLabel(form, "TimeLabel", QStringLiteral("&Zeit:"), TimeField);
    // Their fields of text are read out as the fields themselves.
    for (QAbstractSpinBox* field :
         {static_cast<QAbstractSpinBox*>(DateField), static_cast<QAbstractSpinBox*>(TimeField)}) {
        // The line edit is a child that Qt makes inside the field. The texts are copied as they
        // are now, so both fields must have theirs already, and a later change to a field has to
        // be made here too.
        if (auto* text = field->findChild<QLineEdit*>()) {
            SetAccessibleText(text, field->accessibleName(), field->accessibleDescription());
        }
    }
    NowButton = AddButton(form, "NowButton", QStringLiteral("Jetzt"),
                          QStringLiteral("Jetzt: der Himmel in diesem Augenblick"),
                          QStringLiteral("Der Himmel in diesem Augenblick"));

    for (const SkyStep& step : SkySteps()) {
        const bool day = step.days != 0;
        // The keys are only named here for the tip; StepOfKey decides what they do, so the two
        // must agree. A step with days is judged by its sign alone, then an hour forward or back
        // gets the plain page keys. A step of any other length has no key, and its tip is the
        // accessible name without brackets.
        const QString keys = step.days != 0 ? (step.days > 0 ? QStringLiteral("Strg+Bild ↑")
                                                             : QStringLiteral("Strg+Bild ↓"))
                             : step.seconds == 3600  ? QStringLiteral("Bild ↑")
                             : step.seconds == -3600 ? QStringLiteral("Bild ↓")
                                                     : QString();
        // The temporary string behind c_str() lives until the whole call ends, and AddButton
        // copies the name into the button, so no pointer to it is left behind.
        QPushButton* button =
            AddButton(form, std::string(step.objectName).c_str(), QString::fromUtf8(step.caption),
                      QString::fromUtf8(step.accessibleName),
                      keys.isEmpty() ? QString::fromUtf8(step.accessibleName)
                                     : QString::fromUtf8(step.accessibleName) +
                                           QStringLiteral(" (") + keys + QLatin1Char(')'));
        // Held down, a step of hours or minutes repeats; a step by days moves once for each press.
        button->setAutoRepeat(!day);
        StepButtons.push_back(button);
    }
    DaySlider = new QSlider(Qt::Horizontal, form);
    DaySlider->setObjectName(QStringLiteral("DaySlider"));
    // The slider counts minutes: an arrow key moves it by 10, a page step by an hour. The
    // description for screen readers below names the 10 minutes and must change with it.
    DaySlider->setSingleStep(10);
    DaySlider->setPageStep(60);
    // Taken from the application's font, which is zoomed already where the window is made at
    // a zoom: as drawn for 100 %, the zoom makes it larger once the window is shown.
    DaySlider->setMinimumWidth(DrawnPixels(fontMetrics().averageCharWidth() * 24));
    SetAccessibleText(DaySlider, QStringLiteral("Uhrzeit im Lauf des Tages"),
                      QStringLiteral("Minuten seit Mitternacht; Pfeiltasten: 10 Minuten"));
    TimeLapseButton = AddButton(form, "TimeLapseButton", QStringLiteral("Zeitraffer"),
                                QStringLiteral("Zeitraffer: eine Stunde je Sekunde"),
                                QStringLiteral("Lässt die Zeit laufen, eine Stunde je Sekunde; "
                                               "noch einmal gedrückt hält sie an"));
    // Checkable makes the button keep its state, so the first press switches the time lapse on and
    // the next one off.
    TimeLapseButton->setCheckable(true);

    LocalTimeMessage = new QLabel(form);
    LocalTimeMessage->setObjectName(QStringLiteral("LocalTimeMessage"));
    // Plain text keeps Qt from taking characters such as "<" in a message for markup.
    LocalTimeMessage->setTextFormat(Qt::PlainText);
    LocalTimeMessage->setWordWrap(true);
    LocalTimeMessage->setStyleSheet(QStringLiteral("color: #c00000"));
    // Both buttons stay blank here, as the two instants they stand for differ with each refused
    // time.
    EarlierChoiceButton = AddButton(form, "EarlierChoiceButton", QString(), QString(), QString());
    LaterChoiceButton = AddButton(form, "LaterChoiceButton", QString(), QString(), QString());

    SkyChart = new HorizonChartView(form);

    // Gathers the sort box, the table and the star file's line in one widget, so that the splitter
    // has just two children, as ChartSplitter expects.
    auto* tableSide = new QWidget(form);
    tableSide->setObjectName(QStringLiteral("SkyTableSide"));
    SortBox = new QComboBox(tableSide);
    SortBox->setObjectName(QStringLiteral("SortBox"));
    // The list's own order is entry 0, so column n of the table is entry n + 1. Entry less one
    // gives the column, and -1 for no sorting, as in sortByColumn below.
    SortBox->addItem(QStringLiteral("Reihenfolge der Liste"));
    for (const SkyTableColumn& column : SkyTableColumns()) {
        SortBox->addItem(QString::fromUtf8(column.heading));
    }
    SetAccessibleText(SortBox, QStringLiteral("Tabelle sortieren nach"));
    QLabel* sortLabel =
        AddLabel(tableSide, "SortLabel", QStringLiteral("&Sortieren nach:"), SortBox);
    SkyTable = new QTableView(tableSide);
    SkyTable->setObjectName(QStringLiteral("SkyTable"));
    SkyTable->setModel(sorting_);
    SkyTable->setSortingEnabled(true);
    // Switching sorting on sorts at once by the header's current column. Column -1 afterwards
    // takes that back, so the table starts with no column marked, matching the first entry of the
    // sort box.
    SkyTable->sortByColumn(-1, Qt::AscendingOrder);
    SkyTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    SkyTable->setSelectionMode(QAbstractItemView::SingleSelection);
    SkyTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SkyTable->setTabKeyNavigation(false); // Tab leaves the table
    SkyTable->setWordWrap(false);
    SkyTable->verticalHeader()->hide();
    // Though hidden, this header still rules the height of the rows. Fixed holds them at the
    // default size that FitRowsToFont sets.
    SkyTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FitRowsToFont();
    FollowZoom(this, [this] { FitRowsToFont(); });
    // The columns follow the width of their contents and cannot be dragged; the last one also
    // fills what is left of the table's width.
    SkyTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    SkyTable->horizontalHeader()->setStretchLastSection(true);
    SetAccessibleText(SkyTable, QStringLiteral("Tabelle des Himmels"),
                      QStringLiteral("Sonne, Mond, Planeten, die hellsten Sterne und die Sterne "
                                     "der Sterndatei: Höhe, Azimut, Richtung, Aufgang, "
                                     "Kulmination, Untergang und Sichtbarkeit"));
    StarFileLabel = new QLabel(tableSide);
    StarFileLabel->setObjectName(QStringLiteral("StarFileLabel"));
    StarFileLabel->setTextFormat(Qt::PlainText);
    StarFileLabel->setWordWrap(true);
    StarFileLabel->hide();
    auto* sortRow = new QHBoxLayout;
    sortRow->addWidget(sortLabel);
    sortRow->addWidget(SortBox);
    sortRow->addStretch();
    auto* tableColumn = new QVBoxLayout(tableSide);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->addLayout(sortRow);
    // The table takes all spare height; the star file's line gets only what its text needs, and
    // nothing while hidden.
    tableColumn->addWidget(SkyTable, 1);
    tableColumn->addWidget(StarFileLabel);

    SkySplitter = new ChartSplitter(form);
    SkySplitter->setObjectName(QStringLiteral("SkySplitter"));
    SkySplitter->setChildrenCollapsible(false);
    // The order counts: ChartSplitter gives the first size to the chart and the second to the
    // table.
    SkySplitter->addWidget(SkyChart);
    SkySplitter->addWidget(tableSide);
    // Equal shares take effect only once the user has moved the handle; until then ChartSplitter
    // sets the sizes itself.
    SkySplitter->setStretchFactor(0, 1);
    SkySplitter->setStretchFactor(1, 1);

    const int iconHeight = fontMetrics().height();
    const HorizonChartColours look = HorizonChartColours::For(false, Qt::white, Qt::black);
    // The shortcut is T because S already belongs to "&Sortieren nach"; two controls with the same
    // letter would make Alt+S ambiguous.
    FiguresCheckBox = AddSwitch(form, "FiguresCheckBox", QStringLiteral("S&ternbilder"),
                                QStringLiteral("Figuren und Namen der Sternbilder"));
    // The colours come from HorizonChartColours, but the pen styles are written out here. They
    // must stay like the chart's lines for the box to serve as legend; figures and ecliptic, both
    // solid, differ by colour alone.
    FiguresCheckBox->setIcon(LineIcon(look.figures, Qt::SolidLine, iconHeight));
    EclipticCheckBox = AddSwitch(form, "EclipticCheckBox", QStringLiteral("&Ekliptik"),
                                 QStringLiteral("Die Bahn der Sonne am Himmel"));
    EclipticCheckBox->setIcon(LineIcon(look.ecliptic, Qt::SolidLine, iconHeight));
    EquatorCheckBox = AddSwitch(form, "EquatorCheckBox", QStringLiteral("&Himmelsäquator"),
                                QStringLiteral("Der Himmelsäquator, Deklination 0°"));
    EquatorCheckBox->setIcon(LineIcon(look.equator, Qt::DashLine, iconHeight));
    MeridianCheckBox = AddSwitch(form, "MeridianCheckBox", QStringLiteral("&Meridian"),
                                 QStringLiteral("Der Meridian von Norden über den Zenit nach "
                                                "Süden"));
    MeridianCheckBox->setIcon(LineIcon(look.meridian, Qt::DotLine, iconHeight));
    MagnitudeLimitBox = new QComboBox(form);
    MagnitudeLimitBox->setObjectName(QStringLiteral("MagnitudeLimitBox"));
    for (const double limit : MagnitudeLimits) {
        // The number itself is kept as the entry's data. The text carries the regional decimal
        // separator and is for reading only.
        MagnitudeLimitBox->addItem(
            QString::fromStdString(FormatGeneral(limit, RegionalDecimalSeparator()) + " mag"),
            limit);
    }
    // findData looks for an equal value, so the default must be one of MagnitudeLimits; otherwise
    // it returns -1 and the box shows no choice.
    MagnitudeLimitBox->setCurrentIndex(MagnitudeLimitBox->findData(DefaultMagnitudeLimit));
    SetAccessibleText(MagnitudeLimitBox, QStringLiteral("Grenzgröße der Sterne"));
    QLabel* limitLabel =
        AddLabel(form, "MagnitudeLimitLabel", QStringLiteral("&Grenzgröße:"), MagnitudeLimitBox);

    InfoLine = new QLabel(form);
    InfoLine->setObjectName(QStringLiteral("InfoLine"));
    InfoLine->setTextFormat(Qt::PlainText);
    InfoLine->setWordWrap(true);
    InfoLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MessageLabel = new QLabel(form);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    MessageLabel->setTextFormat(Qt::PlainText);
    MessageLabel->setWordWrap(true);
    MessageLabel->setStyleSheet(QStringLiteral("color: #c00000"));
    MessageLabel->hide();

    PlanisphereButton =
        AddButton(form, "PlanisphereButton", QStringLiteral("Drehbare Sternkarte…"),
                  QStringLiteral("Drehbare Sternkarte"),
                  QStringLiteral("Schreibt eine drehbare Sternkarte für den Ort als PDF-Datei, zum "
                                 "Ausschneiden"));
    SaveImageButton = AddButton(form, "SaveImageButton", QStringLiteral("Bild speichern…"),
                                QStringLiteral("Bild speichern"),
                                QStringLiteral("Speichert die Himmelskarte als PNG- oder "
                                               "SVG-Bild"));
    PrintButton =
        AddButton(form, "PrintButton", QStringLiteral("Drucken…"), QStringLiteral("Drucken"),
                  QStringLiteral("Zeigt Himmelskarte und Tabelle in der "
                                 "Druckvorschau"));
    SavePdfButton = AddButton(form, "SavePdfButton", QStringLiteral("Als PDF speichern…"),
                              QStringLiteral("Als PDF speichern"),
                              QStringLiteral("Speichert Himmelskarte und Tabelle als PDF-Datei"));
    CloseButton = AddButton(form, "CloseButton", QStringLiteral("Schließen"),
                            QStringLiteral("Schließen"), QStringLiteral("Schließen (Esc)"));
    // A plain QWidget does not close on Esc as a QDialog does, so the button carries the key.
    CloseButton->setShortcut(QKeySequence(Qt::Key_Escape));

    // Rows: the place and the time, the steps, a refused local time, chart and table, the
    // chart's switches, the line of the sky, the buttons.
    auto* placeRow = new QHBoxLayout;
    placeRow->addWidget(placeLabel);
    // The stretch of 2 here against 1 at the row's end gives the place field about two thirds of
    // the room left by the other controls.
    placeRow->addWidget(PlaceField, 2);
    placeRow->addWidget(OtherPlaceButton);
    placeRow->addSpacing(iconHeight);
    placeRow->addWidget(dateLabel);
    placeRow->addWidget(DateField);
    placeRow->addWidget(timeLabel);
    placeRow->addWidget(TimeField);
    placeRow->addWidget(NowButton);
    placeRow->addStretch(1);
    auto* stepRow = new QHBoxLayout;
    for (QPushButton* button : StepButtons) {
        stepRow->addWidget(button);
    }
    stepRow->addWidget(DaySlider, 1);
    stepRow->addWidget(TimeLapseButton);
    auto* choiceRow = new QHBoxLayout;
    // While its three widgets are hidden, this row takes up no height of its own.
    choiceRow->addWidget(LocalTimeMessage, 1);
    choiceRow->addWidget(EarlierChoiceButton);
    choiceRow->addWidget(LaterChoiceButton);
    auto* switchRow = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{FiguresCheckBox, EclipticCheckBox,
                                                            EquatorCheckBox, MeridianCheckBox}) {
        switchRow->addWidget(control);
    }
    switchRow->addSpacing(iconHeight);
    switchRow->addWidget(limitLabel);
    switchRow->addWidget(MagnitudeLimitBox);
    switchRow->addStretch();
    ZoomButton = NewZoomButton(form);
    ButtonRow = new QHBoxLayout;
    ButtonRow->addWidget(PlanisphereButton);
    ButtonRow->addWidget(ZoomButton);
    ButtonRow->addStretch();
    for (QPushButton* button : {SaveImageButton, PrintButton, SavePdfButton, CloseButton}) {
        ButtonRow->addWidget(button);
    }
    // The rows were made without a parent; addLayout hands each to this layout, which places their
    // widgets in the form and owns the rows from then on.
    auto* layout = new QVBoxLayout(form);
    layout->addLayout(placeRow);
    layout->addLayout(stepRow);
    layout->addLayout(choiceRow);
    // The only row with a stretch, so chart and table get the height the window gains.
    layout->addWidget(SkySplitter, 1);
    layout->addLayout(switchRow);
    layout->addWidget(InfoLine);
    layout->addWidget(MessageLabel);
    layout->addLayout(ButtonRow);
    // Hidden explicitly, these stay hidden when the window is shown; otherwise Qt would show them
    // together with their parent.
    LocalTimeMessage->hide();
    EarlierChoiceButton->hide();
    LaterChoiceButton->hide();
}

void SkyWindow::FitRowsToFont() {
    // Multiplied before dividing, as these are whole numbers: a font 17 high gives 51 / 2 = 25,
    // while 3 / 2 taken first would be 1 and leave the rows at 17.
    SkyTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
}

// Needs every control made already. Without it, Tab would follow the order of creation, in which
// the zoom button comes after "Schließen".
void SkyWindow::SetTabOrder() {
    std::vector<QWidget*> chain = {PlaceField, OtherPlaceButton, DateField, TimeField, NowButton};
    chain.insert(chain.end(), StepButtons.begin(), StepButtons.end());
    // The choice buttons keep their place right after the time controls; while hidden, Tab passes
    // over them.
    for (QWidget* control : std::initializer_list<QWidget*>{
             DaySlider, TimeLapseButton, EarlierChoiceButton, LaterChoiceButton, SortBox, SkyTable,
             FiguresCheckBox, EclipticCheckBox, EquatorCheckBox, MeridianCheckBox,
             MagnitudeLimitBox, PlanisphereButton, ZoomButton, SaveImageButton, PrintButton,
             SavePdfButton, CloseButton}) {
        chain.push_back(control);
    }
    // Qt links two widgets at a time, so the pairs must run from front to back, each starting
    // where the last one ended: first and second, then second and third.
    for (std::size_t next = 1; next < chain.size(); ++next) {
        setTabOrder(chain[next - 1], chain[next]);
    }
}
