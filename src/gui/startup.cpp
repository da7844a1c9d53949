#include "startup.h"

#include <QApplication>
#include <QMessageBox>

#include "Unit1.h"
#include "Unit2.h"
#include "astro.h"
#include "failure_box.h"
#include "program_icon.h"
#include "regional_settings.h"
#include "translations.h"

void CreateWindows() {
    // Set once on the application: every window shows the program's icon, and Qt's own texts
    // speak the language of the regional settings.
    QApplication::setWindowIcon(ProgramIcon());
    LoadQtTranslations();

    // The first window created is the main window; closing it ends the program even while the
    // other windows are open (Form1 quits on close), and closing the others only hides them.
    Form1 = new TForm1;
    Form2 = new TForm2; // runs its creation step
    Form3 = new TForm3;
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
