/*
 * Records what a widget was drawn with at 100 % and brings it to another zoom factor. DesignOf
 * takes the record, ApplyDesign sets font, layouts, limits, table and place from it, and
 * ApplyWindowSize handles the window's own size. Lengths are computed from the designed value, not
 * from the last rounded one; ZoomedLength::To compares the present length with the one it set last
 * and so notices what the program has changed since. The application's font and a widget's parent
 * must be zoomed before the widget, as some fonts take their size from there.
 */
#include "zoom_design.h"

#include <algorithm>
#include <cmath>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QTableView>
#include <QTextDocument>
#include <QWidget>

#include "screen_fit.h"

namespace {

// Shared with the diagrams module's copy of this code, as a property of the window.
constexpr char DesignedInPixelsProperty[] = "zenitorDesignedInPixels";
constexpr double PointsPerInch = 72;

// A larger font is not quite in proportion wider: its letters are rounded to whole pixels. A
// label of one line of plain text keeps the text whole that it showed whole as drawn, widened
// to the right by as much as that takes, at most a tenth.
constexpr double MostWidening = 1.1;

bool IsOneLineOfText(const QLabel& label) {
    return !label.wordWrap() && label.pixmap().isNull() &&
           (label.textFormat() == Qt::PlainText ||
            (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text())));
}

bool ShowsItsTextWhole(const QLabel& label) {
    return IsOneLineOfText(label) && label.sizeHint().width() <= label.width();
}

// QFont gives -1 for the unit it was not set in. Two fonts set in points both have pixel size -1
// and are compared by points; one in pixels and one in points count as different.
bool SameSize(const QFont& a, const QFont& b) {
    return a.pixelSize() == b.pixelSize() &&
           (a.pixelSize() > 0 || a.pointSizeF() == b.pointSizeF());
}

QFont InheritedFont(const QWidget& widget) {
    return widget.isWindow() || widget.parentWidget() == nullptr ? QApplication::font(&widget)
                                                                 : widget.parentWidget()->font();
}

void SetSize(QFont& font, const QFont& sizeOf) {
    if (sizeOf.pixelSize() > 0) {
        font.setPixelSize(sizeOf.pixelSize());
    } else {
        font.setPointSizeF(sizeOf.pointSizeF());
    }
}

bool LayoutHolds(const QLayout* layout, const QWidget* widget) {
    if (layout == nullptr) {
        return false;
    }
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        if (item->widget() == widget || LayoutHolds(item->layout(), widget)) {
            return true;
        }
    }
    return false;
}

bool IsQtPart(const QWidget* widget) {
    return widget->objectName().startsWith(QLatin1String("qt_"));
}

// A control the window's code has put at its place: on a plain widget, in no layout; not a part
// of one of Qt's controls, such as a scroll area's contents.
bool IsPlacedByHand(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    // The parent must report QWidget's own meta-object: a class derived from QWidget without
    // Q_OBJECT passes, a QGroupBox does not.
    if (widget->isWindow() || parent == nullptr ||
        parent->metaObject() != &QWidget::staticMetaObject || IsQtPart(widget) ||
        IsQtPart(parent) || LayoutHolds(parent->layout(), widget)) {
        return false;
    }
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    return area == nullptr || area->viewport() != parent;
}

// A negative spacing is Qt's sign that there is no single number, as the style decides; with
// nothing recorded, zooming leaves that to the style.
std::optional<ZoomedLength> Spacing(int spacing) {
    return spacing >= 0 ? std::optional(ZoomedLength::Of(spacing)) : std::nullopt;
}

template <class Set>
void ZoomSpacing(std::optional<ZoomedLength>& spacing, int current, double from, double to,
                 Set set) {
    if (spacing && current >= 0) {
        set(spacing->To(current, from, to));
    }
}

void AddLayouts(QLayout* layout, std::vector<LayoutDesign>& designs) {
    if (layout == nullptr) {
        return;
    }
    designs.push_back(LayoutDesign::Of(layout));
    for (int index = 0; index < layout->count(); ++index) {
        AddLayouts(layout->itemAt(index)->layout(), designs);
    }
}

// The value none is Qt's way to say unlimited; it is not recorded, so that no zoom multiplies it.
std::optional<ZoomedLength> Bound(int value, int none) {
    return value != none ? std::optional(ZoomedLength::Of(value)) : std::nullopt;
}

