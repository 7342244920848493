// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "wrapped_cell_delegate.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTableView>
#include <QTextOption>

#include <cmath>

// Draws a table's text cells from kept text layouts, so that a cell measured for its row height
// needn't be laid out again to be painted. TextHeight and paint each fill a style option and hand
// it to LaidOut, which keeps a layout per row and column in laid_. The two must agree on text,
// font, width, alignment, direction and wrapping, or the paint lays the text out anew. Cells with
// more than text, or with text too tall for them, go to the base class instead.
WrappedCellDelegate::WrappedCellDelegate(QTableView* view) : QStyledItemDelegate(view), view_(view) {}

int WrappedCellDelegate::TextMargin() const {
    return view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1;
}

const WrappedCellDelegate::Laid& WrappedCellDelegate::LaidOut(const QModelIndex& index,
                                                              const QStyleOptionViewItem& option,
                                                              int lineWidth) const {
    Laid& laid = laid_[{index.row(), index.column()}];
    const bool wraps = option.features.testFlag(QStyleOptionViewItem::WrapText);
    const Qt::Alignment alignment = QStyle::visualAlignment(option.direction, option.displayAlignment);
    // The key is only a position, so all that shapes the layout is compared: a row that now holds
    // other text is laid out again. A new entry has no layout yet and fails the first test.
    if (laid.layout && laid.width == lineWidth && laid.wraps == wraps && laid.direction == option.direction &&
        laid.alignment == alignment && laid.text == option.text && laid.font == option.font) {
        return laid;
    }
    laid.text = option.text;
    laid.font = option.font;
    laid.direction = option.direction;
    laid.alignment = alignment;
    laid.wraps = wraps;
    laid.width = lineWidth;
    // The options Qt's style lays an item's text out with.
    QTextOption textOption;
    // Without wrapping, lines break only at separators in the text itself, however narrow the
    // column.
    textOption.setWrapMode(wraps ? QTextOption::WordWrap : QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(alignment);
    laid.layout = std::make_unique<QTextLayout>(option.text, option.font);
    laid.layout->setTextOption(textOption);
    laid.layout->setCacheEnabled(true); // the shaped glyphs stay for the paint
    double height = 0;
    laid.layout->beginLayout();
    for (QTextLine line = laid.layout->createLine(); line.isValid(); line = laid.layout->createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    laid.layout->endLayout();
    laid.size = laid.layout->boundingRect().size();
    return laid;
}

int WrappedCellDelegate::TextHeight(const QModelIndex& index, int columnWidth) const {
    QStyleOptionViewItem option;
    option.initFrom(view_);
    option.font = view_->font();
    option.widget = view_;
    // As the view fills a cell's options for its paint, so that the paint finds this layout.
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (view_->wordWrap()) {
        option.features |= QStyleOptionViewItem::WrapText;
    }
    // Comes after the defaults above, so that a font or alignment the model gives for the cell
    // replaces them.
    initStyleOption(&option, index);
    // The view paints a cell a grid line narrower than its column.
    const int cellWidth = columnWidth - (view_->showGrid() ? 1 : 0);
    // With a column of 120, a grid and a margin of 3, the text gets 119 - 6 = 113. Rounding up
    // keeps a fractional height from being cut; the result is the text's height alone, with
    // nothing added for a grid line.
    return static_cast<int>(
        std::ceil(LaidOut(index, option, std::max(1, cellWidth - 2 * TextMargin())).size.height()));
}

void WrappedCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const bool plain = !item.text.isEmpty() && item.textElideMode == Qt::ElideNone &&
                       !item.features.testFlag(QStyleOptionViewItem::HasDecoration) &&
                       !item.features.testFlag(QStyleOptionViewItem::HasCheckIndicator) &&
                       !item.state.testFlag(QStyle::State_Editing);
    if (!plain) {
        // The base class gets the untouched option, as it fills in its own copy from the index.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int margin = TextMargin();
    const QRect textRect = item.rect.adjusted(margin, 0, -margin, 0);
    const Laid& laid = LaidOut(index, item, textRect.width());
    const QSize size = laid.size.toSize();
    if (size.height() > textRect.height()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The background and the selection as the style draws them, without the text; then the
    // text; then the focus, which the style draws over the text.
    item.text.clear();
    item.features &= ~QStyleOptionViewItem::HasDisplay;
    // Read before the flag is cleared, since the focus frame is drawn last.
    const bool focused = item.state.testFlag(QStyle::State_HasFocus);
    item.state &= ~QStyle::State_HasFocus;
    QStyle* style = view_->style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view_);

    QPalette::ColorGroup group =
        item.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    // Disabled wins over inactive: only an enabled cell takes the colours of an inactive window.
    if (group == QPalette::Normal && !item.state.testFlag(QStyle::State_Active)) {
        group = QPalette::Inactive;
    }
    const bool selected = item.state.testFlag(QStyle::State_Selected);
    painter->save();
    // A word wider than the column would otherwise run into the next cell.
    painter->setClipRect(item.rect);
    painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    // Only the top is used, as the layout aligns its lines across the width itself. Centred text
    // 30 high in a cell 40 high starts 5 below the cell's top.
    const QRect placed = QStyle::alignedRect(Qt::LeftToRight, item.displayAlignment, size, textRect);
    laid.layout->draw(painter, QPointF(textRect.x(), placed.top()));
    if (focused) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(item);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &item, view_);
        // The focus flag was taken off the item above, so it is put back here.
        focus.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = item.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view_);
    }
    painter->restore();
}
