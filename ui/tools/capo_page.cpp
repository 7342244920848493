// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "capo_page.h"

#include "chord_diagram.h"
#include "page_text.h"

#include "capo_messages.h"
#include "voicing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace ladovik::capo_page {

namespace {

namespace messages = ladovik::music::messages;
using ladovik::music::CapoChoice;
using ladovik::music::ChordSymbol;

// "A, D и G".
QString Keys(const Content& content, const std::vector<int>& roots) {
    QString text;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (i > 0) {
            // The last name is joined by " и " and the earlier ones by a comma: with three roots,
            // i = 1 gives ", " and i = 2 gives " и ". A single root gets no separator.
            text += i + 1 == roots.size() ? QStringLiteral(" и ") : QStringLiteral(", ");
        }
        text += QString::fromStdString(ladovik::music::NoteName(roots[i], content.spelling));
    }
    return text;
}

constexpr int DiagramColumns = 6;

ladovik::music::EffortOf Efforts(const Content& content) {
    // The returned function holds its own copies of the instrument pointer and of the shared list,
    // so it does not refer back to `content`. What it finds is added to that list even though
    // `content` is const, and copies of the Content see it too.
    return [instrument = content.instrument, efforts = content.efforts](const ChordSymbol& chord) {
        // The search compares the chord alone, not the instrument: the list must be emptied
        // whenever the instrument changes, as CapoWindow::InstrumentChosen does, or efforts of the
        // old one would be returned.
        const auto known = std::find_if(efforts->begin(), efforts->end(),
                                        [&chord](const auto& effort) { return effort.first == chord; });
        if (known != efforts->end()) {
            return known->second;
        }
        const ladovik::music::ShapeEffort effort = ladovik::music::EffortOn(chord, *instrument);
        efforts->emplace_back(chord, effort);
        return effort;
    };
}

} // namespace

std::vector<ChordSymbol> Sounding(const Content& content) {
    // A non-empty `chords` wins over `sounding`; the same test on `chords` picks the naming, the
    // separator and the wording of the key note below.
    return content.chords.empty() ? ladovik::music::TriadSymbols(content.sounding) : content.chords;
}

QString Name(const Content& content, const ChordSymbol& chord) {
    const bool triad = chord.suffix.empty() || chord.suffix == "m";
    // The program's own names cover only plain major and minor triads of the main window. A song's
    // chord, a chord with a bass or any other suffix, such as "7", goes to WriteChord and follows
    // the chosen spelling.
    if (content.chords.empty() && triad && !chord.bass) {
        return QString::fromStdString(ladovik::music::ProgramTriadName(chord.root, chord.suffix == "m"));
    }
    return QString::fromStdString(ladovik::music::WriteChord(chord, content.spelling));
}

QString Chords(const Content& content, const std::vector<ChordSymbol>& chords) {
    QStringList names;
    for (const ChordSymbol& chord : chords) {
        names << Name(content, chord);
    }
    // A song's chords may have a bass after "/" (G/H): spaces part them.
    return names.join(content.chords.empty() ? QStringLiteral("/") : QStringLiteral(" "));
}

ladovik::music::CapoAdvice Advice(const Content& content) {
    return ladovik::music::AdviseCapo(Sounding(content), Efforts(content));
}

QString SoundingText(const Content& content) {
    return QStringLiteral("Звучит: ") + Chords(content, Sounding(content));
}

QString FretHeading(const Content& content, const CapoChoice& choice) {
    return QStringLiteral("Лад %1: %2").arg(choice.fret).arg(Chords(content, choice.shapes));
}

