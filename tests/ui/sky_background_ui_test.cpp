// The sky behind the pupils' stars and the regions of the Hertzsprung-Russell diagram, in the
// star diagrams window opened on the example file: the catalogue's stars counted as drawn with
// the box on and off and at each limit, a star's dot on the screen and in a saved picture, a
// catalogue that cannot be read, and the regions drawn behind the points with the magnitude
// axis reaching the white dwarfs. The tests share the one window, in a temporary folder that
// is the current folder; each begins with the window's choices as it opens with.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGraphicsObject>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>
#include <QValueAxis>
#include <QtTest>

#include "Unit2.h"
#include "catalogue/catalogue_records.h"
#include "catalogue/sky_background.h"
#include "catalogue/sky_catalogue.h"
#include "charts/star_charts.h"
#include "example_folder.h"
#include "installed_sky_catalogue.h"
#include "star_charts_module.h"
#include "star_database_window.h"
#include "stars/whole_files.h"
#include "ui_test_support.h"

namespace {

// A file or folder in the current folder, the test's temporary one.
QString InFolder(const QString& name) {
    return QDir::current().absoluteFilePath(name);
}

// The item of that objectName among the chart's, or null.
QGraphicsObject* Item(QChartView* view, const QString& name) {
    for (QGraphicsItem* item : view->scene()->items()) {
        QGraphicsObject* object = item->toGraphicsObject();
        if (object != nullptr && object->objectName() == name) {
            return object;
        }
    }
    return nullptr;
}

int Drawn(QChartView* view, const char* item, const char* property) {
    const QGraphicsObject* object = Item(view, QString::fromLatin1(item));
    return object == nullptr ? -1 : object->property(property).toInt();
}

// The point of the view that shows a value of the chart's axes.
QPoint ViewPoint(QChartView* view, QPointF value) {
    QChart* chart = view->chart();
    return view->mapFromScene(chart->mapToPosition(value, chart->series().front()));
}

// The pixel the chart shows at a value of its axes.
QRgb PixelAt(QChartView* view, QPointF value) {
    return view->grab().toImage().pixel(ViewPoint(view, value));
}

// The mouse rests at a value of the chart's axes: the tooltip shown, and what the sky's item
// offers there (the tooltip shown fades out with a delay, so nothing offered is told by the
// item).
struct Tip {
    QString shown;
    QString offered;
};

Tip TipAt(QChartView* view, QPointF value, QGraphicsObject* sky) {
    const QPoint at = ViewPoint(view, value);
    QHelpEvent event(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &event);
    return {QToolTip::isVisible() ? QToolTip::text() : QString(), sky->toolTip()};
}

// Within a few steps of each colour channel: antialiased neighbours (a line, a name) may tint
// a dot's middle.
bool Near(QRgb actual, QRgb expected) {
    constexpr int Steps = 6;
    return std::abs(qRed(actual) - qRed(expected)) <= Steps &&
           std::abs(qGreen(actual) - qGreen(expected)) <= Steps &&
           std::abs(qBlue(actual) - qBlue(expected)) <= Steps;
}

const SkyCatalogue& Catalogue() {
    static const SkyCatalogue catalogue = ReadSkyCatalogue(ZENITOR_DATA_FOLDER);
    return catalogue;
}

// The catalogue's stars down to the limit.
int StarsDownTo(double limit) {
    return static_cast<int>(
        std::count_if(Catalogue().stars.begin(), Catalogue().stars.end(),
                      [limit](const CatalogueStar& star) { return star.magnitude <= limit; }));
}

// Of the catalogue's stars brighter than 2.5 mag, the one that stands farthest on the chart
// from every constellation's name and every star of the file: its dot shows its own grey,
// whatever size the chart has.
const CatalogueStar& ClearStar(QChartView* view, const std::vector<SkyPoint>& pupilsStars) {
    QChart* chart = view->chart();
    const auto at = [chart](SkyPosition position) {
        return chart->mapToPosition({position.rightAscension, position.declination},
                                    chart->series().front());
    };
    std::vector<QPointF> others;
    for (const ConstellationLabel& label : MakeSkyBackground(Catalogue()).labels) {
        others.push_back(at(label.position));
    }
    for (const SkyPoint& star : pupilsStars) {
        others.push_back(at({star.rightAscension, star.declination}));
    }
    const CatalogueStar* clearest = nullptr;
    qreal clearance = 0;
    for (const CatalogueStar& star : Catalogue().stars) {
        if (star.magnitude > 2.5) {
            continue;
        }
        const QPointF place = at(star.position);
        qreal nearest = std::numeric_limits<qreal>::max();
        for (const QPointF& other : others) {
            // Names run wide: a place beside one counts as nearer than one above it.
            nearest =
                std::min(nearest, std::hypot((place.x() - other.x()) / 4, place.y() - other.y()));
        }
        if (view->chart()->plotArea().contains(place) && nearest > clearance) {
            clearest = &star;
            clearance = nearest;
        }
    }
    return *clearest;
}

// The colours the chart's background is painted in: its brush, or each stop of its gradient.
QList<QColor> BackgroundColours(const QChart* chart) {
    const QBrush brush = chart->backgroundBrush();
    QList<QColor> colours;
    if (brush.gradient() != nullptr) {
        for (const QGradientStop& stop : brush.gradient()->stops()) {
            colours << stop.second;
        }
    } else {
        colours << brush.color();
    }
    return colours;
}

} // namespace

