/*
 * Serves a sky's report to the table view and orders its rows. The model keeps a pointer to the
 * sky and formats a cell when the view asks for it; the sorting proxy reads the same cells through
 * SortRole, which gives plain numbers where the column has them.
 */
#include "sky_table_model.h"

#include "regional_settings.h"
#include "sky_view/sky_table.h"
#include "sky_view/sky_texts.h"

namespace {} // namespace

SkyTableModel::SkyTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void SkyTableModel::Show(const ShownSky* sky) {
    const int rows = sky != nullptr ? static_cast<int>(sky->Report().objects.size()) : 0;
    // Compared with the stored count, not with the previous sky, which SkyWindow::MakeSky has
    // already destroyed by now. A different count needs a reset, which costs the view its
    // selection.
    if (rows != rows_) {
        beginResetModel();
        sky_ = sky;
        rows_ = rows;
        endResetModel();
        return;
    }
    sky_ = sky;
    // Without rows the last index would be row -1, which is no valid cell.
    if (rows_ > 0) {
        emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
    }
}

int SkyTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int SkyTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(SkyTableColumns().size());
}

QVariant SkyTableModel::data(const QModelIndex& index, int role) const {
    if (sky_ == nullptr || !index.isValid() || index.row() >= rows_) {
        return {};
    }
    const ObjectReport& object = sky_->Report().objects.at(static_cast<std::size_t>(index.row()));
    const SkyTableColumn& column = SkyTableColumns()[static_cast<std::size_t>(index.column())];
    const SkyTexts texts{RegionalDecimalSeparator(), sky_->Zone(), sky_->Day().day};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(column.text(object, texts));
    case Qt::ToolTipRole:
        return QString::fromStdString(ObjectTipText(object, texts));
    case Qt::TextAlignmentRole:
        return column.numbers ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                              : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case SortRole:
        // A column without a value function sorts by its text. One with a function but no value
        // for this object returns an invalid QVariant, which lessThan places last.
        if (column.value == nullptr) {
            return QString::fromStdString(column.text(object, texts));
        }
        if (const std::optional<double> value = column.value(object)) {
            return *value;
        }
        return {};
    default:
        return {};
    }
}

QVariant SkyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return QString::fromUtf8(SkyTableColumns()[static_cast<std::size_t>(section)].heading);
}

bool SkyTableSorting::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(SkyTableModel::SortRole);
    const QVariant b = right.data(SkyTableModel::SortRole);
    if (!a.isValid() || !b.isValid()) {
        // Without a value after those with one, in either order of the sorting.
        const bool ascending = sortOrder() == Qt::AscendingOrder;
        // The proxy reverses the comparison when descending, so the answer is reversed too:
        // ascending, a row with a value counts as less; descending, the one without does, and so
        // still ends up last. Two rows without a value are equal.
        return ascending ? a.isValid() && !b.isValid() : !a.isValid() && b.isValid();
    }
    // Compared as numbers 9 comes before 10; as text it would come after.
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double) {
        return a.toDouble() < b.toDouble();
    }
    return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
}
