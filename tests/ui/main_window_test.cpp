// The main window: start-up state, showing the other windows, the read-only calendar and the
// end of the program.
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "read_only_calendar.h"
#include "ui_test_support.h"

namespace {

// Starts the program once and examines its main window, then the windows its buttons open. All
// slots share the window and calendar pointers found in initTestCase, and QtTest runs them in the
// order they are declared, so state passes from one to the next. That is why the look at loaded
// plugins stands first and the slot that ends the event loop stands last. Where a check needs a
// certain date or language, it builds a calendar of its own instead of using the one in the
// window. Counting by object name includes hidden windows, which tells a closed window from a
// destroyed one.
int CountWindowsNamed(const char* name) {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        count += widget->objectName() == QLatin1String(name) ? 1 : 0;
    }
    return count;
}

// The model index of the cell showing the selected day.
QModelIndex SelectedCell(QAbstractItemView* view) {
    // Anything but exactly one selected cell gives an invalid index, so callers check isValid() or
    // compare with a cell found earlier.
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    return selected.size() == 1 ? selected.front() : QModelIndex();
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Set in initTestCase and owned by the program, so nothing here deletes them.
    QWidget* form1 = nullptr;
    QWidget* form2 = nullptr;
    QWidget* form3 = nullptr;
    QCalendarWidget* calendar = nullptr;
    QAbstractItemView* calendarView = nullptr;
    // Read once, just before the program starts; later checks compare with this day and not with
    // the current one.
    QDate startDate;

private slots:
    void initTestCase() {
        startDate = QDate::currentDate();
        StartProgramOnce();
        form1 = Window("Form1");
        form2 = Window("Form2");
        form3 = Window("Form3");
        calendar = Find<QCalendarWidget>(form1, "Calendar1");
        // The name Qt itself gives the table inside a QCalendarWidget. Its row 0 holds the weekday
        // names, and the days begin in row 1.
        calendarView = Find<QAbstractItemView>(calendar, "qt_calendar_calendarview");
    }

    // First, while nothing but the start has run in this process. The standard icons of the
    // start are drawn: looking them up would load every image plugin.
    void startLoadsNoImagePlugin() {
        // Linux lists here each file mapped into the process, so a loaded plugin shows up with the
        // path of its directory.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY2(!mapped.contains("/imageformats/"), "an image plugin was loaded at start");
        QVERIFY2(!mapped.contains("/iconengines/"), "an icon engine was loaded at start");
    }

    void startsWithOnlyTheMainWindowShowing() {
        // The other two windows already exist at this point, which is why they can be asked
        // whether they are visible.
        QVERIFY(form1->isVisible());
        QVERIFY(!form2->isVisible());
        QVERIFY(!form3->isVisible());
        QCOMPARE(form1->windowTitle(), QStringLiteral("Zenitor Sek I + II"));
        QCOMPARE(form1->pos(), QPoint(521, 84));
        QVERIFY(!form1->windowIcon().isNull());
        // Desktops use this name to match the running window to its desktop entry.
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.zenitor.Zenitor"));
    }

    void buttonsHaveTheirCaptions() {
        QCOMPARE(Find<QPushButton>(form1, "Button1")->text(),
                 QStringLiteral("kleine Sterndatenbank"));
        QCOMPARE(Find<QPushButton>(form1, "Button2")->text(), QStringLiteral("Stern-Rechner"));
        auto* close = Find<QPushButton>(form1, "BitBtn1");
        // The ampersand makes C the access key, which the last slot relies on to close the window.
        QCOMPARE(close->text(), QString::fromUtf8("S&chließen"));
        QVERIFY(close->font().bold());
        QVERIFY(!close->icon().isNull());
        // The drawn cross: not blank, and greyed when the button is disabled.
        const QImage enabled = close->icon().pixmap(16).toImage();
        const QImage disabled = close->icon().pixmap(16, QIcon::Disabled).toImage();
        // Same size and format as the icon's image, so that a difference can come only from the
        // pixels and not from the shape of the image.
        QImage blank(enabled.size(), enabled.format());
        blank.fill(Qt::transparent);
        QVERIFY(enabled != blank);
        QVERIFY(enabled != disabled);
    }

    // The drawn icons stand on a transparent ground at every size and in both modes, so that
    // the button's face shows around the cross and the desktop's panel around the window's
    // icon, never what the pixmap's memory held before.
    void drawnIconsLeaveTheirGroundTransparent_data() {
        // Runs after initTestCase, so form1 is set and its icons can be put into the rows.
        QTest::addColumn<QIcon>("icon");
        QTest::newRow("window") << form1->windowIcon();
        QTest::newRow("Schließen") << Find<QPushButton>(form1, "BitBtn1")->icon();
        QTest::newRow("calendar arrow")
            << QApplication::style()->standardIcon(QStyle::SP_ArrowLeft);
    }

    void drawnIconsLeaveTheirGroundTransparent() {
        QFETCH(QIcon, icon);
        for (const int size : {16, 32, 48}) {
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                const QImage image = icon.pixmap(size, mode).toImage();
                // Names the failing combination in the message; mode 0 is Normal and 1 is
                // Disabled.
                const QString where = QStringLiteral("%1 px, mode %2").arg(size).arg(mode);
                QVERIFY2(image.hasAlphaChannel(), qPrintable(where));
                // Two opposite corners stand for the ground: at 16 pixels these are (0, 0) and
                // (15, 15), which the drawing has to leave untouched.
                for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, size - 1)}) {
                    QVERIFY2(qAlpha(image.pixel(corner)) == 0, qPrintable(where));
                }
            }
        }
    }

    void tabOrderRunsFromTheCalendarToTheCloseButton() {
        form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1));
        calendar->setFocus();
        // The calendar may hand the focus to a widget inside it, so both the calendar and its
        // children count.
        QTRY_VERIFY(calendar->isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == calendar);
        for (const char* name : {"Button1", "Button2", "BitBtn1"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
        }
    }

    void calendarShowsTheStartMonthFromSunday() {
        QAbstractItemModel* model = calendarView->model();
        QCOMPARE(model->columnCount(), 7); // no week numbers
        // Row 0 is the row of names, so this is the heading of the first column and has to be
        // Sunday's.
        const QString firstColumn = model->data(model->index(0, 0)).toString();
        const QString shortName = QLocale::system().dayName(Qt::Sunday, QLocale::ShortFormat);
        // A decimal comma selects the German expectation.
        if (ExpectedSeparator() == QLatin1Char(',')) {
            // The German short names fit; elsewhere single letters stand where they do not.
            QCOMPARE(firstColumn, shortName);
            QVERIFY(firstColumn.startsWith("So"));
        } else {
            QVERIFY(firstColumn == shortName || firstColumn == QStringLiteral("S"));
        }

        const QModelIndex selected = SelectedCell(calendarView);
        // Also proves that exactly one cell is selected, as SelectedCell gives an invalid index
        // otherwise.
        QVERIFY(selected.isValid());
        QCOMPARE(selected.data().toInt(), startDate.day());
        // dayOfWeek() counts from Monday = 1 to Sunday = 7, so the remainder keeps Wednesday at 3
        // and turns Sunday into 0.
        QCOMPARE(selected.column(), startDate.dayOfWeek() % 7); // Sunday is column 0
        QCOMPARE(calendar->selectedDate(), startDate);
        QCOMPARE(calendar->monthShown(), startDate.month());
        QVERIFY(!calendar->isNavigationBarVisible());
        QCOMPARE(calendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    }

    // Fixed start dates: the first of the month stands in the first day row in the column of
    // its weekday, the start date is the one cell drawn selected, and days of other months
    // stay blank.
    void calendarLaysOutTheStartMonth_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("columnOfTheFirst");
        QTest::newRow("Wednesday 1 March") << QDate(2023, 3, 1) << 3;
        // This row and the next fail if a week of the previous month is put above a month that
        // begins on a Sunday, as all days would then stand one row lower.
        QTest::newRow("month beginning on a Sunday") << QDate(2026, 2, 1) << 0;
        QTest::newRow("its last day, a Saturday") << QDate(2026, 2, 28) << 0;
        // The longest layout: index 6 + 30 - 1 = 35 is the first cell of the sixth day row.
        QTest::newRow("month beginning on a Saturday") << QDate(2025, 11, 30) << 6;
    }

    void calendarLaysOutTheStartMonth() {
        QFETCH(QDate, start);
        QFETCH(int, columnOfTheFirst);
        ReadOnlyCalendar fixed(nullptr, start);
        fixed.setFirstDayOfWeek(Qt::Sunday);
        fixed.resize(210, 161);
        fixed.show();
        // Cell rectangles and the grabbed picture are meaningful only once the window has been
        // laid out and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&fixed));
        auto* view = Find<QAbstractItemView>(&fixed, "qt_calendar_calendarview");
        const QImage image = view->viewport()->grab().toImage();
        const QColor highlight = fixed.palette().color(QPalette::Highlight);

        // Counts cells from the top left day cell, row by row. For 28 February 2026 it is 0 + 28 -
        // 1 = 27, day row 3 and column 6.
        const int selectedIndex = columnOfTheFirst + start.day() - 1;
        for (int dayRow = 0; dayRow < 6; ++dayRow) {
            for (int column = 0; column < 7; ++column) {
                // The added 1 skips the row of weekday names.
                const QRect cell = view->visualRect(view->model()->index(dayRow + 1, column));
                const bool drawnSelected =
                    image.pixelColor(cell.topLeft() + QPoint(1, 1)) == highlight;
                // All 42 cells are compared, so a second highlighted cell fails as surely as a
                // missing one.
                QCOMPARE(drawnSelected, dayRow * 7 + column == selectedIndex);
            }
        }
        QCOMPARE(fixed.selectedDate(), start);
    }

    void calendarIgnoresClicksAndKeys() {
        const QModelIndex today = SelectedCell(calendarView);
        // Picks a cell in another row and another column than the selected one: from row 3, column
        // 5 it goes to row 4, column 1. With the first of the month in row 1, rows 3 and 4 hold
        // days 9 to 28 at the widest, so the click always meets a real day of the month shown.
        const QModelIndex otherDay =
            calendarView->model()->index(today.row() == 3 ? 4 : 3, (today.column() + 3) % 7);
        const QPoint cell = calendarView->visualRect(otherDay).center();
        QTest::mouseClick(calendarView->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(calendarView->viewport(), Qt::LeftButton, {}, cell);
        // In a plain QCalendarWidget these keys move the selection by a day, a week or a month,
        // begin typing a date, or confirm it.
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_5,
                            Qt::Key_Return}) {
            QTest::keyClick(calendarView, key);
        }
        // With Ctrl the page keys step by a whole year, which is why yearShown() is compared as
        // well.
        QTest::keyClick(calendarView, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(calendar->selectedDate(), startDate);
        QCOMPARE(calendar->monthShown(), startDate.month());
        QCOMPARE(calendar->yearShown(), startDate.year());
        QCOMPARE(SelectedCell(calendarView), today);
    }

    // Qt elides a name wider than its column ("S…"); in each of these languages every
    // weekday header shows whole.
    void weekdayHeadersFitTheirColumns_data() {
        QTest::addColumn<QString>("locale");
        for (const char* name : {"de_DE", "en_US", "fr_FR"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    void weekdayHeadersFitTheirColumns() {
        QFETCH(QString, locale);
        ReadOnlyCalendar calendarToTry(nullptr, QDate(2026, 3, 1));
        // Font and size come from the calendar in the main window, so the columns are as wide as
        // those a user sees; only the language differs.
        calendarToTry.setFont(calendar->font());
        calendarToTry.resize(calendar->size());
        calendarToTry.setLocale(QLocale(locale));
        auto* view = Find<QAbstractItemView>(&calendarToTry, "qt_calendar_calendarview");
        calendarToTry.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendarToTry));
        const QFontMetrics metrics(view->font());
        // Item views leave this margin on both sides of a cell's text: with a frame margin of 2
        // pixels it is 2 * (2 + 1) = 6.
        const int margins =
            2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        // Goes through all seven columns, so it does not matter which weekday the language puts
        // first.
        for (int column = 0; column < 7; ++column) {
            const QModelIndex header = view->model()->index(0, column);
            const QString name = header.data(Qt::DisplayRole).toString();
            QVERIFY(!name.isEmpty());
            QVERIFY2(metrics.horizontalAdvance(name) + margins <= view->visualRect(header).width(),
                     qPrintable(name));
        }
    }

    void everyWindowShowsTheProgramIcon() {
        QVERIFY(!QApplication::windowIcon().isNull());
        const QImage icon = QApplication::windowIcon().pixmap(32, 32).toImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        QVERIFY(icon.pixelColor(16, 4).alpha() > 0); // the star at the zenith
        for (QWidget* window : {form1, form2, form3}) {
            // Copies of one QIcon share their cache key, so equal keys mean the same icon and not
            // merely a similar one.
            QCOMPARE(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        }
    }

    // Under German regional settings, Qt's own texts are German where its translation is
    // installed, as on every machine the program's set-up prepares.
    void fieldsSpeakTheLanguageOfTheRegionalSettings() {
        QLineEdit field;
        // The caller owns the menu that createStandardContextMenu() returns, so the scoped pointer
        // deletes it at the end.
        QScopedPointer<QMenu> menu(field.createStandardContextMenu());
        QStringList entries;
        for (QAction* action : menu->actions()) {
            // Takes off the access key mark and the shortcut behind the tab character, so that a
            // text such as "&Paste", a tab and "Ctrl+V" becomes "Paste".
            entries << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        }
        if (QLocale::system().language() == QLocale::German) {
            QVERIFY2(entries.contains(QString::fromUtf8("Einfügen")),
                     qPrintable(entries.join('|')));
            QVERIFY(entries.contains(QString::fromUtf8("Rückgängig")));
        } else {
            QVERIFY2(entries.contains(QStringLiteral("Paste")), qPrintable(entries.join('|')));
        }
    }

    void databaseButtonShowsTheDatabaseWindow() {
        Click(Find<QPushButton>(form1, "Button1"));
        QTRY_VERIFY(form2->isVisible());
        QVERIFY(form1->isVisible());
        form2->close();
        QTRY_VERIFY(!form2->isVisible());
        // Hidden windows are counted too, so 1 means that closing kept the window and that the
        // click made no second one.
        QCOMPARE(CountWindowsNamed("Form2"), 1);
    }

    void calculatorOpensOnceAndComesBackAsLeft() {
        auto* calculatorButton = Find<QPushButton>(form1, "Button2");
        Click(calculatorButton);
        // The second click must find the window already made and not open another.
        Click(calculatorButton);
        QTRY_VERIFY(form3->isVisible());
        QCOMPARE(CountWindowsNamed("Form3"), 1);
        QVERIFY(form1->isVisible());

        auto* groups = Find<QTabWidget>(form3, "TabbedNotebook1");
        auto* lightYears = Find<QLineEdit>(form3, "Edit33");
        TypeInto(lightYears, QStringLiteral("12"));
        // Leaves the tab the window opened with, so that the checks below can tell a kept state
        // from a fresh one.
        groups->setCurrentIndex(1);

        // A QPointer turns null when its widget is destroyed, whereas form3 would be left
        // dangling.
        QPointer<QWidget> calculator = form3;
        form3->close();
        QTRY_VERIFY(!form3->isVisible());
        QVERIFY(!calculator.isNull()); // hidden, not destroyed

        Click(calculatorButton);
        QTRY_VERIFY(form3->isVisible());
        QCOMPARE(groups->tabText(groups->currentIndex()), QStringLiteral("Gesetze"));
        QCOMPARE(lightYears->text(), QStringLiteral("12"));
        // The window and its contents live on after this slot, so the typed 12 is taken out again.
        lightYears->clear();
        groups->setCurrentIndex(2);
    }

    // Last: ends the program's event loop. Alt+C is the access key of "S&chließen".
    void closingTheMainWindowEndsTheProgram() {
        // With a second window open, the close has to take it along: Qt ends the loop by itself
        // only when the last visible window has gone.
        Click(Find<QPushButton>(form1, "Button1"));
        QTRY_VERIFY(form2->isVisible());
        form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1));
        // exec() blocks, so the key press is queued beforehand and delivered once the loop runs.
        QTimer::singleShot(0, form1,
                           [this] { QTest::keyClick(form1, Qt::Key_C, Qt::AltModifier); });
        // Only a guard against hanging: the close ends the loop at once.
        QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!form1->isVisible());
        QVERIFY(!form2->isVisible());
    }
};

// Creates the QApplication before the test object, so its start-up is covered by the plugin check
// as well.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
