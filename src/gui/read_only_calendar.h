// A month calendar that shows the month of its creation day with that day selected and never
// changes: clicks, keys and the wheel neither move the selection nor turn the month.
#pragma once

#include <QCalendarWidget>
#include <QDate>

class ReadOnlyCalendar : public QCalendarWidget {
    Q_OBJECT

public:
    explicit ReadOnlyCalendar(QWidget* parent = nullptr);

    QDate StartDate() const { return startDate_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Days of the neighbouring months stay blank.
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

private:
    void KeepStartDate();

    QDate startDate_;
};
