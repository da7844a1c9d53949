// Pictures of the charts written as every file of the program is: made in memory, then put in
// place of the file through a temporary file beside it, flushed to the disk and renamed, so that
// a full disk or a refused write leaves the old file whole and nothing else. PNG and SVG now; a
// PDF would be made by a QPdfWriter on the same kind of buffer and written by WritePictureFile.
#pragma once

#include <string>

#include <QByteArray>
#include <QSize>
#include <QString>

class QWidget;

// The file the user chooses in the save dialog, with the ending of the kind of picture chosen
// when typed without one; Qt's dialog asks before an existing file, also one whose name the
// ending completes. Empty when cancelled.
QString ChoosePictureFile(QWidget* parent);

// The size of the widget's PNG picture: its size on the screen in the screen's pixels, or, where
// that is less than 1600 pixels wide, 1600 pixels wide at the same proportions.
QSize PngPictureSize(const QWidget* widget);

// The widget as a PNG (of PngPictureSize, drawn at that scale) or an SVG picture; empty when
// it cannot be made.
QByteArray PngPicture(QWidget* widget);
QByteArray SvgPicture(QWidget* widget, const QString& title);

// Puts the picture's bytes in place of the file. Raises a Failure that says why not.
void WritePictureFile(const QString& path, const QByteArray& picture);

// The widget as the path's ending asks for: SVG for ".svg", else PNG. The star file the charts
// are read from is never replaced, under whatever name (the rule of every file written: see
// stars/replacing.h). Raises a Failure.
void SavePicture(QWidget* widget, const QString& path, const QString& title,
                 const std::string& starFile);
