// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "chord_diagram.h"

#include "capo.h"
#include "fingering.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace ladovik::chord_diagram {

namespace {

using ladovik::music::DiagramFrets;
using ladovik::music::StringCount;

// Shares of the area: the name on top, the "o"/"x" row, the grid, the base fret's column on the left.
constexpr double NameShare = 0.17;
constexpr double MarkerShare = 0.11;
constexpr double BottomShare = 0.04;
// Wider than the right margin, because the base fret's number stands here.
constexpr double LeftShare = 0.22;
constexpr double RightShare = 0.08;

int FretAt(const ladovik::music::Fingering& fingering, int string) {
    return fingering.frets[static_cast<std::size_t>(string)];
}

} // namespace

// The grid gets what the shares leave: 0.68 of the height and 0.70 of the width. An area of 96 by
// 132 gives a grid of about 67 by 90. All other positions are derived from the two rectangles, so
// a diagram scales with its area.
Layout::Layout(const QRectF& area) : area_(area) {
    const double top = area.top() + area.height() * (NameShare + MarkerShare);
    const double bottom = area.bottom() - area.height() * BottomShare;
    const double left = area.left() + area.width() * LeftShare;
    const double right = area.right() - area.width() * RightShare;
    grid_ = QRectF(QPointF(left, top), QPointF(right, bottom));
}

QRectF Layout::NameRect() const {
    return {area_.left(), area_.top(), area_.width(), area_.height() * NameShare};
}

double Layout::StringX(int string) const {
    // The strings stand on the grid's edges as well, so there is one gap fewer than strings:
    // string 0 is on the left edge and the last on the right.
    return grid_.left() + grid_.width() * string / (StringCount - 1);
}

double Layout::FretLineY(int line) const {
    // Accepts 0 to DiagramFrets, as the frets shown have one more line than cells.
    return grid_.top() + grid_.height() * line / DiagramFrets;
}

QPointF Layout::MarkerCenter(int string) const {
    return {StringX(string), (NameRect().bottom() + grid_.top()) / 2};
}

QPointF Layout::DotCenter(int string, int windowFret) const {
    return {StringX(string), (FretLineY(windowFret - 1) + FretLineY(windowFret)) / 2};
}

QRectF Layout::BaseFretRect() const {
    // Ends a dot's radius short of the grid, so a dot on the sixth string does not touch the
    // number.
    return {area_.left(), FretLineY(0), grid_.left() - area_.left() - DotRadius(),
            FretLineY(1) - FretLineY(0)};
}

double Layout::DotRadius() const {
    // Taken from the smaller side of a cell: a dot is 0.72 of it across, so dots in neighbouring
    // cells stay apart.
    return std::min(grid_.width() / (StringCount - 1), grid_.height() / DiagramFrets) * 0.36;
}

double Layout::LineWidth() const {
    // Grows with the diagram but is never below 1: a width of 96 gives 1, and 192 gives 2.
    return std::max(1.0, area_.width() / 96);
}