// Gives back the present value where no limit was recorded or the program has lifted it since, so
// the caller can set width and height together.
int ZoomedBound(std::optional<ZoomedLength>& bound, int current, int none, double from, double to) {
    if (!bound || current == none) {
        return current;
    }
    return bound->To(current, from, to);
}

void ApplyFont(const Design& design, QWidget& widget, double to) {
    switch (design.fontRule) {
    case FontRule::Inherited:
        break;
    case FontRule::Application:
        // A window follows a change of the application's font only when it is made: it is
        // given the zoomed font, and at 100 % it inherits again.
        widget.setFont(to == 1 ? QFont() : QApplication::font(&widget));
        break;
    case FontRule::Own:
        widget.setFont(ZoomedFont(design.font, to, widget.logicalDpiY()));
        break;
    case FontRule::SizeOfParent: {
        QFont font = design.font;
        SetSize(font, InheritedFont(widget));
        widget.setFont(font);
        break;
    }
    }
}

void ApplyPlace(Design& design, QWidget& widget, double to) {
    QRect place = design.place->To(widget.geometry(), design.factor, to);
    widget.setGeometry(place);
    auto* label = qobject_cast<QLabel*>(&widget);
    if (label == nullptr || !design.keepsTextWhole || !IsOneLineOfText(*label)) {
        return;
    }
    const int needed = label->sizeHint().width();
    if (needed > place.width()) {
        // A label 100 wide whose text needs 104 gets 104; one that needs 120 gets 110, the most
        // allowed. The left edge stays.
        place.setWidth(std::min(needed, Rounded(place.width() * MostWidening)));
        widget.setGeometry(place);
        // Untold, the next ZoomedRect::To would find a right edge it had not set and take the
        // widening as the program's own change.
        design.place->Widened(place);
    }
}

} // namespace

int Rounded(double value) {
    return static_cast<int>(std::lround(value));
}

// A designed length of 3 gives 3 at 1.1 and 6 at 2; scaling the rounded 3 from 1.1 to 2 would give
// 5. If the program has set the length to 40 at 1.25, it differs from the one applied: the design
// becomes 32, and 1.5 gives 48.
int ZoomedLength::To(int current, double from, double to) {
    if (current != applied) {
        designed = current / from;
    }
    applied = Rounded(designed * to);
    return applied;
}

ZoomedRect ZoomedRect::Of(const QRect& rect) {
    return {{ZoomedLength::Of(rect.left()), ZoomedLength::Of(rect.top()),
             ZoomedLength::Of(rect.right() + 1), ZoomedLength::Of(rect.bottom() + 1)}};
}

// Scales edges, not width and height, so that neighbours still touch. Two controls of 33 pixels
// side by side have the edges 0, 33 and 66; at 1.25 they become 0, 41 and 83, which makes the
// widths 41 and 42. QRect's right and bottom are the last pixel inside, hence the 1 added.
QRect ZoomedRect::To(const QRect& current, double from, double to) {
    const int left = edges[0].To(current.left(), from, to);
    const int top = edges[1].To(current.top(), from, to);
    const int right = edges[2].To(current.right() + 1, from, to);
    const int bottom = edges[3].To(current.bottom() + 1, from, to);
    return {left, top, right - left, bottom - top};
}

LayoutDesign LayoutDesign::Of(QLayout* layout) {
    const QMargins m = layout->contentsMargins();
    LayoutDesign design{layout,
                        {ZoomedLength::Of(m.left()), ZoomedLength::Of(m.top()),
                         ZoomedLength::Of(m.right()), ZoomedLength::Of(m.bottom())},
                        {},
                        {}};
    // Grids and forms have two spacings, and their spacing() is -1 where the two differ, so each
    // is asked for separately.
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        design.horizontal = Spacing(grid->horizontalSpacing());
        design.vertical = Spacing(grid->verticalSpacing());
    } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        design.horizontal = Spacing(form->horizontalSpacing());
        design.vertical = Spacing(form->verticalSpacing());
    } else {
        design.horizontal = Spacing(layout->spacing());
    }
    return design;
}

