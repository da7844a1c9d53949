// The zoom of every window: Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl with the wheel in any window
// make the fonts and the places and sizes of the controls of all three windows larger or
// smaller in proportion; a page made after the zoom is made at it; the "Größe" buttons offer the
// same; the zoom is remembered for the next start, which "--zoom" overrides; the diagrams'
// texts, lines and points grow with it and a saved picture is at least 1600 pixels wide.
//
// The test program runs itself as the next start of the program (see main below), in the same
// home folder, where Qt's test mode keeps the settings file.
#include <cmath>
#include <iostream>
#include <sstream>

#include <QAbstractSeries>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

#include "Unit1.h"
#include "Unit2.h"
#include "calculator_window.h"
#include "command_line.h"
#include "example_folder.h"
#include "pages/hubble_page.h"
#include "star_charts_module.h"
#include "star_database_window.h"
#include "startup.h"
#include "ui_test_support.h"
#include "window_zoom.h"

namespace {

// A control of each window as it is drawn at 100 %: its place and its font's height.
struct DrawnControl {
    const char* window;
    const char* name;
    QRect place;
    int fontPixels;
};

const DrawnControl DrawnControls[] = {
    {"Form1", "Button1", {32, 8, 185, 33}, 13},   // "kleine Sterndatenbank"
    {"Form2", "Button8", {584, 376, 73, 25}, 13}, // "Ende"
    {"Form3", "Label1", {8, 8, 120, 16}, 11},     // "Entfernung" on "trigonometrisch"
};

// The environment variable by which the test program runs as the program's next start, and what
// that start is told to do.
constexpr char ChildStep[] = "ZENITOR_ZOOM_TEST_STEP";
constexpr char ChildZoom[] = "ZENITOR_ZOOM_TEST_START";

QWidget* ControlOf(const DrawnControl& control) {
    return Find<QWidget>(Window(control.window), control.name);
}

int FontPixels(const QWidget* widget) {
    return QFontInfo(widget->font()).pixelSize();
}

// The place at the zoom, each edge within a pixel of the drawn one times the factor.
bool ZoomedPlace(const QRect& shown, const QRect& drawn, double factor) {
    const auto near = [factor](int zoomed, int drawnEdge) {
        return std::abs(zoomed - drawnEdge * factor) <= 1;
    };
    return near(shown.left(), drawn.left()) && near(shown.top(), drawn.top()) &&
           near(shown.right() + 1, drawn.right() + 1) &&
           near(shown.bottom() + 1, drawn.bottom() + 1);
}

QString Described(const QWidget* widget) {
    QString text;
    QDebug(&text) << widget->objectName() << widget->geometry() << FontPixels(widget);
    return text;
}

void PressInWindow(const char* window, Qt::Key key) {
    QWidget* shown = Window(window);
    QWidget* target = shown->focusWidget() != nullptr ? shown->focusWidget() : shown;
    QTest::keyClick(target, key, Qt::ControlModifier);
}

void TurnWheel(QWidget* widget, int angle, Qt::KeyboardModifiers modifiers) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// The program's next start, in the same home and configuration folder: started at the size
// given (or the one remembered), it says the zoom and the height of "Ende"'s font; told to
// zoom, it presses Ctrl+Plus twice in the star database first.
int RunAsNextStart() {
    QStandardPaths::setTestModeEnabled(true);
    const QByteArray zoom = qgetenv(ChildZoom);
    CreateWindows(zoom.isEmpty() ? std::nullopt : std::optional(zoom.toInt()));
    auto* form2 = qobject_cast<TForm2*>(Window("Form2"));
    form2->show();
    if (!QTest::qWaitForWindowExposed(form2)) {
        return 1;
    }
    if (qgetenv(ChildStep) == "zoom") {
        QTest::keyClick(form2->Button8, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(form2->Button8, Qt::Key_Plus, Qt::ControlModifier);
    }
    std::cout << "zoom " << ZoomPercent() << " font " << FontPixels(form2->Button8) << " width "
              << form2->Button8->width() << std::endl;
    return 0;
}

// A chart's look: the width of a line, the size of a marker, the height of the title's, of a
// star's name's and of the constellations' names' font.
struct ChartLook {
    qreal lineWidth = 0;
    qreal markerSize = 0;
    int titlePixels = 0;
    int namePixels = 0;
    int constellationPixels = 0;
};

QChart* ChartOf(QWidget* window, const char* view) {
    return Find<QChartView>(window, view)->chart();
}

ChartLook LookOf(QWidget* window) {
    ChartLook look;
    QChart* sky = ChartOf(window, "SkyChartView");
    for (QAbstractSeries* series : sky->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series)) {
            look.lineWidth = std::max(look.lineWidth, line->pen().widthF());
        }
    }
    QChart* diagram = ChartOf(window, "DiagramView");
    for (QAbstractSeries* series : diagram->series()) {
        if (auto* points = qobject_cast<QScatterSeries*>(series)) {
            look.markerSize = std::max(look.markerSize, points->markerSize());
        }
    }
    look.titlePixels = QFontInfo(sky->titleFont()).pixelSize();
    for (QGraphicsItem* item : sky->childItems()) {
        if (auto* name = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
            look.namePixels = QFontInfo(name->font()).pixelSize();
        }
    }
    for (QGraphicsItem* item : sky->scene()->items()) {
        const QGraphicsObject* object = item->toGraphicsObject();
        if (object != nullptr && object->objectName() == QLatin1String("SkyBackground")) {
            look.constellationPixels =
                QFontInfo(object->property("nameFont").value<QFont>()).pixelSize();
        }
    }
    return look;
}

} // namespace

