// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "chord_diagram.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>

namespace ladovik::chord_diagram {

namespace {

using ladovik::music::MutedFret;
using ladovik::music::OpenFret;
using ladovik::music::ShapeFrets;

// Shares of the area: the name on top, the "o"/"x" row, the grid; the base
// fret's column beside the lowest string, a narrow margin beside the highest.
constexpr double NameShare = 0.17;
constexpr double MarkerShare = 0.12;
constexpr double BottomShare = 0.04;
constexpr double NumberShare = 0.22;
constexpr double FarShare = 0.08;

// Needs a valid instrument pointer, even in a diagram without a shape.
int StringCount(const Diagram& diagram) {
    return static_cast<int>(diagram.instrument->strings.size());
}

// "шестая": strings are counted from the highest, the first.
QString StringOrdinal(int number) {
    // Entry 0 names string 1, hence the index number - 1. A number outside 1 to 7 falls back to
    // digits, so 8 gives "8-я" instead of reading past the table.
    static const std::array<const char*, 7> names{"первая", "вторая", "третья", "четвёртая",
                                                  "пятая",  "шестая", "седьмая"};
    return number >= 1 && number <= static_cast<int>(names.size())
               ? QString::fromUtf8(names[static_cast<std::size_t>(number - 1)])
               : QStringLiteral("%1-я").arg(number);
}

// "второй лад".
QString FretOrdinal(int fret) {
    static const std::array<const char*, 15> names{
        "первый",       "второй",      "третий",      "четвёртый",     "пятый",
        "шестой",       "седьмой",     "восьмой",     "девятый",       "десятый",
        "одиннадцатый", "двенадцатый", "тринадцатый", "четырнадцатый", "пятнадцатый"};
    const QString ordinal = fret >= 1 && fret <= static_cast<int>(names.size())
                                ? QString::fromUtf8(names[static_cast<std::size_t>(fret - 1)])
                                : QStringLiteral("%1-й").arg(fret);
    return ordinal + QStringLiteral(" лад");
}

// "втором ладу".
QString FretOnWhich(int fret) {
    static const std::array<const char*, 15> names{
        "первом",       "втором",      "третьем",     "четвёртом",     "пятом",
        "шестом",       "седьмом",     "восьмом",     "девятом",       "десятом",
        "одиннадцатом", "двенадцатом", "тринадцатом", "четырнадцатом", "пятнадцатом"};
    const QString ordinal = fret >= 1 && fret <= static_cast<int>(names.size())
                                ? QString::fromUtf8(names[static_cast<std::size_t>(fret - 1)])
                                : QStringLiteral("%1-м").arg(fret);
    return ordinal + QStringLiteral(" ладу");
}

// The largest pixel size up to `size` at which `text` fits `width`.
QFont Fitted(QFont font, int size, const QString& text, double width) {
    // Steps down one pixel at a time to the first size that fits. At 6 the loop ends without
    // measuring, so a long text can still be wider than `width`; a smaller starting size is raised
    // to 6.
    for (; size > 6; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width) {
            break;
        }
    }
    font.setPixelSize(std::max(size, 6));
    return font;
}

} // namespace

// The diagram keeps only the instrument's address, so the instrument must outlive the diagram and
// its copies.
Diagram Of(const QString& name, const ladovik::music::ChordSymbol& chord,
           const ladovik::music::Instrument& instrument, bool mirrored) {
    return {name, ladovik::music::BestVoicing(chord, instrument), &instrument, mirrored};
}

// At least two strings are assumed, because StringX and DotRadius divide by strings_ - 1.
// Mirroring swaps the side margins and so moves the number column to the right: in an area 84 wide
// the grid runs from 18.48 to 77.28, mirrored from 6.72 to 65.52.
Layout::Layout(const QRectF& area, int strings, bool mirrored)
    : area_(area), strings_(std::max(strings, 2)), mirrored_(mirrored) {
    const double top = area.top() + area.height() * (NameShare + MarkerShare);
    const double bottom = area.bottom() - area.height() * BottomShare;
    const double near = area.width() * NumberShare;
    const double far = area.width() * FarShare;
    const double left = area.left() + (mirrored ? far : near);
    const double right = area.right() - (mirrored ? near : far);
    grid_ = QRectF(QPointF(left, top), QPointF(right, bottom));
}

QRectF Layout::NameRect() const {
    // Centred over the grid, not over the area with its number column.
    const double centre = grid_.center().x();
    // The nearer side sets the half width, so the rectangle stays inside the area. With the grid
    // from 18.48 to 77.28 in a width of 84, the centre is 47.88 and the half 36.12, giving 11.76
    // to 84.
    const double half = std::min(centre - area_.left(), area_.right() - centre);
    return {centre - half, area_.top(), 2 * half, area_.height() * NameShare};
}

