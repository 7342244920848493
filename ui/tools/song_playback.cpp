// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "song_playback.h"

#include "chord_player.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace {

// How far into the text shown a byte of the sheet's text stands: UTF-16, with no CR.
int ShownPosition(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    // Bytes are decoded before counting, since a Cyrillic letter is two bytes but one UTF-16 unit.
    // In "Да\r\nC" the C is at byte 6; the text before it decodes to 4 units, and less one CR that
    // gives position 3.
    return static_cast<int>(QString::fromUtf8(before.data(), static_cast<qsizetype>(before.size())).size() -
                            std::count(before.begin(), before.end(), '\r'));
}

// Space is the box's own where text is typed.
bool TypesText(const QWidget* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
        return !line->isReadOnly();
    }
    if (const auto* text = qobject_cast<const QTextEdit*>(widget)) {
        return !text->isReadOnly();
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
        return !plain->isReadOnly();
    }
    return false;
}

} // namespace

SongPlayback::SongPlayback(QPlainTextEdit* result, ChordPlayer* player)
    : QObject(result), result_(result), player_(player ? player : ChordPlayer::Shared()) {
    connect(player_, &ChordPlayer::ChordChanged, this, [this](int index) {
        // The player can be shared, so its signals may concern chords started elsewhere; those are
        // ignored while this playback is idle.
        if (!Active()) {
            return;
        }
        if (index < 0) {
            return Finish();
        }
        Mark(index);
    });
    connect(player_, &ChordPlayer::Unavailable, this, [this] {
        if (Active()) {
            Finish();
        }
    });
    // The stored positions fit only the text as it was at Play, so a change to it ends the song.
    connect(result_, &QPlainTextEdit::textChanged, this, [this] {
        if (Active()) {
            Stop();
        }
    });
}

SongPlayback::~SongPlayback() {
    if (filtering_) {
        qApp->removeEventFilter(this);
    }
}

void SongPlayback::Play(const ladovik::music::Sheet& sheet, const Settings& settings) {
    const auto& instrument = settings.instrument
                                 ? *settings.instrument
                                 : ladovik::music::InstrumentOf(ladovik::music::InstrumentKind::Guitar);
    chords_ = ladovik::sound::SheetChords(sheet, settings.notation, settings.spacing);
    // Two lists are kept apart: chords_ stays as written in the sheet, while the copy is raised by
    // the capo to the pitch heard. With a capo of 3, a written Am becomes Cm here.
    std::vector<ladovik::sound::HeardChord> sounding = chords_;
    for (auto& heard : sounding) {
        heard.chord = ladovik::music::Transposed(heard.chord, settings.capo);
    }
    // Both lists run parallel to chords_, so the index the player reports picks the chord's start
    // and end directly.
    positions_.clear();
    ends_.clear();
    for (const auto& chord : chords_) {
        positions_.push_back(ShownPosition(sheet.text, chord.offset));
        ends_.push_back(ShownPosition(sheet.text, chord.offset + chord.length));
    }
    if (chords_.empty()) {
        return;
    }
    if (!filtering_) {
        // Installed on the application, so the keys work whichever widget of the window has the
        // focus.
        qApp->installEventFilter(this);
        filtering_ = true;
    }
    // Started last, because Mark needs the positions as soon as the player reports a chord.
    player_->Play(ladovik::sound::Shapes(sounding, instrument, settings.capo), settings.beatsPerMinute);
}

void SongPlayback::Stop() {
    // When idle this leaves the player alone, so it does not silence what another user of a shared
    // player started.
    if (Active()) {
        player_->Stop();
        Finish();
    }
}

// Resets this object's side only; halting the player is left to Stop. The state is cleared before
// the signal goes out, so that a slot asking about the playback finds it already ended.
void SongPlayback::Finish() {
    chords_.clear();
    positions_.clear();
    ends_.clear();
    result_->setExtraSelections({});
    if (filtering_) {
        qApp->removeEventFilter(this);
        filtering_ = false;
    }
    emit ChordSounding(-1);
}

void SongPlayback::Mark(int index) {
    const auto at = static_cast<std::size_t>(index);
    if (at >= chords_.size()) {
        return;
    }
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(result_->document());
    selection.cursor.setPosition(positions_[at]);
    // KeepAnchor leaves the anchor at the chord's start, so the selection covers exactly the
    // chord's characters.
    selection.cursor.setPosition(ends_[at], QTextCursor::KeepAnchor);
    selection.format.setBackground(result_->palette().highlight());
    selection.format.setForeground(result_->palette().highlightedText());
    result_->setExtraSelections({selection});
    // The chord sounding stays in sight, and a screen reader's cursor goes with it.
    QTextCursor cursor(result_->document());
    cursor.setPosition(positions_[at]);
    result_->setTextCursor(cursor);
    result_->ensureCursorVisible();
    emit ChordSounding(index);
}

bool SongPlayback::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    auto* widget = qobject_cast<QWidget*>(watched);
    // An application filter sees events for objects that are not widgets and for other windows
    // too; those pass through untouched.
    if (!key || !Active() || widget == nullptr || widget->window() != result_->window()) {
        return QObject::eventFilter(watched, event);
    }
    auto* press = static_cast<QKeyEvent*>(event);
    const bool escape = press->key() == Qt::Key_Escape && press->modifiers() == Qt::NoModifier;
    // TypesText restrains Space alone: Esc stops the song even from an editable field.
    const bool space =
        press->key() == Qt::Key_Space && press->modifiers() == Qt::NoModifier && !TypesText(widget);
    if (!escape && !space) {
        return QObject::eventFilter(watched, event);
    }
    // Taken at the override, so the window's own Esc (closing it) waits until the song has stopped.
    event->accept();
    // One keystroke can arrive as an override and then as a press; acting on the press alone keeps
    // Space from toggling the pause twice. Repeats from a held key are swallowed without effect.
    if (event->type() == QEvent::KeyPress && !press->isAutoRepeat()) {
        if (escape) {
            Stop();
        } else {
            player_->TogglePause();
        }
    }
    // Keeps the key from the focused widget, where Space would otherwise click a button.
    return true;
}
