// The "Sterndiagramme" window: a sky chart and a Hertzsprung-Russell diagram of every star of
// the file bound in the star database, each with the stars that could not be placed. Created
// only when first opened, so that Qt Charts costs the program's start nothing.
#pragma once

#include <QString>
#include <QWidget>

class QChart;
class QChartView;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
struct StarCharts;
struct StarDatabase;

class StarChartsWindow : public QWidget {
    Q_OBJECT

public:
    // Reads the database's bound file only through a handle of its own.
    StarChartsWindow(const StarDatabase& database, QWidget* parent = nullptr);

    // Reads the bound file again and draws both charts; a file that cannot be read shows its
    // message above the charts, which are then empty.
    void Refresh();
    // Saves the chart of the visible tab: as SVG when the path ends in ".svg", else as PNG.
    // Raises a Failure when the file cannot be written.
    void SaveVisibleChart(const QString& path);

    // Handlers.
    void RefreshClick();   // "Aktualisieren"
    void SaveImageClick(); // "Bild speichern…"

    // Controls.
    QLabel* FileMessageLabel;
    QTabWidget* ChartTabs;
    QChartView* SkyChartView;
    QChartView* DiagramView;
    QListWidget* SkyLeftOutList;
    QListWidget* DiagramLeftOutList;
    QPushButton* RefreshButton;
    QPushButton* SaveImageButton;

private:
    // Every click runs its handler through the failure guard.
    template <void (StarChartsWindow::*Handler)()> void Guarded();
    QWidget* AddChartPage(const char* pageName, const char* title, QChartView*& view,
                          const char* viewName, QListWidget*& leftOut, const char* listName);
    void DrawSkyChart(const StarCharts& charts);
    void DrawDiagram(const StarCharts& charts);

    const StarDatabase& database_;
};
