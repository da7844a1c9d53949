// Turning a notebook's pages by keyboard from anywhere inside it: Ctrl+PgDown and Ctrl+PgUp, as
// in other desktop programs, besides the Ctrl+Tab and Ctrl+Shift+Tab that Qt's notebooks know.
// Where notebooks nest, the innermost one around the focus turns.
#pragma once

class QTabWidget;

void TurnPagesWithCtrlPageKeys(QTabWidget* notebook);