class SkyBackgroundUiTest : public QObject {
    Q_OBJECT

private:
    TForm2* form2 = nullptr;
    StarDiagrams* charts = nullptr;
    QWidget* window = nullptr;
    ExampleFolder folder;

    template <class T> T* Control(const char* name) { return Find<T>(window, name); }
    QChartView* SkyChartView() { return Control<QChartView>("SkyChartView"); }
    QChartView* DiagramView() { return Control<QChartView>("DiagramView"); }
    QCheckBox* SkyBackgroundCheckBox() { return Control<QCheckBox>("SkyBackgroundCheckBox"); }
    QComboBox* MagnitudeLimitBox() { return Control<QComboBox>("MagnitudeLimitBox"); }
    QCheckBox* RegionsCheckBox() { return Control<QCheckBox>("RegionsCheckBox"); }
    QLabel* SkyBackgroundMessageLabel() { return Control<QLabel>("SkyBackgroundMessageLabel"); }
    int BackgroundStars() { return Drawn(SkyChartView(), "SkyBackground", "drawnStars"); }
    int PupilsStars(QChartView* view) { return Drawn(view, "StarPoints", "drawnPoints"); }
    // A bright catalogue star clear of names and the file's stars, and the grey of its dot.
    QPointF clearStar;
    QRgb clearStarGrey = 0;
    int clearStarNumber = 0; // in the catalogue (HR)

