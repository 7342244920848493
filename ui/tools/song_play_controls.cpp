// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "song_play_controls.h"

#include "chord_player.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

namespace {

// Puts a tempo box, a button and a hint label in one row and drives a SongPlayback from them.
// SetSheet stores what is to be played, and PlayClick passes it on with the tempo read at that
// click. ShowState derives the button's text and enabled state from the playback and the stored
// sheet, so it has to run after a change to either; ChordSounding triggers it as the song moves on
// and when it ends.
constexpr int SlowestTempo = 20;
constexpr int FastestTempo = 300;
constexpr int DefaultTempo = 100;

const QString PlayText = QStringLiteral("Прои&грать");
const QString StopText = QStringLiteral("Остановит&ь");

} // namespace

// playback_ becomes a child of `result`, not of this widget, so its lifetime follows the text box.
SongPlayControls::SongPlayControls(QPlainTextEdit* result, QWidget* parent, ChordPlayer* player)
    : QWidget(parent), playback_(new SongPlayback(result, player)),
      tempoLabel_(new QLabel(QStringLiteral("Те&мп:"), this)), tempo_(new QSpinBox(this)),
      play_(new QPushButton(PlayText, this)), hint_(new QLabel(this)) {
    setObjectName(QStringLiteral("SongPlayControls"));
    tempo_->setObjectName(QStringLiteral("TempoBox"));
    tempo_->setRange(SlowestTempo, FastestTempo);
    tempo_->setValue(DefaultTempo);
    tempo_->setSuffix(QStringLiteral(" уд./мин"));
    tempo_->setAccessibleName(QStringLiteral("Темп, ударов в минуту"));
    tempoLabel_->setBuddy(tempo_);
    play_->setObjectName(QStringLiteral("PlayButton"));
    play_->setAccessibleName(QStringLiteral("Проиграть аккорды песни"));
    play_->setToolTip(QStringLiteral("Пробел - пауза, Esc - остановить"));
    play_->setEnabled(false);
    hint_->setObjectName(QStringLiteral("SoundHint"));
    hint_->hide();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(tempoLabel_);
    row->addWidget(tempo_);
    row->addWidget(play_);
    row->addWidget(hint_);

    connect(play_, &QPushButton::clicked, this, &SongPlayControls::PlayClick);
    connect(playback_, &SongPlayback::ChordSounding, this, &SongPlayControls::ShowState);
    connect(ChordPlayer::Shared(), &ChordPlayer::Unavailable, this, &SongPlayControls::ShowHint);
}

void SongPlayControls::ShowHint(const QString& hint) {
    hint_->setText(hint);
    hint_->show();
    ShowState();
}

void SongPlayControls::SetSheet(const ladovik::music::Sheet& sheet, ladovik::music::Notation notation,
                                int capo) {
    // What plays is marked in the result it came from.
    playback_->Stop();
    sheet_ = sheet;
    notation_ = notation;
    capo_ = capo;
    // Stop may have refreshed the button already, but against the old sheet; this call judges the
    // new one.
    ShowState();
}

void SongPlayControls::PlayClick() {
    if (playback_->Active()) {
        playback_->Stop();
        return;
    }
    // Hidden before Play, so that a hint arriving while Play runs stays visible.
    hint_->hide();
    SongPlayback::Settings settings;
    settings.notation = notation_;
    settings.spacing = ladovik::sound::Spacing::Line;
    settings.capo = capo_;
    settings.beatsPerMinute = tempo_->value();
    playback_->Play(sheet_, settings);
    ShowState();
}

void SongPlayControls::ShowState() {
    const bool active = playback_->Active();
    play_->setText(active ? StopText : PlayText);
    // Disabled only when nothing plays and the sheet has no chords: a playing song can be stopped
    // whatever the sheet holds.
    play_->setEnabled(active || !sheet_.chords.empty());
}
