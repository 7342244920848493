// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "key_guess.h"

#include <cstddef>

namespace ladovik::music {
namespace {

std::size_t Index(int pitch) {
    return static_cast<std::size_t>(pitch);
}
std::size_t Index(Quality quality) {
    return static_cast<std::size_t>(quality);
}

// Whether the chord belongs to the key: a triad built on its scale, or, for a
// chord that is neither major nor minor, a root in its scale.
bool Belongs(Key key, int root, Quality quality) {
    const int degree = MovePitch(root, -key.tonic);
    // Degrees of the major scale and of the natural minor one; 0 none, 1 major triad, 2 minor, 3 diminished.
    static constexpr std::array<int, PitchClassCount> MajorTriads = {1, 0, 2, 0, 2, 1, 0, 1, 0, 2, 0, 3};
    static constexpr std::array<int, PitchClassCount> MinorTriads = {2, 0, 3, 1, 0, 2, 0, 2, 1, 0, 1, 0};
    const int triad = (key.minor ? MinorTriads : MajorTriads)[Index(degree)];
    switch (quality) {
    case Quality::Major:
        return triad == 1 || (key.minor && degree == 7); // the harmonic minor's dominant
    case Quality::Minor:
        return triad == 2;
    case Quality::Other:
        return triad != 0;
    }
    return false;
}

} // namespace

void KeyGuess::Add(const ChordSymbol& chord) {
    ++counts_[Index(chord.root)][Index(chord.quality)];
    const Triad triad{chord.root, chord.quality};
    if (!first_) {
        first_ = triad;
    }
    last_ = triad;
}

std::optional<Key> KeyGuess::Guess() const {
    if (!first_) {
        return std::nullopt;
    }
    const auto isTonic = [](Key key, const Triad& triad) {
        return triad.root == key.tonic && triad.quality == (key.minor ? Quality::Minor : Quality::Major);
    };
    std::optional<Key> best;
    long bestScore = -1;
    for (const bool minor : {false, true}) {
        for (int tonic = 0; tonic < PitchClassCount; ++tonic) {
            const Key key{tonic, minor};
            long covered = 0;
            for (int root = 0; root < PitchClassCount; ++root) {
                for (const Quality quality : {Quality::Major, Quality::Minor, Quality::Other}) {
                    if (Belongs(key, root, quality)) {
                        covered += counts_[Index(root)][Index(quality)];
                    }
                }
            }
            // One more chord in the scale outweighs both ends of the song; the ends decide between equals.
            const long score = covered * 4 + (isTonic(key, *first_) ? 2 : 0) + (isTonic(key, *last_) ? 1 : 0);
            if (score > bestScore) {
                bestScore = score;
                best = key;
            }
        }
    }
    return best;
}

} // namespace ladovik::music
