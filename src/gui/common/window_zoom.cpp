#include "window_zoom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTextDocument>
#include <QWheelEvent>
#include <QWidget>

#include "program_settings.h"
#include "screen_fit.h"
#include "window/zoom_steps.h"

namespace {

// What the program and the diagrams module share: the zoom's object on the application, its
// property and the mark of a window drawn in pixels.
constexpr char ZoomObjectName[] = "ZenitorWindowZoom";
constexpr char PercentProperty[] = "percent";
constexpr char DesignedInPixelsProperty[] = "zenitorDesignedInPixels";
constexpr char SettingsKey[] = "Ansicht/Zoom";
// One notch of a mouse wheel; a touchpad sends smaller steps that add up to it.
constexpr int WheelNotch = 120;
constexpr double PointsPerInch = 72;

int Rounded(double value) {
    return static_cast<int>(std::lround(value));
}

// A length as drawn and as last set: a length someone else has set since is taken as zoomed by
// the factor then in force, and becomes the drawn one.
struct ZoomedLength {
    double designed = 0;
    int applied = 0;

    static ZoomedLength Of(int value) { return {static_cast<double>(value), value}; }

    int To(int current, double from, double to) {
        if (current != applied) {
            designed = current / from;
        }
        applied = Rounded(designed * to);
        return applied;
    }
};

// A rectangle by its edges, so that controls that touch as drawn touch at every zoom.
struct ZoomedRect {
    std::array<ZoomedLength, 4> edges; // left, top, right, bottom (exclusive)

    static ZoomedRect Of(const QRect& rect) {
        return {{ZoomedLength::Of(rect.left()), ZoomedLength::Of(rect.top()),
                 ZoomedLength::Of(rect.right() + 1), ZoomedLength::Of(rect.bottom() + 1)}};
    }

    QRect To(const QRect& current, double from, double to) {
        const int left = edges[0].To(current.left(), from, to);
        const int top = edges[1].To(current.top(), from, to);
        const int right = edges[2].To(current.right() + 1, from, to);
        const int bottom = edges[3].To(current.bottom() + 1, from, to);
        return {left, top, right - left, bottom - top};
    }

    // The zoom itself has widened the rectangle: as drawn it stays.
    void Widened(const QRect& rect) { edges[2].applied = rect.right() + 1; }
};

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

// The font at the zoom. A zoomed font is given in points, so that it is never taken for one
// drawn in pixels; at 100 % the font is the one drawn.
QFont ZoomedFont(const QFont& designed, double factor, qreal dotsPerInch) {
    if (factor == 1) {
        return designed;
    }
    QFont font = designed;
    if (designed.pixelSize() > 0) {
        font.setPointSizeF(designed.pixelSize() * factor * PointsPerInch / dotsPerInch);
    } else {
        font.setPointSizeF(designed.pointSizeF() * factor);
    }
    return font;
}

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
    if (widget->isWindow() || parent == nullptr ||
        parent->metaObject() != &QWidget::staticMetaObject || IsQtPart(widget) ||
        IsQtPart(parent) || LayoutHolds(parent->layout(), widget)) {
        return false;
    }
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    return area == nullptr || area->viewport() != parent;
}

bool IsDesignedInPixels(const QWidget* widget) {
    return widget->window()->property(DesignedInPixelsProperty).toBool();
}

// The margins and spacing of a layout.
struct LayoutDesign {
    QPointer<QLayout> layout;
    std::array<ZoomedLength, 4> margins;
    std::optional<ZoomedLength> horizontal;
    std::optional<ZoomedLength> vertical; // grids and forms only

    static std::optional<ZoomedLength> Spacing(int spacing) {
        return spacing >= 0 ? std::optional(ZoomedLength::Of(spacing)) : std::nullopt;
    }

