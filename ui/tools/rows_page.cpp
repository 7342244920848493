// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "rows_page.h"

#include "page_text.h"

#include "capo.h"
#include "messages.h"

#include <QFontMetricsF>
#include <QPainter>

namespace ladovik::rows_page {

namespace {

// Turns the state of a run into strings and paints them as one page. FromState copies everything
// the page needs into a Content, so Paint never looks at the state. Paint works downwards, with
// `y` as the top of the next block, and moves it on by the line height of the font just used.
const char* const LineCaption = "Аккорды: ";

QString NoteLabel(int note) {
    return QString::fromLatin1(ladovik::NoteName(note)) + ':';
}

} // namespace

Content FromState(const ladovik::ChordState& state) {
    Content content;
    content.line = QString::fromLatin1(ladovik::music::ProgressionText(state.Chords));
    // Notes count from 1 in the state and rows from 0 in the array: note 1 goes to rows[0], and
    // the last note to rows[NoteCount - 1].
    for (int note = 1; note <= ladovik::NoteCount; ++note) {
        content.rows[static_cast<std::size_t>(note - 1)] = QString::fromLatin1(state.ResultRows[note]);
    }
    return content;
}

void Paint(QPainter& painter, const QRectF& page, const Content& content) {
    // Paired with restore() at the end, so the caller gets its own pen and font back.
    painter.save();
    painter.setPen(Qt::black);
    double y = page.top();

    const QFont titleFont = ladovik::page_text::PageFont(18, true);
    painter.setFont(titleFont);
    const double titleHeight = ladovik::page_text::LineHeight(titleFont, painter);
    painter.drawText(QRectF(page.left(), y, page.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8(ladovik::messages::WindowTitle));
    y += titleHeight * 1.5;

    const QString line = QString::fromUtf8(LineCaption) + content.line;
    // The caption is measured together with the chords, since both share the one line.
    const QFont lineFont =
        ladovik::page_text::Fitting(ladovik::page_text::PageFont(13, true), {line}, page.width(), painter);
    painter.setFont(lineFont);
    const double lineHeight = ladovik::page_text::LineHeight(lineFont, painter);
    painter.drawText(QRectF(page.left(), y, page.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     line);
    y += lineHeight * 1.5;

    // The notes right-aligned in their column, so the colons stand one under another.
    QFont rowFont = ladovik::page_text::PageFont(13);
    const QFontMetricsF noteMetrics(rowFont, painter.device());
    // The column is measured at 13 points, before the rows are fitted, because the width left for
    // the rows depends on it. Labels drawn later in a smaller face still have that room. With a
    // column of 30 and a gap of 10, a page 500 wide leaves 460 for the rows.
    const double noteWidth = noteMetrics.horizontalAdvance(QStringLiteral("G#:"));
    const double gap = noteMetrics.horizontalAdvance(QStringLiteral("  "));
    const double rowLeft = page.left() + noteWidth + gap;
    // One size serves all the rows, set by the widest, so a single long row makes the others
    // smaller too.
    rowFont = ladovik::page_text::Fitting(rowFont, QStringList(content.rows.begin(), content.rows.end()),
                                          page.right() - rowLeft, painter);
    painter.setFont(rowFont);
    // Taken after the fitting, so that smaller rows also stand closer together.
    const double rowHeight = ladovik::page_text::LineHeight(rowFont, painter) * 1.25;
    for (int note = 1; note <= ladovik::NoteCount; ++note) {
        painter.drawText(QRectF(page.left(), y, noteWidth, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                         NoteLabel(note));
        painter.drawText(QRectF(rowLeft, y, page.right() - rowLeft, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, content.rows[static_cast<std::size_t>(note - 1)]);
        y += rowHeight;
    }
    painter.restore();
}

} // namespace ladovik::rows_page
