/*
 * Ties the controls of the window to one sky and shows that sky as chart, table and info line.
 * MakeSky replaces the sky when the place or the stars change, MoveTo shifts the existing one in
 * time, and both end in ShowSky, which writes the new state back into the controls with their
 * signals blocked. Requests in local time go through MoveToLocalTime, which may leave the sky
 * alone and offer two instants instead. The sky is null until one has been made for a place, so
 * handlers check for it first. The time lapse is started and stopped through its button.
 */
#include "sky_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableView>
#include <QTimeEdit>

#include "catalogue/sky_catalogue.h"
#include "document_output.h"
#include "failure_box.h"
#include "horizon_chart_view.h"
#include "installed_sky_catalogue.h"
#include "picture_files.h"
#include "place_search_field.h"
#include "planisphere/star_file_stars.h"
#include "planisphere_dialog.h"
#include "program_files.h"
#include "regional_settings.h"
#include "sky_document.h"
#include "sky_place_settings.h"
#include "sky_table_model.h"
#include "sky_view/sky_texts.h"
#include "stars/windows1252.h"
#include "typed_place_dialog.h"
#include "window_look.h"

namespace {

// The evening a day of the calendar opens at.
constexpr ClockTime EveningTime{21, 0, 0};

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

CivilDate DateOf(QDate date) {
    return {date.year(), date.month(), date.day()};
}

std::int64_t Now() {
    return QDateTime::currentSecsSinceEpoch();
}

// Finds the step by exact seconds and days; null when SkySteps has no such step, and then the key
// that asked for it is left to the control.
const SkyStep* StepOf(int seconds, int days) {
    for (const SkyStep& step : SkySteps()) {
        if (step.seconds == seconds && step.days == days) {
            return &step;
        }
    }
    return nullptr;
}

} // namespace

SkyWindow::SkyWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("SkyWindow"));
    setWindowTitle(QStringLiteral("Sternhimmel"));
    model_ = new SkyTableModel(this);
    sorting_ = new SkyTableSorting(this);
    sorting_->setSourceModel(model_);
    sorting_->setSortRole(SkyTableModel::SortRole);
    // The order matters: ConnectHandlers uses the controls as senders and looks through the
    // window's children for those that take the focus, so they must exist by then.
    CreateControls();
    SetTabOrder();
    ConnectHandlers();
    resize(1000, 720);
    timeLapse_.setInterval(TimeLapseMilliseconds);

    // Failures found here hold as long as the window lives. They are joined into lasting_, which
    // ShowMessage puts before any passing message.
    QStringList lasting;
    try {
        places_ = ReadPlaces(QFile::encodeName(ProgramDataFile(QString::fromUtf8(
                                                   PlacesFileName.data(),
                                                   static_cast<qsizetype>(PlacesFileName.size()))))
                                 .toStdString());
    } catch (const Failure& failure) {
        lasting << QStringLiteral("Die Ortsliste kann nicht gelesen werden: ") +
                       FromUtf8(failure.ShownMessage()) +
                       QStringLiteral("; ein Ort ist über „Anderer Ort…“ zu wählen.");
    }
    // Made even when the list could not be read, so that the field and the lookups below have a
    // search to ask.
    search_ = std::make_unique<PlaceSearch>(places_);
    PlaceField->Search(search_.get());
    try {
        catalogue_ = &InstalledSkyCatalogue();
        background_ = InstalledSkyBackground();
    } catch (const Failure& failure) {
        lasting << QStringLiteral("Keine Sterne des Katalogs: ") +
                       FromUtf8(failure.ShownMessage()) + QLatin1Char('.');
    }
    lasting_ = lasting.join(QLatin1Char(' '));
    ShowMessage({});
    // The place of the last run comes first, then the town of the desktop's time zone. With
    // neither, no sky is made until the user chooses a place.
    std::optional<Place> place = RememberedPlace(*search_);
    if (!place) {
        place = StartingPlace(*search_);
    }
    if (place) {
        Guarded([&] { MakeSky(*place, Now()); });
    }
}

SkyWindow::~SkyWindow() = default;

// Qt does not support exceptions leaving a slot, so handlers that may raise a failure are run
// through here.
template <class Handler> void SkyWindow::Guarded(Handler&& handler) {
    RunGuarded(std::forward<Handler>(handler));
}

