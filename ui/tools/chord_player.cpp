// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "chord_player.h"

#include "sound_messages.h"

#include <QCoreApplication>

#include <utility>

using ladovik::sound::Player;

namespace {

// About a frame of the screen: a marked chord keeps up with the ear.
constexpr int WatchMilliseconds = 30;

QString HintFor(Player::State state) {
    namespace messages = ladovik::sound::messages;
    switch (state) {
    case Player::State::NoSoundFont:
        return QString::fromUtf8(messages::NoSoundFontHint);
    case Player::State::NoSynthesizer:
        return QString::fromUtf8(messages::NoSynthesizerHint);
    // Start and Watch ask only about silent states, so what is left here is NoDevice.
    default:
        return QString::fromUtf8(messages::NoDeviceHint);
    }
}

bool Silent(Player::State state) {
    return state == Player::State::NoSoundFont || state == Player::State::NoDevice ||
           state == Player::State::NoSynthesizer;
}

} // namespace

ChordPlayer* ChordPlayer::Shared() {
    static ChordPlayer* shared = nullptr;
    if (shared == nullptr) {
        shared = new ChordPlayer(Player::DefaultSetup(), QCoreApplication::instance());
        // The application deletes its child on the way out; clearing the pointer then keeps a
        // later call from returning a dead object.
        QObject::connect(shared, &QObject::destroyed, [] { shared = nullptr; });
    }
    return shared;
}

ChordPlayer::ChordPlayer(Player::Setup setup, QObject* parent) : QObject(parent), setup_(std::move(setup)) {
    watch_.setInterval(WatchMilliseconds);
    connect(&watch_, &QTimer::timeout, this, &ChordPlayer::Watch);
}

ChordPlayer::~ChordPlayer() = default;

void ChordPlayer::Strum(const ladovik::sound::Shape& shape) {
    emit StrumAsked(shape);
    Start(ladovik::sound::Strum(shape, sound_), false);
}

void ChordPlayer::Play(const std::vector<ladovik::sound::TimedShape>& chords, double beatsPerMinute) {
    Start(ladovik::sound::Progression(chords, beatsPerMinute, sound_), true);
}

void ChordPlayer::Start(ladovik::sound::Performance performance, bool progression) {
    if (!player_) {
        player_ = std::make_unique<Player>(setup_);
    }
    if (Silent(player_->Now())) {
        emit Unavailable(HintFor(player_->Now()));
        return;
    }
    const bool wasProgression = progression_;
    progression_ = progression;
    // Read before Play is called, which may change the state. Watch uses the flag to report a load
    // that ends in silence.
    waitingForLoad_ = player_->Now() == Player::State::Unloaded || player_->Now() == Player::State::Loading;
    player_->Play(std::move(performance));
    // The old progression's mark is cleared first. Otherwise a new one that starts at the same
    // index would look unchanged to Watch and send no signal.
    if (wasProgression && chord_ != -1) {
        chord_ = -1;
        emit ChordChanged(-1);
    }
    watch_.start();
    // The first look is taken at once instead of a timer tick later.
    Watch();
}

void ChordPlayer::TogglePause() {
    if (player_ && progression_) {
        player_->SetPaused(player_->Now() != Player::State::Paused);
    }
}

bool ChordPlayer::Paused() const {
    return player_ && player_->Now() == Player::State::Paused;
}

void ChordPlayer::Stop() {
    if (player_) {
        player_->Stop();
    }
    Watch();
}

// Runs on each timer tick and at the end of Start and Stop. While loading it changes nothing and
// leaves the timer as it is. A progression implies a player, since Start makes it first, so
// player_->Chord() is reached only with one.
void ChordPlayer::Watch() {
    const Player::State state = player_ ? player_->Now() : Player::State::Unloaded;
    if (state == Player::State::Loading) {
        return;
    }
    if (waitingForLoad_ && Silent(state)) {
        // Clearing the flag and stopping the timer makes this failure reported once per Start.
        waitingForLoad_ = false;
        watch_.stop();
        progression_ = false;
        emit Unavailable(HintFor(state));
        return;
    }
    waitingForLoad_ = false;
    const int chord = progression_ ? player_->Chord() : -1;
    if (chord != chord_) {
        chord_ = chord;
        emit ChordChanged(chord);
    }
    if (state != Player::State::Playing && state != Player::State::Paused) {
        // A pause keeps the timer alive; any other state that gets here ends the watch. The chord
        // was compared above while progression_ still held, so the player's last index goes out
        // first.
        progression_ = false;
        watch_.stop();
    }
}
