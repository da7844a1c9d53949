// A page the calculator has not always had is laid out from its description alone: its formula
// above; on the left a row for each field the pupil gives (its symbol, the field, its unit),
// the buttons "Start" and "Leeren" and the page's message line; on the right a row for each
// result only "Start" writes. Fields are as wide as a number needs, symbols such as "v_F" show
// their subscripts; laid out by Qt's layouts, so that the rows grow with the text and never
// overlap.
#pragma once

#include "pages/page.h"

class QWidget;

void LayOutFromDescription(const PageDescription& page, QWidget& pageWidget);