    void FindClearStar() {
        const CatalogueStar& clear =
            ClearStar(SkyChartView(), ChartsOfRecords(ReadEveryRecord("sterne.txt")).sky);
        clearStar = {clear.position.rightAscension, clear.position.declination};
        const int grey = BackgroundDotGrey(clear.magnitude);
        clearStarGrey = qRgb(grey, grey, grey);
        clearStarNumber = clear.hr;
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.Enter());
        form2 = ShowStarDatabase();
        QVERIFY(form2 != nullptr);
        Click(form2->Button14); // "Beispieldatei"
        form2->StarChartsAction->trigger();
        charts = form2->OpenedStarCharts();
        QVERIFY(charts != nullptr);
        window = charts->Window();
        QTRY_VERIFY(window->isVisible());
    }

    // The choices the window opens with: the sky down to 5 mag, the regions, the sky chart.
    void init() {
        LookForSkyCatalogueIn(QString());
        SkyBackgroundCheckBox()->setChecked(true);
        MagnitudeLimitBox()->setCurrentIndex(1);
        RegionsCheckBox()->setChecked(true);
        Control<QTabWidget>("ChartTabs")->setCurrentIndex(0);
        Click(Control<QPushButton>("RefreshButton"));
    }

    void cleanupTestCase() {
        LookForSkyCatalogueIn(QString());
        folder.Leave();
    }

    void backgroundIsShownDownToFiveMagnitudes() {
        QCOMPARE(SkyBackgroundCheckBox()->text(), QStringLiteral("Himmel im Hintergrund"));
        QVERIFY(SkyBackgroundCheckBox()->isChecked());
        QCOMPARE(MagnitudeLimitBox()->count(), 3);
        QCOMPARE(MagnitudeLimitBox()->itemText(0), QStringLiteral("4 mag"));
        QCOMPARE(MagnitudeLimitBox()->itemText(2), Localized("6,5 mag"));
        QCOMPARE(MagnitudeLimitBox()->currentText(), QStringLiteral("5 mag"));
        QCOMPARE(BackgroundStars(), StarsDownTo(5.0));
        QVERIFY(Drawn(SkyChartView(), "SkyBackground", "drawnLines") > 763); // some split at 0 h
        QCOMPARE(Drawn(SkyChartView(), "SkyBackground", "drawnNames"), 88);
        QCOMPARE(PupilsStars(SkyChartView()), 17);
        // The pupils' stars are painted over the sky.
        QVERIFY(Item(SkyChartView(), QStringLiteral("SkyBackground"))->zValue() <
                Item(SkyChartView(), QStringLiteral("StarPoints"))->zValue());
        FindClearStar();
        QVERIFY2(Near(PixelAt(SkyChartView(), clearStar), clearStarGrey),
                 qPrintable(QStringLiteral("HR %1").arg(clearStarNumber)));
        QCOMPARE(PixelAt(SkyChartView(), {2.53, 89.26}), qRgb(20, 30, 90)); // Polarstern
        QVERIFY(!SkyBackgroundMessageLabel()->isVisible());
    }

    void eachLimitDrawsItsStars() {
        for (const auto& [index, limit] : {std::pair{2, 6.5}, {0, 4.0}, {1, 5.0}}) {
            MagnitudeLimitBox()->setCurrentIndex(index);
            QCOMPARE(BackgroundStars(), StarsDownTo(limit));
            QCOMPARE(PupilsStars(SkyChartView()), 17);
        }
    }

    // Pointing at a catalogue star's dot shows the star, its spectral class and its distance;
    // pointing beside it, or at a hidden background, shows nothing.
    void pointingAtAStarShowsItsTip() {
        FindClearStar();
        const CatalogueStar* clear = nullptr;
        for (const CatalogueStar& star : Catalogue().stars) {
            clear = star.hr == clearStarNumber ? &star : clear;
        }
        QVERIFY(clear != nullptr);
        QGraphicsObject* sky = Item(SkyChartView(), QStringLiteral("SkyBackground"));
        const QString expected =
            QString::fromStdString(CatalogueStarTip(*clear, ExpectedSeparator().toLatin1()));
        QVERIFY(expected.contains(QStringLiteral("\nSpektralklasse ")));
        QVERIFY(expected.contains(QStringLiteral("\nEntfernung ")));
        const Tip tip = TipAt(SkyChartView(), clearStar, sky);
        QCOMPARE(tip.shown, expected);
        QCOMPARE(tip.offered, expected);
        // Twelve pixels beside the dot, where no other star of 5 mag stands.
        QChart* chart = SkyChartView()->chart();
        const qreal pixelsPerHour =
            std::abs(chart->mapToPosition({1, 0}, chart->series().front()).x() -
                     chart->mapToPosition({0, 0}, chart->series().front()).x());
        QVERIFY(pixelsPerHour > 10);
        const QPointF beside = clearStar + QPointF(12 / pixelsPerHour, 0);
        const QString besideTip = TipAt(SkyChartView(), beside, sky).offered;
        QVERIFY2(besideTip.isEmpty() || !besideTip.startsWith(expected.section(u'\n', 0, 0)),
                 qPrintable(besideTip));
        SkyBackgroundCheckBox()->click();
        QCOMPARE(TipAt(SkyChartView(), clearStar, sky).offered, QString());
        SkyBackgroundCheckBox()->click();
        QCOMPARE(TipAt(SkyChartView(), clearStar, sky).offered, expected);
    }

    // The box hides the whole background, the pupils' stars stay; a saved picture shows what
    // the chart shows.
    void boxHidesTheBackgroundOnScreenAndInPictures() {
        const QString withSky = InFolder(QStringLiteral("mit.png"));
        const QString withoutSky = InFolder(QStringLiteral("ohne.png"));
        FindClearStar();
        charts->SaveVisibleChart(withSky);
        SkyBackgroundCheckBox()->click();
        QVERIFY(!SkyBackgroundCheckBox()->isChecked());
        QCOMPARE(BackgroundStars(), 0);
        QCOMPARE(Drawn(SkyChartView(), "SkyBackground", "drawnLines"), 0);
        QCOMPARE(PupilsStars(SkyChartView()), 17);
        QVERIFY(!MagnitudeLimitBox()->isEnabled());
        QVERIFY(!Near(PixelAt(SkyChartView(), clearStar), clearStarGrey));
        charts->SaveVisibleChart(withoutSky);

        // Pictures are drawn at least 1600 pixels wide: the view's point at the picture's scale.
        QChart* chart = SkyChartView()->chart();
        const double scale = QImage(withSky).width() / static_cast<double>(SkyChartView()->width());
        const QPoint at = (QPointF(SkyChartView()->mapFromScene(
                               chart->mapToPosition(clearStar, chart->series().front()))) *
                           scale)
                              .toPoint();
        QVERIFY(Near(QImage(withSky).pixel(at), clearStarGrey));
        QVERIFY(!Near(QImage(withoutSky).pixel(at), clearStarGrey));

        // "Aktualisieren" keeps the choice.
        Click(Control<QPushButton>("RefreshButton"));
        QCOMPARE(BackgroundStars(), 0);
        SkyBackgroundCheckBox()->click();
        QVERIFY(MagnitudeLimitBox()->isEnabled());
        QCOMPARE(BackgroundStars(), StarsDownTo(5.0));
    }

    // The constellations' names stand out from the chart's background by at least 4.5 : 1, on
    // a light palette and on a dark one.
    void constellationNamesAreLegibleOnLightAndDarkCharts() {
        const QPalette light = window->palette();
        QPalette dark = light;
        dark.setColor(QPalette::Base, QColor(30, 30, 35));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        for (const QPalette& palette : {light, dark}) {
            window->setPalette(palette);
            Click(Control<QPushButton>("RefreshButton"));
            const QGraphicsObject* sky = Item(SkyChartView(), QStringLiteral("SkyBackground"));
            QVERIFY(sky != nullptr);
            QVERIFY(sky->property("drawnNames").toInt() > 80);
            const QColor names = sky->property("nameColour").value<QColor>();
            for (const QColor& background : BackgroundColours(SkyChartView()->chart())) {
                QVERIFY2(Contrast(names, background) >= 4.5,
                         qPrintable(QStringLiteral("%1 on %2: %3")
                                        .arg(names.name(), background.name())
                                        .arg(Contrast(names, background))));
            }
        }
        window->setPalette(light);
        Click(Control<QPushButton>("RefreshButton"));
    }

    void catalogueThatCannotBeReadIsNamed() {
        SkyBackgroundCheckBox()->setChecked(true);
        const QString empty = InFolder(QStringLiteral("leer"));
        QVERIFY(QDir().mkpath(empty));
        LookForSkyCatalogueIn(empty);
        Click(Control<QPushButton>("RefreshButton"));
        QVERIFY(SkyBackgroundMessageLabel()->isVisible());
        QCOMPARE(SkyBackgroundMessageLabel()->text(),
                 QStringLiteral("Kein Himmel im Hintergrund: Die Katalogdatei „") + empty +
                     QStringLiteral("/bright_stars.csv“ kann nicht gelesen werden: Datei nicht "
                                    "gefunden."));
        QCOMPARE(Item(SkyChartView(), QStringLiteral("SkyBackground")), nullptr);
        QCOMPARE(PupilsStars(SkyChartView()), 17);

        LookForSkyCatalogueIn(QString());
        Click(Control<QPushButton>("RefreshButton"));
        QVERIFY(!SkyBackgroundMessageLabel()->isVisible());
        QCOMPARE(BackgroundStars(), StarsDownTo(5.0));
    }

    // A message as long as a deep folder's path wraps within the window: the window keeps its
    // width, and its buttons stay in it.
    void aLongMessageWrapsWithinTheWindow() {
        const int widthBefore = window->width();
        const QString deep = InFolder(QStringLiteral("Ordner der Klasse 7b im Schuljahr 2025/") +
                                      QString(120, QLatin1Char('x')));
        QVERIFY(QDir().mkpath(deep));
        LookForSkyCatalogueIn(deep);
        Click(Control<QPushButton>("RefreshButton"));
        QVERIFY(SkyBackgroundMessageLabel()->isVisible());
        QVERIFY(SkyBackgroundMessageLabel()->text().contains(deep));
        QCOMPARE(SkyBackgroundMessageLabel()->toolTip(), SkyBackgroundMessageLabel()->text());
        QTest::qWait(50); // the layout settles
        QCOMPARE(window->width(), widthBefore);
        QVERIFY(window->minimumSizeHint().width() <= widthBefore);
        for (const char* name : {"RefreshButton", "CloseButton"}) {
            auto* button = Control<QPushButton>(name);
            const QRect shown(button->mapTo(window, QPoint(0, 0)), button->size());
            QVERIFY2(window->rect().contains(shown), name);
        }
        LookForSkyCatalogueIn(QString());
        Click(Control<QPushButton>("RefreshButton"));
    }

    // The regions lie behind the points: a point inside the main sequence shows its own colour,
    // a place inside the white dwarfs' band away from any point the band's shade.
    void regionsAreDrawnBehindThePoints() {
        Control<QTabWidget>("ChartTabs")->setCurrentIndex(1);
        QCOMPARE(RegionsCheckBox()->text(), QStringLiteral("Bereiche"));
        QVERIFY(RegionsCheckBox()->isChecked());
        QGraphicsObject* regions = Item(DiagramView(), QStringLiteral("HrRegions"));
        QVERIFY(regions != nullptr);
        QVERIFY(regions->zValue() < Item(DiagramView(), QStringLiteral("StarPoints"))->zValue());
        QCOMPARE(PupilsStars(DiagramView()), 17);
        auto* magnitudes =
            qobject_cast<QValueAxis*>(DiagramView()->chart()->axes(Qt::Vertical).front());
        QVERIFY(magnitudes->max() >= 16);
        QVERIFY(magnitudes->min() <= -8);

        const StarCharts data = ChartsOfRecords(ReadEveryRecord("sterne.txt"));
        const auto sirius =
            std::find_if(data.diagram.begin(), data.diagram.end(), [&](const DiagramPoint& star) {
                return data.Name(star.star) == "Sirius";
            });
        QVERIFY(sirius != data.diagram.end());
        const QPointF siriusAt(sirius->spectralPosition, sirius->absoluteMagnitude);
        const QRgb siriusColour =
            qRgb(sirius->colour.red, sirius->colour.green, sirius->colour.blue);
        QCOMPARE(PixelAt(DiagramView(), siriusAt), siriusColour);
        const QPointF whiteDwarfs(1.35, 10.6); // inside the band, off the grid
        const QRgb plotArea = qRgb(255, 255, 255);
        QVERIFY(PixelAt(DiagramView(), whiteDwarfs) != plotArea);

        RegionsCheckBox()->click();
        QCOMPARE(Item(DiagramView(), QStringLiteral("HrRegions")), nullptr);
        magnitudes = qobject_cast<QValueAxis*>(DiagramView()->chart()->axes(Qt::Vertical).front());
        QVERIFY(magnitudes->max() < 16);
        QCOMPARE(PupilsStars(DiagramView()), 17);
        QCOMPARE(PixelAt(DiagramView(), siriusAt), siriusColour);
        RegionsCheckBox()->click();
        QVERIFY(Item(DiagramView(), QStringLiteral("HrRegions")) != nullptr);
        QCOMPARE(PixelAt(DiagramView(), siriusAt), siriusColour);
    }
};

QTEST_MAIN(SkyBackgroundUiTest)
#include "sky_background_ui_test.moc"
