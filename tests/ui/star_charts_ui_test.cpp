// The star diagrams opened from the star database window's "Extras" menu: the button's place,
// the database left exactly as it was, one point per star that can be placed, the stars that
// cannot, saving the chart as a picture, and a file that cannot be read. The tests share the
// one window and run in order, in a temporary folder that is the current folder.
#include <cstring>
#include <vector>

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "Unit2.h"
#include "database_snapshot.h"
#include "star_charts_window.h"
#include "stars/star_file.h"
#include "ui_test_support.h"

namespace {

// The points of the stars: the scatter series only, not the equator or the ecliptic.
int StarPoints(QChartView* view) {
    int points = 0;
    for (QAbstractSeries* series : view->chart()->series()) {
        if (auto* scatter = qobject_cast<QScatterSeries*>(series)) {
            points += scatter->count();
        }
    }
    return points;
}

QStringList Lines(const QListWidget* list) {
    QStringList lines;
    for (int row = 0; row < list->count(); ++row) {
        lines << list->item(row)->text();
    }
    return lines;
}

// The next control of the window that the tab key reaches, visible or not.
QWidget* NextTabStop(QWidget* window, QWidget* from) {
    QWidget* next = from->nextInFocusChain();
    while (next != from &&
           !(next->parentWidget() == window && (next->focusPolicy() & Qt::TabFocus))) {
        next = next->nextInFocusChain();
    }
    return next;
}

bool ShowsName(QChartView* view, const QString& name) {
    for (const QGraphicsItem* item : view->scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(item);
        if (text != nullptr && text->text() == name && text->isVisible()) {
            return true;
        }
    }
    return false;
}

} // namespace

class StarChartsUiTest : public QObject {
    Q_OBJECT

private:
    TForm2* form2 = nullptr;
    StarChartsWindow* charts = nullptr;
    QTemporaryDir folder;
    QString startFolder;
    const QString fileName = QStringLiteral("sterne.txt");

