/*
 * Turns typed text into a chosen place. An edit by the user asks the search for matches and puts
 * their names into the completer's popup; picking a name there, or pressing Return, looks the
 * place up, shows its name and emits placeChosen. Both ways end in ShowPlace, which records the
 * text it shows, so that Return can tell a settled field from one still being typed in.
 */
#include "place_search_field.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QStringListModel>

namespace {

// The list shows this many places at most.
constexpr std::size_t MostOffered = 12;

} // namespace

PlaceSearchField::PlaceSearchField(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("PlaceField"));
    setPlaceholderText(QStringLiteral("Ort suchen, etwa Wien"));
    names_ = new QStringListModel(this);
    completer_ = new QCompleter(names_, this);
    // The search has found and ordered the places already.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    completer_->popup()->setObjectName(QStringLiteral("PlaceList"));
    completer_->popup()->setAccessibleName(QStringLiteral("Gefundene Orte"));
    setCompleter(completer_);
    // textEdited, unlike textChanged, is not emitted by setText, so ShowPlace can fill the field
    // without opening the list again.
    connect(this, &QLineEdit::textEdited, this, &PlaceSearchField::Offer);
    connect(completer_, qOverload<const QString&>(&QCompleter::activated), this,
            &PlaceSearchField::ChooseNamed);
    connect(this, &QLineEdit::returnPressed, this, &PlaceSearchField::ChooseTyped);
}

void PlaceSearchField::Search(const PlaceSearch* search) {
    search_ = search;
}

void PlaceSearchField::ShowPlace(const QString& text) {
    setText(text);
    shown_ = text;
    // The offers belonged to the text just replaced; Offered() is empty from here until the next
    // edit.
    names_->setStringList({});
}

QStringList PlaceSearchField::Offered() const {
    return names_->stringList();
}

void PlaceSearchField::Offer(const QString& typed) {
    QStringList names;
    if (search_ != nullptr) {
        for (const Place* place : search_->Find(typed.toStdString(), MostOffered)) {
            names << QString::fromStdString(place->name);
        }
    }
    names_->setStringList(names);
    if (!names.isEmpty()) {
        completer_->complete();
    }
}

void PlaceSearchField::ChooseNamed(const QString& name) {
    if (search_ == nullptr) {
        return;
    }
    if (const Place* place = search_->FindPlace(name.toStdString())) {
        ShowPlace(QString::fromStdString(place->name));
        emit placeChosen(*place);
    }
}

void PlaceSearchField::ChooseTyped() {
    completer_->popup()->hide();
    if (text() == shown_) {
        return; // chosen from the list already, or nothing typed since
    }
    const std::string typed = text().toStdString();
    const Place* place = search_ != nullptr ? search_->FindPlace(typed) : nullptr;
    // An exact name wins; failing that, the first match of the search is taken, so the beginning
    // of a name is enough. Without a search the place stays null and the text is reported as not
    // found.
    if (place == nullptr && search_ != nullptr) {
        const std::vector<const Place*> found = search_->Find(typed, 1);
        place = found.empty() ? nullptr : found.front();
    }
    if (place == nullptr) {
        emit placeNotFound(text());
        return;
    }
    ShowPlace(QString::fromStdString(place->name));
    emit placeChosen(*place);
}
