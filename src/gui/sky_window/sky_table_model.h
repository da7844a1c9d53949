// The window's table of the sky as a model: a row per object of the report, a column per
// SkyTableColumn, sorted through a proxy by each column's value. A step of the time changes
// the values in place, so that a selected row and the table's scrolling stay.
#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include "sky_view/shown_sky.h"

class SkyTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // What a column sorts by: its value, or its text where it has none.
    static constexpr int SortRole = Qt::UserRole;

    explicit SkyTableModel(QObject* parent = nullptr);

    // Shows the sky's report (null: nothing), which must stay until the next call.
    void Show(const ShownSky* sky);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const ShownSky* sky_ = nullptr;
    int rows_ = 0;
};

// Sorts by SkyTableModel::SortRole: numbers by value, texts by text, a row without a value
// after those with one, whichever the order.
class SkyTableSorting : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
