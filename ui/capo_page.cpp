// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "capo_page.h"

#include "chord_diagram.h"
#include "page_text.h"

#include "capo_messages.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace ladovik::capo_page {

namespace {

namespace messages = ladovik::music::messages;
using ladovik::music::CapoPosition;

// Builds the Russian phrases about capo positions and paints them as one page. Paint works out the
// capo table from the progression it is given, then moves a single y down the page: title,
// sounding line, table, notes, and last the chosen fret's heading and diagrams. Because each block
// starts where the one before it ended, their order in the code is their order on paper. The
// diagrams come last, as their size depends on the height still free. Nothing is kept between
// calls.
QString Chords(const ladovik::music::Progression& progression) {
    return QString::fromLatin1(ladovik::music::ProgressionText(progression));
}

// "A, D и G".
QString Keys(const std::vector<int>& keys) {
    QString text;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) {
            // Only the last key is joined with " и ": two keys give "A и D", and a single key
            // stands alone.
            text += i + 1 == keys.size() ? QStringLiteral(" и ") : QStringLiteral(", ");
        }
        text += QString::fromLatin1(ladovik::NoteName(keys[i]));
    }
    return text;
}

// Six across on paper; the window sets its own, smaller number.
constexpr int DiagramColumns = 6;

} // namespace

QString SoundingText(const ladovik::music::Progression& sounding) {
    return QStringLiteral("Звучит: ") + Chords(sounding);
}

QString FretHeading(const CapoPosition& position) {
    // arg() fills the lowest numbered marker still left, so the fret has to go in before the
    // chords.
    return QStringLiteral("Лад %1: %2").arg(position.fret).arg(Chords(position.shapes));
}

QString KeyNote(const ladovik::music::Progression& sounding) {
    const auto choice = ladovik::music::FewestBarreKeys(sounding);
    return QStringLiteral("Если можно петь в другой тональности: меньше всего баррэ (%1) в %2 %3.")
        .arg(choice.barres)
        .arg(choice.keys.size() == 1 ? QStringLiteral("строке") : QStringLiteral("строках"))
        .arg(Keys(choice.keys));
}

QString CountRule() {
    return QString::fromUtf8(messages::CountRule);
}

QString EasiestMark() {
    return QString::fromUtf8(messages::Easiest);
}

