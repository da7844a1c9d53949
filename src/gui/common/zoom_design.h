// What the zoom of the windows (window_zoom.cpp) keeps of each widget: what it had when it was
// first shown, as drawn for 100 %, and how each of those is shown at another zoom. A length
// someone else has set since the zoom last set it is taken as zoomed by the factor then in
// force, and becomes the drawn one.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QSizeF>

class QLayout;
class QTableView;
class QWidget;

int Rounded(double value);

// A length as drawn and as last set.
struct ZoomedLength {
    double designed = 0;
    int applied = 0;

    static ZoomedLength Of(int value) { return {static_cast<double>(value), value}; }
    // The length at `to`, from the one now, set at `from`.
    int To(int current, double from, double to);
};

// A rectangle by its edges, so that controls that touch as drawn touch at every zoom.
struct ZoomedRect {
    std::array<ZoomedLength, 4> edges; // left, top, right, bottom (exclusive)

    static ZoomedRect Of(const QRect& rect);
    QRect To(const QRect& current, double from, double to);
    // The zoom itself has widened the rectangle: as drawn it stays.
    void Widened(const QRect& rect) { edges[2].applied = rect.right() + 1; }
};

// The margins and spacing of a layout.
struct LayoutDesign {
    QPointer<QLayout> layout;
    std::array<ZoomedLength, 4> margins;
    std::optional<ZoomedLength> horizontal;
    std::optional<ZoomedLength> vertical; // grids and forms only

    static LayoutDesign Of(QLayout* layout);
    void To(double from, double to);
};

// The columns of a table whose widths the code gives (not stretched or fitted by Qt) and the
// height of its rows.
struct TableDesign {
    std::vector<std::optional<ZoomedLength>> columns;
    ZoomedLength rowHeight;

    static TableDesign Of(const QTableView& table);
    void To(QTableView& table, double from, double to);
};

// Least and largest size of a control: only the bounds the code has set.
struct BoundsDesign {
    std::optional<ZoomedLength> minimumWidth, minimumHeight, maximumWidth, maximumHeight;

    static BoundsDesign Of(const QWidget& widget);
    void To(QWidget& widget, double from, double to);
};

// The size of a window drawn in pixels: as drawn, as last set, and the zoom it was set for.
struct WindowDesign {
    QSizeF designed;
    QSize applied;
    double factor = 1;
};

enum class FontRule {
    Inherited,    // nothing of its own: follows its parent
    Application,  // a window with nothing of its own: given the application's font, zoomed
    Own,          // a font of its own, zoomed
    SizeOfParent, // a font of its own at its parent's size, which it keeps
};

// What a widget had when it was taken into the zoom.
struct Design {
    QPointer<QWidget> widget;
    double factor = 1; // the zoom it is shown at
    FontRule fontRule = FontRule::Inherited;
    QFont font;
    // In a window drawn in pixels only.
    std::optional<ZoomedRect> place;
    bool keepsTextWhole = false; // a label, widened where its zoomed text needs it
    std::optional<BoundsDesign> bounds;
    std::optional<WindowDesign> window;
    std::vector<LayoutDesign> layouts;
    std::optional<TableDesign> table;
};

// The font at the zoom. A zoomed font is given in points, so that it is never taken for one
// drawn in pixels; at 100 % the font is the one drawn.
QFont ZoomedFont(const QFont& designed, double factor, qreal dotsPerInch);

// The mark of a window whose code gives places and sizes in pixels.
void MarkDesignedInPixels(QWidget* window);
bool IsDesignedInPixels(const QWidget* widget);

// Neither maximized, full screen nor minimized: the zoom may give it a size.
bool IsResizable(const QWidget& window);

// The widget as it is now, taken as drawn; a window that sized itself to its contents did so
// in the fonts of the zoom `factor`.
Design DesignOf(QWidget& widget, double factor);

// Shows the widget at the zoom `to`: its font, layouts, bounds, table and place; not the size
// of a window (ApplyWindowSize, once its contents know their sizes).
void ApplyDesign(Design& design, QWidget& widget, double to);

// A window the user or the program has made larger keeps its share of the screen, zoomed; one
// at its drawn size, or made smaller to fit the screen, gets the drawn size zoomed. Kept on its
// screen.
void ApplyWindowSize(WindowDesign& size, QWidget& window, double to);

// Layouts the widget has been given since it was taken in, drawn for 100 %, shown at its zoom.
void TakeInNewLayouts(Design& design);
