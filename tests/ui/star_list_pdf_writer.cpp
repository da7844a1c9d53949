// Saves the star list of a star file as PDF, as "Als PDF speichern…" of the database window
// does, for the test that kills it with SIGKILL while it writes.
//
//   star_list_pdf_writer STARFILE PDF
#include <QDate>
#include <QGuiApplication>

#include "document_output.h"
#include "star_list_document.h"
#include "stars/whole_files.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        return 2;
    }
    StarListDocument list(ReadEveryRecord(argv[1]), argv[1], QDate::currentDate());
    SaveAsPdf(list, argv[2]);
    return 0;
}
