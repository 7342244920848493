// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include "heard_chords.h"

#include "instrument.h"
#include "sheet.h"

#include <QObject>

#include <vector>

class ChordPlayer;
class QPlainTextEdit;

// «Проиграть» for a window that shows a transposed sheet: its chords played
// one after another, the one sounding marked in the text; while it plays,
// Space pauses (but in a box being typed in) and Esc stops, before any other
// use the window makes of the two keys. Editing the text stops it.
class SongPlayback : public QObject {
    Q_OBJECT

public:
    struct Settings {
        ladovik::music::Notation notation = ladovik::music::Notation::German; // as the sheet is written
        ladovik::sound::Spacing spacing = ladovik::sound::Spacing::Bar;
        const ladovik::music::Instrument* instrument = nullptr; // the guitar unless given
        int capo = 0; // the sheet's chords are the shapes held with a capo on this fret
        double beatsPerMinute = 100;
    };

    // `result` shows the sheet's text (its CR LF as LF); the shared player unless another is given.
    explicit SongPlayback(QPlainTextEdit* result, ChordPlayer* player = nullptr);
    ~SongPlayback() override;

    void Play(const ladovik::music::Sheet& sheet, const Settings& settings);
    void Stop();
    bool Active() const { return !chords_.empty(); }

signals:
    // The chord now sounding, an index into the sheet's chords as SheetChords reads them; -1 at the end.
    void ChordSounding(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Mark(int index);
    void Finish();

    QPlainTextEdit* result_;
    ChordPlayer* player_;
    std::vector<ladovik::sound::HeardChord> chords_;
    std::vector<int> positions_; // each chord's first character in the text shown
    std::vector<int> ends_;
    bool filtering_ = false;
};
