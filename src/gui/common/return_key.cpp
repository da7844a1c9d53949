/*
 * Ties each field's signal to the button; a connection ends with either widget, so nothing needs
 * undoing.
 */
#include "return_key.h"

#include <QAbstractButton>
#include <QLineEdit>

void PressOnReturn(QAbstractButton* button, const QList<QLineEdit*>& fields) {
    for (QLineEdit* field : fields) {
        QObject::connect(field, &QLineEdit::returnPressed, button, &QAbstractButton::click);
    }
}
