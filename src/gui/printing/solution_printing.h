// The worked solution ("Rechenweg") of a calculator page on paper and as PDF, for the buttons
// "Drucken…" and "Als PDF speichern…" beside the solution: the page's title above every page,
// then the solution's plain text, wrapped to the page's width.
#pragma once

#include <string>

#include <QDate>
#include <QString>

class QWidget;

// "Drucken…": the print preview of the solution.
void PrintSolution(QWidget* parent, const QString& pageTitle, const std::string& solutionText);

// "Als PDF speichern…": asks for a file and saves the solution there as PDF. Raises
// DocumentNotSavedFailure when it cannot be saved.
void SaveSolutionAsPdf(QWidget* parent, const QString& pageTitle, const std::string& solutionText);

// The solution as the bytes of a PDF file, dated as given.
std::string SolutionPdf(const QString& pageTitle, const std::string& solutionText, QDate date);
