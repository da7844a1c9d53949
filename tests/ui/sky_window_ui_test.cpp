// The window "Sternhimmel": the place found as one types, the steps of the time by buttons and
// keys, the table against the core, the round chart's stars where the core puts them and what
// it draws, the refused local times with their two choices, the place remembered in the
// settings file, pictures and PDF files by the replacing rule, and the ways into the window:
// the calculator's button, the database's "Extras" and a double click in the main window's
// calendar, which changes nothing of the calendar.
#include <cmath>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include "Unit1.h"
#include "Unit2.h"
#include "catalogue/sky_catalogue.h"
#include "example_folder.h"
#include "horizon_chart_view.h"
#include "installed_sky_catalogue.h"
#include "place_search_field.h"
#include "program_settings.h"
#include "read_only_calendar.h"
#include "regional_settings.h"
#include "sky/sky_report.h"
#include "sky_view/sky_table.h"
#include "sky_view/sky_texts.h"
#include "sky_window.h"
#include "star_database_window.h"
#include "stars/star_file_system.h"
#include "stars/windows1252.h"
#include "startup.h"
#include "typed_place_dialog.h"
#include "ui_test_support.h"

namespace {

const std::vector<Place>& DataPlaces() {
    static const std::vector<Place> places =
        ReadPlaces(std::string(ZENITOR_DATA_FOLDER) + "/places.csv");
    return places;
}

const Place& DataPlace(const char* name) {
    static const PlaceSearch search(DataPlaces());
    const Place* place = search.FindPlace(name);
    if (place == nullptr) {
        qFatal("no place %s", name);
    }
    return *place;
}

CivilDateTime Local(int year, int month, int day, int hour, int minute) {
    return {{year, month, day}, {hour, minute, 0}};
}

std::int64_t UtcOf(const char* place, const CivilDateTime& local) {
    return InstantOfLocalTime(TimeZone::Load(DataPlace(place).zone), local);
}

const CatalogueStar& CatalogueStarNumber(int hr) {
    for (const CatalogueStar& star : InstalledSkyCatalogue().stars) {
        if (star.hr == hr) {
            return star;
        }
    }
    qFatal("no star HR %d", hr);
}

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

QPushButton* StepButton(SkyWindow* window, const char* caption) {
    for (QPushButton* button : window->StepButtons) {
        if (button->text() == QString::fromUtf8(caption)) {
            return button;
        }
    }
    qFatal("no step %s", caption);
}

// The palette of a dark desktop.
QPalette DarkPalette(QPalette palette) {
    palette.setColor(QPalette::Window, QColor(40, 40, 45));
    palette.setColor(QPalette::Base, QColor(25, 25, 30));
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    return palette;
}

} // namespace

class SkyWindowUiTest : public QObject {
    Q_OBJECT

private:
    ExampleFolder folder;
    SkyWindow* sky = nullptr;

    QString Path(const char* name) const {
        return QDir::current().absoluteFilePath(QString::fromUtf8(name));
    }

    // The place typed into the field and taken with Return, as a user chooses it.
    void ChoosePlace(const char* typed) {
        TypeInto(sky->PlaceField, QString::fromUtf8(typed));
        QTest::keyClick(sky->PlaceField, Qt::Key_Return);
    }

    // The place, then the day at 21:00 as the calendar's double click opens it, then the time.
    void ShowAt(const char* place, const CivilDateTime& local) {
        ChoosePlace(place);
        QCOMPARE(QString::fromStdString(sky->Sky()->Where().name), QString::fromUtf8(place));
        sky->ShowEvening(QDate(local.date.year, local.date.month, local.date.day));
        sky->TimeField->setTime(QTime(local.time.hour, local.time.minute));
        QCOMPARE(sky->Sky()->Utc(), UtcOf(place, local));
    }

    std::int64_t Shown() const { return sky->Sky()->Utc(); }

private slots:
    void initTestCase() {
        QVERIFY(folder.Enter());
        StartProgramOnce();
        ShowSkyWindow();
        sky = qobject_cast<SkyWindow*>(Window("SkyWindow"));
        QVERIFY(sky != nullptr);
        QTRY_VERIFY(sky->isVisible());
        QVERIFY2(sky->Sky() != nullptr, qPrintable(sky->MessageLabel->text()));
    }

    void cleanupTestCase() { folder.Leave(); }

