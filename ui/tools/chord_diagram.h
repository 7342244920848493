// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "instrument.h"
#include "voicing.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

// A chord diagram of any fretted instrument: the chord's name, the strings
// (the lowest on the left, or on the right for a left-handed player), the
// window of frets with the nut or the base fret's number, open "o" and muted
// "x" strings above it, dots for the fingers and the barre as one bar.
namespace ladovik::chord_diagram {

struct Diagram {
    QString name;                                 // as the chart writes the chord: "Am", "Cm#"
    std::optional<ladovik::music::Voicing> shape; // nothing when the instrument has none for it
    const ladovik::music::Instrument* instrument =
        &ladovik::music::InstrumentOf(ladovik::music::InstrumentKind::Guitar);
    bool mirrored = false; // for a left-handed player: the lowest string on the right
};

// The chord's best shape on the instrument.
Diagram Of(const QString& name, const ladovik::music::ChordSymbol& chord,
           const ladovik::music::Instrument& instrument, bool mirrored);

// Where the parts of a diagram lie in `area`. String 0 is the lowest (the
// instrument's first in tab order).
class Layout {
public:
    Layout(const QRectF& area, int strings, bool mirrored);

    QRectF NameRect() const;
    // Above the nut, where "o" or "x" stands.
    QPointF MarkerCenter(int string) const;
    double MarkerRadius() const;
    // The middle of the cell of `string` between fret lines windowFret - 1 and
    // windowFret (1 is the window's first fret).
    QPointF DotCenter(int string, int windowFret) const;
    // Beside the window's first fret, on the side of the lowest string: the base fret's number.
    QRectF BaseFretRect() const;
    double StringX(int string) const;
    double FretLineY(int line) const; // 0 is the nut (or the line above the base fret)
    // How far above line 0 the thick nut reaches.
    double NutTop() const;
    double DotRadius() const;
    double LineWidth() const;
    QRectF Grid() const { return grid_; }

private:
    QRectF area_;
    QRectF grid_;
    int strings_;
    bool mirrored_;
};

// Paints the diagram into `area` in two colours: lines, dots and text in
// `ink`, the hollow "o" and the background in `paper`.
void Paint(QPainter& painter, const QRectF& area, const Diagram& diagram, const QColor& ink,
           const QColor& paper);

// The shape in words, as a player reads it from the lowest string: "Am: шестая
// струна не звучит, пятая открытая, четвёртая — второй лад, …".
QString Description(const Diagram& diagram);

// A diagram control's size for so many strings, in logical pixels; Qt scales it for the screen.
QSize WidgetSize(int strings);

// One diagram as a control, in the palette's text and base colours; a marked
// one on the highlight colour.
class Widget : public QWidget {
    Q_OBJECT

public:
    explicit Widget(Diagram diagram, QWidget* parent = nullptr);

    const Diagram& Shown() const { return diagram_; }
    // Another diagram in the same control, as a chart that changes its chords reuses it.
    void Show(Diagram diagram);
    void SetMarked(bool marked);
    bool Marked() const { return marked_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Diagram diagram_;
    bool marked_ = false;
};

} // namespace ladovik::chord_diagram