void LayoutDesign::To(double from, double to) {
    if (layout == nullptr) {
        return;
    }
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(margins[0].To(m.left(), from, to), margins[1].To(m.top(), from, to),
                               margins[2].To(m.right(), from, to),
                               margins[3].To(m.bottom(), from, to));
    if (auto* grid = qobject_cast<QGridLayout*>(layout.data())) {
        ZoomSpacing(horizontal, grid->horizontalSpacing(), from, to,
                    [grid](int s) { grid->setHorizontalSpacing(s); });
        ZoomSpacing(vertical, grid->verticalSpacing(), from, to,
                    [grid](int s) { grid->setVerticalSpacing(s); });
    } else if (auto* form = qobject_cast<QFormLayout*>(layout.data())) {
        ZoomSpacing(horizontal, form->horizontalSpacing(), from, to,
                    [form](int s) { form->setHorizontalSpacing(s); });
        ZoomSpacing(vertical, form->verticalSpacing(), from, to,
                    [form](int s) { form->setVerticalSpacing(s); });
    } else {
        ZoomSpacing(horizontal, layout->spacing(), from, to,
                    [this](int s) { layout->setSpacing(s); });
    }
}

TableDesign TableDesign::Of(const QTableView& table) {
    TableDesign design;
    const QHeaderView* header = table.horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        const QHeaderView::ResizeMode mode = header->sectionResizeMode(column);
        // Stretched columns and those fitted to their contents get their width from the header
        // itself; they are recorded as nothing, which keeps the list's positions equal to the
        // column numbers.
        design.columns.push_back(mode == QHeaderView::Interactive || mode == QHeaderView::Fixed
                                     ? std::optional(ZoomedLength::Of(header->sectionSize(column)))
                                     : std::nullopt);
    }
    design.rowHeight = ZoomedLength::Of(table.verticalHeader()->defaultSectionSize());
    return design;
}

void TableDesign::To(QTableView& table, double from, double to) {
    QHeaderView* header = table.horizontalHeader();
    // Columns added since the record was taken keep their width; removed ones end the loop early.
    for (int column = 0; column < header->count() && column < std::ssize(columns); ++column) {
        if (columns[column]) {
            header->resizeSection(column,
                                  columns[column]->To(header->sectionSize(column), from, to));
        }
    }
    QHeaderView* rows = table.verticalHeader();
    rows->setDefaultSectionSize(rowHeight.To(rows->defaultSectionSize(), from, to));
}

BoundsDesign BoundsDesign::Of(const QWidget& widget) {
    return {Bound(widget.minimumWidth(), 0), Bound(widget.minimumHeight(), 0),
            Bound(widget.maximumWidth(), QWIDGETSIZE_MAX),
            Bound(widget.maximumHeight(), QWIDGETSIZE_MAX)};
}

void BoundsDesign::To(QWidget& widget, double from, double to) {
    const int minWidth = ZoomedBound(minimumWidth, widget.minimumWidth(), 0, from, to);
    const int minHeight = ZoomedBound(minimumHeight, widget.minimumHeight(), 0, from, to);
    const int maxWidth =
        ZoomedBound(maximumWidth, widget.maximumWidth(), QWIDGETSIZE_MAX, from, to);
    const int maxHeight =
        ZoomedBound(maximumHeight, widget.maximumHeight(), QWIDGETSIZE_MAX, from, to);
    if (minimumWidth || minimumHeight) {
        widget.setMinimumSize(minWidth, minHeight);
    }
    if (maximumWidth || maximumHeight) {
        widget.setMaximumSize(maxWidth, maxHeight);
    }
}

QFont ZoomedFont(const QFont& designed, double factor, qreal dotsPerInch) {
    if (factor == 1) {
        return designed;
    }
    QFont font = designed;
    if (designed.pixelSize() > 0) {
        // Goes over to points because setPixelSize takes whole pixels only. 16 pixels at 1.5 and
        // 96 dots per inch give 18 points, which is 24 pixels there.
        font.setPointSizeF(designed.pixelSize() * factor * PointsPerInch / dotsPerInch);
    } else {
        font.setPointSizeF(designed.pointSizeF() * factor);
    }
    return font;
}

void MarkDesignedInPixels(QWidget* window) {
    window->setProperty(DesignedInPixelsProperty, true);
}

bool IsDesignedInPixels(const QWidget* widget) {
    return widget->window()->property(DesignedInPixelsProperty).toBool();
}

bool IsResizable(const QWidget& window) {
    return !window.isMaximized() && !window.isFullScreen() && !window.isMinimized();
}

