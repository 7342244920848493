// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "capo_advice.h"
#include "chord_state.h"
#include "chord_symbol.h"
#include "pitch.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Where to put the capo: for a progression as it should sound, the shapes to
// play with the capo on each fret and how many of them need a barre.
namespace ladovik::music {

using Progression = std::vector<ChordMatch>;

// Frets 0 (no capo) to 11, as for any chords.
inline constexpr int CapoPositions = CapoFrets;

// "Am/Dm/E".
std::string ProgressionText(const Progression& progression);

// The progression's triads as chord symbols, for the advice on any chords (capo_advice.h).
std::vector<ChordSymbol> TriadSymbols(const Progression& progression);

// "Am/Dm/E": triads written with the program's 24 names.
std::string TriadsText(const std::vector<ChordSymbol>& triads);

// Every chord moved by `semitones` (negative: down), its quality kept.
Progression Moved(const Progression& progression, int semitones);

// Every chord of the progression that needs a barre, repeats included: a
// barre comes back each time its chord does.
int BarreCount(const Progression& progression);

struct CapoPosition {
    int fret = 0;
    Progression shapes; // the progression moved down by `fret`
    int barres = 0;
    bool easiest = false; // no fret needs fewer barres
};

std::array<CapoPosition, CapoPositions> CapoTable(const Progression& sounding);

// For a singer free to choose the key: the keys, by note index of the row's
// first chord, whose row needs the fewest barres without a capo.
struct KeyChoice {
    std::vector<int> keys; // rising from A
    int barres = 0;
};
KeyChoice FewestBarreKeys(const Progression& progression);

// Each chord once, in the order it first comes: what a diagram sheet shows.
Progression DistinctChords(const Progression& progression);

} // namespace ladovik::music