QString KeyNote(const Content& content) {
    const ladovik::music::Instrument& instrument = *content.instrument;
    const auto choice =
        ladovik::music::FewestHardKeys(Sounding(content), [&instrument](const ChordSymbol& chord) {
            return ladovik::music::EffortOn(chord, instrument);
        });
    // A song has no rows to point at, so its note names the root of the first chord; for the main
    // window the same roots are named as rows, with the noun in the singular when there is just
    // one.
    if (!content.chords.empty()) {
        return QStringLiteral("Если можно петь в другой тональности: меньше всего баррэ (%1), когда первый "
                              "аккорд на %2.")
            .arg(choice.hard)
            .arg(Keys(content, choice.firstRoots));
    }
    return QStringLiteral("Если можно петь в другой тональности: меньше всего баррэ (%1) в %2 %3.")
        .arg(choice.hard)
        .arg(choice.firstRoots.size() == 1 ? QStringLiteral("строке") : QStringLiteral("строках"))
        .arg(Keys(content, choice.firstRoots));
}

QString CountRule() {
    return QString::fromUtf8(messages::CountRule) +
           QStringLiteral(" Растяжка на четыре лада считается как баррэ. Лады выше 7-го первыми не "
                          "советуются: там тесно руке.");
}

QString EasiestMark() {
    return QString::fromUtf8(messages::Easiest);
}

QString HigherMark() {
    return QString::fromUtf8(messages::FewerHigher);
}

QString Mark(const CapoChoice& choice) {
    // A fret that is both easiest and fewerHigher gets the easiest mark only; one that is neither
    // gets an empty string, which leaves its cell blank.
    return choice.easiest ? EasiestMark() : choice.fewerHigher ? HigherMark() : QString();
}

