// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "pitch.h"

namespace ladovik::music {

struct Key {
    int tonic = 0;
    bool minor = false;

    friend bool operator==(const Key&, const Key&) = default;
};

// Whether the key signature has flats: F, Bb, Eb, Ab, Db major and D, G, C, F, Bb minor.
// F sharp major and D sharp minor, six of either way, go with sharps.
bool WrittenWithFlats(Key key);

// Whether a note is written with a flat in a key, as its degree there is written:
// a degree of the scale as the key signature has it; a lowered one with a flat
// (the borrowed flat III, VI and VII of a major key, the Neapolitan flat II); a
// raised one with a sharp (the sharp IV, the minor's raised sixth and seventh).
// `leadingNote` is for a diminished chord, which leads up a semitone: its root is
// raised even where the degree would be lowered (G#dim, never Abdim, in C major).
bool FlatInKey(Key key, int pitchClass, bool leadingNote = false);

} // namespace ladovik::music
