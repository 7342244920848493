// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "chord_state.h"

namespace ladovik {

enum class TransposeResult { Success, ChordError };

// Writes all twelve ResultRows, row r starting on note index r; on the chord
// error nothing in the state changes.
TransposeResult TransposeAll(ChordState& state);

} // namespace ladovik
