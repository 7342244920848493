// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "chord_state.h"

#include <array>
#include <optional>
#include <string_view>

// How the 24 chords are held on a guitar in standard tuning, E A D G H E.
namespace ladovik::music {

inline constexpr int StringCount = 6;
inline constexpr int MutedString = -1;
// A diagram shows this many frets from its base fret on.
inline constexpr int DiagramFrets = 4;

// The strings' names, the sixth (low E) first, as tablature writes them.
inline constexpr std::array<std::string_view, StringCount> StringNames{"E", "A", "D", "G", "H", "E"};

// One finger laid across several strings at one fret. Strings are indexes
// into Fingering::Frets: 0 is the sixth string, 5 the first.
struct BarreSpan {
    int fret = 0;
    int fromString = 0;
    int toString = 0;
};

struct Fingering {
    // Sixth string first: MutedString, 0 for an open string, or the fret pressed.
    std::array<int, StringCount> frets{};
    std::optional<BarreSpan> barre;
    // The first fret in the diagram's window; 1 means the window starts at the nut.
    int baseFret = 1;
};

// The common first-position or barre shape of the chord.
const Fingering& StandardFingering(ChordMatch chord);

// Whether the standard shape takes a barre: all but A, C, D, E, G, Am, Dm and Em.
bool NeedsBarre(ChordMatch chord);

} // namespace ladovik::music
