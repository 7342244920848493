// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include "song_playback.h"

#include "sheet.h"

#include <QWidget>

class ChordPlayer;
class QLabel;
class QPushButton;
class QSpinBox;
class QPlainTextEdit;

// «Проиграть» for a window that shows a transposed sheet in `result`: the
// tempo, the button (which stops the song while it plays) and the line where
// a missing device or SoundFont is told. Nothing sounds until it is pressed.
class SongPlayControls : public QWidget {
    Q_OBJECT

public:
    // On the windows' shared player unless given another.
    SongPlayControls(QPlainTextEdit* result, QWidget* parent, ChordPlayer* player = nullptr);

    // What «Проиграть» plays: the sheet shown, how its chords are written, and
    // the fret of a capo its shapes are for (0 for none). Stops what plays.
    void SetSheet(const ladovik::music::Sheet& sheet, ladovik::music::Notation notation, int capo);
    SongPlayback* Playback() const { return playback_; }
    // For the window's tab order: the tempo, then the button.
    QSpinBox* TempoBox() const { return tempo_; }
    QPushButton* PlayButton() const { return play_; }
    // On the line beside the button, until the next «Проиграть».
    void ShowHint(const QString& hint);

private:
    void PlayClick();
    void ShowState();

    SongPlayback* playback_;
    QLabel* tempoLabel_;
    QSpinBox* tempo_;
    QPushButton* play_;
    QLabel* hint_;
    ladovik::music::Sheet sheet_;
    ladovik::music::Notation notation_ = ladovik::music::Notation::German;
    int capo_ = 0;
};
