// "Drehbare Sternkarte…": the dialog on its own, as the window "Sternhimmel" opens it. It shows
// the place, writes the chart as the user chose (paper, faintest stars, the pupils' stars),
// asks before replacing a file, never writes over the star file, tells in German what failed,
// and prints black on white on a dark desktop as on a light one.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "installed_sky_catalogue.h"
#include "planisphere_dialog.h"
#include "sky/places.h"
#include "ui_test_support.h"

namespace {

Place Berlin() {
    const std::vector<Place> places =
        ReadPlaces(std::string(ZENITOR_DATA_FOLDER) + "/" + std::string(PlacesFileName));
    return *PlaceSearch(places).FindPlace("Berlin");
}

PlanisphereSubject Subject(bool withStars) {
    PlanisphereSubject subject;
    subject.place = Berlin();
    subject.year = 2026;
    if (withStars) {
        subject.pupilStars = {StarObject("Klassenstern", 5.0, 20.0),
                              StarObject("Kreuzstern", 12.44, -63.1)};
    }
    return subject;
}

// Every page of the PDF as a grey picture of 30 dots per inch.
QList<QByteArray> PagePictures(const QString& pdf, const QString& prefix) {
    // pdftoppm writes the pictures, nothing to its output.
    Poppler(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-gray"), pdf, prefix});
    QList<QByteArray> pages;
    for (const QString& page : {QStringLiteral("-1.pgm"), QStringLiteral("-2.pgm")}) {
        if (QFile::exists(prefix + page)) {
            pages << FileBytes(prefix + page);
        }
    }
    return pages;
}

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(45, 45, 45));
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

} // namespace

class PlanisphereDialogUiTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    QString File(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        StartProgramOnce();
        LookForSkyCatalogueIn(QStringLiteral(ZENITOR_DATA_FOLDER));
    }

    void ShowsThePlaceAndOffersPaperLimitAndThePupilsStars() {
        PlanisphereDialog dialog(Subject(true));
        QCOMPARE(dialog.SternkarteOrt->text(),
                 QString::fromUtf8("Berlin (52,52° N, 13,41° O, Europe/Berlin)"));
        QCOMPARE(dialog.SternkartePapier->currentText(), QStringLiteral("A4"));
        QCOMPARE(dialog.SternkartePapier->count(), 2);
        QCOMPARE(dialog.SternkarteGrenzgroesse->count(), 3);
        QCOMPARE(dialog.SternkarteGrenzgroesse->currentText(), Localized("4,5") + " mag");
        QCOMPARE(dialog.SternkarteJahr->value(), 2026);
        QVERIFY(dialog.SternkarteMitSternen->isEnabled());
        QVERIFY(dialog.SternkarteMitSternen->isChecked());
        QCOMPARE(QFileInfo(dialog.SternkarteDatei->text()).fileName(),
                 QStringLiteral("Sternkarte Berlin.pdf"));

        PlanisphereDialog without(Subject(false));
        QVERIFY(!without.SternkarteMitSternen->isEnabled());
        QVERIFY(!without.SternkarteMitSternen->isChecked());
    }

    // A3 with stars to 5 mag: two pages of A3, the pupils' star named on the disc and the one
    // that never rises named below it; without the pupils' stars neither.
    void WritesTheChartAsChosen() {
        PlanisphereDialog dialog(Subject(true));
        dialog.show();
        const QString pdf = File("karte.pdf");
        TypeInto(dialog.SternkarteDatei, pdf);
        dialog.SternkartePapier->setCurrentIndex(1);
        dialog.SternkarteGrenzgroesse->setCurrentIndex(2);
        Click(Find<QPushButton>(&dialog, "SternkarteSchreiben"));
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QString info = QString::fromUtf8(
            Poppler(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                QStringLiteral("-l"), QStringLiteral("2"), pdf}));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +2\n"))),
                 qPrintable(info));
        QCOMPARE(info.count(QStringLiteral("(A3)")), 2);
        const QStringList pages = PdfPageTexts(pdf);
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0].contains(QStringLiteral("Klassenstern")));
        QVERIFY(pages[0].contains(QString::fromUtf8("nicht auf der Karte: Kreuzstern")));
        QVERIFY(pages[0].contains(QString::fromUtf8("Sternörter für 2026 · Sterne bis 5 mag")));

        PlanisphereDialog plain(Subject(true));
        plain.show();
        plain.SternkarteMitSternen->setChecked(false);
        const QString plainPdf = File("ohne.pdf");
        TypeInto(plain.SternkarteDatei, plainPdf);
        Click(Find<QPushButton>(&plain, "SternkarteSchreiben"));
        QTRY_VERIFY(!plain.isVisible());
        const QStringList plainPages = PdfPageTexts(plainPdf);
        QCOMPARE(plainPages.size(), 2);
        QVERIFY(!plainPages[0].contains(QStringLiteral("Klassenstern")));
        QVERIFY(!plainPages[0].contains(QStringLiteral("Kreuzstern")));
    }

    // A file that holds something is replaced only after "Ja"; "Nein" writes nothing and keeps
    // the dialog open.
    void AsksBeforeReplacingAFile() {
        PlanisphereDialog dialog(Subject(false));
        dialog.show();
        const QString pdf = File("vorhanden.pdf");
        const QByteArray notes = "Notizen\n";
        QVERIFY(WriteFileBytes(pdf, notes));
        TypeInto(dialog.SternkarteDatei, pdf);
        QPushButton* write = Find<QPushButton>(&dialog, "SternkarteSchreiben");
        const QuestionBoxSeen no = AnswerQuestionBox([&] { Click(write); }, QStringLiteral("Nein"));
        QVERIFY(no.shown);
        QVERIFY2(no.text.contains(pdf), qPrintable(no.text));
        QVERIFY(dialog.isVisible());
        QCOMPARE(FileBytes(pdf), notes);
        const QuestionBoxSeen yes = AnswerQuestionBox([&] { Click(write); }, QStringLiteral("Ja"));
        QVERIFY(yes.shown);
        QTRY_VERIFY(!dialog.isVisible());
        QVERIFY(FileBytes(pdf).startsWith("%PDF-"));
    }

    // The star file the stars were read from is never written over, whatever its name.
    void NeverWritesOverTheStarFile() {
        PlanisphereSubject subject = Subject(true);
        const QString stars = File("sterne.txt");
        const QByteArray records(169 * 2, 'x');
        QVERIFY(WriteFileBytes(stars, records));
        subject.starFile = QFile::encodeName(stars).toStdString();
        PlanisphereDialog dialog(subject);
        dialog.show();
        TypeInto(dialog.SternkarteDatei, folder_.path() + QStringLiteral("/./sterne.txt"));
        const FailureBoxSeen seen =
            ExpectFailureBox([&] { Click(Find<QPushButton>(&dialog, "SternkarteSchreiben")); });
        QVERIFY(seen.shown);
        QVERIFY2(seen.text.contains(QStringLiteral("sterne.txt")), qPrintable(seen.text));
        QVERIFY(dialog.isVisible());
        QCOMPARE(FileBytes(stars), records);
    }

    // A file in a "folder" that is a file (which no power to write everywhere gets round): a
    // German message naming the file, nothing written, the dialog open for another try.
    void TellsWhyAFileCannotBeWritten() {
        const QString notAFolder = File("keinordner");
        QVERIFY(WriteFileBytes(notAFolder, "Notizen"));
        PlanisphereDialog dialog(Subject(false));
        dialog.show();
        const QString pdf = notAFolder + QStringLiteral("/karte.pdf");
        TypeInto(dialog.SternkarteDatei, pdf);
        const FailureBoxSeen seen =
            ExpectFailureBox([&] { Click(Find<QPushButton>(&dialog, "SternkarteSchreiben")); });
        QVERIFY(seen.shown);
        QVERIFY2(seen.text.startsWith(
                     QString::fromUtf8("„%1“ konnte nicht geschrieben werden: ").arg(pdf)),
                 qPrintable(seen.text));
        QVERIFY(dialog.isVisible());
        QCOMPARE(FileBytes(notAFolder), QByteArray("Notizen"));
    }

    // The chart is for paper: on a dark desktop the same black on white as on a light one.
    void PrintsTheSameOnADarkDesktop() {
        const QPalette light = QApplication::palette();
        QList<QList<QByteArray>> pictures;
        for (const QPalette& palette : {DarkPalette(), light}) {
            QApplication::setPalette(palette);
            PlanisphereDialog dialog(Subject(true));
            dialog.show();
            const QString pdf = File(pictures.isEmpty() ? "dunkel.pdf" : "hell.pdf");
            TypeInto(dialog.SternkarteDatei, pdf);
            Click(Find<QPushButton>(&dialog, "SternkarteSchreiben"));
            QTRY_VERIFY(!dialog.isVisible());
            pictures << PagePictures(pdf, pdf);
        }
        QApplication::setPalette(light);
        QCOMPARE(pictures[0].size(), 2);
        QVERIFY(!pictures[0][0].isEmpty());
        QVERIFY(pictures[0][0] == pictures[1][0]);
        QVERIFY(pictures[0][1] == pictures[1][1]);
        // White paper with black ink on it: the last byte is the page's lower right corner.
        const QByteArray& page = pictures[0][0];
        QCOMPARE(static_cast<unsigned char>(page.back()), 255u);
        QVERIFY(page.contains(char(0)));
    }
};

QTEST_MAIN(PlanisphereDialogUiTest)
#include "planisphere_dialog_ui_test.moc"