void SkyWindow::ConnectHandlers() {
    connect(PlaceField, &PlaceSearchField::placeChosen, this,
            [this](const Place& place) { Guarded([&] { PlaceChosen(place); }); });
    connect(PlaceField, &PlaceSearchField::placeNotFound, this, [this](const QString& typed) {
        ShowMessage(QStringLiteral("Kein Ort ") + FromUtf8(QuotedForMessage(typed.toStdString())) +
                    QStringLiteral(" in der Ortsliste; einen anderen Ort nimmt „Anderer Ort…“."));
    });
    connect(OtherPlaceButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { OtherPlaceClick(); }); });
    connect(DateField, &QDateEdit::dateChanged, this,
            [this] { Guarded([this] { LocalTimeChange(); }); });
    connect(TimeField, &QTimeEdit::timeChanged, this,
            [this] { Guarded([this] { LocalTimeChange(); }); });
    connect(NowButton, &QPushButton::clicked, this, [this] { Guarded([this] { NowClick(); }); });
    // Button and step are paired by index, so StepButtons must be in the order of SkySteps. The
    // lambda keeps a reference to the step, which needs the table of steps to outlast the
    // connection.
    for (std::size_t index = 0; index < SkySteps().size(); ++index) {
        const SkyStep& step = SkySteps()[index];
        connect(StepButtons[index], &QPushButton::clicked, this,
                [this, &step] { Guarded([&] { StepClick(step); }); });
    }
    // PgUp/PgDn an hour on or back, with Ctrl a day, wherever the focus is in the window: each
    // control hands the keys to eventFilter before it would take them itself.
    for (QWidget* control : findChildren<QWidget*>()) {
        // The check of window() leaves out children that are windows of their own, such as popup
        // lists, where the page keys should go on scrolling.
        if ((control->focusPolicy() & Qt::TabFocus) != 0 && control->window() == this) {
            control->installEventFilter(this);
        }
    }
    connect(DaySlider, &QSlider::valueChanged, this,
            [this](int minutes) { Guarded([&] { SliderChange(minutes); }); });
    connect(TimeLapseButton, &QPushButton::toggled, this,
            [this](bool on) { Guarded([&] { TimeLapseToggle(on); }); });
    connect(&timeLapse_, &QTimer::timeout, this, [this] { Guarded([this] { TimeLapseTick(); }); });
    connect(EarlierChoiceButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { ChoiceClick(false); }); });
    connect(LaterChoiceButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { ChoiceClick(true); }); });
    for (QCheckBox* box : {FiguresCheckBox, EclipticCheckBox, EquatorCheckBox, MeridianCheckBox}) {
        connect(box, &QCheckBox::toggled, this, [this] { Guarded([this] { OptionsChange(); }); });
    }
    connect(MagnitudeLimitBox, &QComboBox::currentIndexChanged, this,
            [this] { Guarded([this] { OptionsChange(); }); });
    // Entry 0 of the box gives column -1, with which the proxy returns to the order of the report;
    // entry 1 is column 0, and so on.
    connect(SortBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { SkyTable->sortByColumn(index - 1, Qt::AscendingOrder); });
    connect(SkyTable->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column) {
                // Without the blocker the box would answer a click on the header by sorting in
                // ascending order, and a descending order could not be reached.
                const QSignalBlocker blocker(SortBox);
                SortBox->setCurrentIndex(column + 1);
            });
    connect(SaveImageButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { SaveImageClick(); }); });
    connect(PrintButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { PrintClick(); }); });
    connect(SavePdfButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { SavePdfClick(); }); });
    connect(PlanisphereButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { PlanisphereClick(); }); });
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
}

std::vector<ShownObject> SkyWindow::Objects() const {
    return ShownObjects(catalogue_ != nullptr ? &catalogue_->stars : nullptr, fileStars_);
}

// Zone and sky are complete before sky_ is assigned, so a failure in making them leaves the old
// sky in place. The place may be a reference into that old sky, as when ShowStarFile calls, and
// must not be read after the assignment.
void SkyWindow::MakeSky(const Place& place, std::int64_t utc) {
    TimeZone zone = TimeZone::Load(place.zone);
    sky_ = std::make_unique<ShownSky>(place, std::move(zone), Objects(), background_, utc);
    // Instants still on offer belong to the request just overtaken; ShowSky hides their buttons.
    choices_.reset();
    ShowSky();
}