    static LayoutDesign Of(QLayout* layout) {
        const QMargins m = layout->contentsMargins();
        LayoutDesign design{layout,
                            {ZoomedLength::Of(m.left()), ZoomedLength::Of(m.top()),
                             ZoomedLength::Of(m.right()), ZoomedLength::Of(m.bottom())},
                            {},
                            {}};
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

    void To(double from, double to) {
        if (layout == nullptr) {
            return;
        }
        const QMargins m = layout->contentsMargins();
        layout->setContentsMargins(
            margins[0].To(m.left(), from, to), margins[1].To(m.top(), from, to),
            margins[2].To(m.right(), from, to), margins[3].To(m.bottom(), from, to));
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

    template <class Set>
    static void ZoomSpacing(std::optional<ZoomedLength>& spacing, int current, double from,
                            double to, Set set) {
        if (spacing && current >= 0) {
            set(spacing->To(current, from, to));
        }
    }
};

void AddLayouts(QLayout* layout, std::vector<LayoutDesign>& designs) {
    if (layout == nullptr) {
        return;
    }
    designs.push_back(LayoutDesign::Of(layout));
    for (int index = 0; index < layout->count(); ++index) {
        AddLayouts(layout->itemAt(index)->layout(), designs);
    }
}

// The columns of a table whose widths the code gives (not stretched or fitted by Qt) and the
// height of its rows.
struct TableDesign {
    std::vector<std::optional<ZoomedLength>> columns;
    ZoomedLength rowHeight;

    static TableDesign Of(const QTableView& table) {
        TableDesign design;
        const QHeaderView* header = table.horizontalHeader();
        for (int column = 0; column < header->count(); ++column) {
            const QHeaderView::ResizeMode mode = header->sectionResizeMode(column);
            design.columns.push_back(
                mode == QHeaderView::Interactive || mode == QHeaderView::Fixed
                    ? std::optional(ZoomedLength::Of(header->sectionSize(column)))
                    : std::nullopt);
        }
        design.rowHeight = ZoomedLength::Of(table.verticalHeader()->defaultSectionSize());
        return design;
    }

    void To(QTableView& table, double from, double to) {
        QHeaderView* header = table.horizontalHeader();
        for (int column = 0; column < header->count() && column < std::ssize(columns); ++column) {
            if (columns[column]) {
                header->resizeSection(column,
                                      columns[column]->To(header->sectionSize(column), from, to));
            }
        }
        QHeaderView* rows = table.verticalHeader();
        rows->setDefaultSectionSize(rowHeight.To(rows->defaultSectionSize(), from, to));
    }
};

// Least and largest size of a control: only the bounds the code has set.
struct BoundsDesign {
    std::optional<ZoomedLength> minimumWidth, minimumHeight, maximumWidth, maximumHeight;

    static std::optional<ZoomedLength> Bound(int value, int none) {
        return value != none ? std::optional(ZoomedLength::Of(value)) : std::nullopt;
    }

    static BoundsDesign Of(const QWidget& widget) {
        return {Bound(widget.minimumWidth(), 0), Bound(widget.minimumHeight(), 0),
                Bound(widget.maximumWidth(), QWIDGETSIZE_MAX),
                Bound(widget.maximumHeight(), QWIDGETSIZE_MAX)};
    }

    static int Zoomed(std::optional<ZoomedLength>& bound, int current, int none, double from,
                      double to) {
        if (!bound || current == none) {
            return current;
        }
        return bound->To(current, from, to);
    }

    void To(QWidget& widget, double from, double to) {
        const int minWidth = Zoomed(minimumWidth, widget.minimumWidth(), 0, from, to);
        const int minHeight = Zoomed(minimumHeight, widget.minimumHeight(), 0, from, to);
        const int maxWidth = Zoomed(maximumWidth, widget.maximumWidth(), QWIDGETSIZE_MAX, from, to);
        const int maxHeight =
            Zoomed(maximumHeight, widget.maximumHeight(), QWIDGETSIZE_MAX, from, to);
        if (minimumWidth || minimumHeight) {
            widget.setMinimumSize(minWidth, minHeight);
        }
        if (maximumWidth || maximumHeight) {
            widget.setMaximumSize(maxWidth, maxHeight);
        }
    }
};

// The size of a window drawn in pixels: as drawn, as last set, and the zoom it was set for.
struct WindowDesign {
    QSizeF designed;
    QSize applied;
    double factor = 1;
};

enum class FontRule {
    Inherited,    // nothing of its own: follows its parent, and so the application's font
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

class WindowZoom : public QObject {
    Q_OBJECT
    Q_PROPERTY(int percent READ Percent NOTIFY percentChanged)

public:
    WindowZoom(int percent, QObject* parent)
        : QObject(parent), percent_(BoundedZoom(percent)), applicationFont_(QApplication::font()) {
        setObjectName(QLatin1String(ZoomObjectName));
        ApplyApplicationFont();
        qApp->installEventFilter(this);
    }

    int Percent() const { return percent_; }
    double Factor() const { return percent_ / 100.0; }

    // Zooms to the size and remembers it.
    Q_INVOKABLE void choose(int percent) {
        ZoomTo(percent);
        QSettings& settings = ProgramSettings();
        settings.setValue(QLatin1String(SettingsKey), percent_);
        settings.sync();
    }

    Q_INVOKABLE int zoomedPixels(QWidget* widget, int designed) const {
        const Design* design = designs_.value(widget);
        return design != nullptr ? Rounded(designed * design->factor) : designed;
    }

    Q_INVOKABLE void resizeWindowBy(QWidget* window, const QSize& change) {
        Design* design = designs_.value(window);
        if (design == nullptr || !design->window) {
            ResizeBy(*window, change);
            return;
        }
        design->window->designed += QSizeF(change);
        if (!Resizable(*window)) {
            return;
        }
        const double factor = design->window->factor;
        const QSize grown = window->size() + QSize(Rounded(change.width() * factor),
                                                   Rounded(change.height() * factor));
        const QSize least(Rounded(design->window->designed.width() * factor),
                          Rounded(design->window->designed.height() * factor));
        window->resize(grown.expandedTo(least));
        design->window->applied = window->size();
        if (window->isVisible()) {
            FitOnScreen(window);
        }
    }

    static void ResizeBy(QWidget& window, const QSize& change) {
        if (!Resizable(window)) {
            return;
        }
        window.resize(window.size() + change);
        if (window.isVisible()) {
            FitOnScreen(&window);
        }
    }

signals:
    // Before the fonts and sizes change, and once they have.
    void aboutToChange();
    void percentChanged(int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            if (watched->isWidgetType() && !designs_.contains(static_cast<QWidget*>(watched))) {
                TakeIn(static_cast<QWidget*>(watched));
            }
            return false;
        case QEvent::KeyPress:
            return ZoomKey(*static_cast<QKeyEvent*>(event));
        case QEvent::Wheel:
            return ZoomWheel(*static_cast<QWheelEvent*>(event));
        default:
            return false;
        }
    }

private:
    static bool Resizable(const QWidget& window) {
        return !window.isMaximized() && !window.isFullScreen() && !window.isMinimized();
    }

    void ZoomTo(int percent) {
        percent = BoundedZoom(percent);
        if (percent == percent_) {
            return;
        }
        emit aboutToChange();
        percent_ = percent;
        ApplyApplicationFont();
        ApplyAll();
        // Laid out now, so that what follows the zoom finds every control at its new place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        emit percentChanged(percent_);
    }

    void ApplyApplicationFont() {
        const qreal dotsPerInch = QGuiApplication::primaryScreen() != nullptr
                                      ? QGuiApplication::primaryScreen()->logicalDotsPerInchY()
                                      : 96;
        const QFont zoomed = ZoomedFont(applicationFont_, Factor(), dotsPerInch);
        if (!(zoomed == QApplication::font())) {
            QApplication::setFont(zoomed);
        }
    }

    // Ctrl+Plus (also Ctrl+= as on English keyboards), Ctrl+Minus and Ctrl+0, on the main keys or
    // the number pad.
    bool ZoomKey(const QKeyEvent& key) {
        const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
        if (!(modifiers & Qt::ControlModifier) ||
            (modifiers & (Qt::AltModifier | Qt::MetaModifier))) {
            return false;
        }
        const bool shift = modifiers & Qt::ShiftModifier;
        if (key.key() == Qt::Key_Plus || (key.key() == Qt::Key_Equal && !shift)) {
            choose(LargerZoomStep(percent_));
        } else if (key.key() == Qt::Key_Minus && !shift) {
            choose(SmallerZoomStep(percent_));
        } else if (key.key() == Qt::Key_0 && !shift) {
            choose(SmallestZoomPercent);
        } else {
            return false;
        }
        return true;
    }

    // Ctrl with the wheel: a step a notch, away from the user larger. The wheel's other work
    // (scrolling, a text's own zoom, turning a value) does not happen then.
    bool ZoomWheel(const QWheelEvent& wheel) {
        if (!(wheel.modifiers() & Qt::ControlModifier)) {
            return false;
        }
        const QPoint angle = wheel.angleDelta();
        const int delta = angle.y() != 0 ? angle.y() : angle.x();
        if ((delta > 0) != (wheelTurned_ > 0)) {
            wheelTurned_ = 0;
        }
        wheelTurned_ += delta;
        while (std::abs(wheelTurned_) >= WheelNotch) {
            const bool larger = wheelTurned_ > 0;
            wheelTurned_ -= larger ? WheelNotch : -WheelNotch;
            choose(larger ? LargerZoomStep(percent_) : SmallerZoomStep(percent_));
        }
        return true;
    }

    // The widget shown for the first time and what lies around it unseen: from the outermost
    // widget not yet taken in, each with all it holds, outer before inner.
    void TakeIn(QWidget* shown) {
        QWidget* outermost = shown;
        while (!outermost->isWindow() && outermost->parentWidget() != nullptr &&
               !designs_.contains(outermost->parentWidget())) {
            outermost = outermost->parentWidget();
        }
        const std::size_t first = order_.size();
        Record(outermost);
        std::vector<Design*> taken;
        for (std::size_t index = first; index < order_.size(); ++index) {
            taken.push_back(order_[index].get());
        }
        // A page made later lays itself out in a layout new to the widgets around it.
        for (QWidget* around = outermost;
             !around->isWindow() && around->parentWidget() != nullptr;) {
            around = around->parentWidget();
            if (Design* design = designs_.value(around); design != nullptr) {
                TakeInNewLayouts(*design);
            }
        }
        Apply(taken);
    }

    // Layouts the widget has been given since it was taken in, drawn for 100 %, at the zoom.
    static void TakeInNewLayouts(Design& design) {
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

    void Record(QWidget* widget) {
        if (!designs_.contains(widget)) {
            auto design = std::make_unique<Design>(DesignOf(*widget));
            designs_.insert(widget, design.get());
            connect(widget, &QObject::destroyed, this, [this, widget] { Forget(widget); });
            order_.push_back(std::move(design));
        }
        for (QObject* child : widget->children()) {
            if (child->isWidgetType()) {
                Record(static_cast<QWidget*>(child));
            }
        }
    }

    // Its design stays in the order until the next zoom, without its widget.
    void Forget(QWidget* widget) { designs_.remove(widget); }

    Design DesignOf(QWidget& widget) const {
        Design design;
        design.widget = &widget;
        if (widget.testAttribute(Qt::WA_SetFont)) {
            design.font = widget.font();
            design.fontRule = SameSize(design.font, InheritedFont(widget)) ? FontRule::SizeOfParent
                                                                           : FontRule::Own;
        }
        if (!IsDesignedInPixels(&widget)) {
            return design;
        }
        if (widget.isWindow()) {
            // A window that sized itself to its contents did so in the zoomed font.
            design.window =
                widget.testAttribute(Qt::WA_Resized)
                    ? WindowDesign{QSizeF(widget.size()), widget.size(), 1}
                    : WindowDesign{QSizeF(widget.size()) / Factor(), widget.size(), Factor()};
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
            table != nullptr && design.fontRule != FontRule::Inherited) {
            design.table = TableDesign::Of(*table);
        }
        return design;
    }

    void ApplyAll() {
        std::erase_if(
            order_, [](const std::unique_ptr<Design>& design) { return design->widget.isNull(); });
        std::vector<Design*> all;
        all.reserve(order_.size());
        for (const std::unique_ptr<Design>& design : order_) {
            all.push_back(design.get());
        }
        Apply(all);
    }

    // Outer widgets before inner ones, so that a font of its parent's size finds the parent's
    // new font; the windows last, once their contents know their sizes.
    void Apply(const std::vector<Design*>& designs) {
        const double to = Factor();
        std::vector<Design*> windows;
        for (Design* design : designs) {
            QWidget* widget = design->widget;
            if (widget == nullptr) {
                continue;
            }
            if (design->window) {
                windows.push_back(design);
            }
            if (design->factor == to) {
                continue;
            }
            ApplyFont(*design, *widget, to);
            for (LayoutDesign& layout : design->layouts) {
                layout.To(design->factor, to);
            }
            if (design->bounds) {
                design->bounds->To(*widget, design->factor, to);
            }
            if (auto* table = qobject_cast<QTableView*>(widget);
                table != nullptr && design->table) {
                design->table->To(*table, design->factor, to);
            }
            if (design->place) {
                QRect place = design->place->To(widget->geometry(), design->factor, to);
                widget->setGeometry(place);
                if (auto* label = qobject_cast<QLabel*>(widget);
                    label != nullptr && design->keepsTextWhole && IsOneLineOfText(*label)) {
                    const int needed = label->sizeHint().width();
                    if (needed > place.width()) {
                        place.setWidth(std::min(needed, Rounded(place.width() * MostWidening)));
                        widget->setGeometry(place);
                        design->place->Widened(place);
                    }
                }
            }
            design->factor = to;
        }
        for (Design* design : windows) {
            if (design->window->factor != to) {
                ApplyWindowSize(*design->window, *design->widget, to);
            }
        }
    }

    static void ApplyFont(const Design& design, QWidget& widget, double to) {
        switch (design.fontRule) {
        case FontRule::Inherited:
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

    // A window the user or the program has made larger keeps its share of the screen, zoomed; one
    // at its drawn size, or made smaller to fit the screen, gets the drawn size zoomed.
    static void ApplyWindowSize(WindowDesign& size, QWidget& window, double to) {
        if (!Resizable(window)) {
            return;
        }
        const QSize drawn(Rounded(size.designed.width() * to),
                          Rounded(size.designed.height() * to));
        QSize wanted = drawn;
        if (window.size() != size.applied) {
            const double ratio = to / size.factor;
            wanted = wanted.expandedTo(
                QSize(Rounded(window.width() * ratio), Rounded(window.height() * ratio)));
        }
        window.resize(wanted);
        size.applied = window.size();
        size.factor = to;
        if (window.isVisible()) {
            FitOnScreen(&window);
        }
    }

    int percent_;
    QFont applicationFont_; // the desktop's, at 100 %
    int wheelTurned_ = 0;
    QHash<const QWidget*, Design*> designs_;
    std::vector<std::unique_ptr<Design>> order_; // outer widgets before inner ones
};

// Looked for once it exists, then kept: the style asks for the zoom with every size it gives.
QObject* ZoomObject() {
    static QPointer<QObject> zoom;
    if (zoom == nullptr && qApp != nullptr) {
        zoom = qApp->findChild<QObject*>(QLatin1String(ZoomObjectName), Qt::FindDirectChildrenOnly);
    }
    return zoom;
}

// Calls back, through the signals of the zoom found by name, so also in the diagrams module.
class ZoomFollower : public QObject {
    Q_OBJECT

public:
    ZoomFollower(QObject* zoom, QWidget* widget, std::function<void()> changed,
                 std::function<void()> before)
        : QObject(widget), changed_(std::move(changed)), before_(std::move(before)) {
        connect(zoom, SIGNAL(aboutToChange()), this, SLOT(Before()));
        connect(zoom, SIGNAL(percentChanged(int)), this, SLOT(Changed()));
    }

private slots:
    void Before() {
        if (before_) {
            before_();
        }
    }
    void Changed() { changed_(); }

private:
    std::function<void()> changed_;
    std::function<void()> before_;
};

} // namespace

void StartWindowZoom(int percent) {
    if (ZoomObject() == nullptr) {
        new WindowZoom(percent, qApp);
    }
}

int ZoomPercent() {
    const QObject* zoom = ZoomObject();
    return zoom != nullptr ? zoom->property(PercentProperty).toInt() : SmallestZoomPercent;
}

double ZoomFactor() {
    return ZoomPercent() / 100.0;
}

void ChooseZoom(int percent) {
    if (QObject* zoom = ZoomObject()) {
        QMetaObject::invokeMethod(zoom, "choose", Q_ARG(int, percent));
    }
}

int RememberedZoom() {
    bool read = false;
    const int percent = ProgramSettings().value(QLatin1String(SettingsKey)).toInt(&read);
    return read ? BoundedZoom(percent) : SmallestZoomPercent;
}

void DesignInPixels(QWidget* window) {
    window->setProperty(DesignedInPixelsProperty, true);
}

int ZoomedPixels(const QWidget& widget, int designed) {
    int pixels = designed;
    if (QObject* zoom = ZoomObject()) {
        QMetaObject::invokeMethod(zoom, "zoomedPixels", Q_RETURN_ARG(int, pixels),
                                  Q_ARG(QWidget*, const_cast<QWidget*>(&widget)),
                                  Q_ARG(int, designed));
    }
    return pixels;
}

void ResizeWindowBy(QWidget& window, const QSize& designedChange) {
    if (QObject* zoom = ZoomObject()) {
        QMetaObject::invokeMethod(zoom, "resizeWindowBy", Q_ARG(QWidget*, &window),
                                  Q_ARG(QSize, designedChange));
    } else {
        WindowZoom::ResizeBy(window, designedChange);
    }
}

void FollowZoom(QWidget* widget, std::function<void()> changed, std::function<void()> before) {
    if (QObject* zoom = ZoomObject()) {
        new ZoomFollower(zoom, widget, std::move(changed), std::move(before));
    }
}

#include "window_zoom.moc"
