/*
 * Serves one chart's left-out stars as rows, read from shared StarCharts through a member pointer
 * fixed at construction; Show exchanges the charts as a whole.
 */
#include "left_out_list_model.h"

// Starts with empty charts, so that rowCount can dereference the pointer before the first Show.
LeftOutListModel::LeftOutListModel(LeftOutStars stars, QObject* parent)
    : QAbstractListModel(parent), stars_(stars), charts_(std::make_shared<StarCharts>()) {}

void LeftOutListModel::Show(std::shared_ptr<const StarCharts> charts) {
    beginResetModel();
    charts_ = std::move(charts);
    endResetModel();
}

int LeftOutListModel::rowCount(const QModelIndex& parent) const {
    // Rows of a flat list have no children, hence 0 under a valid parent.
    return parent.isValid() ? 0 : static_cast<int>(((*charts_).*stars_).size());
}

QVariant LeftOutListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    return Line(static_cast<std::size_t>(index.row()));
}

QString LeftOutListModel::Line(std::size_t row) const {
    return QString::fromStdString(charts_->LeftOutLine(((*charts_).*stars_).at(row)));
}
