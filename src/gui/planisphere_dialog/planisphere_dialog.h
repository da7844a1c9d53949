// "Drehbare Sternkarte…": the dialog that writes a rotating star chart for a place as a PDF
// file to print and cut out: the place shown, the paper (A4 or A3), the faintest stars (4, 4,5
// or 5 mag), the year of the positions, with or without the pupils' stars of the bound star
// file. The window "Sternhimmel" opens it for its place and its stars; it works on its own as
// well.
#pragma once

#include <string>
#include <vector>

#include <QDialog>

#include "sky/places.h"
#include "sky/sky_objects.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// What the dialog draws the chart of.
struct PlanisphereSubject {
    Place place;
    int year = 2025;                   // preset as the year of the positions
    std::vector<SkyObject> pupilStars; // the bound star file's stars, J2000; none: no file
    std::string starFile;              // their file, never written over; empty: none
};

class PlanisphereDialog : public QDialog {
    Q_OBJECT

public:
    explicit PlanisphereDialog(PlanisphereSubject subject, QWidget* parent = nullptr);

    QLabel* SternkarteOrt;             // the place, its latitude, longitude and zone
    QComboBox* SternkartePapier;       // "A4", "A3"
    QComboBox* SternkarteGrenzgroesse; // "4 mag", "4,5 mag", "5 mag"
    QSpinBox* SternkarteJahr;          // the year of the positions and of the date scale
    QCheckBox* SternkarteMitSternen;   // with the pupils' stars; off and greyed without any
    QLineEdit* SternkarteDatei;        // the PDF file

    // The chart as chosen.
    const PlanisphereSubject& Subject() const { return subject_; }

private:
    void Write();
    void ChooseFile();

    PlanisphereSubject subject_;
};

// Opens the dialog over the window, a new one each time, deleted when closed.
void ShowPlanisphereDialog(QWidget* parent, PlanisphereSubject subject);