double Layout::StringX(int string) const {
    // Both edges of the grid carry a string, so six strings make five steps: 58.8 / 5 = 11.76
    // each. The width is a double and multiplies first, so no integer division happens.
    const double step = grid_.width() * string / (strings_ - 1);
    return mirrored_ ? grid_.right() - step : grid_.left() + step;
}

double Layout::FretLineY(int line) const {
    return grid_.top() + grid_.height() * line / ShapeFrets;
}

double Layout::NutTop() const {
    return FretLineY(0) - LineWidth() * 3.5;
}

double Layout::MarkerRadius() const {
    // Clear of the name above and the nut below by a line's width or more.
    const double room = (NutTop() - NameRect().bottom()) / 2 - LineWidth() * 2.25;
    // The marker's pen is 1.5 lines wide and spreads 0.75 beyond the radius, so the 2.25 taken off
    // leaves 1.5 lines free on each side. In an area 116 high the room is (30.14 - 19.72) / 2 -
    // 2.25 = 2.96. The floor of 1 keeps the radius positive in a tiny area.
    return std::max(1.0, std::min(DotRadius() * 0.75, room));
}

QPointF Layout::MarkerCenter(int string) const {
    return {StringX(string), (NameRect().bottom() + NutTop()) / 2};
}

QPointF Layout::DotCenter(int string, int windowFret) const {
    return {StringX(string), (FretLineY(windowFret - 1) + FretLineY(windowFret)) / 2};
}

QRectF Layout::BaseFretRect() const {
    // Clear of a barre's rounded end by two lines' width.
    const double gap = DotRadius() + LineWidth() * 2;
    const double top = FretLineY(0);
    const double height = FretLineY(1) - top;
    if (mirrored_) {
        const double left = StringX(0) + gap;
        return {left, top, area_.right() - left, height};
    }
    return {area_.left(), top, StringX(0) - gap - area_.left(), height};
}

double Layout::DotRadius() const {
    // The smaller side of a cell decides, so a dot is 0.72 of it across and neighbouring dots do
    // not touch.
    return std::min(grid_.width() / (strings_ - 1), grid_.height() / ShapeFrets) * 0.36;
}

double Layout::LineWidth() const {
    // One pixel at the widget's height of 116, two at 232, and no thinner than one in a smaller
    // area.
    return std::max(1.0, area_.height() / 116);
}

void Paint(QPainter& painter, const QRectF& area, const Diagram& diagram, const QColor& ink,
           const QColor& paper) {
    const int strings = StringCount(diagram);
    const Layout layout(area, strings, diagram.mirrored);
    const double radius = layout.DotRadius();
    const double line = layout.LineWidth();
    // Without a shape the window counts as starting at the nut, so the empty grid gets the thick
    // line on top.
    const int baseFret = diagram.shape ? diagram.shape->baseFret : 1;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, paper);

    QFont nameFont = painter.font();
    nameFont.setBold(true);
    painter.setFont(Fitted(nameFont, static_cast<int>(layout.NameRect().height() * 0.8), diagram.name,
                           layout.NameRect().width()));
    painter.setPen(ink);
    painter.drawText(layout.NameRect(), Qt::AlignCenter, diagram.name);

    // The grid: strings down, frets across; the nut thick when the window starts at it.
    painter.setPen(QPen(ink, line, Qt::SolidLine, Qt::FlatCap));
    for (int string = 0; string < strings; ++string) {
        painter.drawLine(QPointF(layout.StringX(string), layout.FretLineY(0)),
                         QPointF(layout.StringX(string), layout.FretLineY(ShapeFrets)));
    }
    const double leftX = std::min(layout.StringX(0), layout.StringX(strings - 1));
    const double rightX = std::max(layout.StringX(0), layout.StringX(strings - 1));
    for (int fret = 0; fret <= ShapeFrets; ++fret) {
        const bool nut = fret == 0 && baseFret == 1;
        painter.setPen(QPen(ink, nut ? line * 4 : line, Qt::SolidLine, Qt::FlatCap));
        const double y = layout.FretLineY(fret) - (nut ? line * 1.5 : 0);
        painter.drawLine(QPointF(leftX - line / 2, y), QPointF(rightX + line / 2, y));
    }
    if (!diagram.shape) {
        painter.restore();
        return;
    }
    const auto& shape = *diagram.shape;
    if (baseFret > 1) {
        const QString number = QString::number(baseFret);
        const QRectF rect = layout.BaseFretRect();
        // The painter still holds the bold font fitted to the name, so bold is switched off and
        // the size fitted anew.
        QFont numberFont = painter.font();
        numberFont.setBold(false);
        painter.setFont(Fitted(numberFont, static_cast<int>(rect.height() * 0.6), number, rect.width()));
        painter.setPen(ink);
        const Qt::Alignment side = diagram.mirrored ? Qt::AlignLeft : Qt::AlignRight;
        painter.drawText(rect, static_cast<int>(side | Qt::AlignVCenter), number);
    }

    // Open and muted strings above the grid.
    const double r = layout.MarkerRadius();
    // Bounded by both counts, so a shape with fewer or more entries than the instrument has
    // strings neither reads past the frets nor draws outside the grid.
    for (int string = 0; string < strings && string < static_cast<int>(shape.frets.size()); ++string) {
        const QPointF at = layout.MarkerCenter(string);
        const int fret = shape.frets[static_cast<std::size_t>(string)];
        if (fret == OpenFret) {
            painter.setPen(QPen(ink, line * 1.5));
            painter.setBrush(paper);
            painter.drawEllipse(at, r, r);
        } else if (fret == MutedFret) {
            painter.setPen(QPen(ink, line * 1.5, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
            painter.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
        }
    }

    // The barre, then the dots of every string it does not hold down.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    if (const auto& barre = shape.barre) {
        // Frets in a shape are counted from the nut, rows in the window from 1: with a base fret
        // of 5, a barre at fret 5 lies in row 1, and fret 7 is row 3.
        const int windowFret = barre->fret - baseFret + 1;
        const double from = std::min(layout.StringX(barre->fromString), layout.StringX(barre->toString));
        const double to = std::max(layout.StringX(barre->fromString), layout.StringX(barre->toString));
        const double y = layout.DotCenter(barre->fromString, windowFret).y();
        painter.drawRoundedRect(QRectF(from - radius, y - radius, to - from + 2 * radius, 2 * radius), radius,
                                radius);
    }
    for (int string = 0; string < strings && string < static_cast<int>(shape.frets.size()); ++string) {
        const int fret = shape.frets[static_cast<std::size_t>(string)];
        // A finger may press higher inside the barre's span and still needs its dot. With a barre
        // at fret 1 over strings 0 to 5 and frets 1 3 3 2 1 1, strings 1, 2 and 3 get dots.
        const bool underBarre = shape.barre && fret == shape.barre->fret &&
                                string >= shape.barre->fromString && string <= shape.barre->toString;
        if (fret > 0 && !underBarre) {
            painter.drawEllipse(layout.DotCenter(string, fret - baseFret + 1), radius, radius);
        }
    }
    painter.restore();
}

