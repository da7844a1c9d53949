// The "Sterndiagramme" window: a sky chart and a Hertzsprung-Russell diagram of every star of
// the file bound in the star database, each with the stars that could not be placed. Part of
// the module the program loads on first use.
#pragma once

#include <QString>
#include <QWidget>

#include "star_charts_module.h"

class QChart;
class QChartView;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
struct StarCharts;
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
    QPushButton* CloseButton; // "Schließen", also Escape

private:
    // Every click runs its handler through the failure guard.
    template <void (StarChartsWindow::*Handler)()> void Guarded();
    QWidget* AddChartPage(const char* pageName, const char* title, QChartView*& view,
                          const char* viewName, QListWidget*& leftOut, const char* listName);
    void DrawSkyChart(const StarCharts& charts);
    void DrawDiagram(const StarCharts& charts);

    const StarDatabase& database_;
};