void SkyWindow::MoveTo(std::int64_t utc) {
    if (sky_ == nullptr) {
        return;
    }
    sky_->MoveTo(utc);
    choices_.reset();
    ShowSky();
}

// Moves to a date and clock time in the sky's zone. When the clocks are set back, a time such as
// 02:30 can occur twice, an hour apart; then nothing moves and the user picks one of the two
// instants through ChoiceClick.
void SkyWindow::MoveToLocalTime(const CivilDateTime& local) {
    if (sky_ == nullptr) {
        return;
    }
    try {
        MoveTo(InstantOfLocalTime(sky_->Zone(), local));
    } catch (const LocalTimeFailure& failure) {
        // Both instants offered; the sky stays where it was until one is chosen, the fields
        // show the time asked for (as typed, where it was typed: nothing moves under the
        // cursor).
        TimeLapseButton->setChecked(false);
        {
            // Unblocked, setDate would call LocalTimeChange at once, with the new date but the old
            // time, and so start another move from inside this one.
            const QSignalBlocker dateBlocker(DateField);
            const QSignalBlocker timeBlocker(TimeField);
            DateField->setDate(QDate(local.date.year, local.date.month, local.date.day));
            TimeField->setTime(QTime(local.time.hour, local.time.minute, local.time.second));
        }
        choices_ = {failure.Earlier(), failure.Later()};
        LocalTimeMessage->setText(FromUtf8(failure.ShownMessage()) + QLatin1Char('.'));
        LocalTimeMessage->setAccessibleName(LocalTimeMessage->text());
        EarlierChoiceButton->setText(FromUtf8(LocalClockWithZone(sky_->Zone(), failure.Earlier())));
        LaterChoiceButton->setText(FromUtf8(LocalClockWithZone(sky_->Zone(), failure.Later())));
        EarlierChoiceButton->setAccessibleName(QStringLiteral("Gemeint ist ") +
                                               EarlierChoiceButton->text());
        LaterChoiceButton->setAccessibleName(QStringLiteral("Gemeint ist ") +
                                             LaterChoiceButton->text());
        for (QWidget* control : std::initializer_list<QWidget*>{
                 LocalTimeMessage, EarlierChoiceButton, LaterChoiceButton}) {
            control->show();
        }
    }
}

// Brings table, chart, fields, title and info line in step with sky_. It also hides the choice
// between two instants, so MoveToLocalTime shows those controls itself, after a failure and
// without coming here.
void SkyWindow::ShowSky() {
    for (QWidget* control : std::initializer_list<QWidget*>{LocalTimeMessage, EarlierChoiceButton,
                                                            LaterChoiceButton}) {
        control->hide();
    }
    model_->Show(sky_.get());
    SkyChart->Show(sky_.get(), ChosenOptions());
    for (QWidget* control : std::initializer_list<QWidget*>{
             DateField, TimeField, NowButton, DaySlider, TimeLapseButton, PlanisphereButton,
             SaveImageButton, PrintButton, SavePdfButton}) {
        control->setEnabled(sky_ != nullptr);
    }
    for (QPushButton* button : StepButtons) {
        button->setEnabled(sky_ != nullptr);
    }
    if (sky_ == nullptr) {
        InfoLine->clear();
        return;
    }
    const SkyReport& report = sky_->Report();
    const Place& place = sky_->Where();
    const char separator = RegionalDecimalSeparator();
    const SkyTexts texts{separator, sky_->Zone(), sky_->Day().day};
    const QString placeText =
        place.name.empty() ? FromUtf8(CoordinatesText(place, texts, 2)) : FromUtf8(place.name);
    PlaceField->ShowPlace(placeText);
    setWindowTitle(QStringLiteral("Sternhimmel über ") + placeText);
    {
        // Signals stay blocked because the controls would move the sky again. The slider knows
        // whole minutes: at 21:00:30 its handler would set the sky back to 21:00:00.
        const QSignalBlocker dateBlocker(DateField);
        const QSignalBlocker timeBlocker(TimeField);
        const QSignalBlocker sliderBlocker(DaySlider);
        DateField->setDate(
            QDate(report.local.date.year, report.local.date.month, report.local.date.day));
        TimeField->setTime(
            QTime(report.local.time.hour, report.local.time.minute, report.local.time.second));
        const DaySpan& day = sky_->Day().day;
        // One position per minute of the day's real length: 86400 seconds give 0 to 1439, a day of
        // 23 hours 0 to 1379 and one of 25 hours 0 to 1499.
        DaySlider->setRange(0, static_cast<int>((day.end - day.begin) / 60) - 1);
        DaySlider->setValue(static_cast<int>((sky_->Utc() - day.begin) / 60));
    }
    QString line = FromUtf8(SkyInfoLine(report, texts));
    if (const std::string note = LeapSecondsNote(report, separator); !note.empty()) {
        line += QStringLiteral(" · ") + FromUtf8(note);
    }
    InfoLine->setText(line);
    InfoLine->setAccessibleName(line);
}

