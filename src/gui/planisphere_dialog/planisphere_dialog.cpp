/*
 * Collects the choices for a rotating star chart and writes it as a PDF. The constructor fills the
 * controls from the subject, and the combo boxes carry the real values as item data beside their
 * shown texts. Write reads the controls back into a PlanisphereRequest, has the chart computed for
 * the place's time zone from the installed catalogue, and hands it to the PDF writer. The place,
 * the pupils' stars and the protected star file come from the stored subject throughout, as the
 * dialog offers no field to edit them.
 */
#include "planisphere_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "failure_box.h"
#include "file_dialogs.h"
#include "installed_sky_catalogue.h"
#include "numeric/failures.h"
#include "numeric/numbers.h"
#include "planisphere/planisphere_chart.h"
#include "planisphere/planisphere_texts.h"
#include "planisphere_pdf.h"
#include "regional_settings.h"
#include "replace_question.h"
#include "screen_fit.h"
#include "sky/sky_time.h"
#include "sky/time_zone.h"

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// File names are bytes in the system's encoding, as Qt hands them to the system.
std::string FileNameOf(const QString& path) {
    return QFile::encodeName(path.trimmed()).toStdString();
}

// "Berlin (52,52° N, 13,41° O, Europe/Berlin)"; a typed place "22,56° S, 17,08° O,
// Africa/Windhoek".
QString PlaceText(const Place& place) {
    const std::string where =
        LatitudeText(place.latitude) + ", " + LongitudeText(place.longitude) + ", " + place.zone;
    return Text(place.name.empty() ? where : place.name + " (" + where + ")");
}

// "4 mag", "4,5 mag" with the separator of the regional settings.
QString LimitText(double limit) {
    // A whole limit gets no decimal and any other gets one: 4.0 becomes "4 mag", 4.5 becomes "4,5
    // mag" where the separator is a comma.
    const int digits = limit == static_cast<int>(limit) ? 0 : 1;
    return Text(FormatFixed(limit, 15, digits, DecimalSeparator())) + QStringLiteral(" mag");
}

} // namespace

