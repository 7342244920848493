// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "chord_symbol.h"
#include "key.h"

#include <array>
#include <optional>

namespace ladovik::music {

// Guesses a song's key from its chords, fed one at a time in the order they come,
// as a musician names it: the tonic is the chord the song ends on and starts
// from, the one its cadences (V–I, V7–i, IV–I) resolve to and the one it comes
// back to most, among the keys whose scale the chords' notes fill best. Notes
// outside the scale (the minor's raised seventh, a secondary dominant's third,
// a borrowed chord) count alike for every key that lacks them, so a major key
// and its relative minor are told apart by the tonic alone, and the minor is
// taken over its relative major only when its own cadences or ends say so. A
// dominant seventh that does not go straight to its tonic still points to it
// when the song plays that tonic elsewhere ("Am E7" is A minor).
// Keeps counts, not the chords.
class KeyGuess {
public:
    void Add(const ChordSymbol& chord);
    std::optional<Key> Guess() const; // std::nullopt before the first chord
    // How well the chords speak for the key guessed, notes, ends and cadences
    // together, for telling two readings of the same sheet apart: higher is
    // better; 0 before the first chord.
    double Confidence() const;

private:
    struct Triad {
        int root = 0;
        Quality quality = Quality::Major;
        bool dominant = false; // a major chord with a minor seventh: C7, C9

        friend bool operator==(const Triad&, const Triad&) = default;
    };
    double Score(Key key) const;
    double NotesInScale(Key key) const; // the share of the notes so far

    // How often each root came with each quality: major, minor, other.
    std::array<std::array<int, 3>, PitchClassCount> counts_{};
    // How often each note came as a bass that is none of its chord's triad (G/B counts no H, G/Bb a B).
    std::array<int, PitchClassCount> basses_{};
    int bassCount_ = 0;
    // Cadences resolving to each key's tonic, weighted (major keys first, then minor).
    std::array<int, 2 * PitchClassCount> cadences_{};
    int cadenceTotal_ = 0;
    // Dominant sevenths on each root, and how many of them went straight to their tonic.
    std::array<int, PitchClassCount> dominants_{};
    std::array<int, PitchClassCount> resolvedDominants_{};
    int chords_ = 0;
    std::optional<Triad> first_;
    std::optional<Triad> last_;
};

} // namespace ladovik::music
