#include "whole_texts.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>

namespace {

// The room a line edit keeps between its contents' edge and the text, as QLineEdit draws it,
// and the pixel it keeps for the cursor after the text.
constexpr int LineEditTextMargin = 2;
constexpr int LineEditCursorWidth = 1;

bool FitsWidth(const QFontMetrics& metrics, const QString& text, int width) {
    return metrics.horizontalAdvance(text) <= width;
}

// The widest text a line edit shows whole: its contents less frame, margins and cursor.
int TextRoom(const QLineEdit& field) {
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.contentsRect();
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = field.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, &field)
                               .marginsRemoved(field.textMargins());
    return contents.width() - 2 * LineEditTextMargin - LineEditCursorWidth;
}

// Keeps the field's tooltip to its whole text while the text does not fit.
class WholeTextTip : public QObject {
public:
    static constexpr QLatin1String Name{"WholeTextTip"};

    explicit WholeTextTip(QLineEdit& field) : QObject(&field), field_(field) {
        setObjectName(Name);
        field.installEventFilter(this);
        connect(&field, &QLineEdit::textChanged, this, &WholeTextTip::Update);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &field_ &&
            (event->type() == QEvent::Resize || event->type() == QEvent::FontChange ||
             event->type() == QEvent::StyleChange)) {
            Update();
        }
        return false;
    }

    void Update() {
        const QString text = field_.text();
        field_.setToolTip(FitsWidth(field_.fontMetrics(), text, TextRoom(field_)) ? QString()
                                                                                  : text);
    }

private:
    QLineEdit& field_;
};

// Shows a cell's whole text as its tooltip where the cell cuts it off.
class WholeCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip || !index.data(Qt::ToolTipRole).isNull()) {
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        }
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        if (FitsWidth(cell.fontMetrics, cell.text, TextRoom(view, cell))) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(event->globalPos(), cell.text, view->viewport(), option.rect);
        }
        return true;
    }

private:
    // The widest text the cell shows whole: its text rectangle less the margins the style
    // draws the text within.
    static int TextRoom(const QAbstractItemView* view, const QStyleOptionViewItem& cell) {
        const QStyle* style = view->style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        return style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view).width() - 2 * margin;
    }
};

} // namespace

void ShowWrittenText(QLineEdit& field, const QString& text) {
    // The field's one tip keeper, made with the first text written into it.
    auto* tip = static_cast<WholeTextTip*>(
        field.findChild<QObject*>(WholeTextTip::Name, Qt::FindDirectChildrenOnly));
    if (tip == nullptr) {
        tip = new WholeTextTip(field);
    }
    field.setText(text);
    field.setCursorPosition(0);
    tip->Update(); // also when the text was the same
}

void ShowCutCellsWhole(QAbstractItemView& view) {
    view.setTextElideMode(Qt::ElideRight);
    if (auto* table = qobject_cast<QTableView*>(&view)) {
        table->setWordWrap(false);
    }
    view.setItemDelegate(new WholeCellDelegate(&view));
}