// The parameter is moved into subject_, so the body must read subject_ and not subject.
PlanisphereDialog::PlanisphereDialog(PlanisphereSubject subject, QWidget* parent)
    : QDialog(parent), subject_(std::move(subject)) {
    setObjectName(QStringLiteral("PlanisphereDialog"));
    setWindowTitle(QStringLiteral("Drehbare Sternkarte"));

    SternkarteOrt = new QLabel(PlaceText(subject_.place), this);
    SternkarteOrt->setObjectName(QStringLiteral("SternkarteOrt"));
    SternkarteOrt->setTextFormat(Qt::PlainText);

    SternkartePapier = new QComboBox(this);
    SternkartePapier->setObjectName(QStringLiteral("SternkartePapier"));
    for (const PaperChoice& paper : PaperChoices()) {
        // The format is stored as an int beside the name; Write casts it back to PaperFormat, so
        // the two conversions must stay a pair.
        SternkartePapier->addItem(Text(std::string(paper.name)), static_cast<int>(paper.format));
    }

    SternkarteGrenzgroesse = new QComboBox(this);
    SternkarteGrenzgroesse->setObjectName(QStringLiteral("SternkarteGrenzgroesse"));
    for (const double limit : PlanisphereMagnitudeLimits) {
        SternkarteGrenzgroesse->addItem(LimitText(limit), limit);
    }
    // The default is looked up by value, not by position, so the list of limits may be reordered.
    // It must be one of the list's values, since findData gives -1 otherwise and nothing would be
    // selected.
    SternkarteGrenzgroesse->setCurrentIndex(
        SternkarteGrenzgroesse->findData(DefaultPlanisphereMagnitudeLimit));

    SternkarteJahr = new QSpinBox(this);
    SternkarteJahr->setObjectName(QStringLiteral("SternkarteJahr"));
    // The range must be set before the value: a new spin box ends at 99, so a year such as 2025
    // would be cut down to 99. A subject year outside the range is moved to its nearer end.
    SternkarteJahr->setRange(FirstSkyYear + 1, LastSkyYear - 1);
    SternkarteJahr->setValue(subject_.year);
    SternkarteJahr->setToolTip(QStringLiteral("Die Sternörter und die Datumsskala gelten für "
                                              "dieses Jahr."));

    // Without stars the box is both unticked and disabled, so the user cannot ask for stars that
    // are not there.
    const bool anyStars = !subject_.pupilStars.empty();
    SternkarteMitSternen = new QCheckBox(
        anyStars ? QStringLiteral("Sterne der Sterndatei eintragen (%1)")
                       .arg(static_cast<qsizetype>(subject_.pupilStars.size()))
                 : QStringLiteral("Sterne der Sterndatei eintragen (keine Sterndatei)"),
        this);
    SternkarteMitSternen->setObjectName(QStringLiteral("SternkarteMitSternen"));
    SternkarteMitSternen->setChecked(anyStars);
    SternkarteMitSternen->setEnabled(anyStars);

    const QString name =
        subject_.place.name.empty()
            ? QStringLiteral("Sternkarte.pdf")
            : QStringLiteral("Sternkarte ") + Text(subject_.place.name) + QStringLiteral(".pdf");
    // The suggestion is made absolute against the current folder at opening time, so the user sees
    // where the file will go.
    SternkarteDatei = new QLineEdit(QDir::current().absoluteFilePath(name), this);
    SternkarteDatei->setObjectName(QStringLiteral("SternkarteDatei"));
    auto* choose = new QPushButton(QStringLiteral("Durchsuchen…"), this);
    choose->setObjectName(QStringLiteral("SternkarteDateiWaehlen"));
    auto* fileRow = new QWidget(this);
    auto* fileLayout = new QHBoxLayout(fileRow);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    fileLayout->addWidget(SternkarteDatei, 1);
    fileLayout->addWidget(choose);

    auto* buttons = new QDialogButtonBox(this);
    // The box's accepted signal is not connected; the button's click runs Write, which closes the
    // dialog itself through accept(). That way a failure or a "Nein" can leave it open with the
    // choices intact.
    QPushButton* write =
        buttons->addButton(QStringLiteral("Schreiben"), QDialogButtonBox::AcceptRole);
    write->setObjectName(QStringLiteral("SternkarteSchreiben"));
    write->setDefault(true);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("SternkarteAbbrechen"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Ort:"), SternkarteOrt);
    form->addRow(QStringLiteral("Papier:"), SternkartePapier);
    form->addRow(QStringLiteral("Grenzgröße:"), SternkarteGrenzgroesse);
    form->addRow(QStringLiteral("Jahr der Sternörter:"), SternkarteJahr);
    form->addRow(SternkarteMitSternen);
    // A form row takes one field, so the edit field and its button share a wrapper widget, which
    // is also the key for finding the row's label.
    form->addRow(QStringLiteral("Datei:"), fileRow);
    // The row's label belongs to the file's field.
    qobject_cast<QLabel*>(form->labelForField(fileRow))->setBuddy(SternkarteDatei);
    // The controls' names for a screen reader say what they hold.
    SternkartePapier->setAccessibleName(QStringLiteral("Papiergröße"));
    SternkarteGrenzgroesse->setAccessibleName(QStringLiteral("Grenzgröße in mag"));
    SternkarteJahr->setAccessibleName(QStringLiteral("Jahr der Sternörter"));
    SternkarteDatei->setAccessibleName(QStringLiteral("PDF-Datei der Sternkarte"));
    // In a scroll area, for a screen too small for the dialog at a large zoom; it keeps the
    // dialog on its screen, and its sizes are zoomed.
    auto* layout = new QVBoxLayout(AddScrollingContents(this, QSize()));
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(write, &QPushButton::clicked, this, &PlanisphereDialog::Write);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(choose, &QPushButton::clicked, this, &PlanisphereDialog::ChooseFile);
}

// Each way out before accept(), by return or by exception, keeps the dialog open for another try.
void PlanisphereDialog::Write() {
    RunGuarded([this] {
        const std::string file = FileNameOf(SternkarteDatei->text());
        // FileNameOf trims the text first, so a name of nothing but spaces counts as empty too.
        if (file.empty()) {
            throw Failure("Gib eine Datei für die Sternkarte an");
        }
        // A file that holds something is replaced only after the user agreed, the star file
        // never; "Nein" writes nothing and leaves the dialog open.
        if (!MayReplaceAfterAsking(this, file, subject_.starFile)) {
            return;
        }
        PlanisphereRequest request;
        request.place = subject_.place;
        request.year = SternkarteJahr->value();
        request.paper = static_cast<PaperFormat>(SternkartePapier->currentData().toInt());
        request.magnitudeLimit = SternkarteGrenzgroesse->currentData().toDouble();
        // Unticked, the request's star list stays empty and the chart shows the catalogue's stars
        // alone.
        if (SternkarteMitSternen->isChecked()) {
            request.pupilStars = subject_.pupilStars;
        }
        // The chart is complete before the PDF writer is called, so a failure in loading the zone
        // or computing the chart comes before any writing.
        const PlanisphereChart chart =
            MakePlanisphere(request, TimeZone::Load(subject_.place.zone), InstalledSkyCatalogue());
        WritePlanispherePdf(chart, file);
        accept();
    });
}

void PlanisphereDialog::ChooseFile() {
    // The leading :: picks the free function; without it the name would mean this member, which
    // takes no arguments.
    const std::string chosen = ::ChooseFile(
        this, {QStringLiteral("Drehbare Sternkarte speichern"), SternkarteDatei->text(),
               QStringLiteral("PDF-Dokumente (*.pdf);;") + AllFilesFilter(),
               QFileDialog::AcceptSave, QStringLiteral("pdf"), false});
    // An empty result leaves the field as it was. Otherwise decodeName reverses the encoding that
    // FileNameOf applies when Write reads the field.
    if (!chosen.empty()) {
        SternkarteDatei->setText(QFile::decodeName(chosen.c_str()));
    }
}

// show() returns at once and the dialog lives on after this function, so it must be on the heap;
// WA_DeleteOnClose frees it when it closes, and the pointer must not be kept.
void ShowPlanisphereDialog(QWidget* parent, PlanisphereSubject subject) {
    auto* dialog = new PlanisphereDialog(std::move(subject), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}