// An empty text takes away the passing message but keeps the lasting one; the label is hidden when
// neither is left.
void SkyWindow::ShowMessage(const QString& text) {
    QString shown = lasting_;
    if (!text.isEmpty()) {
        shown += (shown.isEmpty() ? QString() : QStringLiteral(" ")) + text;
    }
    MessageLabel->setText(shown);
    MessageLabel->setAccessibleName(shown);
    MessageLabel->setVisible(!shown.isEmpty());
}

HorizonChartOptions SkyWindow::ChosenOptions() const {
    HorizonChartOptions options;
    options.magnitudeLimit = MagnitudeLimitBox->currentData().toDouble();
    options.figures = FiguresCheckBox->isChecked();
    options.ecliptic = EclipticCheckBox->isChecked();
    options.equator = EquatorCheckBox->isChecked();
    options.meridian = MeridianCheckBox->isChecked();
    return options;
}

// The constructor's sky may be old by the time the window first opens, so the first call moves it
// to the present. Later calls keep the time the user left.
void SkyWindow::ShowInFront() {
    if (!shownOnce_) {
        shownOnce_ = true;
        Guarded([this] { MoveTo(Now()); });
    }
    ::ShowInFront(*this);
}

void SkyWindow::ShowEvening(QDate date) {
    // Counts as the first showing, or a later ShowInFront would jump from this evening to the
    // present.
    shownOnce_ = true;
    Guarded([&] { MoveToLocalTime({DateOf(date), EveningTime}); });
    ::ShowInFront(*this);
}

void SkyWindow::ShowStarFile(const std::string& fileName) {
    starFile_ = fileName;
    // Cleared before reading, so that an unreadable file leaves no stars of the previous one
    // behind. An empty file name stops here and so takes the file's stars away.
    fileStars_.clear();
    skippedRecords_.clear();
    QString problem;
    if (!fileName.empty()) {
        try {
            StarFileStars file = ReadStarFileStars(fileName);
            fileStars_ = std::move(file.stars);
            skippedRecords_ = std::move(file.skipped);
        } catch (const Failure& failure) {
            problem = QStringLiteral("Die Sterndatei kann nicht gelesen werden: ") +
                      FromUtf8(failure.ShownMessage()) + QLatin1Char('.');
        }
    }
    ShowStarFileLine(problem);
    if (sky_ != nullptr) {
        // The stars are handed over when a sky is made, so a new one is needed; place and instant
        // stay as they were.
        Guarded([this] { MakeSky(sky_->Where(), sky_->Utc()); });
    }
}

// Shows the problem if there is one, else the file's name without its folder, the number of its
// stars and a line for each record skipped. With neither problem nor file the label is hidden.
void SkyWindow::ShowStarFileLine(const QString& problem) {
    QString text = problem;
    if (problem.isEmpty() && !starFile_.empty()) {
        text = QStringLiteral("Sterndatei ") +
               FromUtf8(QuotedForMessage(
                   QFileInfo(QFile::decodeName(starFile_.c_str())).fileName().toStdString())) +
               QStringLiteral(": ") + QString::number(fileStars_.size()) +
               (fileStars_.size() == 1 ? QStringLiteral(" Stern") : QStringLiteral(" Sterne"));
        for (const std::string& skipped : skippedRecords_) {
            text += QStringLiteral("\n") + FromUtf8(skipped);
        }
    }
    StarFileLabel->setText(text);
    StarFileLabel->setAccessibleName(text);
    StarFileLabel->setVisible(!text.isEmpty());
}