// Everything is laid out from the top down through `y`, which the `line` and `row` helpers move on
// after drawing, so the order of their calls is the order on paper. The advice is worked out again
// from `content`, so the page needs nothing from the window's table.
void Paint(QPainter& painter, const QRectF& page, const Content& content) {
    const auto advice = Advice(content);
    const auto& table = advice.frets;
    painter.save();
    painter.setPen(Qt::black);
    double y = page.top();
    auto line = [&](const QFont& font, const QString& text, double spacing) {
        painter.setFont(font);
        const double height = ladovik::page_text::LineHeight(font, painter);
        painter.drawText(QRectF(page.left(), y, page.width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
        // The spacing is a multiple of the line's own height: 1.4 leaves four tenths of a line
        // free below the text.
        y += height * spacing;
    };
    line(ladovik::page_text::PageFont(18, true), QStringLiteral("Каподастр"), 1.4);
    const QString sounding = SoundingText(content);
    line(ladovik::page_text::Fitting(ladovik::page_text::PageFont(13, true), {sounding}, page.width(),
                                     painter),
         sounding, 1.5);
    // The shapes are those of the instrument and the hand the window had chosen.
    if (const QString played = ladovik::page_text::PlayedOn(*content.instrument, content.leftHanded);
        !played.isEmpty()) {
        line(ladovik::page_text::PageFont(12), played, 1.4);
    }

    // The table as the window has it: fret, barres, mark, and the shapes in what is left.
    QFont cellFont = ladovik::page_text::PageFont(12);
    // Measured for the painter's own device, since a printer's resolution gives other widths than
    // the screen's.
    const QFontMetricsF metrics(cellFont, painter.device());
    // The two spaces after each heading are the gap to the next column.
    const double fretWidth = metrics.horizontalAdvance(QStringLiteral("Лад  "));
    const double barreWidth = metrics.horizontalAdvance(QStringLiteral("Баррэ  "));
    QFont boldCell = cellFont;
    boldCell.setBold(true);
    // The mark is set in bold, as its row is.
    const double markWidth = QFontMetricsF(boldCell, painter.device()).horizontalAdvance(HigherMark() + "  ");
    const double shapesWidth = page.width() - fretWidth - barreWidth - markWidth;
    QStringList shapes;
    for (const CapoChoice& choice : table) {
        shapes << Chords(content, choice.shapes);
    }
    // The shapes of all frets are fitted together, so the whole table shares one font size rather
    // than each row having its own.
    cellFont = ladovik::page_text::Fitting(cellFont, shapes, shapesWidth, painter);
    QFont headFont = cellFont;
    headFont.setBold(true);
    const double rowHeight = ladovik::page_text::LineHeight(cellFont, painter) * 1.2;
    auto row = [&](const QFont& font, const QStringList& cells) {
        painter.setFont(font);
        // The widths stand in the order of the cells, and each call must pass four cells, an empty
        // one included, as the heading does for the mark.
        const double widths[] = {fretWidth, barreWidth, markWidth, shapesWidth};
        double x = page.left();
        for (int i = 0; i < 4; ++i) {
            painter.drawText(QRectF(x, y, widths[i], rowHeight), Qt::AlignLeft | Qt::AlignVCenter, cells[i]);
            x += widths[i];
        }
        y += rowHeight;
    };
    row(headFont, {QStringLiteral("Лад"), QStringLiteral("Баррэ"), QString(), QStringLiteral("Аккорды")});
    for (const CapoChoice& choice : table) {
        QFont font = cellFont;
        font.setBold(choice.easiest);
        // Stretches are added to the barres because CountRule, printed below the table, says they
        // count alike: two barres and one stretch show as 3.
        row(font, {QString::number(choice.fret), QString::number(choice.barres + choice.stretches),
                   Mark(choice), Chords(content, choice.shapes)});
    }
    y += rowHeight * 0.5;
    const QFont noteFont = ladovik::page_text::PageFont(11);
    // Each note is fitted by itself to one line of the page's width, so the two may differ in
    // size.
    for (const QString& note : {CountRule(), KeyNote(content)}) {
        line(ladovik::page_text::Fitting(noteFont, {note}, page.width(), painter), note, 1.3);
    }
    y += rowHeight * 0.5;

    // The chosen fret's diagrams, each chord once, as large as the rest of the page allows.
    const CapoChoice& chosen =
        table[static_cast<std::size_t>(std::clamp(content.fret, 0, ladovik::music::CapoFrets - 1))];
    const QString heading = QStringLiteral("Аппликатуры. ") + FretHeading(content, chosen);
    line(
        ladovik::page_text::Fitting(ladovik::page_text::PageFont(13, true), {heading}, page.width(), painter),
        heading, 1.3);
    const auto chords = ladovik::music::DistinctSymbols(chosen.shapes);
    // Division rounded up: 6 chords give 11 / 6 = 1 row, 7 give 12 / 6 = 2, and none give 0, which
    // is why the next division takes at least 1.
    const int rows = (static_cast<int>(chords.size()) + DiagramColumns - 1) / DiagramColumns;
    const double cellWidth = page.width() / DiagramColumns;
    // A cell is 1.375 times as tall as wide unless the rows would then run past the page. With
    // cells 100 wide and 200 left for two rows, the height is min(137.5, 100) = 100.
    const double cellHeight = std::min(cellWidth * 1.375, (page.bottom() - y) / std::max(rows, 1));
    // Taking the width back from the height keeps the diagram's proportions when the height was
    // cut: 100 / 1.375 is about 72.7 in a cell 100 wide.
    const double width = std::min(cellWidth, cellHeight / 1.375);
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const double x = page.left() + cellWidth * static_cast<double>(i % DiagramColumns);
        // The integer division comes before the cast, so i = 7 lands in the second row and, by the
        // remainder above, in the second column.
        const double top = y + cellHeight * static_cast<double>(i / DiagramColumns);
        // A diagram narrower than its cell is moved in by half the difference, and the factor 0.92
        // on both sides keeps neighbours from touching.
        ladovik::chord_diagram::Paint(
            painter, QRectF(x + (cellWidth - width) / 2, top, width * 0.92, width * 1.375 * 0.92),
            ladovik::chord_diagram::Of(Name(content, chords[i]), chords[i], *content.instrument,
                                       content.leftHanded),
            Qt::black, Qt::white);
    }
    // Gives the caller back the pen and font it had before the save at the top.
    painter.restore();
}

} // namespace ladovik::capo_page
