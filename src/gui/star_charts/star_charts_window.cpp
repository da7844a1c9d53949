/*
 * Shows the stars of the bound star file as a sky chart, a Hertzsprung-Russell diagram and a
 * table, each on its own tab. Refresh reads the file into a new StarCharts, stores it in charts_
 * and passes it on to both drawings, the lists of left-out stars and the table. A drawing never
 * changes the chart on display: it fills a new one and gives it to the view, which also happens
 * when the zoom or the regions' box changes, then from charts_ without reading the file. The
 * constructor reads nothing, so the charts stay empty until Refresh is called. Printing, PDF and
 * pictures work from the views as they stand.
 */
#include "star_charts_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include <QBoxLayout>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QValueAxis>

#include "chart_pages_document.h"
#include "chart_palette.h"
#include "charts/hr_regions.h"
#include "charts/star_charts.h"
#include "database/star_database.h"
#include "document_output.h"
#include "failure_box.h"
#include "file_dialogs.h"
#include "hr_regions_item.h"
#include "left_out_list_model.h"
#include "page_keys.h"
#include "picture_files.h"
#include "point_names.h"
#include "printing/printed_pages.h"
#include "screen_fit.h"
#include "star_points_item.h"
#include "star_table_page.h"
#include "stars/whole_files.h"
#include "window_zoom.h"
#include "work_progress.h"
#include "zoom_button.h"

namespace {

// Names beside the points of files larger than this would only cover each other.
constexpr std::size_t MostNamedPoints = 300;
// Keep this a multiple of 8: DrawSkyChart names the ecliptic at the point seven eighths along the
// line, index 96 * 7 / 8 = 84, and another number would be rounded down to a point a little before
// it.
constexpr int EclipticSteps = 96;

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

QColor ColourOf(const Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The ticks include both ends, so 9 ticks from 0 to 24 h stand 3 h apart and 7 ticks from -90° to
// 90° stand 30° apart. The axis has no owner until the caller adds it to a chart.
QValueAxis* ValueAxis(const QString& title, qreal from, qreal to, int ticks, const char* format,
                      bool reverse) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(from, to);
    axis->setTickCount(ticks);
    axis->setLabelFormat(QString::fromLatin1(format));
    axis->setReverse(reverse);
    return axis;
}

// The order matters: a series can only be attached to axes of the chart it belongs to, so it is
// added first, and both axes must already be on the chart.
void AttachTo(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

// A chart is filled before it is shown: a shown chart would lay itself out for every series.
QChart* NewChart(const QString& title, const QPalette& palette) {
    // Without a parent: the chart belongs to the caller until ShowChart hands it to a view.
    auto* chart = new QChart;
    FollowPalette(chart, palette);
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The luminosity groups of the diagram share one grey in the legend, so the shape of the
    // marker is what tells them apart there.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    return chart;
}

// A pen of width 0 is drawn one pixel wide by Qt, and multiplying 0 would leave it that thin at
// every zoom. Widths below 1 therefore count as 1: at a factor of 2, both 0 and 0.5 become 2,
// while 1.5 becomes 3.
QPen Zoomed(QPen pen, double factor) {
    pen.setWidthF(std::max<qreal>(pen.widthF(), 1) * factor);
    return pen;
}

// The border of the series' markers, once it is on its chart, which gives it its width.
void ZoomBorder(QScatterSeries* series, double factor) {
    if (factor != 1) {
        series->setPen(Zoomed(series->pen(), factor));
    }
}

// The chart's lines at the zoom of the windows: its theme draws them for 100 %. (Its texts are
// in the application's font, which is zoomed.) Once the chart is filled.
void ZoomChart(QChart* chart, double factor) {
    if (factor == 1) {
        return;
    }
    // The widths are multiplied in place, so a second call on the same chart would enlarge them
    // again. Each drawing calls this once, on a chart it has just made.
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLinePen(Zoomed(axis->linePen(), factor));
        axis->setGridLinePen(Zoomed(axis->gridLinePen(), factor));
    }
}

// A view gives up the chart it showed (from its start, a chart of its own) when it is given
// another, without deleting it.
void ShowChart(QChartView* view, QChart* chart) {
    // Held here until the function ends, so the former chart is deleted only after the view has
    // let go of it. The new chart must not be the one already shown, which would be deleted while
    // in use.
    std::unique_ptr<QChart> shown(view->chart());
    view->setChart(chart);
}

// How the stars of one luminosity group look in the diagram. The legend's text is UTF-8; the size
// is the marker's at 100 %, multiplied by the zoom when the diagram is drawn.
struct GroupLook {
    LuminosityGroup group;
    const char* legend;
    QScatterSeries::MarkerShape shape;
    qreal size;
};

// Every group needs its row: DrawDiagram picks the stars by comparing their group with these rows,
// and a star whose group is not found here would be missing without a message. The order of the
// rows is the order of the series in the chart.
constexpr std::array<GroupLook, LuminosityGroupCount> GroupLooks = {{
    {LuminosityGroup::Supergiant, "Überriesen (I)", QScatterSeries::MarkerShapeStar, 18},
    {LuminosityGroup::Giant, "Riesen (III)", QScatterSeries::MarkerShapeRotatedRectangle, 12},
    {LuminosityGroup::MainSequence, "Hauptreihe (V)", QScatterSeries::MarkerShapeCircle, 10},
    {LuminosityGroup::Other, "andere Leuchtkraftklassen", QScatterSeries::MarkerShapeTriangle, 11},
    {LuminosityGroup::Unknown, "Leuchtkraftklasse unbekannt", QScatterSeries::MarkerShapeRectangle,
     9},
}};

} // namespace

