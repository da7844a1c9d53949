// The star database window's controls: positions, captions, looks, start states and tab order.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <QCheckBox>
#include <QColor>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>

#include "Unit2.h"
#include "database/database_commands.h"
#include "screen_fit.h"
#include "whole_texts.h"
#include "window_look.h"
#include "zoom_button.h"

namespace {

// The window's outer size is 698 x 468 with a frame of 4 pixels at each side and a caption
// bar of 19 pixels above the client area.
constexpr int ClientWidth = 690;
// Height: 468 - 2 * 4 - 19 = 441; the width above is 698 - 2 * 4 = 690.
constexpr int ClientHeight = 441;

const QColor Red(255, 0, 0);
const QColor Olive(128, 128, 0);
const QColor Green(0, 128, 0);
const QColor Silver(192, 192, 192);

// The defaults are the ordinary look of the window, so a braced list names only what differs, in
// this order: Look{13} is larger but neither bold nor coloured.
struct Look {
    int pixelSize = 10;
    bool bold = false;
    QColor color = QColor(); // the palette's text colour when invalid
};

const Look Plain{};
const Look RedBold13{13, true, Red};
const Look Bold11{11, true};
const Look Bold13{13, true};

// The object name is more than a label for debugging: DatabaseBinder finds the fields, buttons,
// check box and table by it, so a renamed control must be renamed there too.
void Place(QWidget* widget, const char* name, QRect rect, const Look& look) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(rect);
    widget->setFont(SansSerifFont(look.pixelSize, look.bold));
    if (look.color.isValid()) {
        QPalette palette = widget->palette();
        // Labels and check boxes draw their text in WindowText, push buttons in ButtonText;
        // setting both lets one function serve them all.
        palette.setColor(QPalette::WindowText, look.color);
        palette.setColor(QPalette::ButtonText, look.color);
        widget->setPalette(palette);
    }
}

int TextWidth(const QFont& font, const QString& text) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// A label sizes itself to its text: it keeps its place and grows to the right where the font
// at hand is wider than the one the layout was drawn with.
QLabel* AddLabel(QWidget* form, const char* name, const char* caption, QRect rect,
                 const Look& look = Plain) {
    auto* label = new QLabel(QString::fromUtf8(caption), form);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(label, name, rect, look);
    // Comes after Place, which sets the font that is measured here and would also overwrite the
    // width. A label drawn 52 wide whose text needs 57 becomes 57 wide; one that needs 48 stays at
    // 52.
    label->resize(std::max(rect.width(), TextWidth(label->font(), label->text())), rect.height());
    return label;
}

QLineEdit* AddEdit(QWidget* form, const char* name, QRect rect, const Look& look = Plain) {
    auto* edit = new QLineEdit(form);
    Place(edit, name, rect, look);
    return edit;
}

QPushButton* AddButton(QWidget* form, const char* name, const char* caption, QRect rect,
                       const Look& look = Plain) {
    auto* button = new QPushButton(QString::fromUtf8(caption), form);
    Place(button, name, rect, look);
    return button;
}

// Kept line by line rather than as one string, since AddHintMemo measures each line to find the
// longest. The leading blanks are the indentation the user sees.
const char* const HintLines[] = {
    "Die kleine Kosmibox kann wie folgt genutzt werden:",
    "",
    "      1. die Beispieldatei mit 17 besonderen Sternen,",
    "",
    "      2. zur Erstellung eigener Datenbanken, wobei",
    "          - zuerst der Name eingegeben sein muss und",
    "          - jeder Datensatz einzeln in Datei geschrieben wird.",
    "",
    "      3. Alte Datensätze sind aufruf- und korrigierbar,",
    "          wobei wieder der Dateiname zuerst eingegeben ",
    "          werden muss.",
};

QString HintText() {
    QStringList lines;
    for (const char* line : HintLines) {
        lines << QString::fromUtf8(line);
    }
    return lines.join(QLatin1Char('\n'));
}

// Row 0 is the fixed header row: silver, neither selectable nor editable. The other cells
// only show texts.
QTableWidget* AddTable(QWidget* form) {
    // The row count includes the header row, so one row fewer is left for stars.
    auto* table = new QTableWidget(StarTableRows, StarTableColumns, form);
    Place(table, "tab", QRect(136, 15, 521, 186), Plain);
    // Qt's own headers are only hidden, not gone: the vertical one still sets the row heights
    // below.
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The tab key moves on to the next control instead of from cell to cell, where it would
    // never leave the table; the arrow keys move between the cells.
    table->setTabKeyNavigation(false);
    ShowCutCellsWhole(*table);
    // One width for each column, 494 pixels in all; of the table's 521 this leaves 27 for the
    // frame and the scroll bar. FitTableToHeader may widen them later.
    const int columnWidths[StarTableColumns] = {29, 67, 68, 55, 55, 55, 55, 55, 55};
    for (int column = 0; column < StarTableColumns; ++column) {
        table->setColumnWidth(column, columnWidths[column]);
        // The header cells get their items here, still without text. DatabaseBinder::ApplyWrite
        // sets only the text of an item it finds, so the colour and flags given here last.
        auto* header = new QTableWidgetItem;
        header->setBackground(Silver);
        header->setFlags(Qt::ItemIsEnabled);
        table->setItem(0, column, header);
    }
    QHeaderView* rows = table->verticalHeader();
    // Lowered first, because Qt keeps the default size within the minimum, and the style's own
    // minimum may be more than 18 pixels.
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(18);
    return table;
}

