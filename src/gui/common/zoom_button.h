// "Größe: 100 %": the zoom where a teacher looks for it, a button in each window's row of
// buttons. Its menu makes every window a step larger or smaller, brings them back to 100 % or
// to any of the steps, and names the keys that do the same.
#pragma once

class QToolButton;
class QWidget;

enum class ZoomCaption {
    Named,       // "Größe: 100 %"
    PercentOnly, // "100 %", where a window has little room
};

// A new button on the parent, showing the zoom in force; read out as "Größe aller Fenster:
// 100 %".
QToolButton* NewZoomButton(QWidget* parent, ZoomCaption caption = ZoomCaption::Named);