// The database is kept by reference and must outlive the window. charts_ starts as an empty set
// rather than null, because the zoom and the regions' box draw from it without asking whether a
// file has been read.
StarChartsWindow::StarChartsWindow(const StarDatabase& database, QWidget* parent)
    : QWidget(parent, Qt::Window), database_(database),
      charts_(std::make_shared<const StarCharts>()) {
    setObjectName(QStringLiteral("StarChartsWindow"));
    setWindowTitle(QStringLiteral("Sterndiagramme"));
    resize(920, 680);

    FileMessageLabel = new QLabel(this);
    FileMessageLabel->setObjectName(QStringLiteral("FileMessageLabel"));
    // A message can contain a file's path; as plain text, characters such as < or & in it are
    // shown as they are and not taken for markup.
    FileMessageLabel->setTextFormat(Qt::PlainText);
    // A long message wraps within the window instead of widening it off the screen.
    FitMessageIntoWindow(FileMessageLabel);
    FileMessageLabel->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold"));
    FileMessageLabel->hide();

    ChartTabs = new QTabWidget(this);
    ChartTabs->setObjectName(QStringLiteral("ChartTabs"));
    ChartTabs->setAccessibleName(QStringLiteral("Diagramme"));
    TurnPagesWithCtrlPageKeys(ChartTabs);
    ChartTabs->tabBar()->setAccessibleName(QStringLiteral("Diagramme"));
    // The sky chart has to stay the first tab, since SaveVisibleChart recognises it by index 0.
    // The call also sets SkyChartView and SkyLeftOutList, which are uninitialised before it.
    ChartTabs->addTab(AddChartPage("SkyChartPage", "Sternkarte", SkyChartView, "SkyChartView",
                                   SkyLeftOutList, "SkyLeftOutList", &StarCharts::skyLeftOut),
                      QStringLiteral("Sternkarte"));
    ChartTabs->addTab(AddChartPage("DiagramPage", "Hertzsprung-Russell-Diagramm", DiagramView,
                                   "DiagramView", DiagramLeftOutList, "DiagramLeftOutList",
                                   &StarCharts::diagramLeftOut),
                      QStringLiteral("Hertzsprung-Russell-Diagramm"));
    TablePage = new StarTablePage;
    ChartTabs->addTab(TablePage, QStringLiteral("Tabelle"));
    // Connected only after the tabs are added: the first tab added already emits currentChanged,
    // and ChartTabChange uses SaveImageButton, which is created further down.
    connect(ChartTabs, &QTabWidget::currentChanged, this, &StarChartsWindow::ChartTabChange);

    RefreshButton = new QPushButton(QStringLiteral("Aktualisieren"), this);
    RefreshButton->setObjectName(QStringLiteral("RefreshButton"));
    SaveImageButton = new QPushButton(QStringLiteral("Bild speichern…"), this);
    SaveImageButton->setObjectName(QStringLiteral("SaveImageButton"));
    PrintButton = new QPushButton(QStringLiteral("Drucken…"), this);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    SavePdfButton = new QPushButton(QStringLiteral("Als PDF speichern…"), this);
    SavePdfButton->setObjectName(QStringLiteral("SavePdfButton"));
    CloseButton = new QPushButton(QStringLiteral("Schließen"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setShortcut(QKeySequence(Qt::Key_Escape)); // Escape closes the window too
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(RefreshButton, &QPushButton::clicked, this,
            &StarChartsWindow::Guarded<&StarChartsWindow::RefreshClick>);
    connect(SaveImageButton, &QPushButton::clicked, this,
            &StarChartsWindow::Guarded<&StarChartsWindow::SaveImageClick>);
    connect(PrintButton, &QPushButton::clicked, this,
            &StarChartsWindow::Guarded<&StarChartsWindow::PrintClick>);
    connect(SavePdfButton, &QPushButton::clicked, this,
            &StarChartsWindow::Guarded<&StarChartsWindow::SavePdfClick>);

    // The zoom of every window beside the tabs, where it takes no room from the buttons.
    ZoomButton = NewZoomButton(ChartTabs);
    ChartTabs->setCornerWidget(ZoomButton, Qt::TopRightCorner);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RefreshButton);
    buttons->addWidget(SaveImageButton);
    buttons->addWidget(PrintButton);
    buttons->addWidget(SavePdfButton);
    buttons->addWidget(CloseButton);
    // In a scroll area, for screens too small for the window's least size, such as one seen at
    // twice the size; it keeps the window on its screen, too.
    auto* layout = new QVBoxLayout(AddScrollingContents(this, QSize()));
    // Adding the controls to this layout moves them from the window into the scroll area's
    // contents, though they were created as the window's children.
    layout->addWidget(FileMessageLabel);
    layout->addWidget(ChartTabs, 1);
    layout->addLayout(buttons);
    setTabOrder(ChartTabs, ZoomButton);
    setTabOrder(ZoomButton, RefreshButton);
    setTabOrder(RefreshButton, SaveImageButton);
    setTabOrder(SaveImageButton, PrintButton);
    setTabOrder(PrintButton, SavePdfButton);
    setTabOrder(SavePdfButton, CloseButton);
    // Needs both chart pages, as it inserts its rows into their layouts, and has to come before
    // any drawing, which reads the limiting magnitude and the regions' box.
    AddChartOptions();
    // Zoomed, the charts are drawn again at the new size.
    FollowZoom(this, [this] {
        DrawSkyChart(*charts_);
        DrawDiagram(*charts_);
    });
}

// Builds one tab's page: chart view, caption, list of left-out stars. The view and the list come
// back through the reference parameters, the page as the result, still without a parent until it
// is added as a tab. AddChartOptions inserts its row at index 1 of this layout, between view and
// caption, so a change of the order here moves the options too.
QWidget* StarChartsWindow::AddChartPage(const char* pageName, const char* title, QChartView*& view,
                                        const char* viewName, QListView*& leftOut,
                                        const char* listName,
                                        LeftOutListModel::LeftOutStars stars) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(pageName));
    view = new QChartView(page);
    view->setObjectName(QString::fromLatin1(viewName));
    view->setRenderHint(QPainter::Antialiasing);
    // A picture only: the tab key passes it by, to controls whose focus shows.
    view->setFocusPolicy(Qt::NoFocus);
    // An empty chart with its title, until the first drawing replaces it.
    ShowChart(view, NewChart(QString::fromUtf8(title), palette()));
    view->setAccessibleName(QString::fromUtf8(title));
    view->setAccessibleDescription(
        QStringLiteral("Bild der Sterne; ihre Werte stehen im Reiter „Tabelle“."));
    auto* caption = new QLabel(QString::fromUtf8(LeftOutCaption), page);
    caption->setObjectName(QString::fromLatin1(listName) + QStringLiteral("Caption"));
    leftOut = new QListView(page);
    leftOut->setObjectName(QString::fromLatin1(listName));
    // The list owns its model. LeftOutOf relies on the model being of this type.
    leftOut->setModel(new LeftOutListModel(stars, leftOut));
    // Every line one line high: the view lays out a million without measuring each.
    leftOut->setUniformItemSizes(true);
    leftOut->setEditTriggers(QAbstractItemView::NoEditTriggers);
    leftOut->setAccessibleName(QStringLiteral("nicht darstellbar: ") + QString::fromUtf8(title));
    caption->setBuddy(leftOut);
    leftOut->setMaximumHeight(90);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(view, 1);
    layout->addWidget(caption);
    layout->addWidget(leftOut);
    return page;
}

