// The star diagrams saved as pictures: a full disk leaves the old picture whole and nothing
// beside it, for PNG and SVG alike, and says so; a name typed without its ending is completed
// before the save dialog asks about an existing file.
#include <csignal>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "Unit2.h"
#include "star_charts_module.h"
#include "star_database_window.h"
#include "stars/windows1252.h"
#include "ui_test_support.h"

namespace {

// Files larger than this cannot be written while it lasts, as on a disk that is full: the write
// that would pass it fails with EFBIG, which the program takes for a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool IsSet() const { return set_; }

private:
    rlimit before_{};
    void (*signal_)(int) = SIG_DFL;
    bool set_ = false;
};

} // namespace

class ChartPicturesUiTest : public QObject {
    Q_OBJECT

private:
    TForm2* form2 = nullptr;
    StarDiagrams* charts = nullptr;
    QTemporaryDir folder;
    QString startFolder;

    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    static QString Utf8Quoted(const QString& path) {
        return QString::fromStdString(QuotedForMessage(path.toStdString()));
    }

private slots:
    void initTestCase() {
        startFolder = EnterFolderWithExampleFile(folder, QStringLiteral(ZENITOR_EXAMPLE_FILE));
        QVERIFY(!startFolder.isEmpty());
        form2 = ShowStarDatabase();
        QVERIFY(form2 != nullptr);
        Click(form2->Button14); // "Beispieldatei"
        form2->StarChartsAction->trigger();
        charts = form2->OpenedStarCharts();
        QVERIFY(charts != nullptr);
        QTRY_VERIFY(charts->Window()->isVisible());
    }

    void cleanupTestCase() { QDir::setCurrent(startFolder); }

    void aFullDiskLeavesTheOldPictureAndNothingElse_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << QStringLiteral("karte.png");
        QTest::newRow("SVG") << QStringLiteral("karte.svg");
    }

    void aFullDiskLeavesTheOldPictureAndNothingElse() {
        QFETCH(QString, name);
        const QString path = folder.filePath(name);
        QVERIFY(WriteFileBytes(path, "das alte Bild"));
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);
        QString message;
        {
            const FileSizeLimit full(1024);
            QVERIFY(full.IsSet());
            try {
                charts->SaveVisibleChart(path);
            } catch (const std::exception& failure) {
                message = QString::fromUtf8(failure.what());
            }
        }
        QCOMPARE(message, QStringLiteral("Das Bild konnte nicht gespeichert werden: ") +
                              QString::fromStdString(QuotedForMessage(path.toStdString())) +
                              QStringLiteral(": Zu wenig Speicherplatz"));
        QCOMPARE(FileBytes(path), QByteArray("das alte Bild"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before);

        // With room on the disk the same save replaces the old picture.
        charts->SaveVisibleChart(path);
        QVERIFY(FileBytes(path).startsWith(name.endsWith(QStringLiteral(".svg")) ? "<?xml"
                                                                                 : "\x89PNG"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    }

    // The picture never takes the place of the star file the charts are read from, under any
    // name: Qt's own question is answered "Ja", and still the stars stay.
    void thePictureNeverReplacesTheStarFile() {
        const QByteArray stars = FileBytes(Path("sterne.txt"));
        QVERIFY(QFile::link(Path("sterne.txt"), Path("verweis.png")));
        auto* save = Find<QPushButton>(charts->Window(), "SaveImageButton");
        for (const char* name : {"sterne.txt", "verweis.png"}) {
            QList<DialogSeen> seen;
            const FailureBoxSeen box = ExpectFailureBox([&] {
                seen = AnswerDialogs([&] { Click(save); }, {Path(name), YesButtonAnswer});
            });
            QVERIFY2(box.text.contains(Utf8Quoted(Path(name))), qPrintable(box.text));
            QVERIFY2(box.text.contains(QStringLiteral("wird gelesen und darum nicht "
                                                      "überschrieben")),
                     qPrintable(box.text));
            QCOMPARE(FileBytes(Path("sterne.txt")), stars);
        }
        // A record appended afterwards goes into the star file, which is still one.
        Click(form2->Button5); // "DS in Datei schreiben"
        QCOMPARE(FileBytes(Path("sterne.txt")).size(), stars.size() + 169);
    }

    // "bild" typed for an existing "bild.png": the dialog completes the name first and asks.
    void aNameWithoutEndingIsAskedAboutAsCompleted() {
        QVERIFY(WriteFileBytes(Path("bild.png"), "ein Bild der Klasse"));
        auto* save = Find<QPushButton>(charts->Window(), "SaveImageButton");
        const QList<DialogSeen> seen =
            AnswerDialogs([&] { Click(save); }, {Path("bild"), YesButtonAnswer});
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].kind, QStringLiteral("file"));
        QCOMPARE(seen[1].kind, QStringLiteral("box"));
        QVERIFY2(seen[1].text.contains(QStringLiteral("bild.png")), qPrintable(seen[1].text));
        QVERIFY(FileBytes(Path("bild.png")).startsWith("\x89PNG"));
        QVERIFY(!QFile::exists(Path("bild")));
    }
};

QTEST_MAIN(ChartPicturesUiTest)
#include "chart_pictures_ui_test.moc"
