// The main window: two buttons that show the other windows, the calendar of the start-up day,
// and the button that ends the program.
#pragma once

#include <QDate>
#include <QWidget>

class QPushButton;
class QToolButton;
class ReadOnlyCalendar;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    ReadOnlyCalendar* Calendar1;
    QPushButton* Button1;    // "kleine Sterndatenbank"
    QPushButton* Button2;    // "Stern-Rechner"
    QPushButton* BitBtn1;    // "S&chließen"
    QToolButton* ZoomButton; // "Größe: 100 %", the zoom of every window

    void Button1Click();
    void Button2Click();
    void BitBtn1Click();

signals:
    // The other windows, asked for by the two buttons; the application shows them.
    void databaseWanted();
    void calculatorWanted();
    // A double click on a day of the calendar: that day's sky in the evening.
    void skyWanted(QDate day);
    // Closing the main window is about to end the program: a window that must not end yet
    // (after asking its user) ignores the event, and the program goes on.
    void endAsked(QCloseEvent* event);

protected:
    // Closing the main window, whichever way, ends the program.
    void closeEvent(QCloseEvent* event) override;
};

extern TForm1* Form1;