QWidget* StarChartsWindow::Window() {
    return this;
}

void StarChartsWindow::RefreshClick() {
    Refresh();
}

// A file of many records is read under a progress dialog; "Abbrechen" leaves the window as it
// was (WorkCancelled).
void StarChartsWindow::Refresh() {
    // All results are gathered in local variables first. A Failure leaves this set empty, so the
    // window then shows empty charts beside the message instead of the stars read before; any
    // other exception leaves the method before a label or charts_ has been touched.
    auto charts = std::make_shared<StarCharts>();
    QString message;
    try {
        std::vector<StarRecord> records = ReadEveryRecord(database_.StarFile.BoundName());
        // The number of records is taken here because the next statement moves them away. The
        // progress object ends with the try block, before the drawing starts.
        WorkProgress progress(this, QStringLiteral("Die Sterne werden gelesen …"), records.size(),
                              records.size() > LongWorkRecords);
        *charts = ChartsOfRecords(std::move(records), progress.Callback());
    } catch (const Failure& failure) {
        message = QStringLiteral("Die Sterndatei kann nicht gelesen werden: ") +
                  FromUtf8(failure.ShownMessage()) + QLatin1Char('.');
    }
    // After a successful reading the message is empty, which clears and hides that of an earlier
    // failure.
    FileMessageLabel->setText(message);
    FileMessageLabel->setToolTip(message);
    FileMessageLabel->setVisible(!message.isEmpty());
    // The local pointer is null from here on, so everything below uses charts_. Charts, lists and
    // table are all given this one set and thus agree with each other.
    charts_ = std::move(charts);
    DrawSkyChart(*charts_);
    DrawDiagram(*charts_);
    for (QListView* list : {SkyLeftOutList, DiagramLeftOutList}) {
        LeftOutOf(list).Show(charts_);
    }
    TablePage->Show(charts_);
}

