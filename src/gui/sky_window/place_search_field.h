// The place of the sky, found as one types: the field lists the places whose names hold the
// typed text, best first ("Zur" finds Zürich, "Muenchen" München); choosing one from the list,
// or Return on a text that names or begins a place, chooses it.
#pragma once

#include <span>

#include <QLineEdit>

#include "sky/places.h"

class QCompleter;
class QStringListModel;

class PlaceSearchField : public QLineEdit {
    Q_OBJECT

public:
    explicit PlaceSearchField(QWidget* parent = nullptr);

    // The places to search, which must stay until the next call.
    void Search(const PlaceSearch* search);

    // Shows the place's name (or its coordinates, for a typed place) without choosing it.
    void ShowPlace(const QString& text);

    // The names the list offers for the text now.
    QStringList Offered() const;

    // Chooses what the field holds: the place of that name, else the best the search finds.
    void ChooseTyped();

signals:
    void placeChosen(const Place& place);
    // Return on a text that finds no place.
    void placeNotFound(const QString& typed);

private:
    void Offer(const QString& typed);
    void ChooseNamed(const QString& name);

    const PlaceSearch* search_ = nullptr;
    QString shown_; // the place's text last shown
    QStringListModel* names_;
    QCompleter* completer_;
};
