// The diagrams window for every pupil: its "Tabelle" for the example file, one row per star
// with the values the charts read, sorted by the values of numbers (not by their texts) through
// a click on a heading or, by keyboard, through "Sortieren nach", and back in the file's order;
// and the charts drawn dark on a dark palette.
#include <QAbstractAxis>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include "Unit2.h"
#include "charts/star_charts.h"
#include "example_folder.h"
#include "numeric/numbers.h"
#include "star_charts_module.h"
#include "star_database_window.h"
#include "stars/whole_files.h"
#include "ui_test_support.h"

namespace {

// The column of the table under this heading.
int Column(std::string_view heading) {
    const auto columns = ChartTableColumns();
    for (std::size_t index = 0; index < columns.size(); ++index) {
        if (columns[index].heading == heading) {
            return static_cast<int>(index);
        }
    }
    qFatal("no column %s", std::string(heading).c_str());
}

QString Cell(const QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
}

int RowCount(const QTableView* table) {
    return table->model()->rowCount();
}

QStringList Names(const QTableView* table) {
    QStringList names;
    for (int row = 0; row < RowCount(table); ++row) {
        names << Cell(table, row, Column("Name"));
    }
    return names;
}

double Number(const QString& text) {
    QString point = text;
    return point.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

class DiagramsAccessUiTest : public QObject {
    Q_OBJECT

private:
    ExampleFolder folder;
    StarCharts data;
    QWidget* window = nullptr;
    QTableView* table = nullptr;
    QComboBox* sortBox = nullptr;
    QStringList fileOrder;

private slots:
    void initTestCase() {
        QVERIFY(folder.Enter());
        data = ChartsOfRecords(ReadEveryRecord(ZENITOR_EXAMPLE_FILE));
        TForm2* form2 = ShowStarDatabase();
        QVERIFY(form2 != nullptr);
        window = OpenExampleStarCharts(form2);
        QVERIFY(window != nullptr);
        table = Find<QTableView>(window, "StarTable");
        sortBox = Find<QComboBox>(window, "StarTableSortBox");
        for (const StarTableRow& row : data.table) {
            fileOrder << QString::fromStdString(data.Name(row.star));
        }
    }

    void cleanupTestCase() { folder.Leave(); }

    // A tab of the diagrams' notebook, after the charts.
    void isATabAfterTheCharts() {
        auto* tabs = Find<QTabWidget>(window, "ChartTabs");
        const int tab = tabs->indexOf(Find<QWidget>(window, "StarTablePage"));
        QVERIFY(tab > tabs->indexOf(Find<QWidget>(window, "SkyChartPage")));
        QVERIFY(tab > tabs->indexOf(Find<QWidget>(window, "DiagramPage")));
        QCOMPARE(tabs->tabText(tab), QStringLiteral("Tabelle"));
        auto* save = Find<QPushButton>(window, "SaveImageButton");
        tabs->setCurrentIndex(tab);
        QTRY_VERIFY(table->isVisible());
        QVERIFY(!save->isEnabled()); // no picture to save here
        tabs->setCurrentIndex(0);
        QVERIFY(save->isEnabled());
        tabs->setCurrentIndex(tab);
    }

    // Every star of the example file, in the file's order, with its texts as typed (whatever
    // the regional settings) and the absolute magnitude the diagram places it at, in the
    // regional decimal separator.
    void rowsOfTheExampleFile() {
        QCOMPARE(RowCount(table), 17);
        QCOMPARE(Names(table), fileOrder);
        QCOMPARE(Cell(table, 0, Column("Name")), QStringLiteral("Sirius"));
        QCOMPARE(Cell(table, 0, Column("Rektaszension (h)")), QStringLiteral("6,75"));
        QCOMPARE(Cell(table, 0, Column("Deklination (°)")), QStringLiteral("-16,72"));
        QCOMPARE(Cell(table, 0, Column("Größenklasse")), QStringLiteral("-1,46"));
        QCOMPARE(Cell(table, 0, Column("Spektralklasse")), QStringLiteral("A1V"));
        QCOMPARE(Cell(table, 0, Column("Entfernung (pc)")), QStringLiteral("2,64"));
        QCOMPARE(Cell(table, 0, Column("absolute Helligkeit M")), Localized("1,43"));
        const char separator = ExpectedSeparator().toLatin1();
        for (int row = 0; row < RowCount(table); ++row) {
            const StarTableRow& star = data.table[static_cast<std::size_t>(row)];
            QVERIFY(star.absoluteMagnitude.has_value());
            QCOMPARE(
                Cell(table, row, Column("absolute Helligkeit M")),
                QString::fromStdString(FormatFixed(*star.absoluteMagnitude, 15, 2, separator)));
            QCOMPARE(Cell(table, row, Column("nicht darstellbar")),
                     QString()); // every star on both charts
        }
    }

    // Distances by value: 1,35 pc before 2,64 pc before 95 pc before 133 pc, where their texts
    // would put "133" before "2,64".
    void sortsByTheValueOfNumbers() {
        sortBox->setCurrentText(QStringLiteral("Entfernung (pc)"));
        QCOMPARE(Cell(table, 0, Column("Name")), QStringLiteral("Alpha Centauri"));
        QCOMPARE(Cell(table, 16, Column("Name")), QStringLiteral("Deneb"));
        for (int row = 1; row < RowCount(table); ++row) {
            QVERIFY2(Number(Cell(table, row - 1, Column("Entfernung (pc)"))) <=
                         Number(Cell(table, row, Column("Entfernung (pc)"))),
                     qPrintable(Cell(table, row, Column("Name"))));
        }
        // A second click on the heading turns the order round.
        table->horizontalHeader()->setSortIndicator(Column("Entfernung (pc)"), Qt::DescendingOrder);
        QCOMPARE(Cell(table, 0, Column("Name")), QStringLiteral("Deneb"));
        QCOMPARE(sortBox->currentText(), QStringLiteral("Entfernung (pc)"));
        // Spectral classes from the hot to the cool stars.
        sortBox->setCurrentText(QStringLiteral("Spektralklasse"));
        QCOMPARE(Cell(table, 0, Column("Spektralklasse")), QStringLiteral("B1III-IV"));
        QVERIFY(Cell(table, 16, Column("Spektralklasse")).startsWith(QStringLiteral("M1")));
        sortBox->setCurrentText(QStringLiteral("Reihenfolge der Datei"));
        QCOMPARE(Names(table), fileOrder);
    }

    // "Aktualisieren" keeps the order chosen.
    void refreshKeepsTheOrder() {
        sortBox->setCurrentText(QStringLiteral("Größenklasse"));
        Click(Find<QPushButton>(window, "RefreshButton"));
        QCOMPARE(RowCount(table), 17);
        QCOMPARE(Cell(table, 0, Column("Name")), QStringLiteral("Sirius"));
        QCOMPARE(Cell(table, 1, Column("Name")), QStringLiteral("Canopus"));
        QCOMPARE(Cell(table, 2, Column("Name")), QStringLiteral("Alpha Centauri"));
        sortBox->setCurrentIndex(0);
    }

    // On a dark palette the charts get its dark background and light texts; on a light one
    // they keep their own.
    void chartsFollowADarkPalette() {
        auto* sky = Find<QChartView>(window, "SkyChartView");
        QVERIFY(sky->chart()->backgroundBrush().color() != QColor(30, 30, 35));
        const QPalette light = window->palette();
        QPalette dark = light;
        dark.setColor(QPalette::Base, QColor(30, 30, 35));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        window->setPalette(dark);
        Click(Find<QPushButton>(window, "RefreshButton"));
        for (const char* name : {"SkyChartView", "DiagramView"}) {
            QChart* chart = Find<QChartView>(window, name)->chart();
            QCOMPARE(chart->backgroundBrush().color(), QColor(30, 30, 35));
            QCOMPARE(chart->titleBrush().color(), QColor(230, 230, 230));
            for (QAbstractAxis* axis : chart->axes()) {
                QCOMPARE(axis->labelsColor(), QColor(230, 230, 230));
            }
        }
        window->setPalette(light);
        Click(Find<QPushButton>(window, "RefreshButton"));
        QVERIFY(sky->chart()->backgroundBrush().color() != QColor(30, 30, 35));
    }
};

QTEST_MAIN(DiagramsAccessUiTest)
#include "diagrams_access_ui_test.moc"
