// The star diagrams of the example file as a class reads them: every star's name shown beside
// its point, over no other name and no point, or, where no place is free, in its point's
// tooltip; and the window closed with "Schließen" or Escape.
#include <vector>

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "Unit2.h"
#include "charts/star_charts.h"
#include "example_folder.h"
#include "star_charts_module.h"
#include "star_database_window.h"
#include "stars/whole_files.h"
#include "ui_test_support.h"

namespace {

// The names drawn on the chart, in the chart's coordinates.
std::vector<QRectF> DrawnNames(QChart* chart) {
    std::vector<QRectF> names;
    for (QGraphicsItem* item : chart->childItems()) {
        const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(item);
        if (text != nullptr && text->isVisible()) {
            names.push_back(text->mapRectToParent(text->boundingRect()));
        }
    }
    return names;
}

bool NameDrawn(QChart* chart, const QString& name) {
    for (QGraphicsItem* item : chart->childItems()) {
        const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(item);
        if (text != nullptr && text->isVisible() && text->text() == name) {
            return true;
        }
    }
    return false;
}

// A shown item at the point that gives the name as its tooltip.
bool NameInTooltipAt(QChart* chart, const QString& name, QPointF point) {
    for (QGraphicsItem* item : chart->childItems()) {
        if (item->isVisible() && item->toolTip() == name &&
            item->mapRectToParent(item->boundingRect()).contains(point)) {
            return true;
        }
    }
    return false;
}

} // namespace

class StarChartsNamesUiTest : public QObject {
    Q_OBJECT

private:
    TForm2* form2 = nullptr;
    QWidget* window = nullptr;
    ExampleFolder folder;
    StarCharts data;

    QChart* Chart(const char* view) { return Find<QChartView>(window, view)->chart(); }

    void OpenCharts() {
        form2->StarChartsAction->trigger();
        QTRY_VERIFY(window->isVisible());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // Shows the chart's tab; true once the chart has laid itself out in it.
    bool ShowChart(int tab, const char* view) {
        Find<QTabWidget>(window, "ChartTabs")->setCurrentIndex(tab);
        auto* chartView = Find<QChartView>(window, view);
        QChart* chart = chartView->chart();
        return QTest::qWaitFor([chart, chartView] {
            return chart->size().toSize() == chartView->size() &&
                   chart->plotArea().right() > chartView->width() / 2;
        });
    }

    // Every star named beside its point or in the point's tooltip; no two names drawn over each
    // other, and on the sky chart no name over a point.
    void ExpectEveryStarNamedWithoutOverlaps() {
        QVERIFY(ShowChart(0, "SkyChartView"));
        QChart* sky = Chart("SkyChartView");
        ExpectNoNamesOverlap(sky);
        for (const SkyPoint& star : data.sky) {
            const QString name = QString::fromStdString(data.Name(star.star));
            const QPointF at = sky->mapToPosition(QPointF(star.rightAscension, star.declination));
            const qreal half = star.dotDiameter / 2.0;
            const QRectF dot(at.x() - half, at.y() - half, star.dotDiameter, star.dotDiameter);
            for (const QRectF& drawn : DrawnNames(sky)) {
                QVERIFY2(!drawn.intersects(dot), qPrintable(name));
            }
            QVERIFY2(NameDrawn(sky, name) || NameInTooltipAt(sky, name, at), qPrintable(name));
        }
        QVERIFY(ShowChart(1, "DiagramView"));
        QChart* diagram = Chart("DiagramView");
        ExpectNoNamesOverlap(diagram);
        for (const DiagramPoint& star : data.diagram) {
            const QString name = QString::fromStdString(data.Name(star.star));
            const QPointF at =
                diagram->mapToPosition(QPointF(star.spectralPosition, star.absoluteMagnitude));
            QVERIFY2(NameDrawn(diagram, name) || NameInTooltipAt(diagram, name, at),
                     qPrintable(name));
        }
    }

    void ExpectNoNamesOverlap(QChart* chart) {
        const std::vector<QRectF> names = DrawnNames(chart);
        QVERIFY2(names.size() >= 2, qPrintable(chart->title()));
        for (std::size_t i = 0; i < names.size(); ++i) {
            for (std::size_t j = i + 1; j < names.size(); ++j) {
                QVERIFY2(!names[i].intersects(names[j]), qPrintable(chart->title()));
            }
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.Enter());
        data = ChartsOfRecords(ReadEveryRecord(ZENITOR_EXAMPLE_FILE));
        form2 = ShowStarDatabase();
        QVERIFY(form2 != nullptr);
        window = OpenExampleStarCharts(form2);
        QVERIFY(window != nullptr);
    }

    void cleanupTestCase() { folder.Leave(); }

    // The supergiants that stand close together in the diagram keep their names.
    void namesOverlapNothing() {
        ExpectEveryStarNamedWithoutOverlaps();
        QVERIFY(ShowChart(1, "DiagramView"));
        QChart* diagram = Chart("DiagramView");
        for (const char* name : {"Beteigeuze", "Antares", "Rigel", "Deneb"}) {
            QVERIFY2(NameDrawn(diagram, QString::fromUtf8(name)), name);
        }
    }

    // Where the window is too small for every name, the names that find no place are in their
    // points' tooltips; larger again, the names come back.
    void namesWithoutRoomGoIntoTooltips() {
        const QSize before = window->size();
        window->resize(560, 440);
        QVERIFY(ShowChart(0, "SkyChartView"));
        QTRY_VERIFY(Chart("SkyChartView")->plotArea().width() < 450);
        int inTooltips = 0;
        for (const SkyPoint& star : data.sky) {
            const QString name = QString::fromStdString(data.Name(star.star));
            inTooltips += NameDrawn(Chart("SkyChartView"), name) ? 0 : 1;
        }
        QVERIFY(inTooltips > 0);
        ExpectEveryStarNamedWithoutOverlaps();

        window->resize(before);
        QVERIFY(ShowChart(1, "DiagramView"));
        QTRY_VERIFY(Chart("DiagramView")->plotArea().width() > 300);
        ExpectEveryStarNamedWithoutOverlaps();
        QVERIFY(NameDrawn(Chart("DiagramView"), QStringLiteral("Antares")));
    }

    void schliessenClosesTheWindow() {
        auto* close = Find<QPushButton>(window, "CloseButton");
        QCOMPARE(close->text(), QString::fromUtf8("Schließen"));
        Click(close);
        QTRY_VERIFY(!window->isVisible());
        OpenCharts();
    }

    void escapeClosesTheWindow() {
        OpenCharts();
        Find<QTabWidget>(window, "ChartTabs")->setFocus();
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
    }
};

QTEST_MAIN(StarChartsNamesUiTest)
#include "star_charts_names_ui_test.moc"
