// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "chord_state.h"
#include "find_chord.h"

#include <array>
#include <span>
#include <string>

namespace ladovik {

enum class TransposeResult { Success, ChordError };

// Writes all twelve ResultRows, row r starting on note index r, and Chords;
// on the chord error nothing in the state changes.
TransposeResult TransposeAll(ChordState& state);

// Room for every entry SplitChordList keeps.
using ChordMatches = std::array<ChordMatch, ChordListCapacity>;

// Looks every entry of ChordList up in the two tables, as TransposeAll does,
// into the front of `chords`; the number of entries, or 0 on the chord error.
int ReadChordList(const ChordState& state, ChordMatches& chords);

// Appends to `out` the row that starts on note index `note` (1..12): the
// chords moved so that the first stands on it, each keeping its quality,
// parted by "/". ResultRows[note] is this row; the command line writes only
// the rows it prints this way.
void AppendRow(std::string& out, const ChordState& state, std::span<const ChordMatch> chords, int note);

// The twelve ResultRows in note order, each after its note and ": ", one a
// line: what ladovik-cli prints and what the window copies.
std::string LabelledRows(const ChordState& state);

} // namespace ladovik
