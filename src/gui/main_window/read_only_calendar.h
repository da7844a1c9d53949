// A month calendar that shows the month of its creation day with that day selected and never
// changes: clicks, keys and the wheel neither move the selection nor turn the month. The first
// day row holds the first of the month, also when the month begins on a Sunday. A double click
// on a day of the month asks for that day's sky, and changes nothing of the calendar either.
#pragma once

#include <QCalendarWidget>
#include <QDate>

class ReadOnlyCalendar : public QCalendarWidget {
    Q_OBJECT

public:
    explicit ReadOnlyCalendar(QWidget* parent = nullptr, QDate startDate = QDate::currentDate());

    QDate StartDate() const { return startDate_; }

    // The day drawn in the cell of Qt's model index (row 0 the weekday names); none for a cell
    // outside the month.
    QDate DayAt(int row, int column) const;

    // What pointing at the calendar says: the double click.
    static QString DoubleClickHint();

signals:
    void dayDoubleClicked(QDate day);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Draws the day that DayShownIn gives for the cell; days of the neighbouring months stay
    // blank, and the start date is drawn selected.
    void paintCell(QPainter* painter, const QRect& rect, QDate cellDate) const override;

private:
    void KeepStartDate();
    // The short weekday names of the calendar's locale where they fit their columns in the
    // calendar's font, single letters ("M", "D") where they do not.
    void FitWeekdayNames();
    // Qt begins a month that starts on the week's first day in the second day row, to show a
    // week of the month before; here such a month is drawn one week on, from the first row.
    QDate DayShownIn(QDate cellDate) const;

    QDate startDate_;
};