const SkyStep* SkyWindow::StepOfKey(int key, Qt::KeyboardModifiers modifiers) {
    const int sign = key == Qt::Key_PageUp ? 1 : key == Qt::Key_PageDown ? -1 : 0;
    // The keypad's page keys carry KeypadModifier and count as well. Any other modifier than Ctrl,
    // such as Shift, leaves the key to the control.
    if (sign == 0 || (modifiers & ~Qt::KeypadModifier & ~Qt::ControlModifier) != 0) {
        return nullptr;
    }
    // PgUp asks for 3600 seconds and no days, Ctrl+PgDn for 0 seconds and -1 day.
    return (modifiers & Qt::ControlModifier) != 0 ? StepOf(0, sign) : StepOf(sign * 3600, 0);
}

bool SkyWindow::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends ShortcutOverride before the key press; accepting it makes the key arrive as an
    // ordinary press instead of setting off a shortcut. The step is taken at the press alone, or
    // one keystroke would move the sky twice. Returning true keeps the key from the control.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (const SkyStep* step = StepOfKey(key->key(), key->modifiers())) {
            if (event->type() == QEvent::KeyPress) {
                Guarded([&] { StepClick(*step); });
            }
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SkyWindow::hideEvent(QHideEvent* event) {
    // A hidden window does not go on moving its sky; unchecking the button stops the timer through
    // TimeLapseToggle.
    TimeLapseButton->setChecked(false);
    QWidget::hideEvent(event);
}

// ---- Handlers ------------------------------------------------------------------------------

// The place keeps the local date and clock time shown; it is remembered for the next run.
void SkyWindow::PlaceChosen(const Place& place) {
    if (sky_ == nullptr) {
        MakeSky(place, Now());
    } else {
        // The local time is copied first, since MakeSky destroys the sky it comes from. The new
        // sky starts at the same instant and is then moved by its own zone: 21:00 in Berlin in
        // summer is 15:00 in New York, and the second step makes it 21:00 there. If that time is
        // ambiguous, the sky stays at the old instant and the choice is offered.
        const CivilDateTime local = sky_->Report().local;
        MakeSky(place, sky_->Utc());
        MoveToLocalTime(local);
    }
    ShowMessage({});
    // The sky is shown already, so failing to remember the place costs a message and nothing more.
    try {
        RememberPlace(place);
    } catch (const Failure& failure) {
        ShowMessage(QStringLiteral("Der Ort wird für den nächsten Start nicht gemerkt: ") +
                    FromUtf8(failure.ShownMessage()) + QLatin1Char('.'));
    }
}

void SkyWindow::OtherPlaceClick() {
    // The dialog starts from the place shown, or from fixed coordinates in the Berlin zone while
    // there is no sky.
    Place shown = sky_ != nullptr ? sky_->Where() : TypedPlace(52.52, 13.405, 34, "Europe/Berlin");
    TypedPlaceDialog dialog(shown, this);
    if (dialog.exec() == QDialog::Accepted && dialog.Typed()) {
        PlaceChosen(*dialog.Typed());
    }
}

// Reads both fields whichever of them changed. Changes made by the window itself do not come here,
// as their signals are blocked.
void SkyWindow::LocalTimeChange() {
    const QDate date = DateField->date();
    const QTime time = TimeField->time();
    MoveToLocalTime({DateOf(date), {time.hour(), time.minute(), time.second()}});
}

void SkyWindow::NowClick() {
    MoveTo(Now());
}

void SkyWindow::StepClick(const SkyStep& step) {
    if (sky_ == nullptr) {
        return;
    }
    try {
        MoveTo(Stepped(sky_->Zone(), sky_->Utc(), step));
    } catch (const LocalTimeFailure&) {
        // The step led to a local time with two instants, such as a day on from 02:30 to the night
        // the clocks go back. The same clock time is asked for again on the target date; counting
        // in days since the epoch carries over the ends of months, so 31 January and one day is 1
        // February.
        CivilDateTime local = sky_->Report().local;
        local.date = DateOfDay(DaysSinceEpoch(local.date) + step.days);
        MoveToLocalTime(local); // offers the two instants
    }
}

