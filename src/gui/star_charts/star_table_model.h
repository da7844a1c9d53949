// The "Tabelle" of the diagrams window as a model over the charts' records: a row per star,
// its texts read from its record when a cell is shown, so that the table holds nothing per
// star of its own; and the proxy that sorts it by the keys of a column, computed once per
// sorting (values, or the ranks of the texts), never by comparing texts or variants.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include "charts/star_charts.h"

class StarTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit StarTableModel(QObject* parent = nullptr);

    // Shows the stars of these charts, all rows anew.
    void Show(std::shared_ptr<const StarCharts> charts);
    const StarCharts& Charts() const { return *charts_; }
    // Changes with every Show: the keys of a sorting belong to one set of charts.
    std::uint64_t Generation() const { return generation_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const StarCharts> charts_;
    std::uint64_t generation_ = 0;
    char separator_;
};

class StarTableSortProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit StarTableSortProxy(StarTableModel* source, QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // The keys of the column for the model's charts, made when first needed.
    const std::vector<double>& KeysOf(int column) const;

    StarTableModel* source_;
    mutable std::vector<double> keys_;
    mutable int keysColumn_ = -1;
    mutable std::uint64_t keysGeneration_ = 0;
};
