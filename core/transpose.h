// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "chord_state.h"

#include <string>

namespace ladovik {

enum class TransposeResult { Success, ChordError };

// Writes all twelve ResultRows, row r starting on note index r, and Chords;
// on the chord error nothing in the state changes.
TransposeResult TransposeAll(ChordState& state);

// The twelve ResultRows in note order, each after its note and ": ", one a
// line: what ladovik-cli prints and what the window copies.
std::string LabelledRows(const ChordState& state);

} // namespace ladovik
