#include "whole_texts.h"

#include <cmath>

#include <QAbstractItemView>
#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>

#include "window_zoom.h"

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

// A written text may be drawn down to this share of the field's own font to fit whole.
constexpr double kSmallestShare = 0.6;

// Keeps a written text whole in its field: a text wider than the field is drawn with the largest
// font, down to 60 % of the field's own, with which it fits; one too wide even then is shown in
// the field's own font from its first character. While the text is wider than the field at its
// own font, the tooltip holds it whole. Typing gives the field its own font back.
class WholeTextTip : public QObject {
public:
    static constexpr QLatin1String Name{"WholeTextTip"};

    explicit WholeTextTip(QLineEdit& field) : QObject(&field), field_(field) {
        setObjectName(Name);
        TakeOwnFont();
        field.installEventFilter(this);
        connect(&field, &QLineEdit::textChanged, this, &WholeTextTip::UpdateTip);
        connect(&field, &QLineEdit::textEdited, this, &WholeTextTip::Typed);
        // The zoom gives the field its own font at the new size: the text is fitted to that.
        FollowZoom(
            &field, [this] { Zoomed(); }, [this] { ZoomComing(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &field_ || applying_ || zooming_) {
            return false;
        }
        switch (event->type()) {
        case QEvent::FontChange:
            // Given from outside: the field's own font from now on.
            if (!shrunk_) {
                TakeOwnFont();
            }
            [[fallthrough]];
        case QEvent::Resize:
        case QEvent::StyleChange:
            if (written_) {
                Fit();
            } else {
                UpdateTip();
            }
            break;
        default:
            break;
        }
        return false;
    }

    // The field's text was written: drawn in the font with which it fits whole.
    void Written() {
        written_ = true;
        Fit();
    }

    void UpdateTip() {
        field_.setToolTip(FitsWidth(QFontMetrics(ownFont_), field_.text(), TextRoom(field_))
                              ? QString()
                              : field_.text());
    }

private:
    void TakeOwnFont() {
        ownFont_ = field_.font();
        ownSet_ = field_.testAttribute(Qt::WA_SetFont);
    }

    void ZoomComing() {
        UseFont(0);
        zooming_ = true;
    }

    void Zoomed() {
        zooming_ = false;
        TakeOwnFont();
        if (written_) {
            Fit();
        } else {
            UpdateTip();
        }
    }

    void Typed() {
        written_ = false;
        UseFont(0);
        UpdateTip();
    }

    void Fit() {
        UpdateTip();
        const QString text = field_.text();
        const int room = TextRoom(field_);
        int pixels = 0; // the field's own font
        if (!FitsWidth(QFontMetrics(ownFont_), text, room)) {
            const int own = QFontInfo(ownFont_).pixelSize();
            const int smallest = static_cast<int>(std::ceil(own * kSmallestShare));
            for (int size = own - 1; size >= smallest && pixels == 0; --size) {
                QFont smaller = ownFont_;
                smaller.setPixelSize(size);
                if (FitsWidth(QFontMetrics(smaller), text, room)) {
                    pixels = size;
                }
            }
        }
        UseFont(pixels);
        field_.setCursorPosition(0);
    }

    // The field's own font (0), or it at this many pixels.
    void UseFont(int pixels) {
        if (pixels == 0 && !shrunk_) {
            return;
        }
        applying_ = true;
        if (pixels == 0) {
            // An inherited font is inherited again.
            field_.setFont(ownSet_ ? ownFont_ : QFont());
        } else {
            QFont smaller = ownSet_ ? ownFont_ : QFont();
            smaller.setPixelSize(pixels);
            field_.setFont(smaller);
        }
        shrunk_ = pixels != 0;
        applying_ = false;
    }

    QLineEdit& field_;
    QFont ownFont_;
    bool ownSet_ = false;  // the own font was set on the field, not inherited
    bool written_ = false; // the text is one the program wrote, not typed since
    bool shrunk_ = false;
    bool applying_ = false;
    bool zooming_ = false; // between the zoom's start and end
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
    tip->Written(); // also when the text was the same
}

void ShowCutCellsWhole(QAbstractItemView& view) {
    view.setTextElideMode(Qt::ElideRight);
    if (auto* table = qobject_cast<QTableView*>(&view)) {
        table->setWordWrap(false);
    }
    view.setItemDelegate(new WholeCellDelegate(&view));
}