    // "Zur" offers Zürich first, "Muenchen" München; Return takes the best; a text that finds
    // nothing is told and leaves the place.
    void thePlaceIsFoundAsOneTypes() {
        TypeInto(sky->PlaceField, QStringLiteral("Zur"));
        QVERIFY(!sky->PlaceField->Offered().isEmpty());
        QCOMPARE(sky->PlaceField->Offered().first(), QStringLiteral("Zürich"));
        QTest::keyClick(sky->PlaceField, Qt::Key_Return);
        QTRY_COMPARE(QString::fromStdString(sky->Sky()->Where().name), QStringLiteral("Zürich"));
        QCOMPARE(QString::fromStdString(sky->Sky()->Zone().Name()),
                 QStringLiteral("Europe/Zurich"));
        QCOMPARE(sky->PlaceField->text(), QStringLiteral("Zürich"));

        ChoosePlace("Muenchen");
        QCOMPARE(QString::fromStdString(sky->Sky()->Where().name), QStringLiteral("München"));
        QVERIFY(!sky->MessageLabel->isVisible());

        ChoosePlace("Atlantis");
        QCOMPARE(QString::fromStdString(sky->Sky()->Where().name), QStringLiteral("München"));
        QVERIFY(sky->MessageLabel->isVisible());
        QVERIFY2(sky->MessageLabel->text().contains(QStringLiteral("Kein Ort „Atlantis“")),
                 qPrintable(sky->MessageLabel->text()));
        ChoosePlace("Wien");
        QVERIFY(!sky->MessageLabel->isVisible());
    }

    // A place off the list by latitude, longitude, elevation and zone: Windhoek's winter sky,
    // the Moon's events and the southern pole's stars circumpolar.
    void aPlaceOffTheListIsTypedWithItsZone() {
        AnswerOwnDialog([&] { Click(sky->OtherPlaceButton); }, QStringLiteral("TypedPlaceDialog"),
                        [](QDialog& dialog) {
                            auto& typed = static_cast<TypedPlaceDialog&>(dialog);
                            typed.LatitudeField->setText(Localized("-22,56"));
                            typed.LongitudeField->setText(Localized("17,08"));
                            typed.ElevationField->setText(QStringLiteral("1656"));
                            typed.ZoneField->setText(QStringLiteral("Africa/Windhoek"));
                            typed.TakeClick();
                        });
        const Place& place = sky->Sky()->Where();
        QCOMPARE(place.latitude, -22.56);
        QCOMPARE(place.longitude, 17.08);
        QCOMPARE(QString::fromStdString(place.zone), QStringLiteral("Africa/Windhoek"));
        QCOMPARE(sky->PlaceField->text(), Localized("22,56") + QStringLiteral("° S, ") +
                                              Localized("17,08") + QStringLiteral("° O"));
        ChoosePlace("Wien");
    }

    // Buttons and keys step the time: minutes and hours in time itself, days to the same clock
    // time; PgUp/PgDn wherever the focus is, with Ctrl a day.
    void theTimeStepsByButtonsAndKeys() {
        ShowAt("Berlin", Local(2024, 8, 12, 21, 0));
        const std::int64_t start = Shown();
        Click(StepButton(sky, "+1 h"));
        QCOMPARE(Shown(), start + 3600);
        Click(StepButton(sky, "−10 min"));
        QCOMPARE(Shown(), start + 3000);
        Click(StepButton(sky, "+10 min"));
        Click(StepButton(sky, "−1 h"));
        QCOMPARE(Shown(), start);
        Click(StepButton(sky, "+1 Tag"));
        QCOMPARE(Shown(), start + 86400);
        QCOMPARE(sky->DateField->date(), QDate(2024, 8, 13));
        QCOMPARE(sky->TimeField->time(), QTime(21, 0));
        Click(StepButton(sky, "−1 Tag"));
        QCOMPARE(Shown(), start);

        const struct {
            QWidget* focus;
            QKeyCombination key;
            std::int64_t step;
        } keys[] = {{sky->TimeField, Qt::Key_PageUp, 3600},
                    {sky->SkyTable, Qt::Key_PageDown, -3600},
                    {sky->DaySlider, Qt::CTRL | Qt::Key_PageUp, 86400},
                    {sky->PlaceField, Qt::CTRL | Qt::Key_PageDown, -86400},
                    {sky->DateField, Qt::Key_PageDown, -3600},
                    {sky->MagnitudeLimitBox, Qt::Key_PageUp, 3600}};
        for (const auto& key : keys) {
            const std::int64_t before = Shown();
            key.focus->setFocus();
            QTest::keyClick(key.focus, key.key.key(), key.key.keyboardModifiers());
            QVERIFY2(Shown() == before + key.step, qPrintable(key.focus->objectName()));
        }
        QCOMPARE(Shown(), start);

        // The slider runs over the day from its midnight, in minutes.
        sky->DaySlider->setValue(10 * 60 + 30);
        QCOMPARE(sky->TimeField->time(), QTime(10, 30));
        QCOMPARE(Shown(), UtcOf("Berlin", Local(2024, 8, 12, 10, 30)));
        QCOMPARE(sky->DaySlider->maximum(), 24 * 60 - 1);
        Click(sky->NowButton);
        QVERIFY(std::llabs(Shown() - QDateTime::currentSecsSinceEpoch()) < 5);
    }