void Paint(QPainter& painter, const QRectF& page, const Content& content) {
    const auto table = ladovik::music::CapoTable(content.sounding);
    painter.save();
    painter.setPen(Qt::black);
    double y = page.top();
    // Draws one line at y and moves y on by the line's height times spacing, so 1.4 leaves four
    // tenths of a line free below the text.
    auto line = [&](const QFont& font, const QString& text, double spacing) {
        painter.setFont(font);
        const double height = ladovik::page_text::LineHeight(font, painter);
        painter.drawText(QRectF(page.left(), y, page.width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
        y += height * spacing;
    };
    line(ladovik::page_text::PageFont(18, true), QStringLiteral("Каподастр"), 1.4);
    const QString sounding = SoundingText(content.sounding);
    line(ladovik::page_text::Fitting(ladovik::page_text::PageFont(13, true), {sounding}, page.width(),
                                     painter),
         sounding, 1.5);

    // The table as the window has it: fret, barres, mark, and the shapes in what is left.
    QFont cellFont = ladovik::page_text::PageFont(12);
    // Measured for the painter's device, since a printer's resolution differs from the screen's
    // and screen widths would not match the page.
    const QFontMetricsF metrics(cellFont, painter.device());
    // The two trailing spaces in the measured text are the gap before the next column.
    const double fretWidth = metrics.horizontalAdvance(QStringLiteral("Лад  "));
    const double barreWidth = metrics.horizontalAdvance(QStringLiteral("Баррэ  "));
    QFont boldCell = cellFont;
    boldCell.setBold(true);
    // The mark is set in bold, as its row is.
    const double markWidth =
        QFontMetricsF(boldCell, painter.device()).horizontalAdvance(EasiestMark() + "  ");
    // The chords get what the three measured columns leave, so those widths must be known before
    // the chords are fitted.
    const double shapesWidth = page.width() - fretWidth - barreWidth - markWidth;
    QStringList shapes;
    for (const CapoPosition& position : table) {
        shapes << Chords(position.shapes);
    }
    // All the chord strings are fitted together, so every row shares one font and one height.
    cellFont = ladovik::page_text::Fitting(cellFont, shapes, shapesWidth, painter);
    QFont headFont = cellFont;
    headFont.setBold(true);
    const double rowHeight = ladovik::page_text::LineHeight(cellFont, painter) * 1.2;
    auto row = [&](const QFont& font, const QStringList& cells) {
        painter.setFont(font);
        // Each row needs exactly four cells, in the order of these widths; a row without a mark
        // passes an empty string.
        const double widths[] = {fretWidth, barreWidth, markWidth, shapesWidth};
        double x = page.left();
        for (int i = 0; i < 4; ++i) {
            painter.drawText(QRectF(x, y, widths[i], rowHeight), Qt::AlignLeft | Qt::AlignVCenter, cells[i]);
            x += widths[i];
        }
        y += rowHeight;
    };
    row(headFont, {QStringLiteral("Лад"), QStringLiteral("Баррэ"), QString(), QStringLiteral("Аккорды")});
    for (const CapoPosition& position : table) {
        QFont font = cellFont;
        font.setBold(position.easiest);
        row(font, {QString::number(position.fret), QString::number(position.barres),
                   position.easiest ? EasiestMark() : QString(), Chords(position.shapes)});
    }
    y += rowHeight * 0.5;
    const QFont noteFont = ladovik::page_text::PageFont(11);
    for (const QString& note : {CountRule(), KeyNote(content.sounding)}) {
        line(ladovik::page_text::Fitting(noteFont, {note}, page.width(), painter), note, 1.3);
    }
    y += rowHeight * 0.5;

    // The chosen fret's diagrams, each chord once, as large as the rest of the page allows.
    const CapoPosition& chosen =
        table[static_cast<std::size_t>(std::clamp(content.fret, 0, ladovik::music::CapoPositions - 1))];
    const QString heading = QStringLiteral("Аппликатуры. ") + FretHeading(chosen);
    line(
        ladovik::page_text::Fitting(ladovik::page_text::PageFont(13, true), {heading}, page.width(), painter),
        heading, 1.3);
    const auto chords = ladovik::music::DistinctChords(chosen.shapes);
    // Rounds up: 6 chords take (6 + 5) / 6 = 1 row, 7 take 12 / 6 = 2, and none take 0.
    const int rows = (static_cast<int>(chords.size()) + DiagramColumns - 1) / DiagramColumns;
    const double cellWidth = page.width() / DiagramColumns;
    // A cell keeps the 132 : 96 = 1.375 shape of the diagram control unless the rows must share
    // less height. The lower bound of one row avoids dividing by zero when there are no chords.
    const double cellHeight = std::min(cellWidth * 1.375, (page.bottom() - y) / std::max(rows, 1));
    // Narrows the diagram along with a lowered cell: a height of 110 gives a width of 80, whatever
    // the column allows.
    const double width = std::min(cellWidth, cellHeight / 1.375);
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const double x = page.left() + cellWidth * static_cast<double>(i % DiagramColumns);
        const double top = y + cellHeight * static_cast<double>(i / DiagramColumns);
        // The diagram's slot is centred in its column, and the factor 0.92 leaves a gap between
        // neighbours.
        ladovik::chord_diagram::Paint(
            painter, QRectF(x + (cellWidth - width) / 2, top, width * 0.92, width * 1.375 * 0.92), chords[i],
            Qt::black, Qt::white);
    }
    painter.restore();
}

} // namespace ladovik::capo_page
