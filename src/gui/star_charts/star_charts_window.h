// The "Sterndiagramme" window: a sky chart and a Hertzsprung-Russell diagram of every star of
// the file bound in the star database, each with the stars that could not be placed. Part of
// the module the program loads on first use.
#pragma once

#include <memory>

#include <QString>
#include <QWidget>

#include "charts/star_charts.h"
#include "failure_box.h"
#include "left_out_list_model.h"
#include "star_diagrams.h"

class ChartPagesDocument;
class QAbstractSeries;
class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QTabWidget;
class QToolButton;
class SkyBackgroundItem;
class StarTablePage;
struct StarDatabase;

class StarChartsWindow : public QWidget, public StarDiagrams {
    Q_OBJECT

public:
    // Reads the database's bound file only through a handle of its own.
    StarChartsWindow(const StarDatabase& database, QWidget* parent = nullptr);

    QWidget* Window() override;
    void Refresh() override;
    void SaveVisibleChart(const QString& path) override;

    // Handlers.
    void RefreshClick();         // "Aktualisieren"
    void SaveImageClick();       // "Bild speichern…"
    void PrintClick();           // "Drucken…", both charts
    void SavePdfClick();         // "Als PDF speichern…", both charts
    void SkyBackgroundClick();   // "Himmel im Hintergrund"
    void MagnitudeLimitChange(); // "Grenzgröße"
    void RegionsClick();         // "Bereiche"

    // Controls.
    QLabel* FileMessageLabel;
    QTabWidget* ChartTabs;
    QChartView* SkyChartView;
    QChartView* DiagramView;
    QListView* SkyLeftOutList; // a LeftOutListModel each
    QListView* DiagramLeftOutList;
    StarTablePage* TablePage; // "Tabelle"
    QPushButton* RefreshButton;
    QPushButton* SaveImageButton;
    QPushButton* PrintButton;   // "Drucken…"
    QPushButton* SavePdfButton; // "Als PDF speichern…"
    QPushButton* CloseButton;   // "Schließen", also Escape
    QToolButton* ZoomButton;    // "Größe: 100 %", the zoom of every window
    // The sky chart's background and the diagram's regions.
    QCheckBox* SkyBackgroundCheckBox;
    QLabel* MagnitudeLimitLabel;
    QComboBox* MagnitudeLimitBox;      // "4 mag", "5 mag", "6,5 mag"
    QLabel* SkyBackgroundMessageLabel; // why there is none, when the catalogue cannot be read
    QCheckBox* RegionsCheckBox;

private:
    // Every click runs its handler through the failure guard.
    template <void (StarChartsWindow::*Handler)()> void Guarded() {
        RunGuarded([this] { (this->*Handler)(); });
    }
    QWidget* AddChartPage(const char* pageName, const char* title, QChartView*& view,
                          const char* viewName, QListView*& leftOut, const char* listName,
                          LeftOutListModel::LeftOutStars stars);
    static LeftOutListModel& LeftOutOf(const QListView* list);
    void AddChartOptions(); // in star_charts_options.cpp, with their handlers
    void ChartTabChange();  // "Bild speichern…" saves a chart, so only while one is shown
    void DrawSkyChart(const StarCharts& charts);
    void AddSkyBackground(QChart* chart, QAbstractSeries* axesSeries);
    double ChosenMagnitudeLimit() const;
    void DrawDiagram(const StarCharts& charts);
    // Both charts as they are shown, under the file's name.
    ChartPagesDocument ChartPages() const;

    const StarDatabase& database_;
    std::shared_ptr<const StarCharts> charts_;   // as last read, shared with the table
    SkyBackgroundItem* skyBackground_ = nullptr; // on the sky chart shown, when there is one
};
