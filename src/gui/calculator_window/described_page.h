// A page the calculator has not always had is laid out from its description alone: its formula
// above, then a row for each field and result (its symbol, the field, its unit), the buttons
// "Start" and "Leeren", and the page's message line; laid out by Qt's layouts, so that the rows
// grow with the text and never overlap.
#pragma once

#include "pages/page.h"

class QWidget;

void LayOutFromDescription(const PageDescription& page, QWidget& pageWidget);