QString Description(const Diagram& diagram) {
    if (!diagram.shape) {
        return diagram.name + QStringLiteral(": на этом инструменте аппликатуры нет");
    }
    const auto& shape = *diagram.shape;
    const int strings = static_cast<int>(shape.frets.size());
    QStringList parts;
    if (shape.barre) {
        parts << QStringLiteral("баррэ на ") + FretOnWhich(shape.barre->fret);
    }
    for (int string = 0; string < strings; ++string) {
        // Frets start at the lowest string while the words count from the highest: of six strings,
        // index 0 gives 6, "шестая", and index 5 gives 1, "первая".
        QString part = StringOrdinal(strings - string);
        if (string == 0) {
            part += QStringLiteral(" струна");
        }
        const int fret = shape.frets[static_cast<std::size_t>(string)];
        if (fret == MutedFret) {
            part += QStringLiteral(" не звучит");
        } else if (fret == OpenFret) {
            part += QStringLiteral(" открытая");
        } else {
            part += QStringLiteral(" — ") + FretOrdinal(fret);
        }
        parts << part;
    }
    return diagram.name + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

QSize WidgetSize(int strings) {
    // Seven strings in 96 keep nearly the spacing of six in 84: 96 * 0.7 / 6 = 11.2 against 11.76.
    return {strings > 6 ? 96 : 84, 116};
}

Widget::Widget(Diagram diagram, QWidget* parent) : QWidget(parent) {
    Show(std::move(diagram));
}

// The mark is left as it was; a caller that reuses the control clears it with SetMarked. The size
// is set again because the new diagram's instrument may have another number of strings.
void Widget::Show(Diagram diagram) {
    diagram_ = std::move(diagram);
    setObjectName(QStringLiteral("Diagram_") + diagram_.name);
    setAccessibleName(Description(diagram_));
    setAccessibleDescription(
        diagram_.shape ? QString::fromStdString(ladovik::music::VoicingTab(*diagram_.shape)) : QString());
    setToolTip(accessibleName());
    setFixedSize(WidgetSize(StringCount(diagram_)));
    update();
}

void Widget::SetMarked(bool marked) {
    if (marked != marked_) {
        marked_ = marked;
        update();
    }
}

QSize Widget::sizeHint() const {
    return WidgetSize(StringCount(diagram_));
}

void Widget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, rect(), diagram_, palette().color(QPalette::Text), palette().color(QPalette::Base));
    if (marked_) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        painter.setBrush(Qt::NoBrush);
        // A pen 3 wide spreads 1.5 to both sides of its path, so the inset of 1.5 keeps the whole
        // frame within the widget. It comes after Paint, whose background would cover it.
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

} // namespace ladovik::chord_diagram
