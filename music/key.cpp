// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "key.h"

#include <array>
#include <cstddef>

namespace ladovik::music {

bool WrittenWithFlats(Key key) {
    // A minor key is written as its relative major, three semitones up.
    const int major = key.minor ? MovePitch(key.tonic, 3) : key.tonic;
    switch (major) {
    case 5:  // F
    case 10: // Bb
    case 3:  // Eb
    case 8:  // Ab
    case 1:  // Db
        return true;
    default:
        return false;
    }
}

bool FlatInKey(Key key, int pitchClass, bool leadingNote) {
    // Degrees in semitones above the tonic: 1 in the major scale or the natural minor,
    // 2 lowered outside it, 3 raised outside it.
    static constexpr std::array<int, PitchClassCount> Major = {1, 2, 1, 2, 1, 1, 3, 1, 2, 1, 2, 1};
    static constexpr std::array<int, PitchClassCount> Minor = {1, 2, 1, 1, 3, 1, 3, 1, 1, 3, 1, 3};
    const int degree =
        (key.minor ? Minor : Major)[static_cast<std::size_t>(MovePitch(pitchClass, -key.tonic))];
    if (degree == 1) {
        return WrittenWithFlats(key);
    }
    return degree == 2 && !leadingNote;
}

} // namespace ladovik::music
