// The look the calculator's pages share: bold labels beside the fields, blue side headings,
// red hints, the "Start" and clearing buttons, and the tabbed notebooks that hold the pages.
#pragma once

#include <initializer_list>

#include <QRect>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

enum class LabelLook {
    Bold,    // names a quantity or its unit
    Heading, // a side heading, blue
    Hint,    // a hint to the user, red
};

QLabel* AddLabel(QWidget* page, const char* name, const QString& text, const QRect& geometry,
                 LabelLook look = LabelLook::Bold);

// A numeric field: free text, empty at start.
QLineEdit* AddEdit(QWidget* page, const char* name, const QRect& geometry);

QPushButton* AddButton(QWidget* page, const char* name, const QString& caption,
                       const QRect& geometry);

// A notebook with an empty page for each caption, in tab order, showing the page `firstPage`.
QTabWidget* AddNotebook(QWidget* parent, const char* name, const QStringList& captions,
                        int firstPage);

// Narrows the room beside each tab caption so that a notebook with many pages shows all its
// tabs in one row.
void NarrowTabs(QTabWidget* notebook);

// The tab key moves through the widgets in the order given.
void SetTabChain(std::initializer_list<QWidget*> chain);

// Lets the child fill the parent and follow its size.
void FillWith(QWidget* parent, QWidget* child);