    // The table of Berlin, 12.08.2024 21:00, cell by cell the core's report of that moment, in
    // the columns' forms; sorted by a column's values, rows without one last.
    void theTableHoldsTheCoresValues() {
        ShowAt("Berlin", Local(2024, 8, 12, 21, 0));
        const Place& berlin = DataPlace("Berlin");
        const TimeZone zone = TimeZone::Load(berlin.zone);
        std::vector<SkyObject> objects;
        for (const ShownObject& shown : ShownObjects(&InstalledSkyCatalogue().stars, {})) {
            objects.push_back(shown.object);
        }
        const SkyReport core = ReportSky(berlin, zone, Local(2024, 8, 12, 21, 0), objects);
        const SkyTexts texts{RegionalDecimalSeparator(), zone, core.day};
        QAbstractItemModel* model = sky->SkyTable->model();
        sky->SortBox->setCurrentIndex(0); // the order of the list
        QCOMPARE(model->rowCount(), static_cast<int>(core.objects.size()));
        QCOMPARE(model->columnCount(), static_cast<int>(SkyTableColumns().size()));
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const SkyTableColumn& shown = SkyTableColumns()[static_cast<std::size_t>(column)];
                QCOMPARE(model->data(model->index(row, column)).toString(),
                         QString::fromStdString(
                             shown.text(core.objects[static_cast<std::size_t>(row)], texts)));
            }
        }
        // Known values of that evening: the Sun set at 20:37 in the west, Wega circumpolar.
        QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("Sonne"));
        QCOMPARE(model->data(model->index(0, 8)).toString(), QStringLiteral("20:37"));
        QVERIFY(sky->InfoLine->text().contains(QStringLiteral("Sonnenuntergang 20:37")));
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->data(model->index(row, 0)).toString() == QStringLiteral("Wega")) {
                QCOMPARE(model->data(model->index(row, 9)).toString(),
                         QStringLiteral("zirkumpolar"));
            }
        }

        // "Sortieren nach: Höhe (°)", then the heading clicked for the other way round.
        sky->SortBox->setCurrentIndex(3);
        const auto altitude = [&](int row) {
            return model->data(model->index(row, 2), Qt::UserRole).toDouble();
        };
        for (int row = 1; row < model->rowCount(); ++row) {
            QVERIFY(altitude(row - 1) <= altitude(row));
        }
        sky->SkyTable->horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);
        QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("Wega"));
        QCOMPARE(sky->SortBox->currentIndex(), 3);
        // By rising: the circumpolar stars, which do not rise, after the others either way.
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            sky->SkyTable->horizontalHeader()->setSortIndicator(5, order);
            QVERIFY(model->data(model->index(0, 5)).toString() != QString());
            QCOMPARE(model->data(model->index(model->rowCount() - 1, 5)).toString(), QString());
        }
        sky->SortBox->setCurrentIndex(0);
    }

    // The same evening on the chart: Wega, Deneb and Antares where the core puts them, Sirius
    // and Rigel below the horizon; every star above it to 5 mag is drawn, and the switches and
    // the limit change what is drawn.
    void theChartShowsTheStarsWhereTheCorePutsThem() {
        ShowAt("Berlin", Local(2024, 8, 12, 21, 0));
        const HorizonChart& chart = sky->Sky()->Chart();
        const SkyFrame frame(ObserverAt(DataPlace("Berlin")), InstantOfUtc(Shown()));
        const auto onChart = [&](int hr) -> const HorizonStar* {
            for (const HorizonStar& star : chart.stars) {
                if (star.star->star->hr == hr) {
                    return &star;
                }
            }
            return nullptr;
        };
        for (const int hr : {7001, 7924, 6134}) { // Wega, Deneb, Antares
            const CatalogueStar& star = CatalogueStarNumber(hr);
            const ApparentPlace core = frame.PlaceOf(
                StarObject({}, star.position.rightAscension, star.position.declination));
            QVERIFY(core.refractedAltitude > 0);
            const HorizonStar* shown = onChart(hr);
            QVERIFY2(shown != nullptr, qPrintable(QString::number(hr)));
            const HorizonPoint expected = HorizonChartPoint(core.refractedAltitude, core.azimuth);
            QVERIFY(std::hypot(shown->at.x - expected.x, shown->at.y - expected.y) < 1e-4);
        }
        for (const int hr : {2491, 1713}) { // Sirius, Rigel
            const CatalogueStar& star = CatalogueStarNumber(hr);
            QVERIFY(frame
                        .PlaceOf(
                            StarObject({}, star.position.rightAscension, star.position.declination))
                        .refractedAltitude < 0);
            QVERIFY(onChart(hr) == nullptr);
        }

        const auto drawn = [&](const char* what) {
            sky->SkyChart->grab();
            return sky->SkyChart->property(what).toInt();
        };
        int brightEnough = 0;
        for (const HorizonStar& star : chart.stars) {
            brightEnough += star.star->magnitude <= 5.0 ? 1 : 0;
        }
        sky->MagnitudeLimitBox->setCurrentIndex(sky->MagnitudeLimitBox->findData(5.0));
        QCOMPARE(drawn("drawnStars"), brightEnough);
        QCOMPARE(drawn("drawnObjects"), static_cast<int>(chart.objects.size()));
        const int lines = drawn("drawnLines");
        const int names = drawn("drawnNames");
        QVERIFY(names > 10);
        QCOMPARE(lines, static_cast<int>(chart.figures.size() + chart.ecliptic.size() +
                                         chart.equator.size()) +
                            1); // the meridian
        sky->FiguresCheckBox->setChecked(false);
        QCOMPARE(drawn("drawnLines"), lines - static_cast<int>(chart.figures.size()));
        QVERIFY(drawn("drawnNames") < names);
        sky->FiguresCheckBox->setChecked(true);
        sky->MagnitudeLimitBox->setCurrentIndex(sky->MagnitudeLimitBox->findData(6.5));
        int toSixAndAHalf = 0;
        for (const HorizonStar& star : chart.stars) {
            toSixAndAHalf += star.star->magnitude <= 6.5 ? 1 : 0;
        }
        QVERIFY(toSixAndAHalf > 2 * brightEnough);
        QCOMPARE(drawn("drawnStars"), toSixAndAHalf);
        sky->MagnitudeLimitBox->setCurrentIndex(sky->MagnitudeLimitBox->findData(5.0));

        // Pointing at Wega: its name, place, events, and what the catalogue says of it.
        const HorizonStar* wega = onChart(7001);
        const QRectF disc =
            HorizonChartPainter(*sky->Sky(), sky->SkyChart->Options(),
                                HorizonChartColours::For(false, Qt::white, Qt::black),
                                sky->SkyChart->font())
                .Disc(sky->SkyChart->rect());
        const QPointF at = disc.center() + QPointF(wega->at.x, wega->at.y) * disc.width() / 2;
        const QString tip = sky->SkyChart->TipAt(at);
        QVERIFY2(tip.startsWith(QStringLiteral("Wega\nHöhe ")), qPrintable(tip));
        QVERIFY2(tip.contains(QStringLiteral("zirkumpolar, Kulmination ")), qPrintable(tip));
        QVERIFY2(tip.contains(QStringLiteral("Spektralklasse A0Va")), qPrintable(tip));
        QCOMPARE(sky->SkyChart->TipAt(disc.topLeft()), QString());
    }

    // On a dark palette the sky is drawn dark, on a light one light.
    void theChartFollowsADarkPalette() {
        const QPalette before = sky->palette();
        const QPalette dark = DarkPalette(before);
        const auto middle = [&] {
            const QImage picture = sky->SkyChart->grab().toImage();
            // Beside the zenith's cross.
            return picture.pixelColor(picture.width() / 2 + 12, picture.height() / 2 + 12);
        };
        ShowAt("Berlin", Local(2024, 8, 12, 12, 0)); // few stars by day
        sky->FiguresCheckBox->setChecked(false);
        sky->setPalette(dark);
        QVERIFY(middle().lightness() < 60);
        sky->setPalette(before);
        QVERIFY(middle().lightness() > 200);
        sky->FiguresCheckBox->setChecked(true);
    }

    // The names of the constellations and of the catalogue's stars stand out by at least
    // 4.5 : 1 from the sky painted beneath them and from the window round it (where names by
    // the horizon may reach), on a light palette and on a dark one, as on the screen so in its
    // pictures; and on paper.
    void namesAreLegibleOnTheSkyAndRoundIt() {
        const QPalette before = sky->palette();
        const QPalette dark = DarkPalette(before);
        const auto contrast = [](const QColor& names, const QColor& under) {
            return QStringLiteral("%1 on %2: %3")
                .arg(names.name(), under.name())
                .arg(Contrast(names, under))
                .toLatin1();
        };
        struct Seen {
            int names;
            QColor colour, beneath, round;
        };
        std::vector<Seen> seen;
        ShowAt("Berlin", Local(2024, 8, 12, 12, 0)); // few stars by day
        for (const QPalette& palette : {before, dark}) {
            sky->setPalette(palette);
            sky->FiguresCheckBox->setChecked(true);
            sky->SkyChart->grab();
            Seen chart{sky->SkyChart->property("drawnNames").toInt(),
                       sky->SkyChart->property("nameColour").value<QColor>(), QColor(), QColor()};
            // The sky beside the zenith's cross, bare without the figures, and a corner.
            sky->FiguresCheckBox->setChecked(false);
            const QImage picture = sky->SkyChart->grab().toImage();
            chart.beneath = picture.pixelColor(picture.width() / 2 + 12, picture.height() / 2 + 12);
            chart.round = picture.pixelColor(0, 0);
            seen.push_back(chart);
        }
        sky->setPalette(before);
        sky->FiguresCheckBox->setChecked(true);
        for (const Seen& chart : seen) {
            QVERIFY(chart.names > 10);
            QVERIFY2(Contrast(chart.colour, chart.beneath) >= 4.5,
                     contrast(chart.colour, chart.beneath).constData());
            QVERIFY2(Contrast(chart.colour, chart.round) >= 4.5,
                     contrast(chart.colour, chart.round).constData());
        }
        const HorizonChartColours paper = HorizonChartColours::For(false, Qt::white, Qt::black);
        QVERIFY2(Contrast(paper.names, paper.sky) >= 4.5,
                 contrast(paper.names, paper.sky).constData());
    }

    // 02:30 on the night the clock skips an hour is refused with both choices, offered as
    // buttons; the sky stays until one is taken. So is the hour the clock shows twice, and a
    // step of a day onto such a time.
    void aRefusedLocalTimeOffersItsTwoChoices() {
        ShowAt("Wien", Local(2024, 3, 31, 21, 0));
        const std::int64_t before = Shown();
        sky->TimeField->setTime(QTime(2, 30));
        QVERIFY(sky->LocalTimeMessage->isVisible());
        const TimeZone vienna = TimeZone::Load("Europe/Vienna");
        try {
            InstantOfLocalTime(vienna, Local(2024, 3, 31, 2, 30));
            QFAIL("the core takes 02:30");
        } catch (const LocalTimeFailure& failure) {
            QCOMPARE(sky->LocalTimeMessage->text(),
                     QString::fromStdString(failure.ShownMessage()) + QLatin1Char('.'));
            QCOMPARE(sky->EarlierChoiceButton->text(), QStringLiteral("01:30 MEZ"));
            QCOMPARE(sky->LaterChoiceButton->text(), QStringLiteral("03:30 MESZ"));
            QVERIFY(sky->LocalTimeMessage->text().contains(sky->EarlierChoiceButton->text()));
            QVERIFY(sky->LocalTimeMessage->text().contains(sky->LaterChoiceButton->text()));
            QCOMPARE(Shown(), before);
            QCOMPARE(sky->TimeField->time(), QTime(2, 30)); // as asked for, until chosen
            Click(sky->LaterChoiceButton);
            QCOMPARE(Shown(), failure.Later());
        }
        QCOMPARE(sky->TimeField->time(), QTime(3, 30));
        QVERIFY(!sky->LocalTimeMessage->isVisible());
        QVERIFY(!sky->EarlierChoiceButton->isVisible());

        sky->ShowEvening(QDate(2024, 10, 27));
        sky->TimeField->setTime(QTime(2, 30));
        QCOMPARE(sky->EarlierChoiceButton->text(), QStringLiteral("02:30 MESZ"));
        QCOMPARE(sky->LaterChoiceButton->text(), QStringLiteral("02:30 MEZ"));
        Click(sky->EarlierChoiceButton);
        QCOMPARE(Shown(), UtcOf("Wien", Local(2024, 10, 27, 1, 30)) + 3600);
        QCOMPARE(LocalClockWithZone(vienna, Shown()), std::string("02:30 MESZ"));

        // A day on from 02:30 on the 30th of March is a time the 31st skips.
        sky->ShowEvening(QDate(2024, 3, 30));
        sky->TimeField->setTime(QTime(2, 30));
        QVERIFY(!sky->LocalTimeMessage->isVisible());
        const std::int64_t saturday = Shown();
        Click(StepButton(sky, "+1 Tag"));
        QVERIFY(sky->LocalTimeMessage->isVisible());
        QCOMPARE(Shown(), saturday);
        QCOMPARE(sky->DateField->date(), QDate(2024, 3, 31));
        Click(sky->EarlierChoiceButton);
        QCOMPARE(LocalClockWithZone(vienna, Shown()), std::string("01:30 MEZ"));
    }

    // "Zeitraffer" plays an hour a second in steps of 6 minutes, none left out, and stops when
    // pressed again or when the window is closed.
    void theTimeLapseStepsOnAndStops() {
        ShowAt("Berlin", Local(2024, 8, 12, 21, 0));
        const std::int64_t start = Shown();
        Click(sky->TimeLapseButton);
        QVERIFY(sky->TimeLapseButton->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(Shown() >= start + 3 * TimeLapseStepSeconds, 5000);
        Click(sky->TimeLapseButton);
        const std::int64_t stopped = Shown();
        QCOMPARE((stopped - start) % TimeLapseStepSeconds, 0);
        QTest::qWait(3 * TimeLapseMilliseconds);
        QCOMPARE(Shown(), stopped);
        Click(sky->TimeLapseButton);
        sky->close();
        QVERIFY(!sky->TimeLapseButton->isChecked());
        ShowSkyWindow();
        QTRY_VERIFY(sky->isVisible());
    }

    // At the last minutes of the sky's years the time lapse stops by itself, without a message.
    void theTimeLapseStopsAtTheEndOfTheYears() {
        ShowAt("Berlin", Local(2100, 12, 31, 23, 50));
        const std::int64_t start = Shown();
        Click(sky->TimeLapseButton);
        QTRY_VERIFY_WITH_TIMEOUT(!sky->TimeLapseButton->isChecked(), 5000);
        QCOMPARE(Shown(), start + TimeLapseStepSeconds); // 23:56, the last step in 2100
        QTest::qWait(3 * TimeLapseMilliseconds);
        QCOMPARE(Shown(), start + TimeLapseStepSeconds);
        QVERIFY(sky->isVisible());
        ShowAt("Berlin", Local(2024, 8, 12, 21, 0)); // a time every zone has within the years
    }

    // The settings file keeps the place chosen last: a town by its name, a typed place by its
    // values; the first time, the town of the desktop's zone. A file that cannot be written is
    // told and the place is taken all the same.
    void thePlaceIsRememberedBetweenRuns() {
        const QString file = ProgramSettingsFile();
        QFile::remove(file);
        ChoosePlace("Graz");
        QCOMPARE(QSettings(file, QSettings::IniFormat).value("Sternhimmel/Ort").toString(),
                 QStringLiteral("Graz"));
        {
            SkyWindow next;
            QCOMPARE(QString::fromStdString(next.Sky()->Where().name), QStringLiteral("Graz"));
        }
        sky->PlaceChosen(TypedPlace(-22.56, 17.08, 1656, "Africa/Windhoek"));
        {
            SkyWindow next;
            QCOMPARE(next.Sky()->Where().latitude, -22.56);
            QCOMPARE(QString::fromStdString(next.Sky()->Where().zone),
                     QStringLiteral("Africa/Windhoek"));
        }
        // None remembered, or one the list does not know: the town of the desktop's zone.
        const QByteArray zone = qgetenv("TZ");
        for (const QByteArray& garbage : {QByteArray(), QByteArray("[Sternhimmel]\nOrt=Atlantis\n"),
                                          QByteArray("\x01\xff[\x00=\n\x9a", 7)}) {
            QVERIFY(WriteFileBytes(file, garbage));
            qputenv("TZ", "Europe/Zurich");
            SkyWindow next;
            qputenv("TZ", zone);
            QCOMPARE(QString::fromStdString(next.Sky()->Where().name), QStringLiteral("Zürich"));
        }
        ChoosePlace("Linz");
        QCOMPARE(QSettings(file, QSettings::IniFormat).value("Sternhimmel/Ort").toString(),
                 QStringLiteral("Linz"));

        // A folder of the settings' name blocks the file: told, and Salzburg shown all the same.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file));
        ChoosePlace("Salzburg");
        QCOMPARE(QString::fromStdString(sky->Sky()->Where().name), QStringLiteral("Salzburg"));
        QVERIFY(sky->MessageLabel->isVisible());
        QVERIFY2(sky->MessageLabel->text().startsWith(
                     QStringLiteral("Der Ort wird für den nächsten Start nicht gemerkt: Die "
                                    "Einstellungen können nicht in „") +
                     file),
                 qPrintable(sky->MessageLabel->text()));
        QVERIFY(QDir(file).removeRecursively());
        ChoosePlace("Wien");
        QVERIFY(!sky->MessageLabel->isVisible());
    }

    // A catalogue that cannot be read is told; the sky goes on with the Sun, the Moon and the
    // planets.
    void aMissingCatalogueIsToldAndTheSolarSystemStays() {
        const QTemporaryDir empty;
        LookForSkyCatalogueIn(empty.path());
        {
            SkyWindow without;
            QVERIFY(without.Sky() != nullptr);
            QVERIFY2(without.MessageLabel->text().startsWith(
                         QStringLiteral("Keine Sterne des Katalogs: ")),
                     qPrintable(without.MessageLabel->text()));
            QVERIFY(without.MessageLabel->text().contains(empty.path()));
            QCOMPARE(without.Sky()->Report().objects.size(), SolarSystemObjects().size());
            QVERIFY(without.Sky()->Chart().stars.empty());
        }
        LookForSkyCatalogueIn(QString());
        SkyWindow with;
        QVERIFY(with.Sky()->Report().objects.size() > SolarSystemObjects().size());
        QVERIFY(with.MessageLabel->text().isEmpty());
    }

    // Pictures: the save dialog asks before an existing file, a full disk leaves the old one
    // whole and nothing beside it. PDF: the dialog asks, the star file shown is never written
    // over, and the file holds the chart's heading and the table's objects.
    void picturesAndPdfFilesKeepTheReplacingRule() {
        ShowAt("Berlin", Local(2024, 8, 12, 21, 0));
        QVERIFY(WriteFileBytes(Path("himmel.png"), "das alte Bild"));
        const QList<DialogSeen> asked =
            AnswerDialogs([&] { Click(sky->SaveImageButton); }, {Path("himmel"), YesButtonAnswer});
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[1].kind, QStringLiteral("box"));
        QVERIFY(FileBytes(Path("himmel.png")).startsWith("\x89PNG"));

        for (const char* name : {"voll.png", "voll.svg"}) {
            QVERIFY(WriteFileBytes(Path(name), "das alte Bild"));
            const QStringList files = QDir::current().entryList(QDir::AllEntries | QDir::Hidden);
            star_file_system::InjectWriteFaultForTesting(100, ENOSPC);
            QString message;
            try {
                sky->SaveChart(Path(name));
            } catch (const Failure& failure) {
                message = QString::fromStdString(failure.what());
            }
            QCOMPARE(message,
                     QStringLiteral("Das Bild konnte nicht gespeichert werden: ") +
                         QString::fromStdString(QuotedForMessage(Path(name).toStdString())) +
                         QStringLiteral(": Zu wenig Speicherplatz"));
            QCOMPARE(FileBytes(Path(name)), QByteArray("das alte Bild"));
            QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::Hidden), files);
        }

        QVERIFY(WriteFileBytes(Path("himmel.pdf"), "ein altes Blatt"));
        const QList<DialogSeen> saved = AnswerDialogs([&] { Click(sky->SavePdfButton); },
                                                      {Path("himmel.pdf"), YesButtonAnswer});
        QVERIFY(saved.size() == 2 && saved[1].kind == QStringLiteral("box"));
        const QStringList pages = PdfPageTexts(Path("himmel.pdf"));
        QVERIFY(!pages.isEmpty());
        QVERIFY2(
            pages[0].contains(QStringLiteral("Sternhimmel über Berlin, 12.08.2024 21:00 MESZ")),
            qPrintable(pages[0]));
        for (const char* text :
             {"Sternzeit", "Sonnenuntergang 20:37", "Kulminationshöhe", "Wega", "Arktur"}) {
            QVERIFY2(pages.join(QLatin1Char('\n')).contains(QString::fromUtf8(text)), text);
        }
        // The chart as vectors and text: most constellations above the horizon named.
        int named = 0;
        for (const HorizonLabel& label : sky->Sky()->Chart().labels) {
            named += pages[0].contains(QString::fromUtf8(label.name.data(),
                                                         static_cast<qsizetype>(label.name.size())))
                         ? 1
                         : 0;
        }
        QVERIFY2(named > 20, qPrintable(QString::number(named)));

        sky->ShowStarFile(Path("sterne.txt").toStdString());
        const QByteArray starFile = FileBytes(Path("sterne.txt"));
        const QList<DialogSeen> refused =
            AnswerDialogs([&] { Click(sky->SavePdfButton); },
                          {Path("sterne.txt"), YesButtonAnswer, QStringLiteral("OK")});
        QCOMPARE(refused.size(), 3);
        QCOMPARE(refused[2].icon, QMessageBox::Critical);
        QCOMPARE(FileBytes(Path("sterne.txt")), starFile);
        bool pictureRefused = false;
        try {
            sky->SaveChart(Path("sterne.txt"));
        } catch (const Failure&) {
            pictureRefused = true;
        }
        QVERIFY(pictureRefused);
        QCOMPARE(FileBytes(Path("sterne.txt")), starFile);
        sky->ShowStarFile({});

        const QList<DialogSeen> previewed =
            AnswerDialogs([&] { Click(sky->PrintButton); }, {QStringLiteral("Schließen")});
        QCOMPARE(previewed.size(), 1);
        QCOMPARE(previewed[0].kind, QStringLiteral("preview"));
        QVERIFY(previewed[0].pages >= 1);
    }

    // "Extras", "Sternhimmel…" with the example file bound: its stars in the table, marked on
    // the chart; the calculator's "Sternhimmel…" shows the window as it was.
    void theDatabaseAndTheCalculatorOpenTheWindow() {
        sky->close();
        TForm2* form2 = ShowStarDatabase();
        QVERIFY(form2 != nullptr);
        Click(form2->Button14); // "Beispieldatei"
        QVERIFY(form2->StarSkyAction->isEnabled());
        form2->StarSkyAction->trigger();
        QTRY_VERIFY(sky->isVisible());
        QVERIFY(!sky->FileStars().empty());
        QVERIFY(sky->StarFileLabel->isVisible());
        QVERIFY2(
            sky->StarFileLabel->text().startsWith(
                QStringLiteral("Sterndatei „sterne.txt“: %1 Sterne").arg(sky->FileStars().size())),
            qPrintable(sky->StarFileLabel->text()));
        const std::size_t rows = sky->Sky()->Report().objects.size();
        QCOMPARE(static_cast<std::size_t>(sky->SkyTable->model()->rowCount()), rows);
        const std::vector<ShownObject>& shown = sky->Sky()->Shown();
        QVERIFY(shown.back().fromStarFile);
        QCOMPARE(shown.back().object.name, sky->FileStars().back().name);

        const std::int64_t before = Shown();
        sky->close();
        QWidget* form3 = Window("Form3");
        Click(Find<QPushButton>(form3, "SternhimmelButton"));
        QTRY_VERIFY(sky->isVisible());
        QCOMPARE(Shown(), before);
        sky->ShowStarFile({});
        QVERIFY(!sky->StarFileLabel->isVisible());
    }

    // "Drehbare Sternkarte…" opens the dialog for the place shown, the year of the date shown
    // and the star file's stars.
    void theRotatingStarChartIsOfferedForThePlaceShown() {
        ShowAt("Graz", Local(2031, 2, 3, 21, 0));
        sky->ShowStarFile(Path("sterne.txt").toStdString());
        Click(sky->PlanisphereButton);
        auto* dialog = sky->findChild<QDialog*>(QStringLiteral("PlanisphereDialog"));
        QVERIFY(dialog != nullptr);
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY(Find<QLabel>(dialog, "SternkarteOrt")->text().contains(QStringLiteral("Graz")));
        QCOMPARE(Find<QSpinBox>(dialog, "SternkarteJahr")->value(), 2031);
        QVERIFY(Find<QCheckBox>(dialog, "SternkarteMitSternen")->isEnabled());
        dialog->close();
        sky->ShowStarFile({});
        QTRY_VERIFY(sky->findChild<QDialog*>(QStringLiteral("PlanisphereDialog")) == nullptr);
    }

    // A double click on a day of the main window's calendar shows that day at 21:00; the
    // calendar keeps its selected day and its month, and its tooltip says so.
    void aDoubleClickInTheCalendarShowsThatEvening() {
        auto* form1 = qobject_cast<TForm1*>(Window("Form1"));
        ReadOnlyCalendar* calendar = form1->Calendar1;
        auto* view =
            calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
        QVERIFY(view != nullptr);
        const QDate selected = calendar->selectedDate();
        const int month = calendar->monthShown();
        const QDate first(calendar->yearShown(), month, 1);
        // The cell Qt's model gives the 15th, a week on where the month begins on the first
        // day of the week, as the calendar draws it.
        const int shift = first.dayOfWeek() == calendar->firstDayOfWeek() ? 7 : 0;
        QModelIndex fifteenth;
        QAbstractItemModel* model = view->model();
        for (int row = 1; row < model->rowCount() && !fifteenth.isValid(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                if (model->data(model->index(row, column)).toInt() == 15 - shift) {
                    fifteenth = model->index(row, column);
                    break;
                }
            }
        }
        QVERIFY(fifteenth.isValid());
        QCOMPARE(calendar->DayAt(fifteenth.row(), fifteenth.column()),
                 QDate(first.year(), month, 15));
        sky->close();
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                           view->visualRect(fifteenth).center());
        QTRY_VERIFY(sky->isVisible());
        QCOMPARE(sky->DateField->date(), QDate(first.year(), month, 15));
        QCOMPARE(sky->TimeField->time(), QTime(21, 0));
        QCOMPARE(calendar->selectedDate(), selected);
        QCOMPARE(calendar->monthShown(), month);
        QCOMPARE(calendar->toolTip(), ReadOnlyCalendar::DoubleClickHint());
        QVERIFY(calendar->toolTip().contains(QStringLiteral("21:00")));
        // A double click beside the month's days changes nothing and opens nothing.
        sky->close();
        QCOMPARE(calendar->DayAt(0, 0), QDate());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                           view->visualRect(model->index(0, 0)).center());
        QTest::qWait(50);
        QVERIFY(!sky->isVisible());
        QCOMPARE(calendar->selectedDate(), selected);
        ShowSkyWindow();
        QTRY_VERIFY(sky->isVisible());
    }

    // For screen readers: every control the tab key reaches has a German name.
    void everyControlHasAnAccessibleName() {
        int controls = 0;
        for (QWidget* widget : sky->findChildren<QWidget*>()) {
            if (!widget->isVisible() || (widget->focusPolicy() & Qt::TabFocus) == 0) {
                continue;
            }
            ++controls;
            QVERIFY2(AccessibleName(widget).contains(
                         QRegularExpression(QStringLiteral("[[:alpha:]]{3}"))),
                     qPrintable(widget->objectName()));
        }
        QVERIFY(controls > 20);
        // The tab key runs from the place to "Schließen" through every control.
        sky->PlaceField->setFocus();
        QWidget* focus = sky->PlaceField;
        int steps = 0;
        while (focus != sky->CloseButton && steps < 60) {
            focus = focus->nextInFocusChain();
            while ((focus->focusPolicy() & Qt::TabFocus) == 0 || !focus->isVisible()) {
                focus = focus->nextInFocusChain();
            }
            ++steps;
        }
        QCOMPARE(focus, static_cast<QWidget*>(sky->CloseButton));
        QVERIFY(steps >= controls - 2);
    }
};

QTEST_MAIN(SkyWindowUiTest)
#include "sky_window_ui_test.moc"
