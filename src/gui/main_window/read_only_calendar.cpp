/*
 * Keeps a QCalendarWidget fixed on one date while still reporting double clicks. An event filter
 * on the inner view and its viewport swallows mouse, wheel and key input before Qt's own handling;
 * KeepStartDate undoes a change that arrives by another way. Painting and hit testing place the
 * days by their own rules, DayShownIn for paintCell and DayAt for clicks, and the two must agree,
 * or a double click would report another day than the one drawn under the pointer.
 */
#include "read_only_calendar.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextCharFormat>
#include <QToolTip>

namespace {

bool ChangesTheCalendar(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Tab keys still move the focus on to the next control.
        const int key = static_cast<const QKeyEvent&>(event).key();
        // Returning false here lets Tab through the filter; together with
        // setTabKeyNavigation(false) in the constructor it leaves the calendar instead of walking
        // through the cells.
        return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    }
    default:
        return false;
    }
}

} // namespace

ReadOnlyCalendar::ReadOnlyCalendar(QWidget* parent, QDate startDate)
    : QCalendarWidget(parent), startDate_(startDate) {
    setLocale(QLocale::system());
    setFirstDayOfWeek(Qt::Sunday);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setNavigationBarVisible(false);
    setDateEditEnabled(false);
    setSelectedDate(startDate_);
    setCurrentPage(startDate_.year(), startDate_.month());

    // The view is found by the object name Qt gives it. Mouse events arrive at the viewport and
    // keys at the view, so both need the filter. Without a view of that name, KeepStartDate alone
    // holds the date.
    if (auto* view = findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"))) {
        view->setTabKeyNavigation(false);
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
    }
    setToolTip(DoubleClickHint());
    connect(this, &QCalendarWidget::selectionChanged, this, &ReadOnlyCalendar::KeepStartDate);
    connect(this, &QCalendarWidget::currentPageChanged, this, &ReadOnlyCalendar::KeepStartDate);
    FitWeekdayNames();
}

void ReadOnlyCalendar::changeEvent(QEvent* event) {
    QCalendarWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::FontChange) {
        FitWeekdayNames();
    }
}

void ReadOnlyCalendar::resizeEvent(QResizeEvent* event) {
    QCalendarWidget::resizeEvent(event);
    FitWeekdayNames();
}

// Depends on font, locale and width, so the constructor, changeEvent and resizeEvent each call it.
// At a width of 210 a column has 30 pixels, and the widest of the seven names plus its margins
// must fit in them; one name too wide turns all seven into single letters.
void ReadOnlyCalendar::FitWeekdayNames() {
    QFont headerFont = font();
    const QTextCharFormat header = headerTextFormat();
    // The header may be drawn in a heavier weight than the calendar's font, and measuring without
    // it would give too small a width.
    if (header.hasProperty(QTextFormat::FontWeight)) {
        headerFont.setWeight(header.font().weight());
    }
    const QFontMetrics metrics(headerFont);
    int widest = 0;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        widest = std::max(widest,
                          metrics.horizontalAdvance(locale().dayName(day, QLocale::ShortFormat)));
    }
    // The item view leaves a margin on either side of a cell's text.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const int columnWidth = width() / 7;
    setHorizontalHeaderFormat(widest + margins <= columnWidth
                                  ? QCalendarWidget::ShortDayNames
                                  : QCalendarWidget::SingleLetterDayNames);
}

QString ReadOnlyCalendar::DoubleClickHint() {
    return QStringLiteral("Doppelklick auf einen Tag: der Sternhimmel dieses Tages um 21:00");
}

QDate ReadOnlyCalendar::DayAt(int row, int column) const {
    const int firstDayRow = horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    if (row < firstDayRow || column < 0 || column > 6) {
        return {};
    }
    const QDate first(yearShown(), monthShown(), 1);
    // Counts the cells before the 1st in its row. With weeks from Sunday (7), a month beginning on
    // Wednesday (3) gives (3 - 7 + 7) % 7 = 3, so row 1, column 3 is the 1st; one beginning on
    // Sunday gives 0. Adding 7 keeps the left operand of % from being negative.
    const int offset = (first.dayOfWeek() - firstDayOfWeek() + 7) % 7;
    const QDate day = first.addDays((row - firstDayRow) * 7 + column - offset);
    // Cells before the 1st or after the last day come out in another month and yield an invalid
    // date, which eventFilter takes as no day.
    return day.month() == monthShown() ? day : QDate();
}

bool ReadOnlyCalendar::eventFilter(QObject* watched, QEvent* event) {
    auto* view = findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    if (view != nullptr && watched == view->viewport()) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            const auto* click = static_cast<const QMouseEvent*>(event);
            const QModelIndex cell = view->indexAt(click->position().toPoint());
            const QDate day = cell.isValid() ? DayAt(cell.row(), cell.column()) : QDate();
            if (click->button() == Qt::LeftButton && day.isValid()) {
                emit dayDoubleClicked(day);
            }
            // Swallowed whether or not a day was hit, so Qt never acts on the double click itself.
            return true;
        }
        if (event->type() == QEvent::ToolTip) {
            const auto* help = static_cast<const QHelpEvent*>(event);
            QToolTip::showText(help->globalPos(), DoubleClickHint(), view->viewport());
            return true;
        }
    }
    if (ChangesTheCalendar(*event)) {
        return true;
    }
    return QCalendarWidget::eventFilter(watched, event);
}

QDate ReadOnlyCalendar::DayShownIn(QDate cellDate) const {
    const QDate firstOfMonth(yearShown(), monthShown(), 1);
    // In such a month the cell to which Qt gives the date seven days before the 1st is drawn as
    // the 1st.
    const bool qtBeginsInSecondRow = firstOfMonth.dayOfWeek() == firstDayOfWeek();
    return qtBeginsInSecondRow ? cellDate.addDays(7) : cellDate;
}

void ReadOnlyCalendar::paintCell(QPainter* painter, const QRect& rect, QDate cellDate) const {
    const QDate day = DayShownIn(cellDate);
    const bool inMonth = day.month() == monthShown() && day.year() == yearShown();
    const bool selected = inMonth && day == startDate_;
    painter->save();
    painter->fillRect(rect, palette().brush(selected ? QPalette::Highlight : QPalette::Base));
    if (inMonth) {
        QTextCharFormat format = weekdayTextFormat(static_cast<Qt::DayOfWeek>(day.dayOfWeek()));
        // The format of the single date is merged over that of its weekday, so its colour wins
        // where both set one. The selected day ignores both and takes the highlight colours.
        format.merge(dateTextFormat(day));
        QColor textColour = palette().color(QPalette::Text);
        if (selected) {
            textColour = palette().color(QPalette::HighlightedText);
        } else if (format.hasProperty(QTextFormat::ForegroundBrush)) {
            textColour = format.foreground().color();
        }
        painter->setPen(textColour);
        painter->drawText(rect, Qt::AlignCenter, locale().toString(day.day()));
    }
    painter->restore();
}

// A safety net for any way round the filter: the start date and its month come back at once.
void ReadOnlyCalendar::KeepStartDate() {
    // Both setters can emit the signals that lead back here; the comparisons end that recursion
    // once date and month are right again.
    if (selectedDate() != startDate_) {
        setSelectedDate(startDate_);
    }
    if (yearShown() != startDate_.year() || monthShown() != startDate_.month()) {
        setCurrentPage(startDate_.year(), startDate_.month());
    }
}
