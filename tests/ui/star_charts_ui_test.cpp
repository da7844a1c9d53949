// The star diagrams opened from the star database window's "Extras" menu: the button's place,
// a missing or broken module, the database left exactly as it was, one point per star that can
// be placed, the stars that cannot, saving the chart as a picture, and a file that cannot be
// read. The tests share the one window, in a temporary folder that is the current folder; each
// opens the diagrams of the example file it needs. The module's test comes before any opening,
// since the module, once loaded, stays.
#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include <QAbstractItemView>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGraphicsObject>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "Unit2.h"
#include "charts/star_charts.h"
#include "database_snapshot.h"
#include "star_charts_module.h"
#include "star_database_window.h"
#include "stars/star_file.h"
#include "stars/whole_files.h"
#include "ui_test_support.h"

namespace {

// The points of the stars as the chart draws them, not the equator or the ecliptic.
int StarPoints(QGraphicsView* view) {
    int points = 0;
    for (QGraphicsItem* item : view->scene()->items()) {
        const QGraphicsObject* object = item->toGraphicsObject();
        if (object != nullptr && object->objectName() == QStringLiteral("StarPoints")) {
            points += object->property("drawnPoints").toInt();
        }
    }
    return points;
}

QStringList Lines(const QAbstractItemView* list) {
    QStringList lines;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        lines << list->model()->index(row, 0).data().toString();
    }
    return lines;
}

// The next control beside this one that the tab key reaches, visible or not.
QWidget* NextTabStop(QWidget* from) {
    QWidget* next = from->nextInFocusChain();
    while (next != from && !(next->parentWidget() == from->parentWidget() &&
                             (next->focusPolicy() & Qt::TabFocus))) {
        next = next->nextInFocusChain();
    }
    return next;
}