// Compares with the page itself, not with an index, so this does not depend on the order of the
// tabs.
void StarChartsWindow::ChartTabChange() {
    SaveImageButton->setEnabled(ChartTabs->currentWidget() != TablePage);
}

// Fills a new chart and shows it at the end. The axes come first because every series is attached
// to them; the names are only collected along the way and placed once the chart is in its view.
void StarChartsWindow::DrawSkyChart(const StarCharts& charts) {
    QChart* chart = NewChart(QStringLiteral("Sternkarte"), palette());
    // East on the left, as on printed sky charts: 24 h at the left edge.
    QValueAxis* x = ValueAxis(QStringLiteral("Rektaszension (h)"), 0, 24, 9, "%.0f h", true);
    QValueAxis* y = ValueAxis(QStringLiteral("Deklination (°)"), -90, 90, 7, "%.0f°", false);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    auto* names = new PointNames(chart);

    auto* equator = new QLineSeries;
    equator->setName(QStringLiteral("Himmelsäquator"));
    equator->append(0, 0);
    equator->append(24, 0);
    const double zoom = ZoomFactor();
    // ZoomChart widens the axes' pens only, so the lines drawn as series take the zoom in their
    // own pens.
    equator->setPen(QPen(GuideLineColour(chart), 1.5 * zoom, Qt::DashLine));
    AttachTo(chart, equator, x, y);
    // The equator must be attached to the axes by now, because the background finds its axes
    // through this series. The call also renews skyBackground_ before ShowChart deletes the chart
    // that the former background was made for. If the catalogue cannot be read, the drawing goes
    // on without it.
    AddSkyBackground(chart, equator);
    names->AddLineName(QStringLiteral("Himmelsäquator"), {23.8, 0}, equator, 2 * zoom, 9 * zoom);

    auto* ecliptic = new QLineSeries;
    ecliptic->setName(QStringLiteral("Ekliptik"));
    const std::vector<EclipticPoint> line = EclipticLine(EclipticSteps);
    for (const EclipticPoint& point : line) {
        ecliptic->append(point.rightAscension, point.declination);
    }
    ecliptic->setPen(QPen(QColor(200, 140, 0), 1.5 * zoom));
    AttachTo(chart, ecliptic, x, y);
    // Named at 21 h, where no bright star stands near it.
    const EclipticPoint& eclipticName = line[EclipticSteps * 7 / 8];
    names->AddLineName(QStringLiteral("Ekliptik"),
                       {eclipticName.rightAscension, eclipticName.declination}, ecliptic, 2 * zoom,
                       9 * zoom);

    // The stars are painted by one item; their series, left out of the legend, gives their look.
    auto* stars = new QScatterSeries;
    stars->setColor(StarColour(chart));
    stars->setBorderColor(StarColour(chart));
    AttachTo(chart, stars, x, y);
    ZoomBorder(stars, zoom);
    // The legend has a marker for the series only once it is on the chart; before AttachTo the
    // list would be empty and first() invalid.
    chart->legend()->markers(stars).first()->setVisible(false);
    std::vector<StarDot> dots;
    dots.reserve(charts.sky.size());
    // All or none: with 300 stars on this chart each is named, with 301 not one. Stars that could
    // not be placed do not count, so the diagram may show names where the sky chart does not.
    const bool starsNamed = charts.sky.size() <= MostNamedPoints;
    for (const SkyPoint& star : charts.sky) {
        const QPointF at(star.rightAscension, star.declination);
        const double diameter = star.dotDiameter * zoom;
        // SeriesFill leaves the colour to the series; in the diagram each dot brings its own
        // instead.
        dots.push_back({at, stars, static_cast<float>(diameter), StarDot::SeriesFill});
        if (starsNamed) {
            names->AddStarName(FromUtf8(charts.Name(star.star)), at, stars, diameter);
        }
    }
    // Bright stars over faint ones where their dots meet.
    std::stable_sort(dots.begin(), dots.end(),
                     [](const StarDot& a, const StarDot& b) { return a.size < b.size; });
    new StarPointsItem(chart, std::move(dots));
    // NewChart applied the palette while the chart was still empty; this second call comes after
    // the axes and series have been added. ZoomChart follows it because it multiplies the pens it
    // finds.
    FollowPalette(chart, palette());
    ZoomChart(chart, zoom);
    ShowChart(SkyChartView, chart);
    names->Place();
}

