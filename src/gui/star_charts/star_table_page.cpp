#include "star_table_page.h"

#include <string_view>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "star_table_model.h"

namespace {} // namespace

StarTablePage::StarTablePage() {
    setObjectName(QStringLiteral("StarTablePage"));
    auto* sortLabel = new QLabel(QStringLiteral("&Sortieren nach:"), this);
    sortLabel->setObjectName(QStringLiteral("StarTableSortLabel"));
    SortBox = new QComboBox(this);
    SortBox->setObjectName(QStringLiteral("StarTableSortBox"));
    SortBox->addItem(QStringLiteral("Reihenfolge der Datei"));
    for (const ChartTableColumn& column : ChartTableColumns()) {
        SortBox->addItem(QString::fromUtf8(column.heading));
    }
    sortLabel->setBuddy(SortBox);

    model_ = new StarTableModel(this);
    sorted_ = new StarTableSortProxy(model_, this);
    Table = new QTableView(this);
    Table->setObjectName(QStringLiteral("StarTable"));
    Table->setModel(sorted_);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setTabKeyNavigation(false); // Tab leaves the table for the window's buttons
    Table->verticalHeader()->hide();
    // Rows of one height, never measured: a file may hold a million stars.
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->setWordWrap(false);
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

void StarTablePage::Show(std::shared_ptr<const StarCharts> charts) {
    // The proxy keeps its column and order and sorts the new rows by them.
    model_->Show(std::move(charts));
    // From the texts of a sample of rows (Qt's view measures at most a thousand).
    Table->resizeColumnsToContents();
}

// "Sortieren nach": the file's order, or a column ascending.
void StarTablePage::SortBoxChange() {
    // Entry 4 gives column 3, entry 0 gives -1. Only the indicator is set; its signal runs
    // HeadingClick, which does the sorting.
    Table->horizontalHeader()->setSortIndicator(SortBox->currentIndex() - 1, Qt::AscendingOrder);
}

// A click on a heading sorts by its column, a second one the other way round.
void StarTablePage::HeadingClick(int column, Qt::SortOrder order) {
    const QSignalBlocker blocker(SortBox);
    SortBox->setCurrentIndex(column + 1);
    sorted_->sort(column, order); // -1: the file's order
}
