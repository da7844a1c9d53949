#include "startup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>

#include "Unit1.h"
#include "Unit2.h"
#include "astro.h"
#include "failure_box.h"
#include "program_icon.h"
#include "program_style.h"
#include "regional_settings.h"
#include "sky_window.h"
#include "translations.h"
#include "window_look.h"
#include "window_zoom.h"

namespace {

// The sky window is made when first asked for: it reads the places and the catalogue, which
// the program's start does not wait for.
SkyWindow& TheSkyWindow() {
    static SkyWindow* window = new SkyWindow;
    return *window;
}

} // namespace

void ShowSkyWindow() {
    TheSkyWindow().ShowInFront();
}

void CreateWindows(std::optional<int> zoomPercent) {
    // Set once on the application: the style with the program's drawn standard icons, every
    // window shows the program's icon, and Qt's own texts speak the language of the regional
    // settings.
    UseProgramStyle();
    QApplication::setWindowIcon(ProgramIcon());
    // Ties the windows to the installed desktop entry and its scalable icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zenitor.Zenitor"));
    LoadQtTranslations();
    // Before the first window: every widget is shown at the zoom from its first showing on.
    StartWindowZoom(zoomPercent.value_or(RememberedZoom()));

    // The first window created is the main window; closing it ends the program even while the
    // other windows are open (Form1 quits on close), and closing the others only hides them.
    Form1 = new TForm1;
    Form2 = new TForm2; // runs its creation step
    Form3 = new TForm3;
    // The windows meet here only: each asks for another by a signal.
    QObject::connect(Form1, &TForm1::databaseWanted, Form2, [] { ShowInFront(*Form2); });
    QObject::connect(Form1, &TForm1::calculatorWanted, Form3, [] { ShowInFront(*Form3); });
    QObject::connect(Form2, &TForm2::mainWindowWanted, Form1, [] { ShowInFront(*Form1); });
    QObject::connect(Form1, &TForm1::skyWanted, Form1,
                     [](QDate day) { TheSkyWindow().ShowEvening(day); });
    QObject::connect(Form2, &TForm2::skyWanted, Form2, [](const std::string& starFile) {
        TheSkyWindow().ShowStarFile(starFile);
        TheSkyWindow().ShowInFront();
    });
    QObject::connect(Form3, &TForm3::skyWanted, Form3, [] { ShowSkyWindow(); });
    // Ending the program asks first about stars entered and not yet written.
    QObject::connect(Form1, &TForm1::endAsked, Form2, [](QCloseEvent* event) {
        if (!Form2->MayEndProgram()) {
            event->ignore();
        }
    });
    FollowRegionalSettings();
    // Failure handling needs no step here: every handler runs through RunGuarded, which shows
    // a failure in the failure box captioned with the application title.
    Form1->show();
}

void ShowStartMessage(const QString& text) {
    auto* box =
        new QMessageBox(QMessageBox::Warning, ApplicationTitle(), text, QMessageBox::Ok, Form1);
    box->setObjectName(QStringLiteral("StartMessageBox"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
