// "Anderer Ort…": a place that is no town of the list, by its latitude, longitude, elevation
// and time zone, as the core checks them; "Übernehmen" takes it only once it is sound.
#pragma once

#include <optional>

#include <QDialog>

#include "sky/places.h"

class QLineEdit;

class TypedPlaceDialog : public QDialog {
    Q_OBJECT

public:
    // Starts from the place shown.
    TypedPlaceDialog(const Place& shown, QWidget* parent = nullptr);

    // The place typed, once accepted.
    const std::optional<Place>& Typed() const { return typed_; }

    QLineEdit* LatitudeField;
    QLineEdit* LongitudeField;
    QLineEdit* ElevationField;
    QLineEdit* ZoneField;

    // "Übernehmen": the place if its values and its zone are sound, else a failure box that
    // names the field; the dialog stays open.
    void TakeClick();

private:
    std::optional<Place> typed_;
};
