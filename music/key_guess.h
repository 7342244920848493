// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "chord_symbol.h"
#include "key.h"

#include <array>
#include <optional>

namespace ladovik::music {

// Guesses a song's key from its chords, fed one at a time in the order they come:
// the key whose scale holds the most of them (in minor the major dominant counts
// too), the first and the last chord settling the close calls, such as a
// major key against its relative minor. Keeps counts, not the chords.
class KeyGuess {
public:
    void Add(const ChordSymbol& chord);
    std::optional<Key> Guess() const; // std::nullopt before the first chord

private:
    struct Triad {
        int root = 0;
        Quality quality = Quality::Major;
    };
    // How often each root came with each quality: major, minor, other.
    std::array<std::array<int, 3>, PitchClassCount> counts_{};
    std::optional<Triad> first_;
    std::optional<Triad> last_;
};

} // namespace ladovik::music