QPlainTextEdit* AddHintMemo(QWidget* form) {
    auto* memo = new QPlainTextEdit(HintText(), form);
    Place(memo, "Memo1", QRect(136, 16, 361, 185), Look{13, false, Green});
    // Place has coloured only the roles of labels and buttons. A text edit draws with Text on
    // Base, so both are set here as well.
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, form->palette().color(QPalette::Window)); // menu colour
    palette.setColor(QPalette::Text, Green);
    memo->setPalette(palette);
    // Otherwise the tab key would be kept by the memo and the focus could not move on from it.
    memo->setTabChangesFocus(true);
    // Without scroll bars a line that is too long would wrap and push the last lines out of sight,
    // which is why the width is fitted below.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->document()->setDocumentMargin(2);
    // The memo grows to the right until its longest line fits without wrapping.
    int longestLine = 0;
    for (const char* line : HintLines) {
        longestLine = std::max(longestLine, TextWidth(memo->font(), QString::fromUtf8(line)));
    }
    // What the memo needs beside its text: the document margin and the frame on both sides, the
    // cursor, and one pixel to spare. With a frame and a cursor of 1 pixel each that is 4 + 2 + 1
    // + 1 = 8. The document margin must therefore be set before this line.
    const int margins = 2 * static_cast<int>(std::ceil(memo->document()->documentMargin())) +
                        2 * memo->frameWidth() + memo->cursorWidth() + 1;
    // Only the width follows the font; the height stays as drawn.
    memo->resize(std::max(memo->width(), longestLine + margins), memo->height());
    return memo;
}

} // namespace

