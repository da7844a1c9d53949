// The catalogue in the star database window's "Extras" menu: "Stern aus dem Katalog…" finds a
// star by what is typed and "Übernehmen" fills the entry fields, writing nothing; "Mit dem
// Katalog vergleichen" checks the fields against the catalogue; a catalogue that cannot be read
// gives its message. The tests share the one window, in a temporary folder that is the current
// folder; each opens the dialog it needs, with the catalogue of data/.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "Unit2.h"
#include "database_snapshot.h"
#include "example_folder.h"
#include "installed_sky_catalogue.h"
#include "star_charts_module.h"
#include "star_database_window.h"
#include "stars/whole_files.h"
#include "ui_test_support.h"

namespace {

// A file or folder in the current folder, the test's temporary one.
QString InFolder(const QString& name) {
    return QDir::current().absoluteFilePath(name);
}

} // namespace

class CatalogueLookupUiTest : public QObject {
    Q_OBJECT

private:
    TForm2* form2 = nullptr;
    ExampleFolder folder;
    const QString fileName = QStringLiteral("sterne.txt");

    QDialog* Dialog() {
        return form2->findChild<QDialog*>(QStringLiteral("CatalogueLookupDialog"));
    }
    template <class T> T* InDialog(const char* name) { return Find<T>(Dialog(), name); }
    QLineEdit* SearchEdit() { return InDialog<QLineEdit>("SearchEdit"); }
    QListWidget* MatchList() { return InDialog<QListWidget>("MatchList"); }
    QPushButton* TakeOverButton() { return InDialog<QPushButton>("TakeOverButton"); }
    QString MatchCount() { return InDialog<QLabel>("MatchCountLabel")->text(); }

    QStringList Fields() {
        return {form2->Edit1->text(),
                form2->Edit2->text(),
                form2->Edit3->text(),
                form2->Edit4->text(),
                form2->Edit5->text(),
                form2->Edit9->text(),
                form2->Edit10->text(),
                form2->CheckBox1->isChecked() ? QStringLiteral("ja") : QStringLiteral("nein")};
    }

    // "Stern aus dem Katalog…": the dialog, shown; null when it does not appear.
    QDialog* OpenLookup() {
        form2->CatalogueLookupAction->trigger();
        QDialog* dialog = Dialog();
        return dialog != nullptr && QTest::qWaitFor([dialog] { return dialog->isVisible(); })
                   ? dialog
                   : nullptr;
    }

