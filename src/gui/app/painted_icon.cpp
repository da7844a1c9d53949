#include "painted_icon.h"

#include <utility>

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace {

class PaintedIconEngine : public QIconEngine {
public:
    PaintedIconEngine(IconPainter paint, QList<QSize> sizes)
        : paint_(std::move(paint)), sizes_(std::move(sizes)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        paint_(*painter, rect, mode);
        painter->restore();
    }
    // Qt's own pixmap() paints into a pixmap it never clears, so that whatever its memory held
    // shows around what is drawn: a black or speckled square behind the cross on "Schließen",
    // and in the corners of the window's icon. Here it is cleared first.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (size.isEmpty()) {
            return QPixmap();
        }
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        return pixmap;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }
    QIconEngine* clone() const override { return new PaintedIconEngine(paint_, sizes_); }

private:
    IconPainter paint_;
    QList<QSize> sizes_;
};

} // namespace

QIcon PaintedIcon(IconPainter paint, QList<QSize> sizes) {
    return QIcon(new PaintedIconEngine(std::move(paint), std::move(sizes)));
}
