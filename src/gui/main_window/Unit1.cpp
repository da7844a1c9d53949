#include "Unit1.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLocale>
#include <QMetaObject>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "failure_box.h"
#include "read_only_calendar.h"
#include "screen_fit.h"
#include "window_look.h"
#include "zoom_button.h"

TForm1* Form1 = nullptr;

namespace {

QPushButton* CreateButton(QWidget* parent, const char* name, const QString& caption,
                          const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(SansSerifFont(13, true));
    button->setGeometry(geometry);
    return button;
}

// The calendar is read out as the day it shows.
void NameCalendar(ReadOnlyCalendar* calendar) {
    const QString today = QStringLiteral("Kalender, heute ") +
                          calendar->locale().toString(calendar->StartDate(), QLocale::LongFormat);
    calendar->setAccessibleName(today);
    calendar->setAccessibleDescription(ReadOnlyCalendar::DoubleClickHint());
    for (QWidget* part : calendar->findChildren<QAbstractItemView*>()) {
        part->setAccessibleName(today);
        part->setAccessibleDescription(ReadOnlyCalendar::DoubleClickHint());
    }
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zenitor Sek I + II"));
    setFont(SansSerifFont(11));
    move(521, 84);
    resize(259, 313); // outer 267 × 351 with the frame of a sizeable window
    // The controls lie in a scroll area, for screens smaller than the window.
    QWidget* form = AddScrollingContents(this, size());

    Calendar1 = new ReadOnlyCalendar(form);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setFont(SansSerifFont(13));
    // Wider than drawn (185) and centred under the buttons, so that the regional short weekday
    // names ("Mo.", "Do.") fit their columns in the sans-serif font.
    Calendar1->setGeometry(20, 88, 210, 161);
    NameCalendar(Calendar1);

    Button1 = CreateButton(form, "Button1", QStringLiteral("kleine Sterndatenbank"),
                           QRect(32, 8, 185, 33));
    Button2 =
        CreateButton(form, "Button2", QStringLiteral("Stern-Rechner"), QRect(32, 48, 185, 33));
    BitBtn1 =
        CreateButton(form, "BitBtn1", QString::fromUtf8("S&chließen"), QRect(88, 260, 105, 33));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // The zoom of every window, small, left of "Schließen", where the window has nothing else.
    ZoomButton = NewZoomButton(form, ZoomCaption::PercentOnly);
    const QSize zoomSize(ZoomButton->sizeHint().width(), 25);
    ZoomButton->setGeometry(QRect(QPoint(84 - zoomSize.width(), 264), zoomSize));

    setTabOrder(Calendar1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, BitBtn1);
    setTabOrder(BitBtn1, ZoomButton);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(Calendar1, &ReadOnlyCalendar::dayDoubleClicked, this,
            [this](QDate day) { RunGuarded([&] { emit skyWanted(day); }); });
}

void TForm1::Button1Click() {
    RunGuarded([this] { emit databaseWanted(); });
}

void TForm1::Button2Click() {
    RunGuarded([this] { emit calculatorWanted(); });
}

void TForm1::BitBtn1Click() {
    RunGuarded([this] { close(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    event->accept();
    emit endAsked(event);
    if (!event->isAccepted()) {
        return;
    }
    // Queued, so that the close has finished when the application closes its other windows
    // and leaves the event loop.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}
