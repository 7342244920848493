// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "song_page.h"

#include "chord_diagram.h"
#include "page_text.h"
#include "window_style.h"

#include "key.h"
#include "sheet_words.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <memory>
#include <vector>

namespace music = ladovik::music;

namespace ladovik::song_page {

namespace {

constexpr double TitlePoints = 16;
constexpr double KeyPoints = 11;
// The line naming the instrument, above the chart, in lines of the key's face.
constexpr double PlayedSpacing = 1.4;
constexpr double SheetPoints = 10;
// Smaller than this a sheet is hard to play from; a longer line goes on in the next row instead.
constexpr double SmallestSheetPoints = 7;
constexpr int TabStop = 8;
// The chart's diagrams: so many to a row across the page, each so many times as high as wide.
constexpr int ChartColumns = 8;
constexpr double DiagramAspect = 1.375;

struct Run {
    QString text;
    bool chord = false;
};

// A row on paper: a line of the sheet, or a part of a line too long for the width.
struct Row {
    std::vector<Run> runs;
    qsizetype length = 0; // in characters
};

struct Line {
    std::vector<Run> runs;
    qsizetype length = 0;
    bool chordLine = false;
    bool blank = true;
};

// Tabs become spaces to the next stop, so the columns hold in a face of fixed pitch.
void Append(Line& line, const QString& text, bool chord) {
    QString expanded;
    for (const QChar c : text) {
        if (c == u'\t') {
            const qsizetype spaces = TabStop - (line.length + expanded.size()) % TabStop;
            expanded += QString(spaces, u' ');
        } else {
            expanded += c;
        }
    }
    if (!expanded.isEmpty()) {
        line.length += expanded.size();
        line.blank = line.blank && expanded.trimmed().isEmpty();
        line.runs.push_back({expanded, chord});
    }
}

// What the heading says already: the title, the key and the capo.
bool HeadingDirective(std::string_view line) {
    const std::string name = music::DirectiveName(line);
    return name == "title" || name == "t" || name == "key" || name == "capo";
}

// The sheet's lines without their endings, but for those the heading says.
std::vector<Line> Lines(const music::Sheet& sheet, music::Notation notation) {
    std::vector<Line> lines;
    const std::string& text = sheet.text;
    auto span = sheet.chords.begin();
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        end = end == std::string::npos ? text.size() : end;
        if (end > begin && text[end - 1] == '\r') {
            --end;
        }
        const std::string_view view(text.data() + begin, end - begin);
        if (HeadingDirective(view)) {
            for (; span != sheet.chords.end() && span->offset < end; ++span) {
            }
            begin = next;
            continue;
        }
        Line line;
        bool hasChord = false;
        std::size_t done = begin;
        const auto take = [&](std::size_t until, bool chord) {
            if (until <= done) {
                return;
            }
            Append(line, QString::fromUtf8(text.data() + done, static_cast<qsizetype>(until - done)), chord);
            done = until;
        };
        for (; span != sheet.chords.end() && span->offset < end; ++span) {
            take(span->offset, false);
            take(std::min(end, span->offset + span->length), true);
            hasChord = true;
        }
        take(end, false);
        // A line of chords alone belongs with the line under it; one with words after them does not.
        const auto reading = hasChord ? music::ReadChordLine(view, notation) : std::nullopt;
        line.chordLine =
            reading && view.find_first_not_of(" \t\r\n", reading->keepFrom) == std::string_view::npos;
        lines.push_back(std::move(line));
        begin = next;
    }
    return lines;
}

// The line cut into rows of at most `columns` characters.
std::vector<Row> Rows(const Line& line, qsizetype columns) {
    std::vector<Row> rows(1);
    for (const Run& run : line.runs) {
        for (qsizetype at = 0; at < run.text.size();) {
            if (rows.back().length == columns) {
                rows.emplace_back();
            }
            const qsizetype part = std::min(run.text.size() - at, columns - rows.back().length);
            rows.back().runs.push_back({run.text.mid(at, part), run.chord});
            rows.back().length += part;
            at += part;
        }
    }
    return rows;
}

QString Signed(int value) {
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

// What the pages are once laid out for a device.
struct Laid {
    QFont titleFont;
    QFont keyFont;
    QFont sheetFont;
    double rowHeight = 0;
    double headingHeight = 0;
    double chartCell = 0; // the width of a diagram's place; 1.375 times as high
    double chartHeight = 0;
    std::vector<Row> rows;
    std::vector<std::size_t> pageStarts; // the first row of each page
};

} // namespace

QStringList Heading(const Content& content) {
    QStringList heading;
    if (!content.sheet.title.empty()) {
        heading << QString::fromStdString(content.sheet.title);
    }
    QStringList parts;
    if (content.key) {
        QString key = QStringLiteral("Тональность: %1")
                          .arg(QString::fromStdString(music::KeyName(*content.key, content.spelling)));
        if (content.capo > 0) {
            const music::Key sounding{music::MovePitch(content.key->tonic, content.capo), content.key->minor};
            key += QStringLiteral(" (звучит как %1)")
                       .arg(QString::fromStdString(music::KeyName(sounding, content.spelling)));
        }
        parts << key;
    }
    parts << QStringLiteral("Сдвиг: %1").arg(Signed(content.shift));
    parts << (content.capo > 0 ? QStringLiteral("Каподастр: %1 лад").arg(content.capo)
                               : QStringLiteral("Каподастр: нет"));
    heading << parts.join(QStringLiteral(" · "));
    return heading;
}

ladovik::page_output::Document Pages(Content content) {
    auto laid = std::make_shared<Laid>();
    auto shared = std::make_shared<const Content>(std::move(content));
    const auto layout = [laid, shared](QPainter& painter, const QRectF& page) {
        const QStringList heading = Heading(*shared);
        laid->titleFont =
            ladovik::page_text::Fitting(ladovik::page_text::PageFont(TitlePoints, true),
                                        heading.mid(0, heading.size() - 1), page.width(), painter);
        laid->keyFont = ladovik::page_text::Fitting(ladovik::page_text::PageFont(KeyPoints), {heading.last()},
                                                    page.width(), painter);
        laid->headingHeight = ladovik::page_text::LineHeight(laid->keyFont, painter) * 2;
        if (heading.size() > 1) {
            laid->headingHeight += ladovik::page_text::LineHeight(laid->titleFont, painter) * 1.25;
        }
        if (!shared->chart.empty()) {
            if (!ladovik::page_text::PlayedOn(*shared->instrument, shared->leftHanded).isEmpty()) {
                laid->headingHeight += ladovik::page_text::LineHeight(laid->keyFont, painter) * PlayedSpacing;
            }
            const auto count = static_cast<int>(shared->chart.size());
            const int rows = (count + ChartColumns - 1) / ChartColumns;
            laid->chartCell = page.width() / ChartColumns;
            laid->chartHeight = laid->chartCell * DiagramAspect * rows +
                                ladovik::page_text::LineHeight(laid->keyFont, painter);
            laid->headingHeight += laid->chartHeight;
        }

        const std::vector<Line> lines = Lines(shared->sheet, shared->spelling.notation);
        qsizetype widest = 1;
        for (const Line& line : lines) {
            widest = std::max(widest, line.length);
        }
        // As large as the widest line lets it be, down to the smallest that still reads.
        QFont font = ladovik::page_text::FixedPitchFont(SheetPoints);
        const double advance = QFontMetricsF(font, painter.device()).horizontalAdvance(u'M');
        if (advance * static_cast<double>(widest) > page.width()) {
            font.setPointSizeF(std::max(SmallestSheetPoints, SheetPoints * page.width() /
                                                                 (advance * static_cast<double>(widest))));
        }
        laid->sheetFont = font;
        const QFontMetricsF metrics(font, painter.device());
        const auto columns =
            std::max<qsizetype>(1, static_cast<qsizetype>(page.width() / metrics.horizontalAdvance(u'M')));
        laid->rowHeight = metrics.lineSpacing();

        // Whole blocks to a page: a chord line with the line under it, unless that is a blank one
        // or chords again; a block taller than a page is cut where it must be.
        laid->rows.clear();
        laid->pageStarts = {0};
        double room = page.height() - laid->headingHeight;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::vector<Row> block = Rows(lines[i], columns);
            if (lines[i].chordLine && i + 1 < lines.size() && !lines[i + 1].chordLine &&
                !lines[i + 1].blank) {
                ++i;
                for (Row& row : Rows(lines[i], columns)) {
                    block.push_back(std::move(row));
                }
            }
            const double height = laid->rowHeight * static_cast<double>(block.size());
            const bool pageHasRows = laid->rows.size() > laid->pageStarts.back();
            if (height > room && pageHasRows) {
                laid->pageStarts.push_back(laid->rows.size());
                room = page.height();
            }
            for (Row& row : block) {
                if (laid->rowHeight > room && laid->rows.size() > laid->pageStarts.back()) {
                    laid->pageStarts.push_back(laid->rows.size());
                    room = page.height();
                }
                laid->rows.push_back(std::move(row));
                room -= laid->rowHeight;
            }
        }
        return static_cast<int>(laid->pageStarts.size());
    };