// Takes the same steps as DrawSkyChart, with one series for each luminosity group. The state of
// the regions' box is read anew each time, for the range of magnitudes and again for the regions
// themselves.
void StarChartsWindow::DrawDiagram(const StarCharts& charts) {
    QChart* chart = NewChart(QStringLiteral("Hertzsprung-Russell-Diagramm"), palette());
    auto* x = new QCategoryAxis;
    x->setTitleText(QStringLiteral("Spektralklasse"));
    x->setRange(0, static_cast<qreal>(SpectralLetters.size()));
    for (std::size_t letter = 0; letter < SpectralLetters.size(); ++letter) {
        // A category is given by its upper end, so each letter covers one unit: the first from 0
        // to 1, the second from 1 to 2. A star at 1.5 therefore stands in the middle of the second
        // letter, right above that letter's centred label.
        x->append(QString(QLatin1Char(SpectralLetters[letter])), static_cast<qreal>(letter + 1));
    }
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    // Bright stars at the top: the axis of magnitudes runs downwards.
    const MagnitudeRange range =
        DiagramMagnitudeRange(charts.diagram, RegionsCheckBox->isChecked());
    QValueAxis* y = ValueAxis(QStringLiteral("absolute Helligkeit M (mag)"), range.brightest,
                              range.faintest, 9, "%.0f", true);
    // Rounds the range to even steps and may change the number of ticks, so the 9 above is only a
    // starting value. Without it, the labels, which have no decimals, could show rounded values
    // beside the ticks.
    y->applyNiceNumbers();
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    auto* names = new PointNames(chart);

    // The stars are painted by one item; the series of each luminosity group, empty, gives the
    // legend and the look of the group's points.
    const bool named = charts.diagram.size() <= MostNamedPoints;
    const double zoom = ZoomFactor();
    std::vector<StarDot> dots;
    dots.reserve(charts.diagram.size());
    // A group without stars still gets its series, so the legend is the same for every file. The
    // stars are gone through once for each group, which leaves the dots in the order of
    // GroupLooks; unlike on the sky chart they are not sorted by size.
    for (const GroupLook& look : GroupLooks) {
        const qreal size = look.size * zoom;
        auto* series = new QScatterSeries;
        series->setName(QString::fromUtf8(look.legend));
        series->setMarkerShape(look.shape);
        series->setMarkerSize(size);
        // This grey fill is for the legend; the dots are filled with the colours of their stars.
        series->setColor(QColor(128, 128, 128));
        series->setBorderColor(QColor(60, 60, 60));
        AttachTo(chart, series, x, y);
        ZoomBorder(series, zoom);
        for (const DiagramPoint& star : charts.diagram) {
            if (star.group != look.group) {
                continue;
            }
            const QPointF at(star.spectralPosition, star.absoluteMagnitude);
            dots.push_back({at, series, static_cast<float>(size), ColourOf(star.colour).rgb()});
            if (named) {
                names->AddStarName(FromUtf8(charts.Name(star.star)), at, series, size);
            }
        }
    }
    if (RegionsCheckBox->isChecked()) {
        // Any of the series would do, since all are attached to the same two axes. The regions are
        // left out here rather than hidden like the sky's background, because the axis range
        // depends on them and the diagram is drawn anew in any case.
        new HrRegionsItem(chart, chart->series().front());
    }
    new StarPointsItem(chart, std::move(dots));
    FollowPalette(chart, palette());
    ZoomChart(chart, zoom);
    ShowChart(DiagramView, chart);
    names->Place();
}

