// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "find_chord.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QWidget>

class QPainter;

// A guitar chord diagram drawn from the fingering table: the chord's name, the
// six strings (the sixth on the left), the window of frets with the nut or the
// base fret's number, open "o" and muted "x" strings above it, dots and the barre.
namespace ladovik::chord_diagram {

// Where the parts of a diagram lie in `area`.
class Layout {
public:
    explicit Layout(const QRectF& area);

    QRectF NameRect() const;
    // Above the nut, where "o" or "x" stands; string 0 is the sixth.
    QPointF MarkerCenter(int string) const;
    // The middle of the cell of `string` between fret lines windowFret - 1 and
    // windowFret (1 is the window's first fret).
    QPointF DotCenter(int string, int windowFret) const;
    // Left of the window's first fret: the base fret's number.
    QRectF BaseFretRect() const;
    double StringX(int string) const;
    double FretLineY(int line) const; // 0 is the nut (or the line above the base fret)
    double DotRadius() const;
    double LineWidth() const;

private:
    QRectF area_;
    QRectF grid_;
};

// Paints the diagram of `chord` into `area` in two colours: lines, dots and
// text in `ink`, the hollow "o" and the background in `paper`.
void Paint(QPainter& painter, const QRectF& area, ladovik::ChordMatch chord, const QColor& ink,
           const QColor& paper);

// The fingering in words for a screen reader: "x 0 2 2 1 0", and the barre.
QString Description(ladovik::ChordMatch chord);

// A diagram control's size, in logical pixels; Qt scales it for the screen.
inline constexpr QSize WidgetSize(96, 132);

// One diagram as a control, in the palette's text and base colours.
class Widget : public QWidget {
    Q_OBJECT

public:
    explicit Widget(ladovik::ChordMatch chord, QWidget* parent = nullptr);

    ladovik::ChordMatch Chord() const { return chord_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ladovik::ChordMatch chord_;
};

} // namespace ladovik::chord_diagram
