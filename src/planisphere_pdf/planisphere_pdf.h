// The rotating star chart as a PDF file: the star disc on page 1, the mask on page 2, A4 or A3
// upright, in vector graphics and text, every length as printed, black on white whatever the
// desktop's palette. Shared by the window and zenitor-himmel. Needs a QGuiApplication (the
// offscreen platform will do).
#pragma once

#include <string>

#include <QByteArray>

#include "planisphere/planisphere_chart.h"

QByteArray PlanispherePdf(const PlanisphereChart& chart);

// Writes the chart's PDF in place of the named file, beside it first and put in its place only
// when whole, so that a failure leaves the file as it was. Whether it may be replaced at all is
// the caller's question (see stars/replacing.h). Raises a Failure with a German message naming
// the file.
void WritePlanispherePdf(const PlanisphereChart& chart, const std::string& fileName);
