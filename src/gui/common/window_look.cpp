/*
 * Builds the shared font, tests palettes for darkness and brings windows forward.
 */
#include "window_look.h"

#include <QPalette>
#include <QWidget>

namespace {

// The middle of Qt's lightness range of 0 to 255: 127 counts as dark, 128 does not.
constexpr int DarkBelowLightness = 128;

} // namespace

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Base).lightness() < DarkBelowLightness;
}

QFont SansSerifFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void ShowInFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}
