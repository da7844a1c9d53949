/*
 * Shows the sky chart in a widget and tells in a tool tip what lies under the mouse. Show stores
 * the sky and the options and asks for a repaint; painting and tips then each build a short-lived
 * HorizonChartPainter from the same sky, options, colours, font and area, so that a tip fits the
 * picture. The sky is only pointed to: it has to live until Show is given another one or null.
 * With null the view paints its bare ground and gives no tips.
 */
#include "horizon_chart_view.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "catalogue/catalogue_records.h"
#include "regional_settings.h"
#include "sky_view/shown_sky.h"
#include "sky_view/sky_texts.h"
#include "window_look.h"

namespace {

// The chart wants this many lines of the font across.
constexpr int WantedLines = 36;
constexpr int LeastLines = 20;

} // namespace

HorizonChartView::HorizonChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SkyChart"));
    setFocusPolicy(Qt::NoFocus);
    // Qt then does not clear the widget before a paint, so paintEvent has to fill the whole
    // rectangle itself, also when there is no sky.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Himmel über dem Ort"));
    setAccessibleDescription(QStringLiteral(
        "Bild des Himmels: Zenit in der Mitte, Horizont am Rand, Norden oben, Osten links. "
        "Die Objekte mit ihren Werten stehen in der Tabelle."));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void HorizonChartView::Show(const ShownSky* sky, const HorizonChartOptions& options) {
    sky_ = sky;
    options_ = options;
    update();
}

QSize HorizonChartView::sizeHint() const {
    // A font height of 16 gives a side of 36 * 16 = 576 pixels; the minimum is 20 * 16 = 320.
    const int side = fontMetrics().height() * WantedLines;
    return {side, side};
}

QSize HorizonChartView::minimumSizeHint() const {
    const int side = fontMetrics().height() * LeastLines;
    return {side, side};
}

HorizonChartColours HorizonChartView::ShownColours() const {
    return HorizonChartColours::For(IsDarkPalette(palette()), palette().color(QPalette::Window),
                                    palette().color(QPalette::Text));
}

HorizonChartDrawn HorizonChartView::PaintChart(QPainter& painter, const QRectF& area,
                                               const HorizonChartColours& colours,
                                               const QFont& font) {
    if (sky_ == nullptr) {
        return {};
    }
    return HorizonChartPainter(*sky_, options_, colours, font).Paint(painter, area, stamps_);
}

void HorizonChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const HorizonChartColours colours = ShownColours();
    painter.fillRect(rect(), colours.outside);
    drawn_ = PaintChart(painter, rect(), colours, font());
    nameColour_ = colours.names;
}

QString HorizonChartView::TipAt(QPointF point) const {
    if (sky_ == nullptr) {
        return {};
    }
    const HorizonPointedAt pointed =
        HorizonChartPainter(*sky_, options_, ShownColours(), font()).At(point, rect());
    const char separator = RegionalDecimalSeparator();
    const SkyTexts texts{separator, sky_->Zone(), sky_->Day().day};
    std::string tip;
    const CatalogueStar* star = pointed.star;
    if (pointed.object != nullptr) {
        tip = ObjectTipText(*pointed.object, texts);
        // At sets shown whenever it sets object. An object that is no catalogue star leaves star
        // null here, and the tip ends with the object's text.
        star = pointed.shown->catalogueStar;
    } else if (star != nullptr) {
        // A background star has no entry among the report's objects, so its values are asked for
        // when it is pointed at.
        tip = ObjectTipText(sky_->ReportOf(CatalogueStarObject(*star)), texts);
    }
    if (star != nullptr) {
        tip += "\n" + CatalogueStarTip(*star, separator);
    }
    return QString::fromStdString(tip);
}

bool HorizonChartView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = TipAt(help->pos());
        if (tip.isEmpty()) {
            // Takes down a tip still showing from another point.
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        // The event ends here, so that QWidget does not go on to handle the tip itself.
        return true;
    }
    return QWidget::event(event);
}
