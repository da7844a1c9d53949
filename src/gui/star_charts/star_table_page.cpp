#include "star_table_page.h"

#include <array>
#include <optional>
#include <string>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "numeric/numbers.h"
#include "regional_settings.h"

namespace {

constexpr int SortValueRole = Qt::UserRole;

// A cell that sorts by the value read from its text; cells without a value come after those
// with one.
class ValueItem : public QTableWidgetItem {
public:
    ValueItem(const QString& text, std::optional<double> value) : QTableWidgetItem(text) {
        if (value) {
            setData(SortValueRole, *value);
        }
    }

    bool operator<(const QTableWidgetItem& other) const override {
        const QVariant mine = data(SortValueRole);
        const QVariant theirs = other.data(SortValueRole);
        if (!mine.isValid() || !theirs.isValid()) {
            return mine.isValid() && !theirs.isValid();
        }
        return mine.toDouble() < theirs.toDouble();
    }
};

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

StarTablePage::StarTablePage() {
    setObjectName(QStringLiteral("StarTablePage"));
    auto* sortLabel = new QLabel(QStringLiteral("&Sortieren nach:"), this);
    sortLabel->setObjectName(QStringLiteral("StarTableSortLabel"));
    SortBox = new QComboBox(this);
    SortBox->setObjectName(QStringLiteral("StarTableSortBox"));
    SortBox->addItem(QStringLiteral("Reihenfolge der Datei"));
    QStringList headings;
    for (const ChartTableColumn& column : ChartTableColumns()) {
        headings << FromUtf8(column.heading);
        SortBox->addItem(headings.back());
    }
    sortLabel->setBuddy(SortBox);

    Table = new QTableWidget(0, static_cast<int>(ChartTableColumns().size()), this);
    Table->setObjectName(QStringLiteral("StarTable"));
    Table->setHorizontalHeaderLabels(headings);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setTabKeyNavigation(false); // Tab leaves the table for the window's buttons
    Table->verticalHeader()->hide();
    QHeaderView* header = Table->horizontalHeader();
    header->setStretchLastSection(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    Table->setAccessibleName(QStringLiteral("Tabelle der Sterne"));
    Table->setAccessibleDescription(
        QStringLiteral("Jeder Stern der Datei mit den Werten der Diagramme und dem Grund, wo er "
                       "nicht darstellbar ist."));

    auto* sortRow = new QHBoxLayout;
    sortRow->addWidget(sortLabel);
    sortRow->addWidget(SortBox);
    sortRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sortRow);
    layout->addWidget(Table, 1);

    connect(SortBox, &QComboBox::currentIndexChanged, this, &StarTablePage::SortBoxChange);
    connect(header, &QHeaderView::sortIndicatorChanged, this, &StarTablePage::HeadingClick);
}

void StarTablePage::Show(const std::vector<StarTableRow>& rows) {
    rows_ = rows;
    Fill();
    const QHeaderView* header = Table->horizontalHeader();
    if (header->sortIndicatorSection() >= 0) {
        Table->sortItems(header->sortIndicatorSection(), header->sortIndicatorOrder());
    }
}

void StarTablePage::Fill() {
    Table->clearContents();
    Table->setRowCount(static_cast<int>(rows_.size()));
    const char separator = RegionalDecimalSeparator();
    for (int index = 0; index < static_cast<int>(rows_.size()); ++index) {
        const StarTableRow& row = rows_[static_cast<std::size_t>(index)];
        int column = 0;
        for (const ChartTableColumn& shown : ChartTableColumns()) {
            const QString text = FromUtf8(shown.text(row, separator));
            Table->setItem(index, column++,
                           shown.value != nullptr ? new ValueItem(text, shown.value(row))
                                                  : new QTableWidgetItem(text));
        }
    }
    Table->resizeColumnsToContents();
}

// "Sortieren nach": the file's order, or a column ascending.
void StarTablePage::SortBoxChange() {
    Table->horizontalHeader()->setSortIndicator(SortBox->currentIndex() - 1, Qt::AscendingOrder);
}

// A click on a heading sorts by its column, a second one the other way round.
void StarTablePage::HeadingClick(int column, Qt::SortOrder order) {
    const QSignalBlocker blocker(SortBox);
    SortBox->setCurrentIndex(column + 1);
    if (column < 0) {
        Fill();
    } else {
        Table->sortItems(column, order);
    }
}
