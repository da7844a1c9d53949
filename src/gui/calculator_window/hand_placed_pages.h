// The pages the calculator has always had keep their designed layouts: each of these puts its
// page's controls at their places, names and tab order. A page without one is laid out from its
// description.
#pragma once

#include "pages/page.h"

class QTabWidget;
class QWidget;

using PageLayout = void (*)(QWidget* page);

// The hand-placed layout of the page; null for a page laid out from its description.
PageLayout HandPlacedLayout(const PageDescription& page);

// The tab of sub-pages `tab` with texts of its own around the notebook of its sub-pages: places
// the texts and the notebook and returns true; false for a tab the notebook just fills.
bool LayOutSubPageTab(const PageTab& tab, QWidget* tabPage, QTabWidget* subPages);

// "Umrechnungen" (astro_conversions.cpp)
void LayOutTemperaturePage(QWidget* page);
void LayOutAnglePage(QWidget* page);
void LayOutTimeMeasuresPage(QWidget* page);
void LayOutEquationOfTimePage(QWidget* page);

// "Gesetze" (astro_laws.cpp)
void LayOutKeplerPage(QWidget* page);
void LayOutGravitationPage(QWidget* page);
void LayOutGravitationalAccelerationPage(QWidget* page);

// "Entfernungen" (astro_distances.cpp)
void LayOutTrigonometricPage(QWidget* page);
void LayOutPhotometricTab(QWidget* page, QTabWidget* subPages);
void LayOutOnlyDistancePage(QWidget* page);
void LayOutOnlyModulusPage(QWidget* page);
void LayOutBothMagnitudesPage(QWidget* page);
void LayOutApparentAndModulusPage(QWidget* page);
void LayOutAbsoluteAndModulusPage(QWidget* page);
void LayOutDistanceAndApparentPage(QWidget* page);
void LayOutDistanceAndAbsolutePage(QWidget* page);
void LayOutStarToStarPage(QWidget* page);