Design DesignOf(QWidget& widget, double factor) {
    Design design;
    design.widget = &widget;
    if (widget.testAttribute(Qt::WA_SetFont)) {
        design.font = widget.font();
        design.fontRule =
            SameSize(design.font, InheritedFont(widget)) ? FontRule::SizeOfParent : FontRule::Own;
    } else if (widget.isWindow()) {
        design.fontRule = FontRule::Application;
    }
    // Elsewhere only the font is zoomed: the rest of the record stays empty, and ApplyDesign
    // passes over it.
    if (!IsDesignedInPixels(&widget)) {
        return design;
    }
    if (widget.isWindow()) {
        // A size given by resize() is as drawn for 100 % and still has to grow, so its factor is
        // 1. Without one, the size came from contents whose fonts are already zoomed: 600 x 450 at
        // 1.5 is recorded as 400 x 300.
        design.window = widget.testAttribute(Qt::WA_Resized)
                            ? WindowDesign{QSizeF(widget.size()), widget.size(), 1}
                            : WindowDesign{QSizeF(widget.size()) / factor, widget.size(), factor};
    } else {
        // A window's least size is its layout's.
        design.bounds = BoundsDesign::Of(widget);
    }
    if (IsPlacedByHand(&widget)) {
        design.place = ZoomedRect::Of(widget.geometry());
        const auto* label = qobject_cast<const QLabel*>(&widget);
        design.keepsTextWhole = label != nullptr && ShowsItsTextWhole(*label);
    }
    AddLayouts(widget.layout(), design.layouts);
    if (const auto* table = qobject_cast<const QTableView*>(&widget);
        table != nullptr &&
        (design.fontRule == FontRule::Own || design.fontRule == FontRule::SizeOfParent)) {
        design.table = TableDesign::Of(*table);
    }
    return design;
}

void ApplyDesign(Design& design, QWidget& widget, double to) {
    if (design.factor == to) {
        return;
    }
    ApplyFont(design, widget, to);
    for (LayoutDesign& layout : design.layouts) {
        layout.To(design.factor, to);
    }
    // Before the place, since setGeometry keeps within the least and largest size: a control fixed
    // at 80 pixels would otherwise not grow to 120 at 1.5.
    if (design.bounds) {
        design.bounds->To(widget, design.factor, to);
    }
    if (auto* table = qobject_cast<QTableView*>(&widget); table != nullptr && design.table) {
        design.table->To(*table, design.factor, to);
    }
    if (design.place) {
        ApplyPlace(design, widget, to);
    }
    // Last, since the steps above need the old factor to read a length the program has changed.
    design.factor = to;
}

void ApplyWindowSize(WindowDesign& size, QWidget& window, double to) {
    // The factor is left as it was for a maximized, minimized or full-screen window, so that a
    // later call in its normal state still makes the whole step.
    if (size.factor == to || !IsResizable(window)) {
        return;
    }
    QSize wanted(Rounded(size.designed.width() * to), Rounded(size.designed.height() * to));
    // The window has been resized since: it keeps that in proportion, but is at least as large as
    // drawn. Drawn 400 x 300 and pulled to 600 x 300, it becomes 900 x 450 at 1.5; pulled to 300 x
    // 300, it becomes 600 x 450.
    if (window.size() != size.applied) {
        const double ratio = to / size.factor;
        wanted = wanted.expandedTo(
            QSize(Rounded(window.width() * ratio), Rounded(window.height() * ratio)));
    }
    window.resize(wanted);
    // Read back, because the window's limits may have changed the size asked for; storing the wish
    // would make the next call see a resize that nobody made.
    size.applied = window.size();
    size.factor = to;
    if (window.isVisible()) {
        FitOnScreen(&window);
    }
}

// A layout made after the record was taken is still in lengths for 100 %: a margin of 8 becomes 12
// at 1.5. Layouts are told apart by their pointers, so the known ones, already zoomed, are not
// enlarged twice.
void TakeInNewLayouts(Design& design) {
    if (design.widget == nullptr || !IsDesignedInPixels(design.widget)) {
        return;
    }
    std::vector<LayoutDesign> now;
    AddLayouts(design.widget->layout(), now);
    for (LayoutDesign& layout : now) {
        const bool known = std::any_of(
            design.layouts.begin(), design.layouts.end(),
            [&layout](const LayoutDesign& kept) { return kept.layout == layout.layout; });
        if (!known) {
            layout.To(1, design.factor);
            design.layouts.push_back(layout);
        }
    }
}