void StarChartsWindow::SaveImageClick() {
    const QString path = ChoosePictureFile(this);
    if (!path.isEmpty()) {
        SaveVisibleChart(path);
    }
}

// Any tab other than the first counts as the diagram, the table included. The button is disabled
// while the table is shown, but a direct call is not held back.
void StarChartsWindow::SaveVisibleChart(const QString& path) {
    SavePicture(ChartTabs->currentIndex() == 0 ? SkyChartView : DiagramView, path, windowTitle(),
                database_.StarFile.BoundName());
}

// Views and lists are given in the same order, the sky chart first, so that each chart keeps its
// own left-out stars. They are passed as pointers into this window, so the document must not be
// used after the window is gone.
ChartPagesDocument StarChartsWindow::ChartPages() const {
    return ChartPagesDocument(
        {SkyChartView, DiagramView}, {&LeftOutOf(SkyLeftOutList), &LeftOutOf(DiagramLeftOutList)},
        QString::fromStdString(StarFileHeading(database_.StarFile.BoundName())),
        QDate::currentDate());
}

// The cast is unchecked: it holds for the two lists made by AddChartPage, and a list with another
// kind of model must not be passed.
LeftOutListModel& StarChartsWindow::LeftOutOf(const QListView* list) {
    return *static_cast<LeftOutListModel*>(list->model());
}

void StarChartsWindow::PrintClick() {
    ChartPagesDocument pages = ChartPages();
    ShowPrintPreview(this, pages);
}

void StarChartsWindow::SavePdfClick() {
    ChartPagesDocument pages = ChartPages();
    const std::string starFile = database_.StarFile.BoundName();
    SaveAsPdfWithDialog(this, pages, PathBeside(starFile, QStringLiteral("-diagramme.pdf")),
                        starFile);
}

// The module's one export, found by the program on the first "Sterndiagramme…".
static_assert(std::string_view(StarChartsEntryName) == "zenitor_new_star_charts_window");
// C linkage keeps the name unmangled, so it can be looked up by its text; the assertion above
// stops the build if StarChartsEntryName no longer matches that text, and the function must be
// renamed along with it. StarDiagrams is the window's second base class, so the result is not the
// widget's address: callers get the widget from Window(). A parent, if given, deletes the window;
// otherwise that is left to the caller.
extern "C" Q_DECL_EXPORT StarDiagrams* zenitor_new_star_charts_window(const StarDatabase& database,
                                                                      QWidget* parent) {
    return new StarChartsWindow(database, parent);
}
