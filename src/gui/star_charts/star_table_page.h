// The diagrams window's "Tabelle": every star of the file in one row with the values the charts
// read from it and why a chart leaves it out. A screen reader reads the charts' stars here, and
// a pupil can check a point's values. Columns of numbers sort by their values, chosen by a click
// on a column's heading or, by keyboard, in "Sortieren nach".
#pragma once

#include <memory>

#include <QWidget>

#include "charts/star_charts.h"

class QComboBox;
class QTableView;
class StarTableModel;
class StarTableSortProxy;

class StarTablePage : public QWidget {
    Q_OBJECT

public:
    StarTablePage();

    // Shows the stars of the charts, sorted as the user chose.
    void Show(std::shared_ptr<const StarCharts> charts);

    QComboBox* SortBox; // "Reihenfolge der Datei", then the columns
    QTableView* Table;

private:
    void SortBoxChange();
    void HeadingClick(int column, Qt::SortOrder order);

    StarTableModel* model_;
    StarTableSortProxy* sorted_;
};
