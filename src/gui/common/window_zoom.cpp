#include "window_zoom.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QWheelEvent>
#include <QWidget>

#include "program_settings.h"
#include "screen_fit.h"
#include "window/zoom_steps.h"
#include "zoom_design.h"

namespace {

// What the program and the diagrams module share: the zoom's object on the application and its
// property.
constexpr char ZoomObjectName[] = "ZenitorWindowZoom";
constexpr char PercentProperty[] = "percent";
constexpr char SettingsKey[] = "Ansicht/Zoom";
// One notch of a mouse wheel; a touchpad sends smaller steps that add up to it.
constexpr int WheelNotch = 120;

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
        if (!IsResizable(*window)) {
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
        if (!IsResizable(window)) {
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

    void Record(QWidget* widget) {
        if (!designs_.contains(widget)) {
            auto design = std::make_unique<Design>(DesignOf(*widget, Factor()));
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
        for (Design* design : designs) {
            if (design->widget != nullptr) {
                ApplyDesign(*design, *design->widget, to);
            }
        }
        for (Design* design : designs) {
            if (design->widget != nullptr && design->window) {
                ApplyWindowSize(*design->window, *design->widget, to);
            }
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
    MarkDesignedInPixels(window);
}

int DrawnPixels(int zoomedPixels) {
    return Rounded(zoomedPixels / ZoomFactor());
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
