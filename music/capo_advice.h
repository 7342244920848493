// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include "chord_symbol.h"
#include "instrument.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

// Where to put the capo for any progression: on each fret the shapes to play,
// how many of them are hard on the instrument, and which fret a player takes.
namespace ladovik::music {

// How hard a chord's easiest shape is to hold.
struct ShapeEffort {
    bool barre = false;
    bool stretch = false; // the hand spans more frets than it does in first position
    bool playable = true; // the instrument has a shape for it at all
};

// The effort of a chord's easiest shape on the chosen instrument.
using EffortOf = std::function<ShapeEffort(const ChordSymbol&)>;

// What is hard on `instrument` about the chord's best shape: a barre, a
// reach over more than three frets, or no shape at all.
ShapeEffort EffortOn(const ChordSymbol& chord, const Instrument& instrument);

// Frets 0 (no capo) to 11; fret 12 would give the shapes of fret 0 again.
inline constexpr int CapoFrets = 12;
// A capo above this fret cramps the hand and dulls the sound: it is never the first advice.
inline constexpr int HighestEasyFret = 7;

struct CapoChoice {
    int fret = 0;
    std::vector<ChordSymbol> shapes; // the progression moved down by `fret`
    // Counted each time a chord comes, as a player grips it again every time.
    int barres = 0;
    int stretches = 0;
    int unplayable = 0;
    bool easiest = false;     // a fret 0 to 7 that no fret 0 to 7 beats
    bool fewerHigher = false; // above fret 7, and fewer hard shapes than the easiest
};

struct CapoAdvice {
    std::array<CapoChoice, CapoFrets> frets;
    int chosen = 0; // the first of the easiest
};

// Shapes with no way to play them first, then the hard ones (a barre or a stretch, each
// counting), then the barres: the lower the better, the lower fret first. Here and in
// FewestHardKeys `effort` is asked once for each distinct chord.
CapoAdvice AdviseCapo(const std::vector<ChordSymbol>& sounding, const EffortOf& effort);

// For a singer free to choose the key: the pitch classes the first chord would start on
// when no key needs fewer hard shapes without a capo, rising from A as the rows do.
struct KeyAdvice {
    std::vector<int> firstRoots;
    int hard = 0;
};
KeyAdvice FewestHardKeys(const std::vector<ChordSymbol>& sounding, const EffortOf& effort);

// Each chord once, in the order it first comes: what a chord chart shows.
std::vector<ChordSymbol> DistinctSymbols(const std::vector<ChordSymbol>& chords);

} // namespace ladovik::music
