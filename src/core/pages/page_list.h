// Each calculator page's description, defined beside its calculation; CalculatorPages() lists
// them in the order of the notebook's tabs.
#pragma once

// "Umrechnungen"
#include "pages/angle_page.h"
#include "pages/equation_of_time_page.h"
#include "pages/orientation_page.h"
#include "pages/temperature_page.h"
#include "pages/time_measures_page.h"

// "Gesetze"
#include "pages/gravitation_pages.h"
#include "pages/kepler_page.h"

// "Entfernungen", with the seven sub-pages of "fotometrisch"
#include "pages/photometric_pages.h"
#include "pages/star_to_star_page.h"
#include "pages/trigonometric_page.h"

// "Sternphysik"
#include "pages/hubble_page.h"
#include "pages/mass_luminosity_page.h"
#include "pages/orbit_page.h"
#include "pages/stefan_boltzmann_page.h"
#include "pages/wien_page.h"
