// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <map>
#include <memory>
#include <utility>

class QTableView;

// A table's delegate that lays each cell's text out once and keeps it: the
// rows are measured and painted from that one layout. Qt's own delegate
// shapes a cell's text three times at each paint (to place it, to check it
// for elision, to draw it), which was most of a table's first paint. It
// paints as Qt's does; a cell whose text would not fit its height is left to
// Qt's delegate, which then shows its first lines.
class WrappedCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit WrappedCellDelegate(QTableView* view);

    // The height of the cell's text wrapped in a column `columnWidth` wide, as painted.
    int TextHeight(const QModelIndex& index, int columnWidth) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    struct Laid {
        QString text;
        QFont font;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        Qt::Alignment alignment;
        bool wraps = false;
        int width = -1;
        std::unique_ptr<QTextLayout> layout;
        QSizeF size; // of the lines laid out
    };

    // The text's layout in `option`'s font at the line width, kept for the cell.
    const Laid& LaidOut(const QModelIndex& index, const QStyleOptionViewItem& option, int lineWidth) const;
    int TextMargin() const;

    QTableView* view_;
    mutable std::map<std::pair<int, int>, Laid> laid_;
};