class ZoomUiTest : public QObject {
    Q_OBJECT

private:
    ExampleFolder folder;
    TForm2* form2 = nullptr;
    QWidget* form3 = nullptr;

    QByteArray NextStart(const QByteArray& step, const QByteArray& zoom = {}) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildStep), QString::fromLatin1(step));
        if (!zoom.isEmpty()) {
            environment.insert(QString::fromLatin1(ChildZoom), QString::fromLatin1(zoom));
        }
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            return "failed: " + child.readAllStandardError();
        }
        return child.readAllStandardOutput().trimmed();
    }

    void ExpectEveryWindowAt(double factor) {
        for (const DrawnControl& drawn : DrawnControls) {
            const QWidget* control = ControlOf(drawn);
            QVERIFY2(ZoomedPlace(control->geometry(), drawn.place, factor),
                     qPrintable(Described(control)));
            QVERIFY2(std::abs(FontPixels(control) - drawn.fontPixels * factor) <= 1,
                     qPrintable(Described(control)));
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.Enter());
        form2 = ShowStarDatabase();
        QVERIFY(form2 != nullptr);
        form3 = ShowCalculator();
        QVERIFY(form3 != nullptr);
        ShowPage(form3, TrigonometricPage());
        QCOMPARE(ZoomPercent(), 100);
    }

    void cleanup() { ChooseZoom(100); }

    void cleanupTestCase() { folder.Leave(); }

    // The keys pressed in any of the windows zoom all three, step by step, and Ctrl+0 brings
    // every place and font back as drawn.
    void keysZoomEveryWindowInProportion_data() {
        QTest::addColumn<QString>("window");
        for (const DrawnControl& drawn : DrawnControls) {
            QTest::newRow(drawn.window) << QString::fromLatin1(drawn.window);
        }
    }

    void keysZoomEveryWindowInProportion() {
        QFETCH(QString, window);
        const QByteArray name = window.toLatin1();
        ExpectEveryWindowAt(1);
        PressInWindow(name.constData(), Qt::Key_Plus);
        QCOMPARE(ZoomPercent(), 125);
        ExpectEveryWindowAt(1.25);
        PressInWindow(name.constData(), Qt::Key_Plus);
        PressInWindow(name.constData(), Qt::Key_Plus);
        QCOMPARE(ZoomPercent(), 175);
        ExpectEveryWindowAt(1.75);
        PressInWindow(name.constData(), Qt::Key_Minus);
        QCOMPARE(ZoomPercent(), 150);
        ExpectEveryWindowAt(1.5);
        PressInWindow(name.constData(), Qt::Key_0);
        QCOMPARE(ZoomPercent(), 100);
        for (const DrawnControl& drawn : DrawnControls) {
            QCOMPARE(ControlOf(drawn)->geometry(), drawn.place);
            QCOMPARE(FontPixels(ControlOf(drawn)), drawn.fontPixels);
        }
    }

    // The zoom stops at its ends.
    void keysStopAt100And250() {
        PressInWindow("Form1", Qt::Key_Minus);
        QCOMPARE(ZoomPercent(), 100);
        for (int press = 0; press < 8; ++press) {
            PressInWindow("Form1", Qt::Key_Plus);
        }
        QCOMPARE(ZoomPercent(), 250);
        ExpectEveryWindowAt(2.5);
    }

    // A notch of the wheel with Ctrl is a step, a touchpad's smaller turns add up to one; the
    // wheel without Ctrl zooms nothing.
    void ctrlWheelZoomsInSteps() {
        QWidget* field = form2->Edit1;
        TurnWheel(field, 120, Qt::ControlModifier);
        QCOMPARE(ZoomPercent(), 125);
        TurnWheel(field, 60, Qt::ControlModifier);
        QCOMPARE(ZoomPercent(), 125);
        TurnWheel(field, 60, Qt::ControlModifier);
        QCOMPARE(ZoomPercent(), 150);
        ExpectEveryWindowAt(1.5);
        TurnWheel(Find<QWidget>(form3, "Label1"), -120, Qt::ControlModifier);
        QCOMPARE(ZoomPercent(), 125);
        TurnWheel(field, 120, Qt::NoModifier);
        QCOMPARE(ZoomPercent(), 125);
        ExpectEveryWindowAt(1.25);
    }

    // A page whose controls are made when it is first shown is made at the zoom in force: the
    // star-to-star page's "Löschen", drawn at 288, 2 with 75 × 23 in the window's 11-pixel font;
    // on a page laid out from its description, "Start" (at least 89 pixels wide, 11 pixels
    // bold) and the page's margins of 6 pixels.
    void pageMadeAfterTheZoomIsZoomed() {
        ChooseZoom(150);
        QWidget* page = ShowPage(form3, StarToStarPage());
        QVERIFY(page != nullptr);
        QWidget* clear = Find<QWidget>(page, "Button1");
        QTRY_VERIFY(clear->isVisible());
        QVERIFY2(ZoomedPlace(clear->geometry(), QRect(288, 2, 75, 23), 1.5),
                 qPrintable(Described(clear)));
        QVERIFY2(std::abs(FontPixels(clear) - 16.5) <= 1, qPrintable(Described(clear)));

        QWidget* described = ShowPage(form3, HubblePage());
        QVERIFY(described != nullptr);
        const std::string startName(HubblePage().startButton);
        QWidget* start = Find<QWidget>(described, startName.c_str());
        QTRY_VERIFY(start->isVisible());
        QCOMPARE(start->minimumWidth(), qRound(89 * 1.5));
        QVERIFY2(std::abs(FontPixels(start) - 16.5) <= 1, qPrintable(Described(start)));
        QCOMPARE(described->layout()->contentsMargins().left(), 9);

        ChooseZoom(100);
        QCOMPARE(clear->geometry(), QRect(288, 2, 75, 23));
        QCOMPARE(FontPixels(clear), 11);
        QCOMPARE(start->minimumWidth(), 89);
        QCOMPARE(FontPixels(start), 11);
        QCOMPARE(described->layout()->contentsMargins().left(), 6);
        ShowPage(form3, TrigonometricPage());
    }

    // A result drawn in a smaller font to fit its field whole stays whole at every zoom, in the
    // same share of the field's own font, which typing brings back at the zoom.
    void resultDrawnSmallerStaysWhole() {
        QWidget* page = ShowPage(form3, BothMagnitudesPage());
        for (QLineEdit* field : page->findChildren<QLineEdit*>()) {
            field->clear();
        }
        TypeInto(Find<QLineEdit>(page, "Edit14"), Localized("-1,46"));
        TypeInto(Find<QLineEdit>(page, "Edit15"), Localized("1,42"));
        auto* result = Find<QLineEdit>(page, "Edit17");
        const int own = FontPixels(result);
        Click(Find<QPushButton>(page, "Button8"));
        const int shrunk = FontPixels(result);
        QVERIFY2(shrunk < own, qPrintable(result->text()));
        for (const int percent : {150, 200, 250, 100}) {
            ChooseZoom(percent);
            const double factor = percent / 100.0;
            const int drawn = FontPixels(result);
            QVERIFY2(std::abs(drawn - shrunk * factor) <= factor + 1,
                     qPrintable(QStringLiteral("%1 %: %2 px").arg(percent).arg(drawn)));
            QVERIFY2(result->fontMetrics().horizontalAdvance(result->text()) < result->width(),
                     qPrintable(QString::number(percent)));
        }
        QCOMPARE(FontPixels(result), shrunk);
        ChooseZoom(200);
        TypeInto(result, QStringLiteral("12"));
        QVERIFY2(std::abs(FontPixels(result) - own * 2) <= 1, qPrintable(Described(result)));
        ChooseZoom(100);
        QCOMPARE(FontPixels(result), own);
        ShowPage(form3, TrigonometricPage());
    }

    // The diagrams grow with the zoom: their texts, lines and points, drawn anew; a picture is
    // at least 1600 pixels wide, or as wide as the chart is shown, in the screen's pixels.
    void diagramsGrowWithTheZoom() {
        QWidget* charts = OpenExampleStarCharts(form2);
        QVERIFY(charts != nullptr);
        const ChartLook drawn = LookOf(charts);
        QVERIFY(drawn.lineWidth > 0 && drawn.markerSize > 0 && drawn.namePixels > 0 &&
                drawn.constellationPixels > 0);
        QWidget* refresh = Find<QWidget>(charts, "RefreshButton");
        const int buttonPixels = FontPixels(refresh);
        ChooseZoom(200);
        // The window, made at 100 %, follows as well.
        QVERIFY2(std::abs(FontPixels(refresh) - buttonPixels * 2) <= 1,
                 qPrintable(QString::number(FontPixels(refresh))));
        const ChartLook zoomed = LookOf(charts);
        QCOMPARE(zoomed.lineWidth, drawn.lineWidth * 2);
        QCOMPARE(zoomed.markerSize, drawn.markerSize * 2);
        QVERIFY2(std::abs(zoomed.titlePixels - drawn.titlePixels * 2) <= 1,
                 qPrintable(QString::number(zoomed.titlePixels)));
        QVERIFY2(std::abs(zoomed.namePixels - drawn.namePixels * 2) <= 1,
                 qPrintable(QString::number(zoomed.namePixels)));
        QVERIFY2(std::abs(zoomed.constellationPixels - drawn.constellationPixels * 2) <= 1,
                 qPrintable(QString::number(zoomed.constellationPixels)));
        ChooseZoom(100);
        QCOMPARE(LookOf(charts).markerSize, drawn.markerSize);
        QCOMPARE(FontPixels(refresh), buttonPixels);
        charts->close();
    }

    // On the screen of two device pixels to the pixel (screens/hidpi.json), a picture of a
    // chart shown 1600 pixels wide or more is twice its size.
    void picturesAreAtLeast1600PixelsWide() {
        QWidget* charts = OpenExampleStarCharts(form2);
        QVERIFY(charts != nullptr);
        auto* diagrams = dynamic_cast<StarDiagrams*>(charts);
        QVERIFY(diagrams != nullptr);
        QWidget* view = Find<QWidget>(charts, "SkyChartView");
        if (view->screen()->name() == QLatin1String("HiDpi")) {
            QCOMPARE(view->devicePixelRatioF(), 2.0);
        }
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("bild.png"));
        const QSize before = charts->size();
        for (const int width : {700, 2100}) {
            charts->resize(width, 700);
            QTRY_COMPARE(charts->width(), width);
            diagrams->SaveVisibleChart(path);
            const QImage picture(path);
            const double ratio = view->devicePixelRatioF();
            const QSize shown = view->size();
            if (shown.width() * ratio >= 1600) {
                QCOMPARE(picture.size(), shown * ratio);
            } else {
                QCOMPARE(picture.size(),
                         QSize(1600, qRound(shown.height() * 1600.0 / shown.width())));
            }
        }
        QVERIFY(view->width() * view->devicePixelRatioF() >= 1600);
        charts->resize(before);
        charts->close();
    }

    // The window "Sternhimmel", made at 150 %, is made as it is made at 100 % and then zoomed:
    // its slider as wide as 24 average characters of the desktop's font at 150 %; its chart
    // draws in the window's font, its table's rows are one and a half lines of it, at every
    // zoom.
    void skyWindowFollowsTheZoom() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            QVERIFY2(widget->objectName() != QLatin1String("SkyWindow"), "made before the test");
        }
        const QFont desktop = QApplication::font();
        const int desktopPixels = QFontInfo(desktop).pixelSize();
        const int sliderWidth = QFontMetrics(desktop).averageCharWidth() * 24;
        ChooseZoom(150);
        ShowSkyWindow();
        QWidget* sky = Window("SkyWindow");
        QTRY_VERIFY(sky->isVisible());
        QVERIFY(Find<QToolButton>(sky, "ZoomButton")->isVisible());
        QWidget* slider = Find<QWidget>(sky, "DaySlider");
        QVERIFY2(std::abs(slider->minimumWidth() - sliderWidth * 1.5) <= 2,
                 qPrintable(QString::number(slider->minimumWidth())));
        for (const int percent : {150, 200, 100}) {
            ChooseZoom(percent);
            const double factor = percent / 100.0;
            QWidget* chart = Find<QWidget>(sky, "SkyChart");
            QVERIFY2(std::abs(FontPixels(chart) - desktopPixels * factor) <= 1,
                     qPrintable(QStringLiteral("%1 %: %2").arg(percent).arg(FontPixels(chart))));
            auto* table = Find<QTableView>(sky, "SkyTable");
            QCOMPARE(table->verticalHeader()->defaultSectionSize(),
                     sky->fontMetrics().height() * 3 / 2);
        }
        QVERIFY2(std::abs(slider->minimumWidth() - sliderWidth) <= 2,
                 qPrintable(QString::number(slider->minimumWidth())));
        sky->close();
    }

    // "Größe" in each window: its menu zooms every window, and every button shows the size.
    void zoomButtonsOfferTheSteps() {
        for (const char* name : {"Form1", "Form2", "Form3"}) {
            auto* button = Find<QToolButton>(Window(name), "ZoomButton");
            QVERIFY2(button->isVisible(), name);
            QMenu* menu = button->menu();
            QVERIFY(menu != nullptr);
            auto* step = menu->findChild<QAction*>(QStringLiteral("Zoom175Action"));
            QVERIFY(step != nullptr);
            step->trigger();
            QCOMPARE(ZoomPercent(), 175);
            ExpectEveryWindowAt(1.75);
            menu->findChild<QAction*>(QStringLiteral("ZoomOutAction"))->trigger();
            QCOMPARE(ZoomPercent(), 150);
            menu->findChild<QAction*>(QStringLiteral("ZoomNormalAction"))->trigger();
            QCOMPARE(ZoomPercent(), 100);
        }
        ChooseZoom(200);
        QCOMPARE(Find<QToolButton>(Window("Form2"), "ZoomButton")->text(),
                 QString::fromUtf8("Größe: 200 %"));
        QCOMPARE(Find<QToolButton>(Window("Form3"), "ZoomButton")->text(),
                 QString::fromUtf8("Größe: 200 %"));
        auto* small = Find<QToolButton>(Window("Form1"), "ZoomButton");
        QCOMPARE(small->text(), QStringLiteral("200 %"));
        QCOMPARE(small->accessibleName(), QString::fromUtf8("Größe aller Fenster: 200 %"));
    }

    // The buttons lie where the windows as drawn have nothing: they overlap no control that is
    // shown, and lie within the window.
    void zoomButtonsOverlapNothing() {
        for (const char* name : {"Form1", "Form2"}) {
            auto* button = Find<QToolButton>(Window(name), "ZoomButton");
            const QWidget* contents = button->parentWidget();
            QVERIFY(contents->rect().contains(button->geometry()));
            for (const QWidget* other :
                 contents->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other != button && other->isVisible()) {
                    QVERIFY2(!other->geometry().intersects(button->geometry()),
                             qPrintable(other->objectName()));
                }
            }
        }
    }

    // Ctrl+Plus pressed twice in one start is the size of the next, in every window;
    // "--zoom 175" starts at that size and leaves the one remembered.
    void zoomIsRememberedForTheNextStart() {
        QCOMPARE(NextStart("zoom"), QByteArray("zoom 150 font 20 width 110"));
        QCOMPARE(NextStart("report"), QByteArray("zoom 150 font 20 width 110"));
        QCOMPARE(NextStart("report", "175"), QByteArray("zoom 175 font 23 width 128"));
        QCOMPARE(NextStart("report"), QByteArray("zoom 150 font 20 width 110"));
        QSettings settings(
            QDir::home().filePath(QStringLiteral(".qttest/config/zenitor/zenitor.conf")),
            QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Ansicht/Zoom")).toInt(), 150);
    }

    // "--zoom PERCENT" or "--zoom=PERCENT" is taken out of the command line; a size that is no
    // whole number from 100 to 250 ends the program with a German message and status 2.
    void zoomOptionOfTheCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("percent"); // 0: none
        QTest::addColumn<int>("status");  // 0: the program starts
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("said");
        const QString expects =
            QString::fromUtf8("zenitor: --zoom erwartet eine Größe in Prozent von 100 bis 250");
        QTest::newRow("given") << QStringList{"-style", "Fusion", "--zoom", "175", "x"} << 175 << 0
                               << QStringList{"-style", "Fusion", "x"} << QString();
        QTest::newRow("with =") << QStringList{"--zoom=125%"} << 125 << 0 << QStringList{}
                                << QString();
        QTest::newRow("none") << QStringList{"--weiter"} << 0 << 0 << QStringList{"--weiter"}
                              << QString();
        QTest::newRow("too large") << QStringList{"--zoom", "300"} << 0 << 2 << QStringList{}
                                   << expects + QStringLiteral(", nicht \"300\".\n");
        QTest::newRow("no number") << QStringList{"--zoom=1,5"} << 0 << 2 << QStringList{}
                                   << expects + QStringLiteral(", nicht \"1,5\".\n");
        QTest::newRow("escaped") << QStringList{"--zoom", "\x1B[2J"} << 0 << 2 << QStringList{}
                                 << expects + QStringLiteral(", nicht \"\\x1B[2J\".\n");
        QTest::newRow("missing") << QStringList{"--zoom"} << 0 << 2 << QStringList{}
                                 << expects + QStringLiteral(".\n");
    }

    void zoomOptionOfTheCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, percent);
        QFETCH(int, status);
        QFETCH(QStringList, left);
        QFETCH(QString, said);
        std::vector<QByteArray> texts{QByteArray("zenitor")};
        for (const QString& argument : arguments) {
            texts.push_back(argument.toUtf8());
        }
        std::vector<char*> argv;
        for (QByteArray& text : texts) {
            argv.push_back(text.data());
        }
        argv.push_back(nullptr);
        int argc = static_cast<int>(texts.size());
        std::ostringstream stderrText;
        std::streambuf* before = std::cerr.rdbuf(stderrText.rdbuf());
        const ZoomChoice choice = TakeZoomOption(argc, argv.data());
        std::cerr.rdbuf(before);
        QCOMPARE(choice.percent.value_or(0), percent);
        QCOMPARE(choice.exitStatus.value_or(0), status);
        QCOMPARE(QString::fromStdString(stderrText.str()), said);
        if (status == 0) {
            QStringList remaining;
            for (int index = 1; index < argc; ++index) {
                remaining << QString::fromUtf8(argv[static_cast<std::size_t>(index)]);
            }
            QCOMPARE(remaining, left);
            QVERIFY(argv[static_cast<std::size_t>(argc)] == nullptr);
        }
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(ChildStep)) {
        return RunAsNextStart();
    }
    ZoomUiTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "zoom_ui_test.moc"
