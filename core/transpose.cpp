// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "transpose.h"

#include "find_chord.h"

#include <algorithm>
#include <string>

namespace ladovik {

namespace {

// Until FillChordTables has run every name is empty, and an empty entry would match.
bool TablesFilled(const ChordState& state) {
    auto named = [](const std::string& name) { return !name.empty(); };
    return std::all_of(state.MajorChords.begin(), state.MajorChords.end(), named) &&
           std::all_of(state.MinorChords.begin(), state.MinorChords.end(), named);
}

} // namespace

TransposeResult TransposeAll(ChordState& state) {
    if (state.ChordCount < 1 || !TablesFilled(state)) {
        return TransposeResult::ChordError;
    }
    // Each entry is looked up once, before any row is touched, so a refusal changes nothing.
    OneBasedArray<ChordMatch, ChordListCapacity> chords;
    for (int k = 1; k <= state.ChordCount; ++k) {
        const auto match = FindChord(state, state.ChordList[k]);
        if (!match) {
            return TransposeResult::ChordError;
        }
        chords[k] = *match;
    }

    // Shift 12 leaves every chord where it was; each shift fills the row of
    // the note its first chord lands on, so all twelve rows are written once,
    // each in place, keeping the room it had.
    for (int shift = 1; shift <= NoteCount; ++shift) {
        std::string* row = nullptr;
        for (int k = 1; k <= state.ChordCount; ++k) {
            int note = chords[k].noteIndex + shift;
            if (note > NoteCount) {
                note -= NoteCount;
            }
            if (k == 1) {
                row = &state.ResultRows[note];
                row->clear();
            } else {
                *row += '/';
            }
            *row += (chords[k].minor ? state.MinorChords : state.MajorChords)[note];
        }
    }
    state.Chords.assign(chords.begin(), chords.begin() + state.ChordCount);
    return TransposeResult::Success;
}

std::string LabelledRows(const ChordState& state) {
    std::string text;
    for (int note = 1; note <= NoteCount; ++note) {
        text += NoteName(note);
        text += ": ";
        text += state.ResultRows[note];
        text += '\n';
    }
    return text;
}

} // namespace ladovik
