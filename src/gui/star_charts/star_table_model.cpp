/*
 * Turns the charts' star records into cell texts and lets a proxy sort the rows by number. Show
 * swaps in a set of charts and raises the generation; data then makes a text on request through
 * its column's text function. While sorting, lessThan takes its numbers from KeysOf, which
 * computes them again when the column or the generation has changed.
 */
#include "star_table_model.h"

#include <string>

#include "regional_settings.h"

StarTableModel::StarTableModel(QObject* parent)
    : QAbstractTableModel(parent), charts_(std::make_shared<const StarCharts>()),
      separator_(RegionalDecimalSeparator()) {}

// The charts must not be null, as rowCount and data read through the pointer unchecked; the
// constructor's empty StarCharts keeps this rule before the first call.
void StarTableModel::Show(std::shared_ptr<const StarCharts> charts) {
    beginResetModel();
    charts_ = std::move(charts);
    // Raised before endResetModel, whose signal can set a proxy sorting: it must not find the keys
    // of the old charts still valid.
    ++generation_;
    endResetModel();
}

int StarTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(charts_->table.size());
}

int StarTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ChartTableColumns().size());
}

QVariant StarTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    const StarTableRow& row = charts_->table.at(static_cast<std::size_t>(index.row()));
    const ChartTableColumn& column = ChartTableColumns()[static_cast<std::size_t>(index.column())];
    return QString::fromStdString(column.text(*charts_, row, separator_));
}

QVariant StarTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const std::string_view heading = ChartTableColumns()[static_cast<std::size_t>(section)].heading;
    return QString::fromUtf8(heading.data(), static_cast<qsizetype>(heading.size()));
}

StarTableSortProxy::StarTableSortProxy(StarTableModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), source_(source) {
    setSourceModel(source);
}

const std::vector<double>& StarTableSortProxy::KeysOf(int column) const {
    if (column != keysColumn_ || source_->Generation() != keysGeneration_) {
        keys_ = ChartTableSortKeys(source_->Charts(), static_cast<std::size_t>(column));
        keysColumn_ = column;
        keysGeneration_ = source_->Generation();
    }
    return keys_;
}

bool StarTableSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // Both indexes belong to the source model, so their rows count in the charts' table, as the
    // keys do, whatever order the view shows.
    const std::vector<double>& keys = KeysOf(left.column());
    return SortKeyLess(keys[static_cast<std::size_t>(left.row())],
                       keys[static_cast<std::size_t>(right.row())]);
}
