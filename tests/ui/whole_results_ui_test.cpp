// Results wider than their field or table cell: a little wider, drawn whole in a smaller font,
// else seen from their first character, the whole text in the tooltip; a result that fits has
// none. What a user types is shown as always.
#include <functional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolTip>
#include <QtTest>

#include "Unit2.h"
#include "calculator_window.h"
#include "example_folder.h"
#include "star_database_window.h"
#include "ui_test_support.h"

namespace {

int TextWidth(const QLineEdit* field) {
    return field->fontMetrics().horizontalAdvance(field->text());
}

// The tooltip the table shows when the mouse rests on the cell; empty when it shows none.
QString TooltipOf(QTableWidget* table, const QTableWidgetItem* cell) {
    const QPoint at = table->visualItemRect(cell).center();
    QHelpEvent event(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QImage Picture(QTableWidget* table, const QTableWidgetItem* cell) {
    return table->viewport()->grab(table->visualItemRect(cell)).toImage();
}

QTableWidgetItem* CellWithText(QTableWidget* table, const QString& text) {
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            QTableWidgetItem* cell = table->item(row, column);
            if (cell != nullptr && cell->text() == text) {
                return cell;
            }
        }
    }
    return nullptr;
}

} // namespace

class WholeResultsUiTest : public QObject {
    Q_OBJECT

private:
    QWidget* form3 = nullptr;
    ExampleFolder folder;

    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(form3, name); }

