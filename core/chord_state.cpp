// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "chord_state.h"

namespace ladovik {

// Copies the constant names into the state's tables; until this has run, TransposeAll refuses
// every line.
void FillChordTables(ChordState& state) {
    for (int note = 1; note <= NoteCount; ++note) {
        // The arrays count from 0: note 4 takes element 3, "C".
        state.MajorChords[note] = MajorChordNames[static_cast<std::size_t>(note - 1)];
    }
    for (int note = 1; note <= NoteCount; ++note) {
        state.MinorChords[note] = MinorChordNames[static_cast<std::size_t>(note - 1)];
    }
}

} // namespace ladovik
