// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

namespace ladovik::music {

// Notes are pitch classes: 0 = C, 1 = C sharp, ... 11 = B natural (the program's H).
inline constexpr int PitchClassCount = 12;

// A pitch class moved by any number of semitones, up or down.
constexpr int MovePitch(int pitchClass, int semitones) {
    const int moved = (pitchClass + semitones) % PitchClassCount;
    return moved < 0 ? moved + PitchClassCount : moved;
}

struct Key {
    int tonic = 0;
    bool minor = false;

    friend bool operator==(const Key&, const Key&) = default;
};

// Whether the key signature has flats: F, Bb, Eb, Ab, Db major and D, G, C, F, Bb minor.
// F sharp major and D sharp minor, six of either way, go with sharps.
bool WrittenWithFlats(Key key);

} // namespace ladovik::music
