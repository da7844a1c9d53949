#include "painted_icon.h"

#include <utility>

#include <QIconEngine>
#include <QPainter>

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