bool Contains(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

bool ShowsName(QGraphicsView* view, const QString& name) {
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
    StarDiagrams* charts = nullptr;
    QWidget* window = nullptr;
    QTemporaryDir folder;
    QString startFolder;
    const QString fileName = QStringLiteral("sterne.txt");

    template <class T> T* Control(const char* name) { return Find<T>(window, name); }
    QPushButton* RefreshButton() { return Control<QPushButton>("RefreshButton"); }
    QTabWidget* ChartTabs() { return Control<QTabWidget>("ChartTabs"); }
    QGraphicsView* SkyChartView() { return Control<QGraphicsView>("SkyChartView"); }
    QGraphicsView* DiagramView() { return Control<QGraphicsView>("DiagramView"); }
    QAbstractItemView* SkyLeftOutList() { return Control<QAbstractItemView>("SkyLeftOutList"); }
    QAbstractItemView* DiagramLeftOutList() {
        return Control<QAbstractItemView>("DiagramLeftOutList");
    }
    QLabel* FileMessageLabel() { return Control<QLabel>("FileMessageLabel"); }

    // "Beispieldatei", then "Sterndiagramme…": the window, shown, with the file read afresh.
    bool OpenCharts() {
        window = OpenExampleStarCharts(form2);
        charts = form2->OpenedStarCharts();
        return window != nullptr;
    }

    // Every visible control of the database window other than the button itself.
    void ExpectExtrasButtonOverlapsNothing() {
        QVERIFY(form2->ExtrasButton->isVisible());
        const QWidget* controls = form2->ExtrasButton->parentWidget();
        for (const QWidget* other : controls->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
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

        form2 = ShowStarDatabase();
        QVERIFY(form2 != nullptr);
    }

    void cleanupTestCase() { QDir::setCurrent(startFolder); }

    void extrasButtonIsFreeLastAndWaitsForAFile() {
        QCOMPARE(form2->ExtrasButton->text(), QStringLiteral("Extras"));
        QCOMPARE(form2->ExtrasButton->menu(), form2->ExtrasMenu);
        QVERIFY(form2->ExtrasMenu->actions().contains(form2->StarChartsAction));
        QCOMPARE(form2->StarChartsAction->text(), QString::fromUtf8("Sterndiagramme…"));
        // Last in the tab order with the zoom's "Größe" after it: after the hint text, before
        // the order starts again.
        QCOMPARE(NextTabStop(form2->Memo1), form2->ExtrasButton);
        QCOMPARE(NextTabStop(form2->ExtrasButton), form2->ZoomButton);
        QCOMPARE(NextTabStop(form2->ZoomButton), form2->Button1);
        ExpectExtrasButtonOverlapsNothing(); // hint text shown
        QVERIFY(!form2->StarChartsAction->isEnabled());

        Click(form2->Button14);              // "Beispieldatei"
        ExpectExtrasButtonOverlapsNothing(); // table shown
        QVERIFY(form2->StarChartsAction->isEnabled());
    }

    // Until the window's module is found, loads and has its entry, the menu entry gives a German
    // message naming it.
    void missingOrBrokenModuleGivesItsMessage() {
        const QString missing = folder.filePath(QStringLiteral("fehlt.so"));
        const QString broken = folder.filePath(QStringLiteral("kaputt.so"));
        QFile bytes(broken);
        QVERIFY(bytes.open(QIODevice::WriteOnly));
        for (int byte = 0; byte < 4096; ++byte) {
            bytes.putChar(static_cast<char>(byte * 97 % 251));
        }
        bytes.close();
        // A library that loads but is not the module.
        const QString other =
            QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
        QVERIFY(QFile::exists(other));
        Click(form2->Button14); // "Beispieldatei"
        for (const QString& module : {missing, broken, other}) {
            LookForStarChartsModuleAt(module);
            const FailureBoxSeen box =
                ExpectFailureBox([this] { form2->StarChartsAction->trigger(); });
            QVERIFY(box.shown);
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.text, QStringLiteral("Die Sterndiagramme können nicht geöffnet werden: "
                                              "Der Programmteil ") +
                                   module + QStringLiteral(" fehlt oder ist beschädigt."));
            QVERIFY(form2->OpenedStarCharts() == nullptr);
        }
        LookForStarChartsModuleAt(QString());
    }

    void openingLeavesTheDatabaseAsItWas() {
        Click(form2->Button14); // "Beispieldatei"
        Click(form2->Button12); // ">"
        Click(form2->Button12);
        TypeInto(form2->Edit8, QStringLiteral("Wega"));
        const DatabaseSnapshot before = Snapshot(form2, fileName);
        QCOMPARE(before.position, 2);

        form2->StarChartsAction->trigger();
        charts = form2->OpenedStarCharts();
        QVERIFY(charts != nullptr);
        window = charts->Window();
        QCOMPARE(window, form2->findChild<QWidget*>(QStringLiteral("StarChartsWindow")));
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Sterndiagramme"));
        QVERIFY(Snapshot(form2, fileName) == before);

        Click(RefreshButton()); // "Aktualisieren"
        QVERIFY(Snapshot(form2, fileName) == before);
    }

    void onePointPerStarThatCanBePlaced() {
        QVERIFY(OpenCharts());
        QCOMPARE(ChartTabs()->tabText(0), QStringLiteral("Sternkarte"));
        QCOMPARE(ChartTabs()->tabText(1), QStringLiteral("Hertzsprung-Russell-Diagramm"));
        QCOMPARE(StarPoints(SkyChartView()), 17);
        QCOMPARE(StarPoints(DiagramView()), 17);
        QVERIFY(ShowsName(SkyChartView(), QStringLiteral("Sirius")));
        QVERIFY(!FileMessageLabel()->isVisible());
    }

    // The pole star's dot stands where the axes put its coordinates, also after the window grew
    // and moved it out of the plot area it had before.
    void pointsFollowTheAxes() {
        QVERIFY(OpenCharts());
        ChartTabs()->setCurrentIndex(0);
        const StarCharts data = ChartsOfRecords(ReadEveryRecord(fileName.toStdString()));
        const auto polaris =
            std::find_if(data.sky.begin(), data.sky.end(), [&](const SkyPoint& star) {
                return data.Name(star.star) == "Polarstern";
            });
        QVERIFY(polaris != data.sky.end());
        const QPointF value(polaris->rightAscension, polaris->declination);
        auto* view = qobject_cast<QChartView*>(SkyChartView());
        QVERIFY(view != nullptr);
        const auto dotAtPolaris = [&] {
            const QPoint at = view->mapFromScene(view->chart()->mapToPosition(value));
            return view->grab().toImage().pixel(at) == qRgb(20, 30, 90);
        };
        QVERIFY(dotAtPolaris());
        const QSize before = view->size();
        window->resize(window->size() + QSize(200, 120));
        QTRY_VERIFY(view->size() != before);
        QTRY_VERIFY(dotAtPolaris());
    }

    void starsThatCannotBePlacedAreListed() {
        QVERIFY(OpenCharts());
        QCOMPARE(Lines(SkyLeftOutList()),
                 QStringList{QStringLiteral("Irrstern: Rektaszension nicht lesbar")});
        QCOMPARE(Lines(DiagramLeftOutList()),
                 QStringList{QStringLiteral("Irrstern: Spektralklasse unbekannt")});
    }

    // Both kinds of picture show the stars: the PNG has pixels of the sky chart's dots, the
    // SVG the fill of the A stars (Sirius, Wega, ...) of the diagram.
    void savingWritesThePictureOfTheVisibleChart() {
        QVERIFY(OpenCharts());
        ChartTabs()->setCurrentIndex(0);
        const QString png = folder.filePath(QStringLiteral("karte.png"));
        charts->SaveVisibleChart(png);
        const QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!image.isNull());
        // Shown less than 1600 pixels wide, the chart is drawn 1600 wide at its proportions.
        const QSize shown = SkyChartView()->size();
        QVERIFY(shown.width() * SkyChartView()->devicePixelRatioF() < 1600);
        QCOMPARE(image.size(), QSize(1600, qRound(shown.height() * 1600.0 / shown.width())));
        QVERIFY(Contains(image, qRgb(20, 30, 90)));

        ChartTabs()->setCurrentIndex(1);
        const QString svg = folder.filePath(QStringLiteral("diagramm.svg"));
        charts->SaveVisibleChart(svg);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("<svg"));
        const Rgb a = SpectralColour(2);
        QVERIFY(text.contains(QColor(a.red, a.green, a.blue).name().toLatin1()));
    }

    void windowKeepsItsTabWhileHidden() {
        QVERIFY(OpenCharts());
        ChartTabs()->setCurrentIndex(1);
        window->hide();
        form2->StarChartsAction->trigger();
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(ChartTabs()->currentIndex(), 1);
    }

    // A chart no longer shown is freed: after "Aktualisieren", after the window is opened again
    // and after "Bereiche" draws the diagram anew, the charts shown before are gone.
    void chartsNoLongerShownAreFreed() {
        QVERIFY(OpenCharts());
        auto* sky = qobject_cast<QChartView*>(SkyChartView());
        auto* diagram = qobject_cast<QChartView*>(DiagramView());
        QVERIFY(sky != nullptr && diagram != nullptr);
        auto* regions = Control<QCheckBox>("RegionsCheckBox");
        const std::vector<std::pair<const char*, std::function<void()>>> steps = {
            {"Aktualisieren", [this] { Click(RefreshButton()); }},
            {"opened again", [this] { form2->StarChartsAction->trigger(); }},
            {"Bereiche", [regions] { regions->click(); }},
            {"Bereiche again", [regions] { regions->click(); }},
        };
        for (const auto& [step, run] : steps) {
            const QPointer<QChart> skyBefore = sky->chart();
            const QPointer<QChart> diagramBefore = diagram->chart();
            run();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(diagramBefore.isNull(), step);
            QVERIFY2(sky->chart() != nullptr && diagram->chart() != nullptr, step);
            if (std::strcmp(step, "Aktualisieren") == 0 || std::strcmp(step, "opened again") == 0) {
                QVERIFY2(skyBefore.isNull(), step);
            }
        }
        QCOMPARE(StarPoints(SkyChartView()), 17);
        QCOMPARE(StarPoints(DiagramView()), 17);
    }

    // A file of more than 20,000 stars is read under a progress dialog; its "Abbrechen" leaves
    // the window showing what it showed, and the file as it was.
    void cancelledReadingLeavesTheWindowAsItWas() {
        QVERIFY(OpenCharts());
        const std::string many = folder.filePath(QStringLiteral("viele.txt")).toStdString();
        std::vector<StarRecord> records(60'000, ReadEveryRecord(fileName.toStdString()).front());
        WriteEveryRecord(many, records);
        const std::string bytes = ReadWholeFile(many);
        const std::string bound = form2->Database().StarFile.BoundName();
        form2->Database().StarFile.BindName(many);
        const bool cancelled = CancelProgressOf([this] { Click(RefreshButton()); });
        form2->Database().StarFile.BindName(bound);
        QVERIFY(cancelled);
        QCOMPARE(StarPoints(SkyChartView()), 17);
        QCOMPARE(Control<QAbstractItemView>("StarTable")->model()->rowCount(), 18);
        QCOMPARE(ReadWholeFile(many), bytes);
    }

    void unreadableFileShowsItsMessage() {
        QVERIFY(OpenCharts());
        QVERIFY(QFile::rename(fileName, QStringLiteral("weg.txt")));
        Click(RefreshButton());
        QVERIFY(FileMessageLabel()->isVisible());
        QCOMPARE(FileMessageLabel()->textFormat(), Qt::PlainText);
        QVERIFY(FileMessageLabel()->text().contains(QStringLiteral("Datei nicht gefunden")));
        QCOMPARE(StarPoints(SkyChartView()), 0);
        QVERIFY(QFile::rename(QStringLiteral("weg.txt"), fileName));
        Click(RefreshButton());
        QVERIFY(!FileMessageLabel()->isVisible());
        QCOMPARE(StarPoints(SkyChartView()), 17);
    }
};

QTEST_MAIN(StarChartsUiTest)
#include "star_charts_ui_test.moc"
