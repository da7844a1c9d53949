// The options of the two charts: the sky chart's background with its limiting magnitude, the
// diagram's regions.
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "catalogue/sky_background.h"
#include "failure_box.h"
#include "installed_sky_catalogue.h"
#include "numeric/numbers.h"
#include "regional_settings.h"
#include "screen_fit.h"
#include "sky_background_item.h"
#include "star_charts_window.h"

// Under the sky chart its background's options, under the diagram its regions' box.
void StarChartsWindow::AddChartOptions() {
    SkyBackgroundCheckBox = new QCheckBox(QStringLiteral("Himmel im Hintergrund"), this);
    SkyBackgroundCheckBox->setObjectName(QStringLiteral("SkyBackgroundCheckBox"));
    SkyBackgroundCheckBox->setChecked(true);
    MagnitudeLimitLabel = new QLabel(QStringLiteral("Grenzgröße:"), this);
    MagnitudeLimitLabel->setObjectName(QStringLiteral("MagnitudeLimitLabel"));
    MagnitudeLimitBox = new QComboBox(this);
    MagnitudeLimitBox->setObjectName(QStringLiteral("MagnitudeLimitBox"));
    MagnitudeLimitLabel->setBuddy(MagnitudeLimitBox);
    for (const double limit : MagnitudeLimits) {
        MagnitudeLimitBox->addItem(
            QString::fromStdString(FormatGeneral(limit, RegionalDecimalSeparator()) + " mag"),
            limit);
    }
    MagnitudeLimitBox->setCurrentIndex(MagnitudeLimitBox->findData(DefaultMagnitudeLimit));
    SkyBackgroundMessageLabel = new QLabel(this);
    SkyBackgroundMessageLabel->setObjectName(QStringLiteral("SkyBackgroundMessageLabel"));
    SkyBackgroundMessageLabel->setTextFormat(Qt::PlainText);
    // A long message (a catalogue file's path and why it cannot be read) wraps within the
    // window instead of pushing the buttons off the screen.
    FitMessageIntoWindow(SkyBackgroundMessageLabel);
    SkyBackgroundMessageLabel->setStyleSheet(QStringLiteral("color: #c00000"));
    SkyBackgroundMessageLabel->hide();
    RegionsCheckBox = new QCheckBox(QStringLiteral("Bereiche"), this);
    RegionsCheckBox->setObjectName(QStringLiteral("RegionsCheckBox"));
    RegionsCheckBox->setChecked(true);
    RegionsCheckBox->setToolTip(
        QStringLiteral("Hauptreihe, Riesen, Überriesen und Weiße Zwerge hinter den Sternen"));

    auto* skyOptions = new QHBoxLayout;
    for (QWidget* control :
         {static_cast<QWidget*>(SkyBackgroundCheckBox), static_cast<QWidget*>(MagnitudeLimitLabel),
          static_cast<QWidget*>(MagnitudeLimitBox)}) {
        skyOptions->addWidget(control);
    }
    skyOptions->addWidget(SkyBackgroundMessageLabel, 1);
    skyOptions->addStretch();
    auto* diagramOptions = new QHBoxLayout;
    diagramOptions->addWidget(RegionsCheckBox);
    diagramOptions->addStretch();
    // Below the chart, above the list of stars that cannot be placed.
    qobject_cast<QVBoxLayout*>(SkyChartView->parentWidget()->layout())->insertLayout(1, skyOptions);
    qobject_cast<QVBoxLayout*>(DiagramView->parentWidget()->layout())
        ->insertLayout(1, diagramOptions);

    connect(SkyBackgroundCheckBox, &QCheckBox::toggled, this,
            &StarChartsWindow::Guarded<&StarChartsWindow::SkyBackgroundClick>);
    connect(MagnitudeLimitBox, &QComboBox::currentIndexChanged, this,
            &StarChartsWindow::Guarded<&StarChartsWindow::MagnitudeLimitChange>);
    connect(RegionsCheckBox, &QCheckBox::toggled, this,
            &StarChartsWindow::Guarded<&StarChartsWindow::RegionsClick>);
}

// The catalogue is read with the first chart that shows it, and kept; a catalogue that cannot
// be read leaves the chart without background and says why beside the box.
void StarChartsWindow::AddSkyBackground(QChart* chart, QAbstractSeries* axesSeries) {
    skyBackground_ = nullptr;
    SkyBackgroundMessageLabel->hide();
    try {
        skyBackground_ = new SkyBackgroundItem(chart, axesSeries, InstalledSkyBackground(),
                                               ChosenMagnitudeLimit());
        skyBackground_->setVisible(SkyBackgroundCheckBox->isChecked());
    } catch (const Failure& failure) {
        SkyBackgroundMessageLabel->setText(QStringLiteral("Kein Himmel im Hintergrund: ") +
                                           QString::fromStdString(failure.ShownMessage()) +
                                           QLatin1Char('.'));
        SkyBackgroundMessageLabel->setToolTip(SkyBackgroundMessageLabel->text());
        SkyBackgroundMessageLabel->show();
    }
}

double StarChartsWindow::ChosenMagnitudeLimit() const {
    return MagnitudeLimitBox->currentData().toDouble();
}

// "Himmel im Hintergrund": shows or hides the background; the limit applies only to it.
void StarChartsWindow::SkyBackgroundClick() {
    MagnitudeLimitBox->setEnabled(SkyBackgroundCheckBox->isChecked());
    if (skyBackground_ != nullptr) {
        skyBackground_->setVisible(SkyBackgroundCheckBox->isChecked());
    }
}

// "Grenzgröße": the background's stars down to the chosen magnitude.
void StarChartsWindow::MagnitudeLimitChange() {
    if (skyBackground_ != nullptr) {
        skyBackground_->SetMagnitudeLimit(ChosenMagnitudeLimit());
    }
}

// "Bereiche": the diagram is drawn again, its magnitude axis reaching the white dwarfs while the
// regions are shown.
void StarChartsWindow::RegionsClick() {
    DrawDiagram(*charts_);
}
