// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// What notes a chord symbol's suffix names, and which of them a shape cannot leave out.

#include "chord_symbol.h"

#include <optional>
#include <vector>

namespace ladovik::music {

// The notes a chord symbol stands for, as semitones above its root (0..11).
struct ChordTones {
    int root = 0;               // pitch class
    std::optional<int> bass;    // pitch class, from "/"
    std::vector<int> tones;     // every note the chord may sound, the bass included: sorted, 0 first
    std::vector<int> essential; // the ones a shape must sound: root, third (or the sus note), seventh or
                                // sixth, altered and added notes, the bass; the fifth too when there is no
                                // third (sus, power chords)
};

// The suffix read into notes: "m7b5" is 0 3 6 10. std::nullopt for a suffix
// ReadChord would refuse (a ChordSymbol made by hand).
std::optional<ChordTones> ReadChordTones(const ChordSymbol& chord);

} // namespace ladovik::music
