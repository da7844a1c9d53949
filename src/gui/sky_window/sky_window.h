// The window "Sternhimmel": the sky over a place at a local date and time as a round chart
// and a table, with the place found as one types, the date with its calendar, the clock time,
// "Jetzt", six steps and a slider over the day, and "Zeitraffer"; the chart saved as a picture,
// printed or saved as PDF. Computations are the core's (ShownSky); the window shows them. The
// place chosen last is remembered between runs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDate>
#include <QTimer>
#include <QWidget>

#include "horizon_chart_painter.h"
#include "sky/places.h"
#include "sky/time_zone.h"
#include "sky_view/shown_sky.h"
#include "sky_view/sky_steps.h"

class HorizonChartView;
class PlaceSearchField;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSlider;
class QSplitter;
class QTableView;
class QTimeEdit;
class QToolButton;
class SkyTableModel;
class SkyTableSorting;
struct SkyCatalogue;

class SkyWindow : public QWidget {
    Q_OBJECT

public:
    explicit SkyWindow(QWidget* parent = nullptr);
    ~SkyWindow() override;

    // Shown in front: first at the present moment, then as the user left it.
    void ShowInFront();
    // That day of the place at 21:00, in front.
    void ShowEvening(QDate date);
    // The stars of the star file beside the sky's own, read afresh now; empty: none.
    void ShowStarFile(const std::string& fileName);

    // The sky shown; null while no place could be shown (its zone unknown, say).
    const ShownSky* Sky() const { return sky_.get(); }
    // The stars of a star file shown, in the file's order.
    const std::vector<SkyObject>& FileStars() const { return fileStars_; }

    // Handlers.
    void PlaceChosen(const Place& place);
    void OtherPlaceClick(); // "Anderer Ort…"
    void LocalTimeChange(); // the date or the clock time typed or chosen
    void NowClick();        // "Jetzt"
    void StepClick(const SkyStep& step);
    void SliderChange(int minutes);
    void TimeLapseToggle(bool on); // "Zeitraffer"
    void TimeLapseTick();
    void ChoiceClick(bool later); // one of the two instants of a refused local time
    void OptionsChange();
    void SaveImageClick();   // "Bild speichern…"
    void PrintClick();       // "Drucken…"
    void SavePdfClick();     // "Als PDF speichern…"
    void PlanisphereClick(); // "Drehbare Sternkarte…"

    // Saves the chart as the path's ending asks for: SVG for ".svg", else PNG. Raises a Failure.
    void SaveChart(const QString& path);

    // Controls.
    PlaceSearchField* PlaceField;
    QPushButton* OtherPlaceButton;
    QDateEdit* DateField;
    QTimeEdit* TimeField;
    QPushButton* NowButton;
    std::vector<QPushButton*> StepButtons; // in the order of SkySteps()
    QSlider* DaySlider;                    // minutes since the day's beginning
    QPushButton* TimeLapseButton;          // "Zeitraffer", checkable
    QLabel* LocalTimeMessage;              // a refused local time, with its two choices
    QPushButton* EarlierChoiceButton;
    QPushButton* LaterChoiceButton;
    QSplitter* SkySplitter; // the chart, and the table beside it
    HorizonChartView* SkyChart;
    QComboBox* SortBox; // "Sortieren nach"
    QTableView* SkyTable;
    QLabel* StarFileLabel; // the star file's stars, and those left out
    QCheckBox* FiguresCheckBox;
    QCheckBox* EclipticCheckBox;
    QCheckBox* EquatorCheckBox;
    QCheckBox* MeridianCheckBox;
    QComboBox* MagnitudeLimitBox;
    QLabel* InfoLine;     // sidereal time, the Sun, the twilight, the Moon
    QLabel* MessageLabel; // what the window cannot show, and why
    // The row of "Drehbare Sternkarte…", "Bild speichern…", "Drucken…", "Als PDF speichern…"
    // and "Schließen".
    QBoxLayout* ButtonRow;
    QPushButton* PlanisphereButton; // the rotating star chart of the place shown
    QPushButton* SaveImageButton;
    QPushButton* PrintButton;
    QPushButton* SavePdfButton;
    QPushButton* CloseButton;
    QToolButton* ZoomButton; // "Größe: 100 %", the zoom of every window

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateControls(); // in sky_window_layout.cpp
    // The table's rows as high as one and a half lines of the window's font, now and whenever
    // the zoom changes it.
    void FitRowsToFont();
    void SetTabOrder();
    void ConnectHandlers();
    template <class Handler> void Guarded(Handler&& handler);
    // The step of PgUp or PgDn, with Ctrl a day's; null for other keys.
    static const SkyStep* StepOfKey(int key, Qt::KeyboardModifiers modifiers);

    // Makes the sky of the place with the objects anew at the instant.
    void MakeSky(const Place& place, std::int64_t utc);
    // The sky at the instant, or at the local time shown, refused times offered.
    void MoveTo(std::int64_t utc);
    void MoveToLocalTime(const CivilDateTime& local);
    // Brings every control to what the sky shows.
    void ShowSky();
    void ShowMessage(const QString& text);
    void ShowStarFileLine(const QString& problem);
    HorizonChartOptions ChosenOptions() const;
    // The objects of the table: the Sun, the Moon, the planets, the bright stars, the file's.
    std::vector<ShownObject> Objects() const;

    std::vector<Place> places_;
    std::unique_ptr<PlaceSearch> search_;
    // The catalogue, null when it cannot be read; the background holds it for the window.
    const SkyCatalogue* catalogue_ = nullptr;
    std::shared_ptr<const SkyBackground> background_;
    std::vector<SkyObject> fileStars_;
    std::string starFile_;
    std::vector<std::string> skippedRecords_;
    std::unique_ptr<ShownSky> sky_;
    // A refused local time's two instants, while offered.
    std::optional<std::pair<std::int64_t, std::int64_t>> choices_;
    bool shownOnce_ = false;
    QString lasting_; // what the window cannot show at all: no places, no catalogue
    SkyTableModel* model_;
    SkyTableSorting* sorting_;
    QTimer timeLapse_;
};
