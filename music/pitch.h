// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "chord_state.h"

#include <cstddef>
#include <string_view>

// The library's one way of counting notes, and the one bridge to the core's.
namespace ladovik::music {

// Notes are pitch classes: 0 = C, 1 = C sharp, ... 11 = B natural (the program's H).
inline constexpr int PitchClassCount = 12;

// A pitch class moved by any number of semitones, up or down.
constexpr int MovePitch(int pitchClass, int semitones) {
    const int moved = (pitchClass + semitones) % PitchClassCount;
    return moved < 0 ? moved + PitchClassCount : moved;
}

// The core counts its notes from 1 at A (NoteCount, ChordMatch::noteIndex).
inline constexpr int PitchOfA = 9;

constexpr int PitchOfNote(int noteIndex) {
    return MovePitch(PitchOfA, noteIndex - 1);
}

constexpr int NoteOfPitch(int pitchClass) {
    return MovePitch(pitchClass, -PitchOfA) + 1;
}

// A note index moved by any number of semitones, up or down.
constexpr int MoveNote(int noteIndex, int semitones) {
    return NoteOfPitch(MovePitch(PitchOfNote(noteIndex), semitones));
}

// The chord's name in the program's tables: "A" ... "Gm#".
constexpr std::string_view ChordName(ChordMatch chord) {
    const auto index = static_cast<std::size_t>(chord.noteIndex - 1);
    return chord.minor ? MinorChordNames[index] : MajorChordNames[index];
}

} // namespace ladovik::music
