/*
 * Renders a chart widget into PNG or SVG bytes in memory and writes them in place of a file.
 * SavePicture checks the target, picks the renderer by the path's ending and hands the bytes to
 * WritePictureFile. The renderers report trouble as an empty array, which WritePictureFile turns
 * into a Failure before it touches the file. ChoosePictureFile only supplies a path and writes
 * nothing.
 */
#include "picture_files.h"

#include <cmath>
#include <string_view>

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QWidget>

#include "database_star_file.h"
#include "numeric/failures.h"
#include "stars/replacing.h"
#include "stars/star_file.h"
#include "stars/whole_files.h"
#include "stars/windows1252.h"

namespace {

// A picture is at least this wide, sharp on a projector and in a printed sheet: a chart shown
// smaller is drawn at a larger scale.
constexpr int LeastPictureWidth = 1600;

const QString PngFilter = QStringLiteral("PNG-Bild (*.png)");
const QString SvgFilter = QStringLiteral("SVG-Grafik (*.svg)");

// Compares the whole filter text, so the dialog must be given these same constants; anything but
// the SVG filter counts as PNG.
QString EndingOf(const QString& filter) {
    return filter == SvgFilter ? QStringLiteral("svg") : QStringLiteral("png");
}

std::string ShownPath(const QString& path) {
    return QuotedForMessage(path.toStdString());
}

} // namespace

QString ChoosePictureFile(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Bild speichern"), QString(),
                       PngFilter + QStringLiteral(";;") + SvgFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The ending is added before the dialog asks about an existing file.
    dialog.setDefaultSuffix(EndingOf(PngFilter));
    // The suffix follows the chosen filter; otherwise "karte" typed under the SVG filter would
    // become "karte.png".
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(EndingOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    QString path = dialog.selectedFiles().constFirst();
    // Catches a name that still comes back without an ending. "karte.v2" already has one, "v2",
    // and stays as it is.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QLatin1Char('.') + EndingOf(dialog.selectedNameFilter());
    }
    return path;
}

QSize PngPictureSize(const QWidget* widget) {
    const QSize shown = widget->size() * widget->devicePixelRatioF();
    if (shown.width() >= LeastPictureWidth || widget->width() <= 0) {
        return shown;
    }
    // A widget of 400 × 300 at pixel ratio 2 shows 800 pixels, too few, so it becomes 1600 wide
    // and 300 · 1600 / 400 = 1200 high. The width check above also keeps this division from
    // meeting zero.
    return {LeastPictureWidth, static_cast<int>(std::lround(static_cast<double>(widget->height()) *
                                                            LeastPictureWidth / widget->width()))};
}

QByteArray PngPicture(QWidget* widget) {
    const QSize size = PngPictureSize(widget);
    QPixmap picture(size);
    // A widget without an area gives a null pixmap, and so an empty picture.
    if (picture.isNull()) {
        return {};
    }
    // Lets the widget go on painting in its own units: 1600 pixels for a width of 400 give a ratio
    // of 4. Without it the chart would fill only a corner of the larger pixmap.
    picture.setDevicePixelRatio(
        widget->width() > 0 ? static_cast<qreal>(size.width()) / widget->width() : 1);
    // A new pixmap's contents are undefined until filled.
    picture.fill(Qt::transparent);
    widget->render(&picture, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
        return {};
    }
    return bytes;
}

QByteArray SvgPicture(QWidget* widget, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(widget->size());
    svg.setViewBox(widget->rect());
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg)) {
        return {};
    }
    widget->render(&painter);
    // The SVG is complete only once the painter has ended, so the bytes are not returned before.
    if (!painter.end()) {
        return {};
    }
    return bytes;
}

void WritePictureFile(const QString& path, const QByteArray& picture) {
    const std::string prefix = "Das Bild konnte nicht gespeichert werden: " + ShownPath(path);
    if (picture.isEmpty()) {
        throw Failure(prefix);
    }
    try {
        // The file is opened by the name in the file system's encoding, while the message shows
        // the path as UTF-8.
        ReplaceWholeFile(
            QFile::encodeName(path).toStdString(),
            std::string_view(picture.constData(), static_cast<std::size_t>(picture.size())));
    } catch (const IoFailure& failure) {
        throw Failure(prefix + ": " + failure.what());
    }
}

void SavePicture(QWidget* widget, const QString& path, const QString& title,
                 const std::string& starFile) {
    // Qt's save dialog has asked before an existing file.
    MayReplace(
        QFile::encodeName(path).toStdString(), starFile, [](const HeldContents&) { return true; },
        DatabaseStarFile());
    // The ending counts in either case: "Karte.SVG" gives an SVG, while "karte.v2" or a name
    // without an ending gives a PNG.
    const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    WritePictureFile(path, svg ? SvgPicture(widget, title) : PngPicture(widget));
}
