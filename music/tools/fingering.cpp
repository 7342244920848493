// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "fingering.h"

#include "chord_state.h"

#include <cstddef>

namespace ladovik::music {

namespace {

constexpr int X = MutedString;
constexpr int Low = 0;  // the sixth string
constexpr int High = 5; // the first string

// By note index - 1, A first. The barre shapes are the E and the A shape moved up the neck.
constexpr std::array<Fingering, NoteCount> Major{{
    {{X, 0, 2, 2, 2, 0}, std::nullopt, 1},            // A
    {{X, 1, 3, 3, 3, 1}, BarreSpan{1, 1, High}, 1},   // B
    {{X, 2, 4, 4, 4, 2}, BarreSpan{2, 1, High}, 2},   // H
    {{X, 3, 2, 0, 1, 0}, std::nullopt, 1},            // C
    {{X, 4, 6, 6, 6, 4}, BarreSpan{4, 1, High}, 4},   // C#
    {{X, X, 0, 2, 3, 2}, std::nullopt, 1},            // D
    {{X, 6, 8, 8, 8, 6}, BarreSpan{6, 1, High}, 6},   // D#
    {{0, 2, 2, 1, 0, 0}, std::nullopt, 1},            // E
    {{1, 3, 3, 2, 1, 1}, BarreSpan{1, Low, High}, 1}, // F
    {{2, 4, 4, 3, 2, 2}, BarreSpan{2, Low, High}, 2}, // F#
    {{3, 2, 0, 0, 0, 3}, std::nullopt, 1},            // G
    {{4, 6, 6, 5, 4, 4}, BarreSpan{4, Low, High}, 4}, // G#
}};

constexpr std::array<Fingering, NoteCount> Minor{{
    {{X, 0, 2, 2, 1, 0}, std::nullopt, 1},            // Am
    {{X, 1, 3, 3, 2, 1}, BarreSpan{1, 1, High}, 1},   // Bm
    {{X, 2, 4, 4, 3, 2}, BarreSpan{2, 1, High}, 2},   // Hm
    {{X, 3, 5, 5, 4, 3}, BarreSpan{3, 1, High}, 3},   // Cm
    {{X, 4, 6, 6, 5, 4}, BarreSpan{4, 1, High}, 4},   // Cm#
    {{X, X, 0, 2, 3, 1}, std::nullopt, 1},            // Dm
    {{X, 6, 8, 8, 7, 6}, BarreSpan{6, 1, High}, 6},   // Dm#
    {{0, 2, 2, 0, 0, 0}, std::nullopt, 1},            // Em
    {{1, 3, 3, 1, 1, 1}, BarreSpan{1, Low, High}, 1}, // Fm
    {{2, 4, 4, 2, 2, 2}, BarreSpan{2, Low, High}, 2}, // Fm#
    {{3, 5, 5, 3, 3, 3}, BarreSpan{3, Low, High}, 3}, // Gm
    {{4, 6, 6, 4, 4, 4}, BarreSpan{4, Low, High}, 4}, // Gm#
}};

} // namespace

const Fingering& StandardFingering(ChordMatch chord) {
    return (chord.minor ? Minor : Major)[static_cast<std::size_t>(chord.noteIndex - 1)];
}

bool NeedsBarre(ChordMatch chord) {
    return StandardFingering(chord).barre.has_value();
}

} // namespace ladovik::music