void Paint(QPainter& painter, const QRectF& area, ladovik::ChordMatch chord, const QColor& ink,
           const QColor& paper) {
    // The frets here are counted from the real nut; they are turned into window frets only when
    // the barre and the dots are placed.
    const auto& fingering = ladovik::music::StandardFingering(chord);
    const Layout layout(area);
    const double radius = layout.DotRadius();
    const double line = layout.LineWidth();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Painted first, as it covers whatever the area held.
    painter.fillRect(area, paper);

    QFont nameFont = painter.font();
    nameFont.setBold(true);
    // For a height of 132 the name has 22.44, and 0.8 of that is cut to 17 pixels. The minimum of
    // 6 keeps the size valid in a tiny area.
    nameFont.setPixelSize(std::max(6, static_cast<int>(layout.NameRect().height() * 0.8)));
    painter.setFont(nameFont);
    painter.setPen(ink);
    painter.drawText(layout.NameRect(), Qt::AlignCenter,
                     QString::fromLatin1(ladovik::music::ChordName(chord)));

    // The grid: strings down, frets across; the nut thick when the window starts at it.
    painter.setPen(QPen(ink, line, Qt::SolidLine, Qt::FlatCap));
    for (int string = 0; string < StringCount; ++string) {
        painter.drawLine(QPointF(layout.StringX(string), layout.FretLineY(0)),
                         QPointF(layout.StringX(string), layout.FretLineY(DiagramFrets)));
    }
    for (int fret = 0; fret <= DiagramFrets; ++fret) {
        const bool nut = fret == 0 && fingering.baseFret == 1;
        painter.setPen(QPen(ink, nut ? line * 4 : line, Qt::SolidLine, Qt::FlatCap));
        // Raises the nut, four lines thick, so that it grows upwards only: it reaches from 3.5
        // lines above the grid's top to 0.5 below, where a thin line would end as well.
        const double y = layout.FretLineY(fret) - (nut ? line * 1.5 : 0);
        // Half a line more on each side covers the thickness of the outer strings and closes the
        // corners.
        painter.drawLine(QPointF(layout.StringX(0) - line / 2, y),
                         QPointF(layout.StringX(StringCount - 1) + line / 2, y));
    }
    // Without the nut the number is the only sign of where on the neck the window lies.
    if (fingering.baseFret > 1) {
        QFont numberFont = painter.font();
        // The painter still holds the bold font of the name.
        numberFont.setBold(false);
        numberFont.setPixelSize(std::max(6, static_cast<int>(layout.BaseFretRect().height() * 0.6)));
        painter.setFont(numberFont);
        painter.setPen(ink);
        painter.drawText(layout.BaseFretRect(), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(fingering.baseFret));
    }

    // Open and muted strings above the grid.
    for (int string = 0; string < StringCount; ++string) {
        const QPointF at = layout.MarkerCenter(string);
        const double r = radius * 0.75;
        // Fret 0 is an open string and gets a circle; a muted one gets a cross, and a fretted one
        // gets nothing here.
        if (FretAt(fingering, string) == 0) {
            painter.setPen(QPen(ink, line * 1.5));
            painter.setBrush(paper);
            painter.drawEllipse(at, r, r);
        } else if (FretAt(fingering, string) == ladovik::music::MutedString) {
            painter.setPen(QPen(ink, line * 1.5, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
            painter.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
        }
    }

    // The barre, then the dots of every string it does not hold down.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    if (const auto& barre = fingering.barre) {
        // Turns a real fret into a window fret: with base fret 5, fret 5 becomes 1 and fret 7
        // becomes 3.
        const int windowFret = barre->fret - fingering.baseFret + 1;
        const QPointF from = layout.DotCenter(barre->fromString, windowFret);
        const QPointF to = layout.DotCenter(barre->toString, windowFret);
        // Reaches from the left edge of the first string's dot to the right edge of the last
        // one's, with ends as round as the dots. This needs fromString not to exceed toString.
        painter.drawRoundedRect(
            QRectF(from.x() - radius, from.y() - radius, to.x() - from.x() + 2 * radius, 2 * radius), radius,
            radius);
    }
    for (int string = 0; string < StringCount; ++string) {
        const int fret = FretAt(fingering, string);
        // Both fret and string must match: a string pressed above the barre, or on its fret but
        // outside its span, still gets a dot.
        const bool underBarre = fingering.barre && fret == fingering.barre->fret &&
                                string >= fingering.barre->fromString && string <= fingering.barre->toString;
        if (fret > 0 && !underBarre) {
            painter.drawEllipse(layout.DotCenter(string, fret - fingering.baseFret + 1), radius, radius);
        }
    }
    painter.restore();
}

QString Description(ladovik::ChordMatch chord) {
    const auto& fingering = ladovik::music::StandardFingering(chord);
    QStringList frets;
    // The table's order, from the sixth string to the first, is the one the sentence below
    // announces.
    for (const int fret : fingering.frets) {
        frets << (fret == ladovik::music::MutedString ? QStringLiteral("x") : QString::number(fret));
    }
    QString text = QStringLiteral("Лады от шестой струны к первой: ") + frets.join(' ');
    // Chords without a barre end after the frets.
    if (const auto& barre = fingering.barre) {
        text += QStringLiteral(", баррэ на %1-м ладу").arg(barre->fret);
    }
    return text;
}

Widget::Widget(ladovik::ChordMatch chord, QWidget* parent) : QWidget(parent), chord_(chord) {
    setObjectName(QStringLiteral("Diagram_") + QString::fromLatin1(ladovik::music::ChordName(chord)));
    setAccessibleName(QString::fromLatin1(ladovik::music::ChordName(chord)));
    setAccessibleDescription(Description(chord));
    // Sighted users get the same text that screen readers are given.
    setToolTip(accessibleDescription());
    setFixedSize(WidgetSize);
}

QSize Widget::sizeHint() const {
    return WidgetSize;
}

void Widget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The colours are read at each repaint, so a changed palette shows without rebuilding the
    // control.
    Paint(painter, rect(), chord_, palette().color(QPalette::Text), palette().color(QPalette::Base));
}

} // namespace ladovik::chord_diagram