private slots:
    void initTestCase() {
        QVERIFY(folder.Enter());
        form3 = ShowCalculator();
        QVERIFY(form3 != nullptr);
    }

    void cleanupTestCase() { folder.Leave(); }

    // A result a few characters wider than its field is drawn whole in a smaller font, the
    // largest that fits and no smaller than 60 % of the field's own; one that is too wide even
    // then is seen from its first character in the field's own font. Either way the tooltip
    // holds the whole result, and typing brings the field's own font back.
    void resultWiderThanItsFieldIsShownWholeOrFromItsStart() {
        const struct {
            const char* what;
            const PageDescription& (*page)();
            std::vector<std::pair<const char*, const char*>> inputs; // with the decimal comma
            const char* start;
            const char* result;
            const char* resultStart;
            bool whole; // drawn whole in a smaller font
        } rows[] = {
            {"fotometrisch, m und M: r, fifteen digits",
             BothMagnitudesPage,
             {{"Edit14", "-1,46"}, {"Edit15", "1,42"}},
             "Button8",
             "Edit17",
             "2,65460556197554",
             true},
            {"fotometrisch, m und M: r, fifteen digits and a power of ten",
             BothMagnitudesPage,
             {{"Edit14", "-1,46"}, {"Edit15", "121,4271"}},
             "Button8",
             "Edit17",
             "2,6459400500048",
             false},
            {"Gravitationsgesetz: Fg, two characters too wide",
             GravitationPage,
             {{"Edit65", "5,974E24"}, {"Edit66", "7,35E22"}, {"Edit67", "384400"}},
             "Button26",
             "Edit64",
             "1,98281E20",
             true},
        };
        for (const auto& row : rows) {
            QWidget* page = ShowPage(form3, row.page());
            for (QLineEdit* field : page->findChildren<QLineEdit*>()) {
                field->clear();
            }
            for (const auto& [name, text] : row.inputs) {
                TypeInto(Edit(name), Localized(text));
            }
            QLineEdit* result = Edit(row.result);
            const QFont own = result->font();
            const QSize size = result->size();
            const QPoint place = result->pos();
            Click(Find<QPushButton>(page, row.start));
            QVERIFY2(result->text().startsWith(Localized(row.resultStart)), row.what);
            QVERIFY2(QFontMetrics(own).horizontalAdvance(result->text()) > result->width(),
                     row.what);
            QCOMPARE(result->cursorPosition(), 0);
            QCOMPARE(result->toolTip(), result->text());
            QCOMPARE(result->size(), size);
            QCOMPARE(result->pos(), place);
            const int ownPixels = QFontInfo(own).pixelSize();
            const int pixels = QFontInfo(result->font()).pixelSize();
            if (row.whole) {
                QVERIFY2(pixels < ownPixels && pixels >= 0.6 * ownPixels, row.what);
                QCOMPARE(result->font().family(), own.family());
                QCOMPARE(result->font().bold(), own.bold());
                QVERIFY2(TextWidth(result) < result->width(), row.what);
                QFont larger = result->font();
                larger.setPixelSize(pixels + 1);
                QVERIFY2(QFontMetrics(larger).horizontalAdvance(result->text()) + 6 >
                             result->width(),
                         row.what);
            } else {
                QCOMPARE(pixels, ownPixels);
                QVERIFY2(TextWidth(result) > result->width(), row.what);
            }

            // Wide enough, the field shows the result in its own font and needs no tooltip;
            // back at its size it is as before.
            result->resize(TextWidth(result) * 2 + 40, size.height());
            QVERIFY2(result->toolTip().isEmpty(), row.what);
            QCOMPARE(QFontInfo(result->font()).pixelSize(), ownPixels);
            result->resize(size);
            QCOMPARE(result->toolTip(), result->text());
            QCOMPARE(QFontInfo(result->font()).pixelSize(), pixels);

            // Typing stays as it is: the field's own font, the cursor after the last character
            // typed.
            const QString typed = QStringLiteral("123456789012345678901234567890");
            TypeInto(result, typed);
            QCOMPARE(result->text(), typed);
            QCOMPARE(result->cursorPosition(), typed.size());
            QCOMPARE(result->toolTip(), typed);
            QCOMPARE(result->font(), own);
        }
    }

    void resultThatFitsHasNoTooltip() {
        ShowPage(form3, BothMagnitudesPage());
        for (QLineEdit* field : {Edit("Edit14"), Edit("Edit15"), Edit("Edit16")}) {
            field->clear();
        }
        TypeInto(Edit("Edit14"), Localized("-1,46"));
        TypeInto(Edit("Edit15"), Localized("1,42"));
        Click(Find<QPushButton>(form3, "Button8"));
        QLineEdit* modulus = Edit("Edit16"); // m - M
        QCOMPARE(modulus->text(), Localized("-2,88"));
        QCOMPARE(modulus->cursorPosition(), 0);
        QVERIFY(modulus->toolTip().isEmpty());
    }

    // Antares' spectral class in a column narrower than it, as in a font wider than the one the
    // table was drawn for: the cell shows its first characters where a cell of only those
    // characters shows them, and the whole class as tooltip.
    void tableCellShowsItsBeginningAndTheWholeTextAsTooltip() {
        TForm2* form2 = ShowStarDatabase();
        QVERIFY(form2 != nullptr);
        Click(form2->Button14); // "Beispieldatei"
        Click(form2->Button6);  // "Dateiinhalt ausgeben"
        QTableWidget* table = form2->tab;
        QTableWidgetItem* fits = CellWithText(table, QStringLiteral("A1V")); // Sirius
        QVERIFY(fits != nullptr);
        const QString whole = QStringLiteral("M1,5Iab-Ib");
        QTableWidgetItem* cut = CellWithText(table, whole);
        QVERIFY(cut != nullptr);
        QCOMPARE(fits->column(), cut->column());
        const int width = table->columnWidth(cut->column());
        const QFontMetrics metrics = table->fontMetrics();
        table->setColumnWidth(cut->column(),
                              metrics.horizontalAdvance(QStringLiteral("M1,5I")) + 8);
        QVERIFY(metrics.horizontalAdvance(whole) > table->visualItemRect(cut).width());

        QCOMPARE(TooltipOf(table, fits), QString());
        QCOMPARE(TooltipOf(table, cut), whole);

        const QImage shown = Picture(table, cut);
        cut->setText(QStringLiteral("M1"));
        const QImage beginning = Picture(table, cut);
        cut->setText(whole);
        const int left = metrics.horizontalAdvance(QStringLiteral("M1"));
        QCOMPARE(shown.copy(0, 0, left, shown.height()),
                 beginning.copy(0, 0, left, beginning.height()));
        table->setColumnWidth(cut->column(), width);
    }
};

QTEST_MAIN(WholeResultsUiTest)
#include "whole_results_ui_test.moc"
