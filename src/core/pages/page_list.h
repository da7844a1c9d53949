// Each calculator page's description, defined beside its calculation; CalculatorPages() lists
// them in the order of the notebook's tabs.
#pragma once

#include "pages/page.h"

// "Umrechnungen"
const PageDescription& TemperaturePage();
const PageDescription& AnglePage();
const PageDescription& TimeMeasuresPage();
const PageDescription& EquationOfTimePage();

// "Gesetze"
const PageDescription& KeplerPage();
const PageDescription& GravitationPage();
const PageDescription& GravitationalAccelerationPage();

// "Entfernungen", with the seven sub-pages of "fotometrisch"
const PageDescription& TrigonometricPage();
const PageDescription& OnlyDistancePage();
const PageDescription& OnlyModulusPage();
const PageDescription& BothMagnitudesPage();
const PageDescription& ApparentAndModulusPage();
const PageDescription& AbsoluteAndModulusPage();
const PageDescription& DistanceAndApparentPage();
const PageDescription& DistanceAndAbsolutePage();
const PageDescription& StarToStarPage();
