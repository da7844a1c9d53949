// The list under a chart of the stars it cannot place, as a model over the charts: a row per
// star, its line ("Sirius: Entfernung fehlt") made when the row is shown, so that a file whose
// every star is left out costs the list nothing per star of its own.
#pragma once

#include <memory>
#include <vector>

#include <QAbstractListModel>

#include "charts/star_charts.h"

class LeftOutListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The stars left out of one chart: a member of StarCharts, such as &StarCharts::skyLeftOut.
    using LeftOutStars = std::vector<LeftOutStar> StarCharts::*;

    LeftOutListModel(LeftOutStars stars, QObject* parent = nullptr);

    // Lists the stars of these charts, all rows anew.
    void Show(std::shared_ptr<const StarCharts> charts);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The line of a row, as the list shows it and the printed pages list it.
    QString Line(std::size_t row) const;

private:
    LeftOutStars stars_;
    std::shared_ptr<const StarCharts> charts_;
};
