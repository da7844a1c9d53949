// What the program and the "Sterndiagramme" module know of each other: the window the module
// makes, and the one function it exports to make it.
#pragma once

#include <QString>

class QWidget;
struct StarDatabase;

// What the program uses of the window. The window belongs to its Qt parent, which deletes it.
class StarDiagrams {
public:
    virtual QWidget* Window() = 0;
    // Reads the bound file again and draws both charts; a file that cannot be read shows its
    // message above the charts, which are then empty.
    virtual void Refresh() = 0;
    // Saves the chart of the visible tab: as SVG when the path ends in ".svg", else as PNG.
    // Raises a Failure when the file cannot be written.
    virtual void SaveVisibleChart(const QString& path) = 0;

protected:
    ~StarDiagrams() = default;
};

// The function the module exports under StarChartsEntryName: a new, hidden window that reads
// the database's bound file only through a handle of its own.
using NewStarChartsWindowFunction = StarDiagrams* (*)(const StarDatabase& database,
                                                      QWidget* parent);
inline constexpr char StarChartsEntryName[] = "zenitor_new_star_charts_window";
