// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include "performance.h"
#include "player.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

// The windows' one player of chords. Nothing of FluidSynth is loaded until the
// first strum; then the SoundFont and the device open on the player's own
// thread and the sound runs on FluidSynth's, so no window ever waits. What
// sounds is watched a few dozen times a second, for the chord to be marked.
class ChordPlayer : public QObject {
    Q_OBJECT

public:
    // The application's player, made on first use and owned by the application.
    static ChordPlayer* Shared();

    explicit ChordPlayer(ladovik::sound::Player::Setup setup, QObject* parent = nullptr);
    ~ChordPlayer() override;

    // One strum of a shape (MIDI notes, lowest string first, the capo counted).
    void Strum(const ladovik::sound::Shape& shape);
    // The chords one after another at `beatsPerMinute`; ChordChanged tells each.
    void Play(const std::vector<ladovik::sound::TimedShape>& chords, double beatsPerMinute);
    // Pauses a progression playing, or goes on with one paused.
    void TogglePause();
    void Stop();

    void SetSound(ladovik::sound::GuitarSound sound) { sound_ = sound; }
    ladovik::sound::GuitarSound Sound() const { return sound_; }
    // A progression started by Play is playing or paused.
    bool Busy() const { return progression_; }
    bool Paused() const;
    // The player's own, for tests and benchmarks that pull its sound.
    ladovik::sound::Player* Engine() { return player_.get(); }

signals:
    // A strum asked for, whether it can sound or not: what a window asked to hear.
    void StrumAsked(const ladovik::sound::Shape& shape);
    // The chord of the progression now sounding, from 0; -1 once it has ended or stopped.
    void ChordChanged(int index);
    // Sound cannot be had (no device, no SoundFont): the hint to show, once per request.
    void Unavailable(const QString& hint);

private:
    void Start(ladovik::sound::Performance performance, bool progression);
    void Watch();

    ladovik::sound::Player::Setup setup_;
    std::unique_ptr<ladovik::sound::Player> player_;
    ladovik::sound::GuitarSound sound_ = ladovik::sound::GuitarSound::Nylon;
    QTimer watch_;
    bool progression_ = false;
    bool waitingForLoad_ = false;
    int chord_ = -1;
};