void SkyWindow::SliderChange(int minutes) {
    if (sky_ != nullptr) {
        // Minutes are counted from the beginning of the day as time elapsed, not read as a clock
        // time, so a position stands for one instant even on a day when the clocks change: 90 is
        // 5400 seconds after the beginning.
        MoveTo(sky_->Day().day.begin + std::int64_t{minutes} * 60);
    }
}

// The timer is started and stopped here alone. Code that wants to end the time lapse unchecks the
// button, which keeps button and timer in agreement.
void SkyWindow::TimeLapseToggle(bool on) {
    if (on) {
        timeLapse_.start();
    } else {
        timeLapse_.stop();
    }
}

// At the end of the sky's years the time lapse stops; whatever else stops a step stops it
// too, before it is told, so that no further step meets the same failure.
void SkyWindow::TimeLapseTick() {
    // The instant after the step is tested, not the present one, so the sky stays at the last step
    // within its years.
    if (sky_ == nullptr || !sky_->IsWithinSkyYears(sky_->Utc() + TimeLapseStepSeconds)) {
        TimeLapseButton->setChecked(false);
        return;
    }
    try {
        MoveTo(sky_->Utc() + TimeLapseStepSeconds);
    } catch (...) {
        TimeLapseButton->setChecked(false);
        // Passed on to Guarded, which wraps the timer's handler.
        throw;
    }
}

void SkyWindow::ChoiceClick(bool later) {
    if (choices_) {
        // MoveTo takes the instant by value, so it can reset choices_ while using one of them.
        MoveTo(later ? choices_->second : choices_->first);
    }
}

// The options concern the chart alone; table and fields are left as they are.
void SkyWindow::OptionsChange() {
    SkyChart->Show(sky_.get(), ChosenOptions());
}

void SkyWindow::SaveImageClick() {
    TimeLapseButton->setChecked(false); // the picture of one moment
    const QString path = ChoosePictureFile(this);
    if (!path.isEmpty()) {
        SaveChart(path);
    }
}

void SkyWindow::SaveChart(const QString& path) {
    SavePicture(SkyChart, path, windowTitle(), starFile_);
}

namespace {

// Names the place, or its coordinates where it has no name, then the local date and the clock time
// with its zone.
QString Heading(const ShownSky& sky) {
    const SkyTexts texts{RegionalDecimalSeparator(), sky.Zone(), sky.Day().day};
    const Place& place = sky.Where();
    const SkyReport& report = sky.Report();
    return QStringLiteral("Sternhimmel über ") +
           FromUtf8(place.name.empty() ? CoordinatesText(place, texts, 2) : place.name) +
           QStringLiteral(", ") + FromUtf8(GermanDateText(report.local.date)) + QLatin1Char(' ') +
           FromUtf8(LocalClockWithZone(sky.Zone(), sky.Utc()));
}

} // namespace

// The chart, the line and the table of one moment: "Zeitraffer" stops first.
void SkyWindow::PrintClick() {
    if (sky_ == nullptr) {
        return;
    }
    TimeLapseButton->setChecked(false);
    // Heading and info line are copied now, but the chart is painted from the view during the
    // preview; both agree because the time lapse has been stopped.
    SkyDocument document(*SkyChart, Heading(*sky_), InfoLine->text(), QDate::currentDate());
    ShowPrintPreview(this, document);
}

void SkyWindow::SavePdfClick() {
    if (sky_ == nullptr) {
        return;
    }
    TimeLapseButton->setChecked(false);
    SkyDocument document(*SkyChart, Heading(*sky_), InfoLine->text(), QDate::currentDate());
    // Proposes a file name in the current folder and hands over the star file's name as well.
    SaveAsPdfWithDialog(this, document,
                        QDir::current().absoluteFilePath(QStringLiteral("sternhimmel.pdf")),
                        starFile_);
}

// "Drehbare Sternkarte…": for the place shown, the year of the date shown and the star file's
// stars, which the dialog never writes over.
void SkyWindow::PlanisphereClick() {
    if (sky_ == nullptr) {
        return;
    }
    TimeLapseButton->setChecked(false);
    // Of the date shown the year alone is passed on, taken from the local date, which around New
    // Year can differ from the year in UTC.
    ShowPlanisphereDialog(this,
                          {sky_->Where(), sky_->Report().local.date.year, fileStars_, starFile_});
}
