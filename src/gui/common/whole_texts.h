// How a text the program writes is shown: an edit field draws it whole in a smaller font where
// it is a little wider than the field, else from its first character, as after Home; a text
// wider than its field or table cell shows whole in the tooltip. What a user types is left as
// it is.
#pragma once

class QAbstractItemView;
class QLineEdit;
class QString;

// Writes the text into the field, shown from its beginning. A text wider than the field is drawn
// with the largest font, down to 60 % of the field's own, with which it fits whole; typing gives
// the field its own font back. From then on the field's tooltip holds its whole text whenever
// the text is wider than the field at its own font, and is empty otherwise.
void ShowWrittenText(QLineEdit& field, const QString& text);

// The view's cells show the beginning of a text too wide for them, cut off with "…", on one
// line; pointing at such a cell shows its whole text as tooltip.
void ShowCutCellsWhole(QAbstractItemView& view);