    // Every visible control of the database window other than the button itself.
    void ExpectExtrasButtonOverlapsNothing() {
        QVERIFY(form2->ExtrasButton->isVisible());
        for (const QWidget* other : form2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != form2->ExtrasButton && other->isVisible()) {
                QVERIFY2(!other->geometry().intersects(form2->ExtrasButton->geometry()),
                         qPrintable(other->objectName()));
            }
        }
        QVERIFY(form2->rect().contains(form2->ExtrasButton->geometry()));
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        startFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        // The example file with one more star whose texts cannot be read.
        QVERIFY(QFile::copy(QStringLiteral(ZENITOR_EXAMPLE_FILE), fileName));
        QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner);
        StarFile file;
        file.BindName(fileName.toStdString());
        Checked(file, [&] { file.OpenExisting(); });
        Checked(file, [&] { file.MoveTo(file.RecordCount()); });
        StarRecord bad{};
        bad.name.Set("Irrstern");
        bad.spectralClass.Set("Q5");
        bad.rightAscension.Set("abc");
        bad.declination.Set("10");
        bad.magnitude.Set("2");
        bad.distance.Set("10");
        bad.SetNorth(true);
        Checked(file, [&] { file.WriteNext(bad); });
        Checked(file, [&] { file.CloseStarFile(); });

        StartProgramOnce();
        form2 = qobject_cast<TForm2*>(Window("Form2"));
        QVERIFY(form2 != nullptr);
        Click(Find<QPushButton>(Window("Form1"), "Button1")); // "kleine Sterndatenbank"
        QTRY_VERIFY(form2->isVisible());
    }

    void cleanupTestCase() { QDir::setCurrent(startFolder); }

    void extrasButtonIsFreeLastAndWaitsForAFile() {
        QCOMPARE(form2->ExtrasButton->text(), QStringLiteral("Extras"));
        QCOMPARE(form2->ExtrasButton->menu(), form2->ExtrasMenu);
        QCOMPARE(form2->ExtrasMenu->actions().first(), form2->StarChartsAction);
        QCOMPARE(form2->StarChartsAction->text(), QString::fromUtf8("Sterndiagramme…"));
        // Last in the tab order: after the hint text, before the order starts again.
        QCOMPARE(NextTabStop(form2, form2->Memo1), form2->ExtrasButton);
        QCOMPARE(NextTabStop(form2, form2->ExtrasButton), form2->Button1);
        ExpectExtrasButtonOverlapsNothing(); // hint text shown
        QVERIFY(!form2->StarChartsAction->isEnabled());

        Click(form2->Button14);              // "Beispieldatei"
        ExpectExtrasButtonOverlapsNothing(); // table shown
        QVERIFY(form2->StarChartsAction->isEnabled());
    }

    void openingLeavesTheDatabaseAsItWas() {
        Click(form2->Button12); // ">"
        Click(form2->Button12);
        TypeInto(form2->Edit8, QStringLiteral("Wega"));
        const DatabaseSnapshot before = Snapshot(form2, fileName);
        QCOMPARE(before.position, 2);

        form2->StarChartsAction->trigger();
        charts = form2->findChild<StarChartsWindow*>(QStringLiteral("StarChartsWindow"));
        QVERIFY(charts != nullptr);
        QTRY_VERIFY(charts->isVisible());
        QCOMPARE(charts->windowTitle(), QStringLiteral("Sterndiagramme"));
        QVERIFY(Snapshot(form2, fileName) == before);

        Click(charts->RefreshButton); // "Aktualisieren"
        QVERIFY(Snapshot(form2, fileName) == before);
    }

    void onePointPerStarThatCanBePlaced() {
        QCOMPARE(charts->ChartTabs->tabText(0), QStringLiteral("Sternkarte"));
        QCOMPARE(charts->ChartTabs->tabText(1), QStringLiteral("Hertzsprung-Russell-Diagramm"));
        QCOMPARE(StarPoints(charts->SkyChartView), 17);
        QCOMPARE(StarPoints(charts->DiagramView), 17);
        QVERIFY(ShowsName(charts->SkyChartView, QStringLiteral("Sirius")));
        QVERIFY(!charts->FileMessageLabel->isVisible());
    }

    void starsThatCannotBePlacedAreListed() {
        QCOMPARE(Lines(charts->SkyLeftOutList),
                 QStringList{QStringLiteral("Irrstern: Rektaszension nicht lesbar")});
        QCOMPARE(Lines(charts->DiagramLeftOutList),
                 QStringList{QStringLiteral("Irrstern: Spektralklasse unbekannt")});
    }

    void savingWritesThePictureOfTheVisibleChart() {
        const QString png = folder.filePath(QStringLiteral("karte.png"));
        charts->SaveVisibleChart(png);
        const QImage image(png);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), charts->SkyChartView->size() * image.devicePixelRatio());

        charts->ChartTabs->setCurrentIndex(1);
        const QString svg = folder.filePath(QStringLiteral("diagramm.svg"));
        charts->SaveVisibleChart(svg);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<svg"));
    }

    void windowKeepsItsTabWhileHidden() {
        charts->hide();
        form2->StarChartsAction->trigger();
        QTRY_VERIFY(charts->isVisible());
        QCOMPARE(charts->ChartTabs->currentIndex(), 1);
    }

    void unreadableFileShowsItsMessage() {
        QVERIFY(QFile::rename(fileName, QStringLiteral("weg.txt")));
        Click(charts->RefreshButton);
        QVERIFY(charts->FileMessageLabel->isVisible());
        QCOMPARE(charts->FileMessageLabel->textFormat(), Qt::PlainText);
        QVERIFY(charts->FileMessageLabel->text().contains(QStringLiteral("Datei nicht gefunden")));
        QCOMPARE(StarPoints(charts->SkyChartView), 0);
        QVERIFY(QFile::rename(QStringLiteral("weg.txt"), fileName));
        Click(charts->RefreshButton);
        QVERIFY(!charts->FileMessageLabel->isVisible());
        QCOMPARE(StarPoints(charts->SkyChartView), 17);
    }
};

QTEST_MAIN(StarChartsUiTest)
#include "star_charts_ui_test.moc"
