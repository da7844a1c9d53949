/*
 * Fills four text fields from a given place and turns what is typed there back into a Place. The
 * constructor creates the fields and wires the buttons; a click on "Übernehmen" runs TakeClick
 * inside RunGuarded. TakeClick reads the numbers, has TypedPlace and TimeZone::Load work on them,
 * and only then stores the result and accepts. A failure leaves TakeClick by exception before
 * anything is stored, so the dialog stays open and Typed() keeps what it held.
 */
#include "typed_place_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "accessible_names.h"
#include "failure_box.h"
#include "numeric/numbers.h"
#include "regional_settings.h"
#include "sky/time_zone.h"
#include "sky_view/sky_texts.h"
#include "stars/windows1252.h"

namespace {

// The dialog is the field's parent and deletes it. The object name set here is the one Read later
// puts into a failure, so it has to tell the fields apart.
QLineEdit* AddField(QWidget* dialog, QFormLayout* form, const char* name, const QString& label,
                    const QString& accessibleName, const QString& text) {
    auto* field = new QLineEdit(text, dialog);
    field->setObjectName(QLatin1String(name));
    SetAccessibleText(field, accessibleName);
    // addRow makes the label the field's buddy, which is why the "&" in the label gives a shortcut
    // that moves the focus to the field.
    form->addRow(label, field);
    return field;
}

// Uses the same decimal separator as Read, so that a field left untouched can be read back. What
// is read back is the text, hence the value as rounded here.
QString Number(double value, int decimals) {
    return QString::fromStdString(FormatFixed(value, 15, decimals, DecimalSeparator()));
}

// The field's number, or a failure that names the field.
double Read(const QLineEdit* field, const char* what) {
    if (const std::optional<double> value =
            ReadSkyNumber(field->text().toStdString(), DecimalSeparator())) {
        return *value;
    }
    Failure failure(std::string(what) + ": eine Zahl erwartet, nicht " +
                    QuotedForMessage(field->text().toStdString()));
    failure.SetFieldName(field->objectName().toStdString());
    throw failure;
}

} // namespace

TypedPlaceDialog::TypedPlaceDialog(const Place& shown, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TypedPlaceDialog"));
    setWindowTitle(QStringLiteral("Anderer Ort"));
    auto* form = new QFormLayout;
    LatitudeField = AddField(this, form, "LatitudeField", QStringLiteral("&Breite (°):"),
                             QStringLiteral("Geographische Breite in Grad, Norden positiv"),
                             Number(shown.latitude, 4));
    LongitudeField = AddField(this, form, "LongitudeField", QStringLiteral("&Länge (°):"),
                              QStringLiteral("Geographische Länge in Grad, Osten positiv"),
                              Number(shown.longitude, 4));
    // Elevation is shown without decimals, so accepting an untouched field takes whole metres.
    ElevationField =
        AddField(this, form, "ElevationField", QStringLiteral("&Höhe (m):"),
                 QStringLiteral("Höhe über dem Meer in Metern"), Number(shown.elevation, 0));
    ZoneField = AddField(this, form, "ZoneField", QStringLiteral("&Zeitzone:"),
                         QStringLiteral("Zeitzone, etwa Europe/Berlin oder Africa/Windhoek"),
                         QString::fromStdString(shown.zone));
    auto* hint = new QLabel(QStringLiteral("Norden und Osten positiv, Süden und Westen negativ; "
                                           "die Zeitzone wie Europe/Berlin oder "
                                           "Africa/Windhoek."),
                            this);
    hint->setObjectName(QStringLiteral("TypedPlaceHint"));
    hint->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* take =
        buttons->addButton(QStringLiteral("Übernehmen"), QDialogButtonBox::AcceptRole);
    take->setObjectName(QStringLiteral("TakePlaceButton"));
    // The return key in a field then works like a click on this button.
    take->setDefault(true);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelPlaceButton"));
    // The button box's accepted signal stays unconnected: the role alone closes nothing, and
    // TakeClick decides whether the dialog may close. RunGuarded stands around it because Qt does
    // not support exceptions that leave a slot.
    connect(take, &QPushButton::clicked, this, [this] { RunGuarded([this] { TakeClick(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(buttons);
}

void TypedPlaceDialog::TakeClick() {
    // Read throws at the first field that is no number, so with several wrong entries the failure
    // names the topmost one.
    const double latitude = Read(LatitudeField, "Breite");
    const double longitude = Read(LongitudeField, "Länge");
    const double elevation = Read(ElevationField, "Höhe");
    Place place =
        TypedPlace(latitude, longitude, elevation, ZoneField->text().trimmed().toStdString());
    TimeZone::Load(place.zone); // an unknown zone is told before the dialog closes
    // Stored only after every step that can refuse the input, and before accept(), so that whoever
    // reacts to the closing dialog finds the place already there.
    typed_ = std::move(place);
    accept();
}
