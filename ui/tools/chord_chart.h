// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include "chord_diagram.h"
#include "chord_symbol.h"
#include "instrument.h"
#include "performance.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <vector>

// A chord chart: the diagrams of a list of chords in their order, in rows as
// wide as the chart, one of them marked. It takes the focus and shows it by a
// frame; the arrows, Home and End move the mark. A diagram clicked, or the
// marked one on Enter or Space, strums its shape as drawn, the capo counted;
// one the instrument has no shape for asks the window to say so instead.
class ChordChart : public QWidget {
    Q_OBJECT

public:
    struct Chord {
        QString name; // as the chart writes it
        ladovik::music::ChordSymbol symbol;
    };

    explicit ChordChart(QWidget* parent = nullptr);

    void SetChords(const std::vector<Chord>& chords);
    void SetInstrument(const ladovik::music::Instrument& instrument, bool leftHanded);
    const ladovik::music::Instrument& Instrument() const { return *instrument_; }
    bool LeftHanded() const { return leftHanded_; }
    // The fret of the capo the shapes are played with; 0 for none.
    void SetCapo(int fret) { capo_ = fret; }
    int Capo() const { return capo_; }
    // -1 marks none.
    void Mark(int index);
    int Marked() const { return marked_; }
    QList<ladovik::chord_diagram::Widget*> Diagrams() const { return diagrams_; }

    // The notes diagram `index` sounds, lowest string first; none for a chord without a shape.
    ladovik::sound::Shape Sound(int index) const;
    // Strums the marked diagram, or the first when none is marked.
    void StrumMarked();

    // The width `columns` diagrams of an instrument with so many strings take.
    static int WidthFor(int columns, int strings);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void markMoved(int index);
    // A diagram with no shape was asked to sound: the hint for the window's hint line.
    void nothingToPlay(const QString& hint);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Rebuild();
    void Arrange();
    int Columns(int width) const;
    QSize Cell() const;
    void Strum(int index);
    void TellNoShape(int index);

    std::vector<Chord> chords_;
    const ladovik::music::Instrument* instrument_;
    bool leftHanded_ = false;
    int capo_ = 0;
    int marked_ = -1;
    QList<ladovik::chord_diagram::Widget*> diagrams_;
    // The diagrams made for this instrument and hand, by chord name: a song turned
    // up and back, or a capo moved, shows the same chords again.
    QHash<QString, ladovik::chord_diagram::Diagram> made_;
};