    const auto paint = [laid, shared](QPainter& painter, const QRectF& page, int index) {
        double y = page.top();
        if (index == 0) {
            const QStringList heading = Heading(*shared);
            painter.setPen(Qt::black);
            if (heading.size() > 1) {
                painter.setFont(laid->titleFont);
                const double height = ladovik::page_text::LineHeight(laid->titleFont, painter);
                painter.drawText(QRectF(page.left(), y, page.width(), height),
                                 Qt::AlignLeft | Qt::AlignVCenter, heading.first());
                y += height * 1.25;
            }
            painter.setFont(laid->keyFont);
            const double height = ladovik::page_text::LineHeight(laid->keyFont, painter);
            painter.drawText(QRectF(page.left(), y, page.width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                             heading.last());
            y += height * 2;
            // The shapes are those of the instrument and the hand the window had chosen.
            if (const QString played = ladovik::page_text::PlayedOn(*shared->instrument, shared->leftHanded);
                !played.isEmpty() && !shared->chart.empty()) {
                painter.drawText(QRectF(page.left(), y, page.width(), height),
                                 Qt::AlignLeft | Qt::AlignVCenter, played);
                y += height * PlayedSpacing;
            }
            for (std::size_t i = 0; i < shared->chart.size(); ++i) {
                const auto column = static_cast<double>(i % ChartColumns);
                const auto row = static_cast<double>(i / ChartColumns);
                const double width = laid->chartCell * 0.92;
                ladovik::chord_diagram::Paint(
                    painter,
                    QRectF(page.left() + laid->chartCell * column, y + laid->chartCell * DiagramAspect * row,
                           width, width * DiagramAspect),
                    ladovik::chord_diagram::Of(shared->chart[i].name, shared->chart[i].symbol,
                                               *shared->instrument, shared->leftHanded),
                    Qt::black, Qt::white);
            }
            y += laid->chartHeight;
        }
        // Paper is white, whatever the screen's theme: the chords take the blue that reads on white.
        const QColor chordColour =
            ladovik::window_style::Shade(ladovik::window_style::Hue::Blue, QPalette(Qt::white));
        painter.setFont(laid->sheetFont);
        const QFontMetricsF metrics(laid->sheetFont, painter.device());
        const std::size_t first = laid->pageStarts[static_cast<std::size_t>(index)];
        const std::size_t last = static_cast<std::size_t>(index) + 1 < laid->pageStarts.size()
                                     ? laid->pageStarts[static_cast<std::size_t>(index) + 1]
                                     : laid->rows.size();
        for (std::size_t r = first; r < last; ++r) {
            double x = page.left();
            for (const Run& run : laid->rows[r].runs) {
                painter.setPen(run.chord ? chordColour : QColor(Qt::black));
                painter.drawText(QPointF(x, y + metrics.ascent()), run.text);
                x += metrics.horizontalAdvance(run.text);
            }
            y += laid->rowHeight;
        }
    };
    return ladovik::page_output::Document(layout, paint);
}

} // namespace ladovik::song_page