    // The text of the box the comparison shows, closed with "OK".
    QString Comparison() {
        const QuestionBoxSeen box = AnswerQuestionBox(
            [this] { form2->CatalogueCompareAction->trigger(); }, QStringLiteral("OK"));
        return box.shown ? box.text : QStringLiteral("(keine Meldung)");
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.Enter());
        // The program starts and shows the window without the catalogue: it is read when first
        // asked for.
        QVERIFY(QDir().mkpath(InFolder(QStringLiteral("leer"))));
        LookForSkyCatalogueIn(InFolder(QStringLiteral("leer")));
        form2 = ShowStarDatabase();
        QVERIFY(form2 != nullptr);
    }

    void init() { LookForSkyCatalogueIn(QString()); }

    void cleanupTestCase() {
        LookForSkyCatalogueIn(QString());
        folder.Leave();
    }

    void catalogueThatCannotBeReadGivesItsMessage() {
        if (Dialog() != nullptr) {
            Click(InDialog<QPushButton>("CloseButton"));
        }
        LookForSkyCatalogueIn(InFolder(QStringLiteral("leer")));
        const QString expected =
            QStringLiteral("Die Katalogdatei „") +
            InFolder(QStringLiteral("leer/bright_stars.csv")) +
            QStringLiteral("“ kann nicht gelesen werden: Datei nicht gefunden.");
        for (QAction* action : {form2->CatalogueLookupAction, form2->CatalogueCompareAction}) {
            const FailureBoxSeen box = ExpectFailureBox([action] { action->trigger(); });
            QVERIFY(box.shown);
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.text, expected);
        }
        QVERIFY(Dialog() == nullptr || !Dialog()->isVisible());
    }

    // Both are in "Extras", by their names, and need no star file.
    void menuOffersBoth() {
        for (const auto& [name, text] :
             {std::pair{"CatalogueLookupAction", "Stern aus dem Katalog…"},
              std::pair{"CatalogueCompareAction", "Mit dem Katalog vergleichen"}}) {
            auto* action = form2->ExtrasMenu->findChild<QAction*>(QString::fromLatin1(name));
            QVERIFY2(action != nullptr && form2->ExtrasMenu->actions().contains(action), name);
            QCOMPARE(action->text(), QString::fromUtf8(text));
            QVERIFY2(action->isEnabled(), name);
        }
    }

    // "Übernehmen" fills name, constellation, spectral class, place, magnitude, distance and the
    // north box; the file and the database stay as they were.
    void takingOverFillsTheFieldsAndWritesNothing() {
        Click(form2->Button14); // "Beispieldatei"
        Click(form2->Button12); // ">"
        TypeInto(form2->Edit3, QStringLiteral("K0III"));
        TypeInto(form2->Edit10, Localized("99"));
        const DatabaseSnapshot before = Snapshot(form2, fileName);

        QVERIFY(OpenLookup() != nullptr);
        QVERIFY(!Dialog()->isModal());
        QCOMPARE(Dialog()->windowTitle(), QStringLiteral("Stern aus dem Katalog"));
        QCOMPARE(TakeOverButton()->text(), QStringLiteral("Übernehmen"));
        TypeInto(SearchEdit(), QString()); // nothing sought (the dialog keeps what was typed)
        QVERIFY(!TakeOverButton()->isEnabled());

        TypeInto(SearchEdit(), QStringLiteral("Beteigeuze"));
        QCOMPARE(MatchList()->count(), 1);
        QCOMPARE(MatchList()->item(0)->text(),
                 QStringLiteral("Beteigeuze: α Ori, 58 Ori, HR 2061, Orion, ") + Localized("0,50") +
                     QStringLiteral(" mag"));
        QCOMPARE(MatchCount(), QStringLiteral("1 Treffer"));
        Click(TakeOverButton());

        QCOMPARE(Fields(),
                 (QStringList{QStringLiteral("Beteigeuze"), QStringLiteral("Orion"),
                              QStringLiteral("M1-M2Ia-Iab"), Localized("5,92"), Localized("7,41"),
                              Localized("0,50"), Localized("152,7"), QStringLiteral("ja")}));
        QCOMPARE(InDialog<QLabel>("TakenOverLabel")->text(),
                 QStringLiteral("„Beteigeuze“ steht in den Feldern; „Stern erfassen“ nimmt ihn in "
                                "die Tabelle auf."));
        const DatabaseSnapshot after = Snapshot(form2, fileName);
        QCOMPARE(after.fileBytes, before.fileBytes);
        QCOMPARE(after.position, before.position);
        QVERIFY(after.state == before.state);
        QCOMPARE(after.fileOpenFlag, before.fileOpenFlag);
        QCOMPARE(after.entryCounter, before.entryCounter);
        QVERIFY(Dialog()->isVisible()); // for the next star
    }

    // Each time the dialog is shown, and after each star taken over, the focus is in the
    // search field with its text selected: typing searches the next star.
    void eachShowingSelectsTheSearch() {
        const auto searchSelected = [this] {
            return QApplication::focusWidget() == SearchEdit() &&
                   SearchEdit()->selectedText() == QStringLiteral("Beteigeuze");
        };
        QTRY_VERIFY(searchSelected()); // after "Übernehmen"

        form2->activateWindow();
        form2->Edit1->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form2->Edit1));
        SearchEdit()->setCursorPosition(3);
        form2->CatalogueLookupAction->trigger(); // the dialog is open still
        QTRY_VERIFY(searchSelected());

        Click(InDialog<QPushButton>("CloseButton"));
        QVERIFY(!Dialog()->isVisible());
        form2->CatalogueLookupAction->trigger();
        QTRY_VERIFY(Dialog()->isVisible());
        QTRY_VERIFY(searchSelected());
        QTest::keyClicks(SearchEdit(), QStringLiteral("Rigel"));
        QCOMPARE(SearchEdit()->text(), QStringLiteral("Rigel"));
    }
    // The stars of a lesson come with their spectral class and distance; a star without a
    // parallax empties the distance field, and the dialog says why.
    void lessonStarsComeWithSpectralClassAndDistance() {
        const struct {
            const char* typed;
            const char* spectralClass;
            const char* distance;
            const char* note; // after the line every star gets
        } cases[] = {
            {"Beteigeuze", "M1-M2Ia-Iab", "152,7", ""},
            {"Sirius", "A1V+DA", "2,637", ""},
            {"Wega", "A0Va", "7,679", ""},
            {"Deneb", "A2Ia", "432,9", ""},
            {"Polarstern", "F8Ib", "132,6", ""},
            {"Eta Car", "", "",
             "\nKeine Spektralklasse im Katalog: das Feld „Spektralklasse“ bleibt leer.\nKeine "
             "Parallaxe im Katalog: das Feld „Entfernung“ bleibt leer."},
            {"Sig Ori", "O9.5V", "",
             "\nEntfernung unsicher (Parallaxe 2,84 ± 8,92 mas): das Feld „Entfernung“ bleibt "
             "leer."},
        };
        for (const auto& c : cases) {
            TypeInto(SearchEdit(), QString::fromUtf8(c.typed));
            Click(TakeOverButton());
            QCOMPARE(form2->Edit3->text(), QString::fromUtf8(c.spectralClass));
            QCOMPARE(form2->Edit10->text(), Localized(c.distance));
            QVERIFY2(InDialog<QLabel>("TakenOverLabel")
                         ->text()
                         .endsWith(QStringLiteral(" die Tabelle auf.") + Localized(c.note)),
                     c.typed);
        }
    }

    // Six stars taken from the catalogue into a class's own file: its Hertzsprung-Russell
    // diagram places every one of them.
    void sixStarsFromTheCatalogueMakeAWholeDiagram() {
        TypeInto(form2->Edit7, QStringLiteral("klasse.txt"));
        Click(form2->Button3); // "Neue Datei anlegen"
        bool first = true;
        for (const char* name : {"Beteigeuze", "Sirius", "Wega", "Deneb", "Polarstern", "Rigel"}) {
            TypeInto(SearchEdit(), QString::fromUtf8(name));
            Click(TakeOverButton());
            Click(form2->Button1); // "Stern erfassen"
            if (!first) {
                Click(form2->Button4); // "bekannte Datei öffnen": writing closed it
            }
            Click(form2->Button5); // "DS in Datei schreiben"
            first = false;
        }
        QCOMPARE(ReadEveryRecord("klasse.txt").size(), std::size_t{6});

        form2->StarChartsAction->trigger();
        StarDiagrams* charts = form2->OpenedStarCharts();
        QVERIFY(charts != nullptr);
        QWidget* window = charts->Window();
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(Find<QListWidget>(window, "DiagramLeftOutList")->count(), 0);
        int drawn = -1;
        for (QGraphicsItem* item : Find<QGraphicsView>(window, "DiagramView")->scene()->items()) {
            const QGraphicsObject* object = item->toGraphicsObject();
            if (object != nullptr && object->objectName() == QStringLiteral("StarPoints")) {
                drawn = object->property("drawnPoints").toInt();
            }
        }
        QCOMPARE(drawn, 6);
        window->close();
    }

    void everyFormOfNameFindsItsStar() {
        const struct {
            const char* typed;
            const char* first;
            int count;
        } cases[] = {
            {"α Ori", "Beteigeuze: ", 1},    {"alp ori", "Beteigeuze: ", 1},
            {"HR 2061", "Beteigeuze: ", 1},  {"Polarstern", "Polarstern: ", 1},
            {"Großer Wagen", "Alioth: ", 7}, {"wega", "Wega: ", 1},
        };
        QVERIFY(OpenLookup() != nullptr);
        for (const auto& c : cases) {
            TypeInto(SearchEdit(), QString::fromUtf8(c.typed));
            QCOMPARE(MatchList()->count(), c.count);
            QVERIFY2(MatchList()->item(0)->text().startsWith(QString::fromUtf8(c.first)), c.typed);
            QCOMPARE(MatchList()->currentRow(), 0);
            QVERIFY(TakeOverButton()->isEnabled());
        }
        TypeInto(SearchEdit(), QStringLiteral("Xyzzy"));
        QCOMPARE(MatchList()->count(), 0);
        QCOMPARE(MatchCount(), QStringLiteral("keine Treffer"));
        QVERIFY(!TakeOverButton()->isEnabled());
        TypeInto(SearchEdit(), QStringLiteral("a"));
        QCOMPARE(MatchList()->count(), 100);
        QVERIFY(MatchCount().endsWith(QStringLiteral(" Treffer, die ersten 100 gezeigt")));
    }

    // Enter takes the chosen match, in the search field or in the list (as a double click
    // does); "Stern erfassen" then enters it as every typed star.
    void enterTakesOverAndStarIsEnteredAsAlways() {
        const QByteArray fileBefore = Snapshot(form2, fileName).fileBytes;
        QVERIFY(OpenLookup() != nullptr);
        TypeInto(SearchEdit(), QStringLiteral("Wega"));
        QTest::keyClick(SearchEdit(), Qt::Key_Return);
        QCOMPARE(form2->Edit1->text(), QStringLiteral("Wega"));
        QCOMPARE(form2->Edit2->text(), QStringLiteral("Leier"));
        TypeInto(SearchEdit(), QStringLiteral("Alnilam"));
        MatchList()->setFocus();
        QTest::keyClick(MatchList(), Qt::Key_Return);
        QCOMPARE(form2->Edit1->text(), QStringLiteral("Alnilam"));

        const int slot = form2->Database().EntryCounter;
        Click(form2->Button1); // "Stern erfassen"
        QCOMPARE(form2->Database().Slot(slot).name.Get(), std::string("Alnilam"));
        QCOMPARE(form2->Database().Slot(slot).constellation.Get(), std::string("Orion"));
        QCOMPARE(form2->Edit1->text(), QString()); // emptied for the next star
        QCOMPARE(Snapshot(form2, fileName).fileBytes, fileBefore);
        Click(InDialog<QPushButton>("CloseButton"));
        QVERIFY(!Dialog()->isVisible());
    }

    void comparisonNamesWhatDiffers() {
        QVERIFY(OpenLookup() != nullptr);
        TypeInto(SearchEdit(), QStringLiteral("Beteigeuze"));
        Click(TakeOverButton());
        QCOMPARE(Comparison(),
                 QStringLiteral("Katalogstern: Beteigeuze (α Ori, HR 2061), gefunden über den "
                                "Namen.\n„Beteigeuze“ stimmt mit dem Katalog überein."));
        TypeInto(form2->Edit5, Localized("8,41"));
        QCOMPARE(Comparison(),
                 QStringLiteral("Katalogstern: Beteigeuze (α Ori, HR 2061), gefunden über den "
                                "Namen.\n„Beteigeuze“ weicht vom Katalog ab:\n– Deklination: "
                                "eingegeben ") +
                     Localized("8,41") + QStringLiteral("°, im Katalog ") + Localized("7,41") +
                     QStringLiteral("° (") + Localized("1,00") + QStringLiteral("° Unterschied)"));
        // A wrong spectral class and a distance outside what the parallax's error allows.
        TypeInto(form2->Edit5, Localized("7,41"));
        TypeInto(form2->Edit3, QStringLiteral("B8Ia"));
        TypeInto(form2->Edit10, Localized("300"));
        QCOMPARE(Comparison(),
                 QStringLiteral("Katalogstern: Beteigeuze (α Ori, HR 2061), gefunden über den "
                                "Namen.\n„Beteigeuze“ weicht vom Katalog ab:\n– Spektralklasse: "
                                "eingegeben B8Ia, im Katalog M1-M2Ia-Iab (B8 statt M") +
                     Localized("1,5") +
                     QStringLiteral(")\n– Entfernung: eingegeben 300 pc, im Katalog ") +
                     Localized("152,7") + QStringLiteral(" pc (") + Localized("135,5") +
                     QStringLiteral(" bis ") + Localized("174,8") +
                     QStringLiteral(" pc nach dem Fehler der Parallaxe)"));
        Click(InDialog<QPushButton>("CloseButton"));
    }
};

QTEST_MAIN(CatalogueLookupUiTest)
#include "catalogue_lookup_ui_test.moc"
