// The Return key in a page's fields presses the page's button that computes ("Start"), as a
// dialog's default button is pressed; never a clearing button.
#pragma once

#include <QList>

class QAbstractButton;
class QLineEdit;

// Return (or Enter) in any of the fields clicks the button, when it is enabled.
void PressOnReturn(QAbstractButton* button, const QList<QLineEdit*>& fields);
