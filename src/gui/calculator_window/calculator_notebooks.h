// The calculator's notebooks, made from its pages: the outermost has a tab for each group, each
// group a notebook with a tab for each of its pages (or tabs of sub-pages), and each tab of
// sub-pages a notebook of its own. The notebooks the window has always had keep their designer
// names, places and first pages. A page's controls are made when it is first shown, at their
// hand-placed places where the page has a layout of its own, else from its description, and
// bound to the page's calculation.
#pragma once

class NotebookPages;
class QTabWidget;
class QWidget;
struct PageDescription;

struct CalculatorNotebooks {
    QTabWidget* outermost;
    NotebookPages* pages; // owned by the outermost notebook
};

// Makes the notebooks in `parent`, the outermost filling it.
CalculatorNotebooks AddCalculatorNotebooks(QWidget* parent);

// Turns the notebooks to the page and returns its widget, its controls made.
QWidget* ShowCalculatorPage(QTabWidget& outermost, const PageDescription& page);