// Must run first in the constructor: the control pointers have no value until then, and the tab
// order, the accessible names, the binder and the signal connections all use them. The controls
// are children of the scrolled contents, so Qt deletes them with the window.
void TForm2::CreateControls() {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Sterndatenbank"));
    setFont(SansSerifFont(10, false));
    setBackgroundRole(QPalette::Button);
    move(358, 53);
    resize(ClientWidth, ClientHeight);
    // The controls lie in a scroll area, for screens smaller than the window.
    QWidget* form = AddScrollingContents(this, QSize(ClientWidth, ClientHeight));

    // The rectangles are x, y, width and height within the scrolled contents, in pixels.
    Label2 = AddLabel(form, "Label2", "Sternname", {13, 14, 75, 16}, RedBold13);
    Label3 = AddLabel(form, "Label3", "Sternbild", {13, 54, 53, 16}, Look{13});
    Label4 = AddLabel(form, "Label4", "Spektralklasse", {16, 95, 69, 13});
    Label5 = AddLabel(form, "Label5", "Rektaszension", {13, 134, 70, 13});
    // The unit labels "h", "°" and "pc" start at 109, 4 pixels right of their fields, which end at
    // 64 + 41 = 105.
    Label1 = AddLabel(form, "Label1", "h", {109, 150, 6, 13});
    Label6 = AddLabel(form, "Label6", "Deklination", {13, 173, 53, 13});
    Label14 = AddLabel(form, "Label14", "°", {109, 190, 7, 20}, Look{16, true});
    Label7 = AddLabel(form, "Label7", "Größenklasse", {13, 212, 65, 13});
    Label12 = AddLabel(form, "Label12", "Entfernung", {13, 244, 52, 13});
    Label15 = AddLabel(form, "Label15", "pc", {109, 262, 12, 13});
    Label9 = AddLabel(form, "Label9", "1.Dateinamen eingeben:", {176, 208, 169, 16}, RedBold13);
    Label8 = AddLabel(form, "Label8", "Beispiel:  dat2.txt", {176, 232, 80, 13});
    Label13 = AddLabel(form, "Label13", "DS-Nr.:", {141, 324, 43, 13}, Bold11);
    Label10 =
        AddLabel(form, "Label10", "gesuchten Sternnamen eingeben", {472, 224, 187, 13}, Bold11);
    Label11 = AddLabel(form, "Label11", "Blättern:", {424, 352, 49, 13}, Look{11, true, Olive});

    Edit1 = AddEdit(form, "Edit1", {13, 31, 92, 21});
    Edit2 = AddEdit(form, "Edit2", {13, 72, 92, 21});
    Edit3 = AddEdit(form, "Edit3", {64, 111, 41, 21});
    Edit4 = AddEdit(form, "Edit4", {64, 150, 41, 21});
    Edit5 = AddEdit(form, "Edit5", {64, 189, 41, 21});
    Edit9 = AddEdit(form, "Edit9", {64, 224, 41, 21});
    Edit10 = AddEdit(form, "Edit10", {64, 256, 41, 21});
    CheckBox1 = new QCheckBox(QStringLiteral("Nördl.Sternhimmel"), form);
    Place(CheckBox1, "CheckBox1", {16, 280, 129, 25}, Plain);
    Edit6 = AddEdit(form, "Edit6", {138, 343, 39, 24}, Look{13});
    Edit7 = AddEdit(form, "Edit7", {264, 224, 129, 21});
    Edit8 = AddEdit(form, "Edit8", {504, 240, 153, 21});

    // The hint text lies over the left part of the table.
    tab = AddTable(form);
    // Created after the table, because a later sibling lies above an earlier one. With the order
    // turned round, "Hinweise" would show the memo behind the table.
    Memo1 = AddHintMemo(form);

    Button1 = AddButton(form, "Button1", "Stern erfassen", {16, 309, 97, 28});
    Button2 = AddButton(form, "Button2", "Übersicht", {16, 344, 97, 25});
    Button5 = AddButton(form, "Button5", "DS in Datei schreiben", {16, 376, 161, 25});
    Button16 = AddButton(form, "Button16", "Hinweise", {136, 280, 105, 25});
    Button17 = AddButton(form, "Button17", "Hinweise aus", {136, 280, 105, 25});
    // Both buttons share one rectangle and neither is hidden at the start. The memo is visible
    // then, so "Hinweise aus" has to be the one on top; later the click handlers and
    // ShowWorkControls show one and hide the other.
    Button17->raise();
    Button3 = AddButton(form, "Button3", "Neue Datei anlegen", {264, 248, 129, 25});
    Button4 = AddButton(form, "Button4", "bekannte Datei öffnen", {264, 280, 129, 25});
    Button14 = AddButton(form, "Button14", "Beispieldatei", {264, 312, 129, 25});
    Button6 = AddButton(form, "Button6", "Dateiinhalt ausgeben", {264, 344, 129, 25});
    Button7 = AddButton(form, "Button7", "Datei schließen ", {264, 376, 129, 25});
    Button9 = AddButton(form, "Button9", "DS suchen und ausgeben", {504, 272, 153, 25});
    Button10 = AddButton(form, "Button10", "geänderten DS speichern", {504, 304, 153, 25});
    Button11 = AddButton(form, "Button11", "gesuchten DS löschen", {504, 336, 153, 25});
    Button12 = AddButton(form, "Button12", ">", {424, 376, 25, 25}, Look{20, true});
    Button13 = AddButton(form, "Button13", "<", {456, 376, 25, 25}, Look{20, true});
    Button15 = AddButton(form, "Button15", "Leeren", {504, 376, 75, 25});
    Button8 = AddButton(form, "Button8", "Ende", {584, 376, 73, 25}, Bold13);
    // Below "Ende", where neither the hint text nor the work controls ever lie.
    ExtrasButton = AddButton(form, "ExtrasButton", "Extras", {584, 408, 73, 25});
    ExtrasMenu = new QMenu(ExtrasButton);
    ExtrasMenu->setObjectName(QStringLiteral("ExtrasMenu"));
    StarChartsAction = ExtrasMenu->addAction(QStringLiteral("Sterndiagramme…"));
    StarChartsAction->setObjectName(QStringLiteral("StarChartsAction"));
    // The actions switched off here are those that need a bound star file, the same five that
    // UpdateExtrasMenu switches. The import and the two catalogue actions work without one and
    // stay enabled. A new action that needs the file belongs in both places.
    StarChartsAction->setEnabled(false);
    StarSkyAction = ExtrasMenu->addAction(QStringLiteral("Sternhimmel…"));
    StarSkyAction->setObjectName(QStringLiteral("StarSkyAction"));
    StarSkyAction->setEnabled(false);
    ExportCsvAction = ExtrasMenu->addAction(QStringLiteral("Als CSV exportieren…"));
    ExportCsvAction->setObjectName(QStringLiteral("ExportCsvAction"));
    ExportCsvAction->setEnabled(false);
    ImportCsvAction = ExtrasMenu->addAction(QStringLiteral("Aus CSV importieren…"));
    ImportCsvAction->setObjectName(QStringLiteral("ImportCsvAction"));
    CatalogueLookupAction = ExtrasMenu->addAction(QStringLiteral("Stern aus dem Katalog…"));
    CatalogueLookupAction->setObjectName(QStringLiteral("CatalogueLookupAction"));
    CatalogueCompareAction = ExtrasMenu->addAction(QStringLiteral("Mit dem Katalog vergleichen"));
    CatalogueCompareAction->setObjectName(QStringLiteral("CatalogueCompareAction"));
    PrintAction = ExtrasMenu->addAction(QStringLiteral("Drucken…"));
    PrintAction->setObjectName(QStringLiteral("PrintAction"));
    PrintAction->setEnabled(false);
    SavePdfAction = ExtrasMenu->addAction(QStringLiteral("Als PDF speichern…"));
    SavePdfAction->setObjectName(QStringLiteral("SavePdfAction"));
    SavePdfAction->setEnabled(false);
    ExtrasButton->setMenu(ExtrasMenu);
    // The zoom of every window, left of "Extras" in the same free row.
    ZoomButton = NewZoomButton(form);
    const QSize zoomSize(ZoomButton->sizeHint().width(), 25);
    // The right edge is fixed at 580, 4 pixels short of "Extras", and the button grows to the left
    // with its text: at a width of 110 it starts at 470.
    ZoomButton->setGeometry(QRect(QPoint(580 - zoomSize.width(), 408), zoomSize));

    // Start states: the work controls appear with the first entry or file command.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             Label13, Label10, Label11, Edit6, Edit8, tab, Button2, Button5, Button6, Button7,
             Button9, Button10, Button11, Button12, Button13, Button15}) {
        // An explicit hide outlasts the showing of the window. ShowWorkControls has to show each
        // control of this list, or it would never appear.
        hidden->hide();
    }
    // Being visible and being enabled are separate: ShowWorkControls makes these buttons appear
    // still greyed out, and a ButtonState write of a command enables them. "Übersicht", ">" and
    // "<" are not in the list and can be used as soon as they appear.
    for (QWidget* disabled : std::initializer_list<QWidget*>{Button5, Button6, Button7, Button9,
                                                             Button10, Button11, Button15}) {
        disabled->setEnabled(false);
    }
}

// Qt links two widgets at a time, so the list is turned into a chain of neighbouring pairs: for A,
// B, C the calls are (A, B) and (B, C). Each pair must be set in this order, as a later call
// builds on the link made before it.
void TForm2::SetTabOrder() {
    // Hidden and disabled controls may stand in the list, since Qt passes over them when the focus
    // moves. The order is not that of the numbers: the file name field Edit7, for example, follows
    // Button4.
    const std::initializer_list<QWidget*> order = {
        Button1, Button2,  tab,      Edit1,    Edit2,    Edit3,   Edit4,     Edit5,
        Edit6,   Button3,  Button4,  Edit7,    Button5,  Button6, Button7,   Edit8,
        Button9, Button10, Button11, Button12, Button13, Button8, CheckBox1, Edit9,
        Edit10,  Button14, Button15, Button16, Button17, Memo1};
    QWidget* previous = nullptr;
    for (QWidget* next : order) {
        if (previous != nullptr) {
            setTabOrder(previous, next);
        }
        previous = next;
    }
    // After the loop `previous` is the last of the list, Memo1.
    setTabOrder(previous, ExtrasButton); // "Extras" and the zoom come last
    setTabOrder(ExtrasButton, ZoomButton);
}

// A column grows where its header text would not fit the font at hand, and the table grows to
// the right where its columns would not fit beside the scroll bar.
void TForm2::FitTableToHeader() {
    // QTableView makes sizeHintForColumn protected, while it is public in QAbstractItemView; the
    // call goes through the base class for that reason and still reaches the table's own version.
    const auto* view = static_cast<const QAbstractItemView*>(tab);
    int columnsWidth = 0;
    for (int column = 0; column < StarTableColumns; ++column) {
        // Columns only grow: one of 55 whose header needs 61 becomes 61, and one that needs 40
        // stays at 55.
        tab->setColumnWidth(column,
                            std::max(tab->columnWidth(column), view->sizeHintForColumn(column)));
        columnsWidth += tab->columnWidth(column);
    }
    // Room for the scroll bar is counted whether or not it is showing, so its appearance covers no
    // column. With a frame of 1 and a scroll bar of 17, the drawn columns need 494 + 2 + 17 = 513
    // and the table stays at 521; columns grown by 20 in all need 533, and the table gets that
    // width.
    const int needed =
        columnsWidth + 2 * tab->frameWidth() + tab->verticalScrollBar()->sizeHint().width();
    tab->resize(std::max(tab->width(), needed), tab->height());
}
